#pragma once
// The window's texts of the fields, groups and pages in the current language, as QString:
// the core keeps them in German (config/FieldRows.h) and looks them up in its catalogue.
#include "config/FieldTable.h"

#include <QString>

namespace rtw::ui {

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
