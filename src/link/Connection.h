#pragma once
// Opening, checking, configuring and closing the one connection to the unit.
#include "link/tftdichip.h"
#include "text/MessageSink.h"

#include <memory>
#include <string>

namespace rtw::link {

// The shared state of the running system: `connected` is true while a connection is open;
// `devicePort` exists from a successful Connect until Disconnect.
struct DeviceLink {
    explicit DeviceLink(D2xxApi& backend) : library(backend) {}
    D2xxApi& library; // the backend chosen for this run
    std::unique_ptr<tftdichip> devicePort;
    bool connected = false;
    // Who the unit is, for its history: the serial number its chip told at the last
    // successful Connect (empty where the backend cannot tell, as on a pseudo-terminal),
    // and the serial device the user named, if any.
    std::string serialNumber;
    std::string portName;
};

// Every failure ends in a fixed German message through the sink and no connection;
// callers test link.connected. A port still held from before is disconnected first.
void Connect(DeviceLink& link, text::MessageSink& messages);
// Closes and drops devicePort (which is open whenever it exists); afterwards it is gone and
// connected is false. Without a devicePort it only clears connected.
void Disconnect(DeviceLink& link);

} // namespace rtw::link
