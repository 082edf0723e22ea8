#pragma once
// What the kernel shows of FTDI chips and the terminals its driver made for them: sysfs for
// the USB devices and their driver, /dev for the nodes and their /dev/serial/by-id names,
// /proc for the processes that have a node open. The roots are parameters so tests can lay
// out trees of their own.
#include "link/Diagnosis.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtw::link {

struct SurveyRoots {
    std::filesystem::path sys = "/sys";
    std::filesystem::path dev = "/dev";
    std::filesystem::path proc = "/proc";
};

// Whether this user may open a node for reading and writing.
using AccessCheck = std::function<bool(const std::filesystem::path&)>;
[[nodiscard]] bool mayOpenForReadWrite(const std::filesystem::path& node);

// Every interface of every FTDI USB device (vendor 0403), as the kernel driver's terminal.
// A chip whose driver is not bound is listed without a node.
[[nodiscard]] std::vector<FoundDevice> surveyUsbTerminals(const SurveyRoots& roots,
                                                          const AccessCheck& mayOpen);

// The node the user named: the USB device above it where sysfs knows one (a pseudo-terminal
// has none). None when there is no such node.
[[nodiscard]] std::optional<FoundDevice>
surveyNamedTerminal(const SurveyRoots& roots, const std::string& path, const AccessCheck& mayOpen);

// The other processes that have the node open (ours is left out). Processes of other users
// are seen only where /proc lets us look.
[[nodiscard]] std::vector<NodeHolder> holdersOf(const std::filesystem::path& procRoot,
                                                const std::filesystem::path& node);

// The process id of a running process with this command name.
[[nodiscard]] std::optional<long> runningProcess(const std::filesystem::path& procRoot,
                                                 std::string_view name);

} // namespace rtw::link
