#pragma once
// The unit's chip as the diagnosis finds it, for tests of the diagnosis and its dialog.
#include "link/Diagnosis.h"
#include "link/FTDItypes.h"

namespace rtw::test {

// The kernel driver's terminal of the unit's chip when all is well.
inline link::FoundDevice unitTty() {
    link::FoundDevice device;
    device.backend = "tty";
    device.usbKnown = true;
    device.vendorId = 0x0403;
    device.productId = 0x6001;
    device.descriptionKnown = true;
    device.description = "FT232R USB UART";
    device.serialNumber = "A50285BI";
    device.deviceType = link::FT_DEVICE_232R;
    device.node = "/dev/ttyUSB0";
    device.driverKnown = true;
    device.driver = "ftdi_sio";
    device.latencyMs = 16;
    device.access = true;
    return device;
}

} // namespace rtw::test
