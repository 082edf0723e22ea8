#pragma once
// The end of the desktop session as its session manager announces it (Qt's
// commitDataRequest): the window ends as at SIGTERM (TfMain::endSession).
//
// On Windows that request is WM_QUERYENDSESSION, and Windows may end the process as soon
// as the WM_ENDSESSION that follows has been answered: a transfer still under way would die
// in the middle of a block. So while the port is held the answer is "not yet", with the
// reason on Windows' shutdown screen; the transfer stops after the step under way, the
// program quits, and Windows goes on with the shutdown. The X11 session manager waits for
// the program, so there nothing but the end is asked for (DesktopPlatform*.cpp).
#include <QObject>

class QSessionManager;

namespace rtw::link {
struct DeviceLink;
}

namespace rtw::ui {

class TfMain;

class SessionEnd : public QObject {
public:
    SessionEnd(TfMain& window, const link::DeviceLink& link);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

private:
    void commitData(QSessionManager& manager);

    TfMain& m_window;
    const link::DeviceLink& m_link;
    bool m_holding = false;
};

} // namespace rtw::ui
