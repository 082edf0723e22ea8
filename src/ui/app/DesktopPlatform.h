#pragma once
// Where the desktops differ for the application: holding the end of the session back while
// the port is held (SessionEnd), since only Windows may end the process before the program
// has let go of the unit; where help is; and the window system of a run that shows no window.
#include <QString>

class QSessionManager;
class QWidget;

namespace rtw::ui {

// Asks the session manager to wait, with `reason` shown on the shutdown screen; true when
// the end is held back.
[[nodiscard]] bool holdSessionEnd(QSessionManager& manager, QWidget& window, const QString& reason);
// Lets the end go on once the program quits.
void releaseSessionEnd(QWidget& window);
// Where help is on this desktop, for Über rtwprog: the manual pages where they are
// installed, the overview of the keys and rtwctl's own help everywhere.
[[nodiscard]] QString helpPlaces();
// Before the application object of a run that draws but shows nothing (--sheet): fonts need
// a window system, and the offscreen one serves where it exists. Windows always has its own,
// and the static program carries no other.
void chooseHeadlessWindowSystem();

} // namespace rtw::ui
