#pragma once
// The user's settings of the window: $XDG_CONFIG_HOME/rtwprog/rtwprog.conf; the registry's
// user part on Windows.
#include <QSettings>

namespace rtw::ui {

inline QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("rtwprog"),
                     QStringLiteral("rtwprog"));
}

} // namespace rtw::ui
