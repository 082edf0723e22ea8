#pragma once
// The end of the desktop session as its session manager announces it (Qt's
// commitDataRequest): the window ends as at SIGTERM (TfMain::endSession).
//
// On Windows that request is WM_QUERYENDSESSION, and Windows may end the process as soon
// as the WM_ENDSESSION that follows has been answered: a transfer still under way would die
// in the middle of a block. So while the port is held the answer is "not yet", with the
// reason on Windows' shutdown screen; the transfer stops after the step under way, the
// program quits, and Windows goes on with the shutdown. The X11 session manager waits for
// the program, so there nothing but the end is asked for.
#include <QObject>

class QSessionManager;

namespace rtw::ui {

class Programmer;

class SessionEnd : public QObject {
public:
    explicit SessionEnd(Programmer& programmer);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

private:
    void commitData(QSessionManager& manager);

    Programmer& m_programmer;
    bool m_blocking = false;
};

} // namespace rtw::ui
