/*
 * Builds FoundDevice records from sysfs, /dev and /proc under the roots in SurveyRoots.
 * surveyUsbTerminals starts from the FTDI devices under bus/usb/devices and makes one record per
 * interface. describeUsb fills the USB data of each record, and describeNode fills its node data
 * where a driver is bound and a tty exists. surveyNamedTerminal starts instead from a path the
 * user gave and reaches the USB data through the SysfsTty functions. holdersOf and runningProcess
 * scan the numeric entries of /proc, and the access check is passed in so tests can decide it.
 */
#include "link/posix/UsbSurvey.h"

#include "link/FTDItypes.h"
#include "link/posix/SerialNode.h"
#include "link/posix/SysfsTty.h"
#include "text/Cp1252.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include <unistd.h>

namespace rtw::link {
namespace fs = std::filesystem;

namespace {

// A missing file gives an empty string, not an error; getline already drops the newline, so only
// trailing CR and spaces are cut.
std::string firstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
        line.pop_back();
    }
    return line;
}

// Decimal only, whole text: "42" gives 42, while "self", "42a" and an empty text give none, which
// is how non-process entries of /proc are skipped.
std::optional<long> number(std::string_view text) {
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::string canonicalText(const fs::path& path) {
    std::error_code error;
    const fs::path resolved = fs::canonical(path, error);
    // A path that cannot be resolved, such as a dangling link, is compared as written.
    return error ? path.string() : resolved.string();
}

// The /dev/serial/by-id name that leads to the node, if udev made one.
std::string byIdName(const fs::path& devRoot, const fs::path& node) {
    const std::string target = canonicalText(node);
    std::error_code error;
    for (fs::directory_iterator it(devRoot / "serial" / "by-id", error), end; !error && it != end;
         it.increment(error)) {
        // Both sides are resolved, so any link ending at the node matches; the first one in
        // directory order is taken.
        if (canonicalText(it->path()) == target) {
            return it->path().string();
        }
    }
    return {};
}

std::optional<int> latencyOf(const fs::path& sysRoot, const std::string& ttyName) {
    const auto value =
        number(firstLine(sysRoot / "bus" / "usb-serial" / "devices" / ttyName / "latency_timer"));
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

// The terminal a USB serial interface carries ("ttyUSB0"), empty when none.
std::string ttyOfInterface(const fs::path& interface) {
    std::error_code error;
    for (fs::directory_iterator it(interface, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The bare name "tty" is skipped; the first other entry starting with tty in directory
        // order wins.
        if (name.rfind("tty", 0) == 0 && name != "tty") {
            return name;
        }
    }
    return {};
}

void describeUsb(FoundDevice& device, const UsbTtyInfo& info) {
    device.usbKnown = true;
    device.vendorId = info.vendorId;
    device.productId = info.productId;
    // The description counts as known even when the product string is empty; both strings pass
    // through text::cp1252FromUtf8.
    device.descriptionKnown = true;
    device.description = text::cp1252FromUtf8(info.product);
    device.serialNumber = text::cp1252FromUtf8(info.serialNumber);
    device.deviceType = deviceTypeOfUsb(info);
}

void describeNode(FoundDevice& device, const SurveyRoots& roots, const fs::path& node,
                  const AccessCheck& mayOpen) {
    device.node = node.string();
    device.alias = byIdName(roots.dev, node);
    device.access = mayOpen(node);
    device.holders = holdersOf(roots.proc, node);
}

std::optional<std::uint16_t> hexAttribute(const fs::path& file) {
    const std::string text = firstLine(file);
    std::uint16_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
    // Same rule as number but base 16 with no 0x prefix; a missing file reads as empty text and
    // gives none.
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

bool mayOpenForReadWrite(const fs::path& node) {
    // access() checks with the real user and group IDs, and both read and write must be allowed.
    return ::access(node.c_str(), R_OK | W_OK) == 0;
}

std::vector<FoundDevice> surveyUsbTerminals(const SurveyRoots& roots, const AccessCheck& mayOpen) {
    std::vector<fs::path> usbDevices;
    std::error_code error;
    for (fs::directory_iterator it(roots.sys / "bus" / "usb" / "devices", error), end;
         !error && it != end; it.increment(error)) {
        // Interfaces are named "<device>:<configuration>.<number>".
        if (it->path().filename().string().find(':') == std::string::npos &&
            hexAttribute(it->path() / "idVendor") == kFtdiVendorId) {
            usbDevices.push_back(it->path());
        }
    }
    // A missing idVendor gives none, which never equals the FTDI id, so such entries were dropped;
    // sorting by path fixes the order of devices.
    std::sort(usbDevices.begin(), usbDevices.end());

    std::vector<FoundDevice> found;
    for (const fs::path& usb : usbDevices) {
        UsbTtyInfo info;
        info.vendorId = kFtdiVendorId;
        info.productId = hexAttribute(usb / "idProduct").value_or(0);
        info.bcdDevice = hexAttribute(usb / "bcdDevice").value_or(0);
        info.product = firstLine(usb / "product");
        info.serialNumber = firstLine(usb / "serial");
        // The colon is part of the prefix, so device 1-2 keeps "1-2:1.0" and skips a child device
        // such as "1-2.3" in the same directory.
        const std::string prefix = usb.filename().string() + ":";
        std::vector<fs::path> interfaces;
        for (fs::directory_iterator it(usb, error), end; !error && it != end; it.increment(error)) {
            if (it->path().filename().string().rfind(prefix, 0) == 0) {
                interfaces.push_back(it->path());
            }
        }
        std::sort(interfaces.begin(), interfaces.end());
        if (interfaces.empty()) {
            interfaces.push_back({}); // a device not configured: still a chip to report
        }
        for (const fs::path& interface : interfaces) {
            FoundDevice device;
            device.backend = "tty";
            describeUsb(device, info);
            // driverKnown is set even when no driver is bound; an empty driver name is what marks
            // that case.
            device.driverKnown = true;
            std::error_code linkError;
            const fs::path driver = fs::read_symlink(interface / "driver", linkError);
            // The empty placeholder path is not used here, since "driver" under it would be a
            // relative path.
            if (!interface.empty() && !linkError) {
                device.driver = driver.filename().string();
            }
            const std::string tty = interface.empty() ? "" : ttyOfInterface(interface);
            // Node, alias, holders and latency are filled only with a bound driver and a tty;
            // otherwise the record has none of them.
            if (!device.driver.empty() && !tty.empty()) {
                describeNode(device, roots, roots.dev / tty, mayOpen);
                device.latencyMs = latencyOf(roots.sys, tty);
            }
            found.push_back(std::move(device));
        }
    }
    return found;
}

std::optional<FoundDevice> surveyNamedTerminal(const SurveyRoots& roots, const std::string& path,
                                               const AccessCheck& mayOpen) {
    std::error_code error;
    if (path.empty() || !fs::exists(path, error)) {
        return std::nullopt;
    }
    FoundDevice device;
    device.backend = "serial";
    // A path that is not a serial node is reported with only its path and access, no alias or
    // holders.
    if (!isSerialNode(roots.sys, path)) {
        device.serialDevice = false;
        device.node = path;
        device.access = mayOpen(path);
        return device;
    }
    // USB data and latency only where sysfs maps the node to a tty with a USB device above it; a
    // pseudo-terminal skips both and still gets its node data.
    if (const auto tty = ttyNameOfNode(roots.sys, path)) {
        if (const auto info = usbInfoOfTty(roots.sys, *tty)) {
            describeUsb(device, *info);
            device.latencyMs = latencyOf(roots.sys, *tty);
        }
    }
    describeNode(device, roots, path, mayOpen);
    return device;
}

std::vector<NodeHolder> holdersOf(const fs::path& procRoot, const fs::path& node) {
    const std::string wanted = canonicalText(node);
    const std::string given = node.string();
    const long self = static_cast<long>(::getpid());
    std::vector<NodeHolder> holders;
    std::error_code error;
    for (fs::directory_iterator it(procRoot, error), end; !error && it != end;
         it.increment(error)) {
        const auto pid = number(it->path().filename().string());
        // Our own process is skipped so a port we hold open is not listed.
        if (!pid || *pid == self) {
            continue;
        }
        std::error_code fdError;
        for (fs::directory_iterator fd(it->path() / "fd", fdError), fdEnd; !fdError && fd != fdEnd;
             fd.increment(fdError)) {
            std::error_code linkError;
            const std::string target = fs::read_symlink(fd->path(), linkError).string();
            // A link matches either the resolved node or the path as given; after the first match
            // the process is listed once and its other descriptors are not read.
            if (!linkError && (target == wanted || target == given)) {
                holders.push_back(NodeHolder{*pid, firstLine(it->path() / "comm")});
                break;
            }
        }
    }
    std::sort(holders.begin(), holders.end(),
              [](const NodeHolder& a, const NodeHolder& b) { return a.pid < b.pid; });
    return holders;
}

std::optional<long> runningProcess(const fs::path& procRoot, std::string_view name) {
    std::optional<long> found;
    std::error_code error;
    for (fs::directory_iterator it(procRoot, error), end; !error && it != end;
         it.increment(error)) {
        const auto pid = number(it->path().filename().string());
        // Among several processes with the name, the lowest pid is kept whatever the listing
        // order; comm must match exactly after trimming.
        if (pid && firstLine(it->path() / "comm") == name && (!found || *pid < *found)) {
            found = pid;
        }
    }
    return found;
}

} // namespace rtw::link
