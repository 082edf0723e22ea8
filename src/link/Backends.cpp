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

std::unique_ptr<ftdi::D2xxApi> chooseBackend(const LinkOptions& options) {
    if (options.emulatedUnit) {
        return options.emulatedUnit();
    }
#ifdef _WIN32
    if (!options.serialPath.empty()) {
        link::WinSerialOptions serial;
        serial.portName = options.serialPath;
        return std::make_unique<link::WinSerial>(serial);
    }
    // On its home platform the chip maker's library comes first, then its COM port.
    std::vector<link::BackendFactory> ways;
    ways.emplace_back(
        []() -> std::unique_ptr<ftdi::D2xxApi> { return link::VendorLibrary::load(); });
    ways.emplace_back(
        []() -> std::unique_ptr<ftdi::D2xxApi> { return std::make_unique<link::WinSerial>(); });
#else
    if (!options.serialPath.empty()) {
        link::SerialOptions serial;
        serial.devicePath = options.serialPath;
        return std::make_unique<link::PosixSerial>(serial);
    }
    std::vector<link::BackendFactory> ways;
    ways.emplace_back(
        []() -> std::unique_ptr<ftdi::D2xxApi> { return link::VendorLibrary::load(); });
    ways.emplace_back(
        []() -> std::unique_ptr<ftdi::D2xxApi> { return std::make_unique<link::LibFtdi>(); });
    ways.emplace_back(
        []() -> std::unique_ptr<ftdi::D2xxApi> { return std::make_unique<link::PosixSerial>(); });
#endif
    return std::make_unique<link::AutoBackend>(std::move(ways));
}

} // namespace rtw
