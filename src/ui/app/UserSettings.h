#pragma once
// The user's settings of the window: $XDG_CONFIG_HOME/rtwprog/rtwprog.conf; the registry's
// user part on Windows.
#include "text/Language.h"

#include <QSettings>

#include <optional>

namespace rtw::ui {

inline QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("rtwprog"),
                     QStringLiteral("rtwprog"));
}

// The language chosen under Hilfe → Sprache, kept by its code ("de", "en", "sk"); nothing
// where the user never chose one (or the value is not one of ours).
inline std::optional<text::Language> chosenLanguage() {
    const QString code = userSettings().value(QStringLiteral("language")).toString();
    return text::languageFromCode(code.toStdString());
}

inline void setChosenLanguage(text::Language language) {
    const std::string_view code = text::languageCode(language);
    userSettings().setValue(QStringLiteral("language"),
                            QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
}

} // namespace rtw::ui
