/*
 * Turns the COM port records from SetupAPI into FoundDevice entries for the "com" backend. It does
 * this by reading the vendor and product IDs out of each port's hardware ID texts. comPortDevices
 * keeps only ports whose vendor is FTDI's. namedComPort finds the one port the user named, by
 * comparing device paths from comDevicePath. No port is opened here.
 */
#include "link/windows/ComPortSurvey.h"

#include "link/FTDItypes.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace rtw::link {
namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// The four hex digits after "VID_" or "PID_" in a hardware ID.
std::optional<std::uint16_t> idAfter(const std::string& hardwareId, std::string_view key) {
    // Only the first occurrence of the key is read.
    const std::size_t at = hardwareId.find(key);
    // At least four characters must follow the key.
    if (at == std::string::npos || hardwareId.size() < at + key.size() + 4) {
        return std::nullopt;
    }
    const char* begin = hardwareId.data() + at + key.size();
    std::uint16_t value = 0;
    // Four hex digits fit in 16 bits, so the parse cannot overflow. For "VID_0403&", it reads
    // 0x0403 and stops right before "&".
    const auto [stop, error] = std::from_chars(begin, begin + 4, value, 16);
    // A fifth digit would make it another number.
    const bool longer = hardwareId.size() > at + key.size() + 4 &&
                        std::isxdigit(static_cast<unsigned char>(begin[4]));
    if (error != std::errc{} || stop != begin + 4 || longer) {
        return std::nullopt;
    }
    return value;
}

std::optional<FoundDevice> ftdiPort(const ComPortInfo& port) {
    for (const std::string& id : port.hardwareIds) {
        // Upper-casing lets "vid_0403" match the "VID_" key. The hex parse accepts either case.
        const std::string key = upper(id);
        const auto vendor = idAfter(key, "VID_");
        const auto product = idAfter(key, "PID_");
        // The first hardware ID that names FTDI's vendor and has a readable product ID decides the
        // device. Later IDs are not read.
        if (vendor == kFtdiVendorId && product) {
            FoundDevice device;
            device.backend = "com";
            device.usbKnown = true;
            device.vendorId = *vendor;
            device.productId = *product;
            // FTDI's bus driver reports the chip's description; another driver may not.
            device.descriptionKnown = !port.busDescription.empty();
            device.description = port.busDescription;
            device.node = port.portName;
            // Opening a COM port is exclusive: trying would take it from whoever has it.
            device.access = true;
            return device;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<FoundDevice> comPortDevices(const std::vector<ComPortInfo>& ports) {
    std::vector<FoundDevice> devices;
    for (const ComPortInfo& port : ports) {
        if (auto device = ftdiPort(port)) {
            devices.push_back(std::move(*device));
        }
    }
    return devices;
}

std::optional<FoundDevice> namedComPort(const std::vector<ComPortInfo>& ports,
                                        const std::string& name) {
    // A name comDevicePath rejects, such as a POSIX path, matches no port.
    const auto wanted = comDevicePath(name);
    if (!wanted) {
        return std::nullopt;
    }
    for (const ComPortInfo& port : ports) {
        const auto path = comDevicePath(port.portName);
        // Both paths are compared in upper case, so "com3" and "\\.\COM3" find the same port.
        if (!path || upper(*path) != upper(*wanted)) {
            continue;
        }
        if (auto device = ftdiPort(port)) {
            return device;
        }
        // A port that is not FTDI's is still returned, with only its backend, node and access set,
        // so the named port can be reported even without USB IDs.
        FoundDevice device;
        device.backend = "com";
        device.node = port.portName;
        device.access = true;
        return device;
    }
    return std::nullopt;
}

} // namespace rtw::link
