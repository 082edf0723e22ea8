#pragma once
// A settings file dropped anywhere onto the main window opens as Open opens it, also where
// the drop lands on an entry or a text that would otherwise take the file's name as text.
// Nothing else dropped onto a field goes in raw: another file is refused with a word, and a
// text passes the field's typing rules (several lines into a list as the multi-line paste).

#include <QString>

#include <functional>

namespace rtw::ui {

class TfMain;

// Lets the window take drops of one local .pff file for as long as it lives; `open` opens
// one as Open does after its dialog.
void acceptFileDrops(TfMain& window, std::function<void(const QString&)> open);

} // namespace rtw::ui
