#pragma once
// File names between Qt and the core. The core takes UTF-8 on every platform; Qt's own
// encodeName would give the ANSI code page on Windows, which cannot hold every name (a
// "Wählgeräte" folder on a machine set to another language).
#include <QString>

#include <string>

namespace rtw::ui {

[[nodiscard]] std::string corePath(const QString& fileName);
[[nodiscard]] QString qtPath(const std::string& corePathText);

} // namespace rtw::ui
