#pragma once
// Why the unit cannot be reached, and what to do about it. Each backend's survey says what
// it sees (the devices, who holds them, whether a library loads); the rules here turn that
// into findings with a German sentence and a remedy. Connect's own messages stay as they
// are: this is what a user asks for after one of them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtw::link {

enum class ProblemCode {
    NoDevice,
    ZeroPid,
    OtherProduct,
    OtherFamily,
    NoAccess,
    Busy,
    ModemManager,
    NoDriver,
    NoLibrary,
    NoGreeting,
    WrongGreeting,
    NotSerial,
    Unexplained,
};

// The code scripts and support see: "no-device", "zero-pid", …
[[nodiscard]] std::string_view problemCodeName(ProblemCode code);

// A process that has a device node open.
struct NodeHolder {
    long pid = 0;     // 0: the backend cannot tell who
    std::string name; // its command name; empty when it cannot be read
};

// One device as one backend sees it. Texts are CP1252, as everything below the window.
struct FoundDevice {
    std::string backend;   // "tty", "libusb", "vendor", "serial", "com"
    bool usbKnown = false; // false: the backend cannot tell the USB IDs (a pseudo-terminal)
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    bool descriptionKnown = false; // false: the device could not be asked (no permission)
    std::string description;
    std::string serialNumber;
    std::optional<std::uint32_t> deviceType; // the family, as FT_GetDeviceInfo gives it
    std::string node;                        // what to open; empty when there is none
    std::string alias;                       // another name of the node (/dev/serial/by-id)
    bool driverKnown = false;                // whether the backend can tell the driver
    std::string driver;                      // the kernel driver bound; empty: none
    std::optional<int> latencyMs;
    bool access = false;             // whether this user may open it
    std::vector<NodeHolder> holders; // other processes that have the node open
    // false: the node the user named is no serial device (a file, a folder, a FIFO,
    // /dev/null), so nobody holding it or being allowed to open it matters.
    bool serialDevice = true;
};

// What the surveys of all backends saw together.
struct Survey {
    std::vector<FoundDevice> devices;
    std::string namedPort;      // --port, when the user named the device
    bool libraryNeeded = false; // the platform reaches the chip through the maker's library
    bool libraryLoaded = false;
    std::string libraryName;
    std::optional<long> modemManagerPid; // a running ModemManager
    // Whether every process that holds a device could be seen (root sees all; a user only
    // their own, so ModemManager holding a device stays hidden from them).
    bool allHoldersVisible = true;
    // The program reaches the emulated unit inside itself: there is no USB to look at, and
    // what the computer has attached says nothing about it.
    bool emulated = false;
};

// What opening the unit as Connect does and waiting for its greeting brought.
struct GreetingOutcome {
    bool connected = false;
    std::string connectMessage; // Connect's own message when it failed (UTF-8)
    std::string received;       // the bytes that arrived in the wait
};

struct Finding {
    ProblemCode code{};
    std::string device; // the device it is about (node or serial number, CP1252); may be empty
    std::string text;   // UTF-8, in the current language
    std::string remedy; // UTF-8, in the current language
    // The same in German, for the JSON that scripts read whatever the language.
    std::string germanText;
    std::string germanRemedy;
};

struct Diagnosis {
    Survey survey;
    std::vector<Finding> problems;
    bool reachable = false;
    std::optional<GreetingOutcome> probe; // set when the unit was opened
};

// The family's name ("232R", "2232H", …); none for a type not known.
[[nodiscard]] std::optional<std::string> familyName(std::uint32_t deviceType);

// Applies the rules to a survey and, when the unit was opened, to its greeting.
[[nodiscard]] Diagnosis diagnose(Survey survey,
                                 std::optional<GreetingOutcome> probe = std::nullopt);

// The one JSON object of `rtwctl doctor --json` (UTF-8, keys in a fixed order, no newline).
// Its texts are German in every language: scripts read it.
[[nodiscard]] std::string diagnosisJson(const Diagnosis& diagnosis);

// The findings as lines for a person (UTF-8, in the current language): the devices, the problems
// with their remedies, and the verdict. The window's dialog and `rtwctl doctor` show the same
// lines.
[[nodiscard]] std::vector<std::string> diagnosisReport(const Diagnosis& diagnosis);

// Looks at this computer through every backend: the named port only when one is given.
// Opens nothing for writing.
[[nodiscard]] Survey surveyThisComputer(const std::string& namedPort);

} // namespace rtw::link
