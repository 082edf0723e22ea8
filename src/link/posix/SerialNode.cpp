#include "link/posix/SerialNode.h"

#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/sysmacros.h>
#endif

namespace rtw::link {
namespace fs = std::filesystem;

namespace {

bool isPseudoTerminalNumber(dev_t device) {
#ifdef __linux__
    // Unix98 pseudo-terminal slaves have the majors 136 to 143; sysfs lists none of them.
    constexpr unsigned kFirstPtsMajor = 136;
    constexpr unsigned kLastPtsMajor = 143;
    return major(device) >= kFirstPtsMajor && major(device) <= kLastPtsMajor;
#else
    static_cast<void>(device);
    return false;
#endif
}

// What sysfs says of the character device: a terminal's class device sits in a folder
// named after its class, "tty" (/sys/devices/virtual/mem/null is not one). None where
// sysfs does not know the device.
std::optional<bool> sysfsSaysTerminal(const fs::path& sysRoot, dev_t device) {
#ifdef __linux__
    const std::string number = std::to_string(major(device)) + ":" + std::to_string(minor(device));
    std::error_code error;
    const fs::path classDevice = fs::canonical(sysRoot / "dev" / "char" / number, error);
    if (error) {
        return std::nullopt;
    }
    return classDevice.parent_path().filename() == "tty";
#else
    static_cast<void>(sysRoot);
    static_cast<void>(device);
    return std::nullopt;
#endif
}

} // namespace

bool isSerialNode(const fs::path& sysRoot, const fs::path& node) {
    struct stat status {};
    if (::stat(node.c_str(), &status) != 0) {
        return true; // missing or hidden: the caller's other checks tell which
    }
    if (!S_ISCHR(status.st_mode)) {
        return false;
    }
    if (isPseudoTerminalNumber(status.st_rdev)) {
        return true;
    }
    if (const std::optional<bool> terminal = sysfsSaysTerminal(sysRoot, status.st_rdev)) {
        return *terminal;
    }
    const int fd = ::open(node.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return true;
    }
    struct stat opened {};
    const bool terminal = ::fstat(fd, &opened) == 0 && S_ISCHR(opened.st_mode) && ::isatty(fd);
    ::close(fd);
    return terminal;
}

} // namespace rtw::link
