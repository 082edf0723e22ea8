#pragma once
// A transfer's dialog and window on a terminal: the dialog's texts and gauge become one
// progress line on stderr, Timer1 runs on the steady clock, and Ctrl+C is the Cancel
// button while the dialog offers one. SIGTERM and SIGHUP end a transfer at any phase, and
// a time limit ends the wait for the handshake, so nothing unattended hangs.
#include "link/Connection.h"
#include "protocol/Transfers.h"
#include "text/MessageSink.h"

#include <chrono>
#include <csignal>
#include <optional>
#include <ostream>
#include <string>

namespace rtw::cli {

// Ctrl+C presses not yet seen by a transfer. Installing the handler makes SIGINT count
// here instead of ending the process; the previous handler comes back on destruction.
class InterruptCounter {
public:
    InterruptCounter();
    ~InterruptCounter();
    InterruptCounter(const InterruptCounter&) = delete;
    InterruptCounter& operator=(const InterruptCounter&) = delete;
    // The presses since the last call.
    [[nodiscard]] int take();
};

// SIGTERM and SIGHUP (timeout, kill, a closed terminal) while a transfer runs: recorded
// instead of ending the process, so the transfer can end cleanly and give the port back.
// The previous handlers come back on destruction.
class TerminalEndSignals {
public:
    TerminalEndSignals();
    ~TerminalEndSignals();
    TerminalEndSignals(const TerminalEndSignals&) = delete;
    TerminalEndSignals& operator=(const TerminalEndSignals&) = delete;
    // The signal that asked for the end, 0 while none has.
    [[nodiscard]] static int received();
};

class TerminalView final : public protocol::ProgressView {
public:
    // draw: whether the progress line is shown at all (a terminal, and not --quiet).
    TerminalView(link::DeviceLink& link, protocol::TransferFlags& flags,
                 protocol::TransferHost& host, std::ostream& out, bool draw);

    void show() override;
    void hide() override;
    void setCaption(std::string_view caption) override;
    void setLabel(std::string_view text) override;
    void setGaugeVisible(bool visible) override;
    void setGaugeValue(int value) override;
    void setCancelVisible(bool visible) override;

    [[nodiscard]] bool visible() const { return m_visible; }
    [[nodiscard]] bool cancelOffered() const { return m_visible && m_cancelVisible; }
    // Takes the progress line off the terminal so other text can be written.
    void clearLine();
    // The progress line as it would be drawn, UTF-8.
    [[nodiscard]] std::string lineText() const;
    // Draws the line when it changed. Called as the window would paint, when pending events
    // run: a transfer sets the texts one by one, and only the whole state is worth showing.
    void paint();

private:
    std::ostream& m_out;
    bool m_draw;
    bool m_visible = false;
    bool m_gaugeVisible = false;
    bool m_cancelVisible = false;
    int m_gauge = 0;
    std::string m_caption;
    std::string m_label;
    std::string m_drawn; // what the terminal shows now
};

class TerminalHost final : public protocol::TransferHost {
public:
    TerminalHost(protocol::TransferFlags& flags, InterruptCounter& interrupts, std::ostream& out);
    // Set once the view exists (they refer to each other).
    void setView(TerminalView& view) { m_view = &view; }
    // The longest wait for the handshake, counted from the end of the greeting wait; when
    // it runs out, Cancel is pressed. None: wait for as long as Cancel is not pressed.
    void setHandshakeLimit(std::optional<std::chrono::milliseconds> limit) { m_limit = limit; }

    void setMainWindowEnabled(bool enabled) override { m_enabled = enabled; }
    void processEvents() override;
    void startTimer1() override;
    void stopTimer1() override;
    [[nodiscard]] bool endRequested() override;

    [[nodiscard]] bool mainWindowEnabled() const { return m_enabled; }
    // Whether the handshake limit ran out and cancelled the transfer.
    [[nodiscard]] bool timedOut() const { return m_timedOut; }

private:
    protocol::TransferFlags& m_flags;
    InterruptCounter& m_interrupts;
    std::ostream& m_out;
    TerminalView* m_view = nullptr;
    bool m_enabled = true;
    bool m_timerRunning = false;
    std::chrono::steady_clock::time_point m_timerStart;
    std::optional<std::chrono::milliseconds> m_limit;
    std::optional<std::chrono::steady_clock::time_point> m_handshakeStart;
    bool m_timedOut = false;
};

// The core's messages on stderr, as UTF-8, one per line.
class TerminalSink final : public text::MessageSink {
public:
    explicit TerminalSink(std::ostream& out) : m_out(out) {}
    void setView(TerminalView& view) { m_view = &view; }
    void showMessage(std::string_view text) override;

private:
    std::ostream& m_out;
    TerminalView* m_view = nullptr;
};

} // namespace rtw::cli
