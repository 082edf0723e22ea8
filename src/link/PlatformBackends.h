#pragma once
// What each platform adds to the backend choice; BackendsPosix.cpp and BackendsWin.cpp
// hold the two halves.
#include "link/AutoBackend.h"
#include "link/FTDIdll.h"

#include <memory>
#include <string>
#include <vector>

namespace rtw::link {

// The serial port the user names: a COM port on Windows, a terminal elsewhere.
[[nodiscard]] std::unique_ptr<D2xxApi> namedSerialPort(const std::string& name);

// The ways after the chip maker's library, in the order they are tried: libftdi1, then the
// kernel driver's terminal; on Windows the chip's COM port.
void addPlatformBackends(std::vector<BackendFactory>& ways);

} // namespace rtw::link
