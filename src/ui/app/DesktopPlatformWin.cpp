/*
 * Windows side of the desktop differences: the session end is held back while the port is held,
 * help names no manual pages, and the window system is left as it is.
 */
#include "ui/app/DesktopPlatform.h"

#include <QCoreApplication>
#include <QSessionManager>
#include <QWidget>

#include <string>

#include <windows.h>

namespace rtw::ui {

bool holdSessionEnd(QSessionManager& manager, QWidget& window, const QString& reason) {
    // Cancelling refuses the end for now; the block reason then puts the text on the shutdown
    // screen.
    manager.cancel();
    const std::wstring text = reason.toStdWString();
    return ::ShutdownBlockReasonCreate(reinterpret_cast<HWND>(window.winId()), text.c_str()) !=
           FALSE;
}

void releaseSessionEnd(QWidget& window) {
    ::ShutdownBlockReasonDestroy(reinterpret_cast<HWND>(window.winId()));
}

// Windows has no manual pages: the programs' own help is all there is.
QString helpPlaces() {
    return QCoreApplication::translate(
        "MainMenu", "Hilfe: die Anleitung unter Hilfe → Anleitung (F1), die Tastenkürzel unter "
                    "Hilfe → Tastenkürzel, die Kommandozeile mit „rtwctl --help“.");
}

void chooseHeadlessWindowSystem() {}

} // namespace rtw::ui
