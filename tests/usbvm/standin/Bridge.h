#pragma once
// The host's end of a forwarded unit: QEMU connects the test machine's serial line to a
// Unix socket of ours; we open the unit's terminal when the chip is opened in the guest,
// close it when the chip is closed, and carry the bytes both ways.
#include <string>

namespace rtw::usbvm {

// Serves one connection on `socketPath`; returns when QEMU goes away. 0 on a clean end.
int runBridge(const std::string& socketPath, const std::string& terminal);

} // namespace rtw::usbvm
