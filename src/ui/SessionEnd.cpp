#include "ui/SessionEnd.h"

#include "ui/Programmer.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace rtw::ui {

SessionEnd::SessionEnd(Programmer& programmer) : m_programmer(programmer) {
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager& manager) { commitData(manager); });
}

SessionEnd::~SessionEnd() {
#ifdef _WIN32
    if (m_blocking) {
        ::ShutdownBlockReasonDestroy(reinterpret_cast<HWND>(m_programmer.fMain().winId()));
    }
#endif
}

void SessionEnd::commitData([[maybe_unused]] QSessionManager& manager) {
    // Asked before the end is requested: a Cancel while the unit is awaited lets go of the
    // connection at once, but the port is closed only when the transfer has unwound.
    [[maybe_unused]] const bool portHeld = m_programmer.link().devicePort != nullptr;
    m_programmer.fMain().endSession();
#ifdef _WIN32
    if (portHeld) {
        manager.cancel();
        const auto window = reinterpret_cast<HWND>(m_programmer.fMain().winId());
        const std::wstring reason =
            QCoreApplication::translate("SessionEnd",
                                        "Die Übertragung mit dem Wählgerät wird beendet.")
                .toStdWString();
        m_blocking = ::ShutdownBlockReasonCreate(window, reason.c_str()) != FALSE;
    }
#endif
}

} // namespace rtw::ui
