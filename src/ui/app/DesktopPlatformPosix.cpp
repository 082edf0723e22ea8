#include "ui/app/DesktopPlatform.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace rtw::ui {

// The X11 session manager waits for the program: nothing to hold back.
bool holdSessionEnd(QSessionManager& /*manager*/, QWidget& /*window*/, const QString& /*reason*/) {
    return false;
}

void releaseSessionEnd(QWidget& /*window*/) {}

QString helpPlaces() {
    return QCoreApplication::translate(
        "MainMenu", "Hilfe: die Anleitung unter Hilfe → Anleitung (F1), die Tastenkürzel unter "
                    "Hilfe → Tastenkürzel, das Handbuch mit „man rtwprog“, die Kommandozeile "
                    "mit „man rtwctl“ und „rtwctl --help“.");
}

void chooseHeadlessWindowSystem() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace rtw::ui
