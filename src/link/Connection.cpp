#include "link/Connection.h"

#include "text/Translate.h"
#include "wire/ProtocolConstants.h"

#include <string_view>

namespace rtw::link {
namespace {

constexpr const char* kNotConnected = RTW_TRANSLATE_NOOP("Connect", "Nicht verbunden Wählgerät!");
constexpr const char* kOpenFailed = RTW_TRANSLATE_NOOP("Connect", "Verbindung vergeblich !");
constexpr const char* kInfoFailed = RTW_TRANSLATE_NOOP("Connect", "Beschädigt Schaltungen !");
constexpr const char* kWrongDevice = RTW_TRANSLATE_NOOP("Connect", "Falsche USB-Gerät !");
constexpr const char* kResetFailed = RTW_TRANSLATE_NOOP("Connect", "reset error?");

void tell(text::MessageSink& messages, const char* german) {
    messages.showMessage(text::translate("Connect", german));
}

} // namespace

void Connect(DeviceLink& link, text::MessageSink& messages) {
    // A port left open without `connected` (a cancelled transfer that did not disconnect)
    // would otherwise be dropped with its device still open, and every later open fails.
    if (link.connected || link.devicePort) {
        Disconnect(link);
    }
    link.serialNumber.clear();
    link.devicePort = std::make_unique<tftdichip>(link.library);
    tftdichip& port = *link.devicePort;

    // In every failing branch the user dismisses the message before the chip is let go.
    if (!port.isDevicePresent(wire::kUsbDescription)) {
        tell(messages, kNotConnected);
        link.devicePort.reset();
        return;
    }
    if (!port.openDeviceByDescription(wire::kUsbDescription)) {
        tell(messages, kOpenFailed);
        link.devicePort.reset();
        return;
    }
    DeviceType type{};
    std::uint16_t productId = 0;
    std::uint16_t vendorId = 0;
    std::string serialNumber;
    std::string description;
    if (!port.getDeviceInfo(type, productId, vendorId, serialNumber, description)) {
        tell(messages, kInfoFailed);
        port.closeDevice();
        link.devicePort.reset();
        return;
    }
    if (type != kDevice232R) {
        tell(messages, kWrongDevice);
        port.closeDevice();
        link.devicePort.reset();
        return;
    }
    link.serialNumber = serialNumber;
    if (!port.resetDevice()) {
        tell(messages, kResetFailed);
    }
    static_cast<void>(port.setBaudRate(kBaud9600));
    static_cast<void>(port.setDataCharacteristics(kEightDataBits, kOneStopBit, kNoParity));
    static_cast<void>(port.setFlowControl(kNoFlowControl, 0, 0));
    static_cast<void>(port.setTimeouts(wire::kReadTimeoutMs, wire::kWriteTimeoutMs));
    // The chip holds a short reply back until this timer runs out; 16 ms by default would
    // add seconds to every transfer. Where the backend cannot set it, nothing is lost.
    static_cast<void>(port.setLatencyTimer(wire::kLatencyTimerMs));
    link.connected = true;
}

void Disconnect(DeviceLink& link) {
    if (link.devicePort) {
        link.devicePort->closeDevice();
        link.devicePort.reset();
    }
    link.connected = false;
}

} // namespace rtw::link
