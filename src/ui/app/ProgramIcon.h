#pragma once
// The programmer's icon, built into the program so that title bars and task bars show it
// wherever the program runs from, the build folder included.
#include <QIcon>

namespace rtw::ui {

// The icon in the sizes the desktop uses, 16 to 256 pixels.
[[nodiscard]] QIcon programIcon();

} // namespace rtw::ui
