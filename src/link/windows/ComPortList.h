#pragma once
// The COM ports Windows has now (SetupAPI's Ports class), with their hardware IDs and the
// USB description their bus driver reports.
#include "link/windows/ComPortChoice.h"

#include <vector>

namespace rtw::link {

[[nodiscard]] std::vector<ComPortInfo> listComPorts();

} // namespace rtw::link
