#pragma once
// What a transfer needs around it in a fuzz target, kept lean: the greeting timer on a fake
// clock, a dialog whose Cancel does what the window's does, and a sink that counts.
#include "link/Connection.h"
#include "protocol/Transfers.h"
#include "sim/Clock.h"
#include "wire/ProtocolConstants.h"

#include <string_view>

namespace rtw::fuzzing {

inline constexpr sim::Micros kTimer1{wire::kGreetingWaitMs * 1000};

class Host final : public protocol::TransferHost {
public:
    Host(sim::Clock& clock, protocol::TransferFlags& flags) : m_clock(clock), m_flags(flags) {}
    void setMainWindowEnabled(bool enabled) override { mainEnabled = enabled; }
    void processEvents() override {
        if (timerRunning && m_clock.now() - m_timerStart >= kTimer1) {
            m_timerStart += kTimer1;
            m_flags.waitExpired = true;
        }
    }
    void startTimer1() override {
        timerRunning = true;
        m_timerStart = m_clock.now();
    }
    void stopTimer1() override { timerRunning = false; }

    bool mainEnabled = true;
    bool timerRunning = false;

private:
    sim::Clock& m_clock;
    protocol::TransferFlags& m_flags;
    sim::Micros m_timerStart{0};
};

class View final : public protocol::ProgressView {
public:
    using protocol::ProgressView::ProgressView;
    void show() override { visible = true; }
    void hide() override { visible = false; }
    void setCaption(std::string_view) override {}
    void setLabel(std::string_view) override {}
    void setGaugeVisible(bool) override {}
    void setGaugeValue(int) override {}
    void setCancelVisible(bool) override {}
    bool visible = false;
};

class Sink final : public text::MessageSink {
public:
    void showMessage(std::string_view) override { ++shown; }
    int shown = 0;
};

// Everything of a transfer's context but the link, which the target makes.
struct Surroundings {
    Surroundings(link::DeviceLink& link, sim::Clock& clock)
        : host(clock, flags), view(link, flags, host), context{link, flags, view, host, sink} {}
    protocol::TransferFlags flags;
    Host host;
    View view;
    Sink sink;
    protocol::TransferContext context;
};

} // namespace rtw::fuzzing
