#pragma once
// The language the window speaks: chosen once at start (--lang, else Hilfe → Sprache, else
// the system's), and the catalogues that go with it: the window's own, compiled from
// translations/window_*.ts into the program, and Qt's for its dialogs and edit menus.
#include "text/Language.h"

#include <QString>

#include <optional>

namespace rtw::ui {

// --lang if given, else the user's choice of Hilfe → Sprache, else the system's language.
[[nodiscard]] text::Language chooseLanguage(std::optional<text::Language> commandLine);

// Sets the language below the window and installs the window's and Qt's catalogues for it,
// in place of those of an earlier call. Before any text of the window is made.
void useLanguage(text::Language language);

// A text of the window in the given language rather than the current one.
[[nodiscard]] QString textIn(text::Language language, const char* context, const char* german);

} // namespace rtw::ui
