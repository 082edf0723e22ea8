#pragma once
// Where two configurations differ, field by field, as an installer compares a unit with
// the file it was meant to hold.
#include "config/DeviceConfig.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace rtw::config {

struct FieldDifference {
    FieldId field = 0;
    std::string left; // the field's value in the first configuration (CP1252)
    std::string right;
    // SMS texts: the 1-based position of the first character that differs.
    std::optional<std::size_t> firstDifference;
};

// Every field whose value differs, in the window's order. A choice's value is "1" when it
// is selected and "0" when not; list entries compare one by one.
[[nodiscard]] std::vector<FieldDifference> compareConfigs(const DeviceConfig& left,
                                                          const DeviceConfig& right);

// One line for a difference, naming the field as the window shows it, then both values:
//   Group / Page / Label: "left" | "right" (ab Zeichen 7)
// Texts stand in double quotes with CR, LF, '"' and '\' escaped; choices read
// "ausgewählt" or "nicht ausgewählt". UTF-8, in the current language.
[[nodiscard]] std::string describeDifference(const FieldDifference& difference);

} // namespace rtw::config
