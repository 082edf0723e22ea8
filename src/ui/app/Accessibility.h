#pragma once
// What assistive technology is told of the window's own widgets: the page controls' tab
// rows as lists of named tabs, the number fields' values, the contact choices as radio
// buttons in a named group, the gauge as a progress bar, the status line as a status bar
// and the main window as a frame. Qt's interfaces know only its stock widgets.
namespace rtw::ui {

// Installs the interfaces once; before the first widget they describe is made.
void installAccessibility();

} // namespace rtw::ui
