#pragma once
// --port, which send, read, diff and doctor take: the unit's serial device, or on Windows
// its COM port (its texts: kPortOption in Platform.h); what it accepts is checked here.
#include "rtwctl/Args.h"

#include <optional>

namespace rtw::cli {

// The exit status for a --port that names nothing (given empty) or, on Windows, no COM port;
// none when it is absent or fine.
[[nodiscard]] std::optional<int> portUsageError(const Args& args);

} // namespace rtw::cli
