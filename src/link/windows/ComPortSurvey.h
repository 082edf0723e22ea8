#pragma once
// The FTDI chips among Windows' COM ports, from what SetupAPI tells about each (its
// hardware IDs and bus description). Plain C++, so it is tested on every platform.
#include "link/Diagnosis.h"
#include "link/windows/ComPortChoice.h"

#include <optional>
#include <string>
#include <vector>

namespace rtw::link {

// Every port whose hardware ID names vendor 0403, as the "com" backend's devices.
[[nodiscard]] std::vector<FoundDevice> comPortDevices(const std::vector<ComPortInfo>& ports);

// The port the user named (COM3 or \\.\COM3, any case) among all ports: an FTDI chip's with
// its IDs, another port without; none when Windows has no such port.
[[nodiscard]] std::optional<FoundDevice> namedComPort(const std::vector<ComPortInfo>& ports,
                                                      const std::string& name);

} // namespace rtw::link
