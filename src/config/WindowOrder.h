#pragma once
// The fields as a reader meets them in the window: group box by group box from left to
// right, page by page, top to bottom within a page; hidden fields after the shown ones of
// their page.
#include "config/FieldTable.h"

#include <span>
#include <vector>

namespace rtw::config {

// All 207 fields, each once.
[[nodiscard]] std::span<const FieldId> windowOrder();

// The fields of the page "n. Eingang" from top to bottom, which is also its tab order.
[[nodiscard]] std::vector<FieldId> inputPageFields(int input);

} // namespace rtw::config
