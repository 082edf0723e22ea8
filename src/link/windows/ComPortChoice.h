#pragma once
// Which Windows COM port is the unit's chip, from what SetupAPI tells about each port, and
// which names `--port` may give. Plain C++, so it is tested on every platform.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtw::link {

struct ComPortInfo {
    std::string portName;                 // "COM3"
    std::vector<std::string> hardwareIds; // e.g. "FTDIBUS\COMPORT&VID_0403&PID_6001"
    std::string busDescription;           // the USB description; empty when unknown
};

// Whether a hardware ID names the FT232R's vendor and product (VID_0403, PID_6001), in any
// letter case and with "&" or "+" between the parts as the drivers write them.
[[nodiscard]] bool isFt232rHardwareId(std::string_view hardwareId);

// The ports that may be the unit's chip, in the order to try: the FT232R's IDs with the
// description asked for first, then those whose driver reports no description.
[[nodiscard]] std::vector<ComPortInfo> unitPortCandidates(const std::vector<ComPortInfo>& ports,
                                                          std::string_view description);

// The device path CreateFileW opens for a port name: "COM3" (any case) becomes "\\.\COM3",
// a name already starting with "\\.\" stays. None for anything else, such as a POSIX path.
[[nodiscard]] std::optional<std::string> comDevicePath(std::string_view portName);

} // namespace rtw::link
