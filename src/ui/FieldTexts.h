#pragma once
// The window's texts of the fields, groups and pages in the current language. They are
// stored in German in the core's tables (config/FieldRows.h) and looked up in the core's
// catalogue; the numbers of inputs, outputs and entries go in after the lookup, so one
// translation serves every number.
#include "config/FieldTable.h"

#include <QString>

namespace rtw::ui {

// The catalogue context of the texts in config/FieldRows.h.
inline constexpr const char* kFieldTextContext = "Fields";

[[nodiscard]] QString fieldLabel(const config::FieldInfo& field);
[[nodiscard]] QString fieldHeading(const config::FieldInfo& field);
[[nodiscard]] QString fieldUnit(const config::FieldInfo& field);
// Empty where the field takes the hint of its page or group.
[[nodiscard]] QString fieldHint(const config::FieldInfo& field);
[[nodiscard]] QString windowGroupCaption(config::WindowGroup group);
[[nodiscard]] QString windowGroupHint(config::WindowGroup group);
[[nodiscard]] QString windowPageCaption(config::WindowPage page, int number);
[[nodiscard]] QString windowPageHint(config::WindowPage page, int number);

} // namespace rtw::ui
