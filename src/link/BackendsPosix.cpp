/*
 * On POSIX systems a named port becomes a PosixSerial on that path. The automatic search adds
 * libftdi1, then a default PosixSerial.
 */
#include "link/PlatformBackends.h"

#include "link/libftdi/LibFtdi.h"
#include "link/posix/PosixSerial.h"

namespace rtw::link {

std::unique_ptr<D2xxApi> namedSerialPort(const std::string& name) {
    SerialOptions serial;
    serial.devicePath = name;
    return std::make_unique<PosixSerial>(serial);
}

void addPlatformBackends(std::vector<BackendFactory>& ways) {
    // AutoBackend asks ways in insertion order, so libftdi1 is tried before the terminal.
    ways.emplace_back([]() -> std::unique_ptr<D2xxApi> { return std::make_unique<LibFtdi>(); });
    ways.emplace_back([]() -> std::unique_ptr<D2xxApi> { return std::make_unique<PosixSerial>(); });
}

} // namespace rtw::link
