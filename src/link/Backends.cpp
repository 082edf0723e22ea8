#include "link/Backends.h"

#include "link/AutoBackend.h"
#include "link/VendorLibrary.h"

#ifdef _WIN32
#include "link/WinSerial.h"
#else
#include "link/LibFtdi.h"
#include "link/PosixSerial.h"
#endif

#include <vector>

namespace rtw {
namespace {

// The serial port the user names: a COM port on Windows, a terminal elsewhere.
std::unique_ptr<ftdi::D2xxApi> namedSerialPort(const std::string& name) {
#ifdef _WIN32
    link::WinSerialOptions serial;
    serial.portName = name;
    return std::make_unique<link::WinSerial>(serial);
#else
    link::SerialOptions serial;
    serial.devicePath = name;
    return std::make_unique<link::PosixSerial>(serial);
#endif
}

} // namespace

std::unique_ptr<ftdi::D2xxApi> chooseBackend(const LinkOptions& options) {
    if (options.emulatedUnit) {
        return options.emulatedUnit();
    }
    if (!options.serialPath.empty()) {
        return namedSerialPort(options.serialPath);
    }
    std::vector<link::BackendFactory> ways;
    ways.emplace_back(
        []() -> std::unique_ptr<ftdi::D2xxApi> { return link::VendorLibrary::load(); });
#ifdef _WIN32
    // On its home platform the chip maker's library is followed by the chip's COM port.
    ways.emplace_back(
        []() -> std::unique_ptr<ftdi::D2xxApi> { return std::make_unique<link::WinSerial>(); });
#else
    ways.emplace_back(
        []() -> std::unique_ptr<ftdi::D2xxApi> { return std::make_unique<link::LibFtdi>(); });
    ways.emplace_back(
        []() -> std::unique_ptr<ftdi::D2xxApi> { return std::make_unique<link::PosixSerial>(); });
#endif
    return std::make_unique<link::AutoBackend>(std::move(ways));
}

} // namespace rtw
