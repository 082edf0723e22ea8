#pragma once
// The FTDI chips on the USB bus as libftdi1 reaches them (through libusb): every device of
// vendor 0403, whatever its product ID, so a chip whose ID was zeroed shows too.
#include "link/Diagnosis.h"

#include <vector>

namespace rtw::link {

// Asks each device for its strings, which opens it without claiming or resetting it; a
// device this user may not open is listed without them.
[[nodiscard]] std::vector<FoundDevice> surveyUsbBus();

} // namespace rtw::link
