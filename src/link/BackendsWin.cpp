#include "link/PlatformBackends.h"

#include "link/windows/WinSerial.h"

namespace rtw::link {

std::unique_ptr<D2xxApi> namedSerialPort(const std::string& name) {
    WinSerialOptions serial;
    serial.portName = name;
    return std::make_unique<WinSerial>(serial);
}

void addPlatformBackends(std::vector<BackendFactory>& ways) {
    // On its home platform the chip maker's library is followed by the chip's COM port.
    ways.emplace_back([]() -> std::unique_ptr<D2xxApi> { return std::make_unique<WinSerial>(); });
}

} // namespace rtw::link
