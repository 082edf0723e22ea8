/*
 * Connects a transfer's dialog and host to a terminal. The signal handlers only write two
 * sig_atomic_t globals. InterruptCounter and TerminalEndSignals reset these globals on
 * construction and read them back. TerminalHost polls them in processEvents and turns them into
 * Cancel clicks, and it runs Timer1 and the handshake limit on the steady clock. TerminalView
 * collects the texts set one by one and draws them as one line only when processEvents calls
 * paint.
 */
#include "rtwctl/TerminalTransfer.h"

#include "rtwctl/Platform.h"
#include "text/TerminalText.h"
#include "text/Translate.h"
#include "wire/ProtocolConstants.h"

#include <algorithm>

namespace rtw::cli {
namespace {

volatile std::sig_atomic_t g_interrupts = 0;
volatile std::sig_atomic_t g_endSignal = 0;

extern "C" void countInterrupt(int) {
    // Written as an assignment rather than ++ because compound operations on a volatile are
    // deprecated since C++20.
    g_interrupts = g_interrupts + 1;
}

extern "C" void recordEndSignal(int signal) {
    // Only the latest signal is kept: a SIGHUP after a SIGTERM replaces it.
    g_endSignal = signal;
}

constexpr int kGaugeMaximum = wire::kLastImageBlock;

} // namespace

InterruptCounter::InterruptCounter() {
    // Reset before routing, so presses left over from an earlier counter do not count for this
    // transfer.
    g_interrupts = 0;
    routeInterrupts(countInterrupt);
}

InterruptCounter::~InterruptCounter() {
    restoreInterrupts();
}

int InterruptCounter::take() {
    const int presses = g_interrupts;
    g_interrupts = 0;
    return presses;
}

TerminalEndSignals::TerminalEndSignals() {
    // Cleared so an end signal recorded during an earlier transfer does not end this one.
    g_endSignal = 0;
    routeEndEvents(recordEndSignal);
}

TerminalEndSignals::~TerminalEndSignals() {
    restoreEndEvents();
}

int TerminalEndSignals::received() {
    return g_endSignal;
}

TerminalView::TerminalView(link::DeviceLink& link, protocol::TransferFlags& flags,
                           protocol::TransferHost& host, std::ostream& out, bool draw)
    : ProgressView(link, flags, host), m_out(out), m_draw(draw) {}

void TerminalView::show() {
    m_visible = true;
}

void TerminalView::hide() {
    m_visible = false;
    // The last progress line must not stay on the terminal once the dialog is gone.
    clearLine();
}

void TerminalView::setCaption(std::string_view caption) {
    m_caption = caption;
}

void TerminalView::setLabel(std::string_view text) {
    m_label = text;
}

void TerminalView::setGaugeVisible(bool visible) {
    m_gaugeVisible = visible;
}

void TerminalView::setGaugeValue(int value) {
    // Out-of-range values are clamped, so the percent in lineText stays within 0 to 100.
    m_gauge = std::clamp(value, 0, kGaugeMaximum);
}

void TerminalView::setCancelVisible(bool visible) {
    m_cancelVisible = visible;
}

std::string TerminalView::lineText() const {
    std::string line = m_caption + ": " + m_label;
    // The percent is rounded down. With a maximum of 200, a value of 99 gives 9900 / 200 = 49, and
    // only the maximum itself gives 100.
    if (m_gaugeVisible) {
        // Whole percent, rounded down, as the dialog's gauge shows it.
        line += " " + std::to_string(m_gauge * 100 / kGaugeMaximum) + "%";
    }
    if (m_cancelVisible) {
        line += " " + std::string(text::translate("rtwctl", "(Strg+C: abbrechen)"));
    }
    return line;
}

void TerminalView::paint() {
    if (!m_draw || !m_visible) {
        return;
    }
    const std::string line = lineText();
    if (line == m_drawn) {
        return; // the gauge moves 254 times; the line changes about 100
    }
    // A carriage return goes back to column 0 and ESC [ K erases to the end of the line, so a
    // shorter line leaves no tail of the longer one before it.
    m_out << "\r\x1b[K" << line << std::flush;
    m_drawn = line;
}

void TerminalView::clearLine() {
    // Clearing m_drawn makes the next paint redraw the line even when its text has not changed.
    if (!m_drawn.empty()) {
        m_out << "\r\x1b[K" << std::flush;
        m_drawn.clear();
    }
}

TerminalHost::TerminalHost(protocol::TransferFlags& flags, InterruptCounter& interrupts,
                           std::ostream& out)
    : m_flags(flags), m_interrupts(interrupts), m_out(out) {}

void TerminalHost::processEvents() {
    // While the unit is awaited an end is a Cancel; once blocks flow, endRequested()
    // stops the transfer after the step under way.
    if (m_view != nullptr && m_view->cancelOffered()) {
        // An end signal is checked before the limit, so it cancels even when no limit is set.
        if (TerminalEndSignals::received() != 0) {
            m_view->btnCancelClick();
        } else if (m_limit && m_handshakeStart && m_limit->count() > 0 &&
                   std::chrono::steady_clock::now() - *m_handshakeStart >= *m_limit) {
            // Set before the click, so runTransfer can tell a timeout from a user's Cancel.
            m_timedOut = true;
            m_view->btnCancelClick();
        }
    }
    if (m_view != nullptr) {
        m_view->paint();
    }
    if (m_view != nullptr && m_view->visible()) {
        // take is called only while the view is visible. Presses made while it is hidden stay
        // counted until it shows.
        if (const int presses = m_interrupts.take(); presses > 0) {
            if (m_view->cancelOffered()) {
                m_view->btnCancelClick();
            } else {
                // The line comes off first so the notice starts at column 0. The next paint draws
                // the line again because m_drawn is now empty.
                m_view->clearLine();
                m_out << text::translate(
                             "rtwctl",
                             "Strg+C übergangen: die Blöcke fließen, und eine Übertragung lässt "
                             "sich nicht mittendrin anhalten; sie endet von selbst.")
                      << '\n'
                      << std::flush;
            }
        }
    }
    if (m_timerRunning && std::chrono::steady_clock::now() - m_timerStart >=
                              std::chrono::milliseconds(wire::kGreetingWaitMs)) {
        // Advancing by one period, rather than restarting from now, keeps the ticks on a fixed
        // schedule. With period P started at 0, a check at 1.2P fires and moves the start to P,
        // and a check at 2.0P fires again.
        m_timerStart += std::chrono::milliseconds(wire::kGreetingWaitMs);
        m_flags.waitExpired = true;
    }
}

void TerminalHost::startTimer1() {
    m_timerRunning = true;
    m_timerStart = std::chrono::steady_clock::now();
}

void TerminalHost::stopTimer1() {
    // Each stop stamps a new handshake start, so the limit is counted from the latest end of the
    // greeting wait.
    m_timerRunning = false;
    // The greeting wait is over; the handshake's wait starts.
    m_handshakeStart = std::chrono::steady_clock::now();
}

// Stays true from the first end signal until a new TerminalEndSignals clears the value.
bool TerminalHost::endRequested() {
    return TerminalEndSignals::received() != 0;
}

void TerminalSink::showMessage(std::string_view text) {
    if (m_view != nullptr) {
        // The message must start at column 0 and not be written behind the progress line.
        m_view->clearLine();
    }
    // A message may quote what a file holds (the problems of a configuration that cannot
    // be sent).
    m_out << text::terminalLinesOfUtf8(text) << '\n' << std::flush;
}

} // namespace rtw::cli
