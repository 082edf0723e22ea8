#pragma once
// Opens the unit as Connect does and waits for its greeting. Connect resets the chip, which
// restarts the unit: that is what makes it greet.
#include "link/Diagnosis.h"
#include "link/FTDIdll.h"

#include <chrono>

namespace rtw::link {

// Connect's message, if it failed, and what arrived within `wait` (at most the greeting's
// length). The port is closed again before it returns.
[[nodiscard]] GreetingOutcome probeGreeting(D2xxApi& backend, std::chrono::milliseconds wait);

} // namespace rtw::link
