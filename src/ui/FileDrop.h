#pragma once
// A settings file dropped anywhere onto the main window opens as Open opens it, also where
// the drop lands on an entry or a text that would otherwise take the file's name as text.

namespace rtw::ui {

class TfMain;

// Lets the window take drops of one local .pff file for as long as it lives.
void acceptFileDrops(TfMain& window);

} // namespace rtw::ui
