#pragma once
// The fonts, the compact tabs and the group frames of the window.
#include <QFont>

class QGroupBox;
class QWidget;

namespace rtw::ui {

// The window's font, chosen here and nowhere else: 11 pixels (8 point) high, as the
// window was drawn for, of the family it was drawn for where it is installed, else of one
// close to its widths: Liberation Sans (Arial's metrics), which scripts/deps.sh and the
// package bring, before the desktop's usual families. On Windows the program carries
// Liberation Sans itself (EmbeddedResources.h). The window measures whatever it
// gets and scales its layout to fit (ScaledLayout), so any family shows whole.
[[nodiscard]] QFont windowFont();

// The window's family for the whole application, at the desktop's size: the menus, message
// boxes and dialogs then speak in the window's face, not in the desktop's own. Call once
// the application exists, before the first widget.
void useWindowFaceEverywhere();

// Tabs as narrow as the page controls of the window's platform, so their titles take as
// few rows as they can.
void useCompactTabs(QWidget& tabs);

// A group frame drawn as a plain etched line, so the whole box shows its own colour: some
// styles shade the inside of the frame.
void usePlainGroupFrame(QGroupBox& group);

} // namespace rtw::ui
