#include "ui/app/SessionEnd.h"

#include "link/Connection.h"
#include "ui/app/DesktopPlatform.h"
#include "ui/window/uMain.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace rtw::ui {

SessionEnd::SessionEnd(TfMain& window, const link::DeviceLink& link)
    : m_window(window), m_link(link) {
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager& manager) { commitData(manager); });
}

SessionEnd::~SessionEnd() {
    if (m_holding) {
        releaseSessionEnd(m_window);
    }
}

void SessionEnd::commitData(QSessionManager& manager) {
    // Asked before the end is requested: a Cancel while the unit is awaited lets go of the
    // connection at once, but the port is closed only when the transfer has unwound.
    const bool portHeld = m_link.devicePort != nullptr;
    m_window.endSession();
    if (portHeld) {
        m_holding =
            holdSessionEnd(manager, m_window,
                           QCoreApplication::translate(
                               "SessionEnd", "Die Übertragung mit dem Wählgerät wird beendet."));
    }
}

} // namespace rtw::ui
