/*
 * Turns SIGTERM and SIGHUP into a call on the event loop: the handler writes a byte to one end of
 * a socket pair, and a notifier on the other end runs the stored function. The previous handlers
 * are kept in globals and put back on destruction.
 */
#include "ui/app/EndSignals.h"

#include <QSocketNotifier>

#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace rtw::ui {

namespace {

// A signal handler may only write to a descriptor; the event loop reads the other end.
volatile std::sig_atomic_t g_writeFd = -1;
struct sigaction g_previousTerm {};
struct sigaction g_previousHangUp {};

extern "C" void wakeEventLoop(int signal) {
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const auto written = ::write(g_writeFd, &byte, 1);
}

} // namespace

EndSignals::EndSignals(std::function<void()> onEnd, QObject* parent)
    : QObject(parent), m_onEnd(std::move(onEnd)) {
    // If the pair cannot be made, no handler is installed and m_fds stays negative, which the
    // destructor checks.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_fds) != 0) {
        return; // the default action stays: the program ends as before
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_fds[1], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        char drained[16];
        // Reads every waiting byte, so signals that came close together give one call; the
        // non-blocking socket makes read stop once it is empty.
        while (::read(m_fds[1], drained, sizeof drained) > 0) {
        }
        m_onEnd();
    });
    g_writeFd = m_fds[0];
    struct sigaction action {};
    action.sa_handler = wakeEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &g_previousTerm);
    sigaction(SIGHUP, &action, &g_previousHangUp);
}

EndSignals::~EndSignals() {
    if (m_fds[0] < 0) {
        return;
    }
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    sigaction(SIGHUP, &g_previousHangUp, nullptr);
    g_writeFd = -1;
    m_notifier.reset();
    ::close(m_fds[0]);
    ::close(m_fds[1]);
}

} // namespace rtw::ui
