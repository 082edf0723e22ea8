#pragma once
// What the program carries where the system lacks it (Windows): the window's font and
// Qt's texts in the window's languages, as resources.
#include <QString>

namespace rtw::ui {

// The family of the carried font, registered with Qt on first use; empty where it could
// not be registered.
[[nodiscard]] QString embeddedWindowFamily();

// The folder of the carried translations.
[[nodiscard]] QString embeddedTranslationsFolder();

} // namespace rtw::ui
