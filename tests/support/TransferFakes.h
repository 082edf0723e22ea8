#pragma once
// A transfer's surroundings for tests: a dialog and a window that record every call, a
// message sink that notes what was still held when a message came, and the emulated unit
// on a fake clock, so a whole transfer runs in fake time.
#include "CollectingSink.h"
#include "link/Connection.h"
#include "link/ForwardingApi.h"
#include "protocol/Transfers.h"
#include "sim/Clock.h"
#include "sim/EmulatedBackend.h"
#include "sim/EmulatedUnit.h"
#include "text/Cp1252.h"
#include "wire/ProtocolConstants.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rtw::test {

using namespace std::chrono_literals;

// What happened, in order, across the dialog, the window and the message sink.
using EventLog = std::vector<std::string>;

class FakeHost final : public protocol::TransferHost {
public:
    FakeHost(sim::Clock& clock, protocol::TransferFlags& flags, EventLog& log)
        : m_clock(clock), m_flags(flags), m_log(log) {}

    void setMainWindowEnabled(bool enabled) override {
        mainEnabled = enabled;
        m_log.push_back(enabled ? "window enabled" : "window disabled");
    }
    // Advances nothing: time moves only while the port waits. Timer1 ticks here, as a
    // window's timer does, once its interval has passed.
    void processEvents() override {
        ++pumps;
        if (onPump) {
            onPump();
        }
        if (timerRunning && m_clock.now() - m_timerStart >= kInterval) {
            m_timerStart += kInterval;
            m_flags.waitExpired = true;
        }
    }
    void startTimer1() override {
        timerRunning = true;
        m_timerStart = m_clock.now();
        ++timerStarts;
        m_log.push_back("timer started");
    }
    void stopTimer1() override {
        timerRunning = false;
        m_log.push_back("timer stopped");
    }
    bool endRequested() override { return ending; }

    static constexpr sim::Micros kInterval{wire::kGreetingWaitMs * 1000};
    bool mainEnabled = true;
    bool timerRunning = false;
    int timerStarts = 0;
    int pumps = 0;
    std::function<void()> onPump; // runs inside processEvents, like a click would
    bool ending = false;          // the program or the session is ending

private:
    sim::Clock& m_clock;
    protocol::TransferFlags& m_flags;
    EventLog& m_log;
    sim::Micros m_timerStart{0};
};

class FakeView final : public protocol::ProgressView {
public:
    FakeView(link::DeviceLink& link, protocol::TransferFlags& flags, protocol::TransferHost& host,
             EventLog& log)
        : ProgressView(link, flags, host), m_log(log) {}

    void show() override {
        visible = true;
        m_log.push_back("show");
    }
    void hide() override {
        visible = false;
        m_log.push_back("hide");
    }
    void setCaption(std::string_view text) override {
        caption = text;
        m_log.push_back("caption " + std::string(text));
    }
    void setLabel(std::string_view text) override {
        label = text;
        m_log.push_back("label " + std::string(text));
    }
    void setGaugeVisible(bool shown) override {
        gaugeVisible = shown;
        m_log.push_back(shown ? "gauge shown" : "gauge hidden");
    }
    void setGaugeValue(int value) override {
        if (gaugeValues.empty() || gaugeValues.back() != value) {
            m_log.push_back("gauge " + std::to_string(value));
        }
        gaugeValues.push_back(value);
    }
    void setCancelVisible(bool shown) override {
        cancelVisible = shown;
        m_log.push_back(shown ? "cancel shown" : "cancel hidden");
    }
    // The user's click: only possible while the button is there.
    void clickCancel() {
        if (cancelVisible && visible) {
            btnCancelClick();
        }
    }

    bool visible = false;
    bool gaugeVisible = false;
    bool cancelVisible = false;
    std::string caption;
    std::string label;
    std::vector<int> gaugeValues;

private:
    EventLog& m_log;
};

// What the user could see of the transfer while a message was up.
struct TransferMoment {
    bool portHeld = false;
    bool dialogVisible = false;
    bool mainEnabled = false;
};

// Between the port and the emulated backend. While nextPacket is set and gives a packet,
// an 18-byte read returns that packet instead of what the unit sends, so a Read can be
// fed any order of packets; every other call passes through. Counts the acknowledges.
class PacketScript final : public link::ForwardingApi {
public:
    using ForwardingApi::ForwardingApi;

    link::FT_STATUS FT_Read(link::FT_HANDLE handle, void* buffer, std::uint32_t bytesToRead,
                            std::uint32_t* bytesReturned) override {
        if (bytesToRead == wire::kFrameSize && nextPacket) {
            if (const std::optional<image::ImageBlock> packet = nextPacket()) {
                const image::Frame frame = encodeFrame(*packet);
                std::copy(frame.begin(), frame.end(), static_cast<std::uint8_t*>(buffer));
                *bytesReturned = wire::kFrameSize;
                return link::FT_OK;
            }
        }
        return inner().FT_Read(handle, buffer, bytesToRead, bytesReturned);
    }
    link::FT_STATUS FT_Write(link::FT_HANDLE handle, const void* buffer, std::uint32_t bytesToWrite,
                             std::uint32_t* bytesWritten) override {
        const link::FT_STATUS status = inner().FT_Write(handle, buffer, bytesToWrite, bytesWritten);
        if (status == link::FT_OK && bytesToWrite == 1 && *bytesWritten == 1 &&
            *static_cast<const std::uint8_t*>(buffer) == wire::kAck) {
            ++acks;
        }
        return status;
    }

    std::function<std::optional<image::ImageBlock>()> nextPacket; // unset: the unit's own packets
    int acks = 0;
};

// A transfer's context around a link: the dialog, the window and the message sink, all
// writing to one log, and the greeting timer on the given clock.
struct TransferSurroundings {
    TransferSurroundings(link::DeviceLink& link, sim::Clock& clock)
        : host{clock, flags, log}, view{link, flags, host, log},
          messages{[this, &link](std::string_view utf8) {
              log.push_back("message " + std::string(utf8));
              return TransferMoment{link.devicePort != nullptr, view.visible, host.mainEnabled};
          }},
          context{link, flags, view, host, messages} {}
    TransferSurroundings(const TransferSurroundings&) = delete;
    TransferSurroundings& operator=(const TransferSurroundings&) = delete;

    EventLog log;
    protocol::TransferFlags flags;
    FakeHost host;
    FakeView view;
    CollectingSink<TransferMoment> messages;
    protocol::TransferContext context;
};

// The emulated unit, unpaced, on a fake clock, behind a packet script: the line a rig's
// transfers run on. A base of TransferRig, so that it exists before the surroundings.
struct EmulatedLine {
    sim::FakeClock clock;
    sim::EmulatedUnit unit;
    sim::EmulatedBackend backend{unit, clock};
    PacketScript script{backend};
    link::DeviceLink link{script};
};

// The emulated unit and a transfer context around it: a whole transfer in fake time.
struct TransferRig : EmulatedLine, TransferSurroundings {
    TransferRig() : TransferSurroundings(link, clock) {
        context.clock = [this] { return localTime; };
    }

    [[nodiscard]] protocol::TransferResult send(const config::DeviceConfig& config) {
        return btnSendClick(context, config);
    }
    [[nodiscard]] protocol::TransferResult read(config::DeviceConfig& config) {
        return btnReadClick(context, config);
    }
    // Nothing held, nothing shown, the window usable again.
    [[nodiscard]] bool endedClean() const {
        return !link.connected && !link.devicePort && !backend.isOpen() && !view.visible &&
               host.mainEnabled && !host.timerRunning;
    }
    [[nodiscard]] sim::Micros elapsed() const { return clock.now(); }

    image::LocalDateTime localTime{2024, 3, 5, 7, 9};
};

// A configuration that touches every kind of block: long and full lists, texts at their
// limits, line breaks, numbers at their edges and an NC input.
inline config::DeviceConfig sampleConfig() {
    config::DeviceConfig config;
    for (int k = 1; k <= 5; ++k) {
        config.setText(config::entryField(config::ListId::POV1, k), "+42190" + std::to_string(k));
    }
    for (int k = 1; k <= 64; ++k) {
        config.setText(config::entryField(config::ListId::POV2, k),
                       std::to_string(10'000'000'000'000LL + k));
    }
    for (int k = 1; k <= 8; ++k) {
        config.setText(config::entryField(config::ListId::POO2, k), "0905" + std::to_string(k));
    }
    config.setText(config::entryField(config::ListId::TCZSSMS, 1), "112");
    config.setText("MemoDTMFZAP1", "1234");
    config.setText("MemoDTMFVYP2", "99");
    config.setText("memoSMSV1", std::string(127, 'a'));
    config.setText("memoSMSNV2", text::cp1252FromUtf8("Eingang 2 zurück\r\nalles OK"));
    config.setText("memoSMSZAP1", "sixteen chars!!!");
    config.setText("spinINTERVAL", "180");
    config.setText("spinCAS", "23");
    config.setText("SpinCASRELE1", "7");
    config.setText("spinDELAY1", "255");
    config.setText("spinKREDIT", "9");
    config.setSelected("rbVST2_2", true);
    return config;
}

} // namespace rtw::test
