#pragma once
// The FT232R's serial side as the host sees it over USB: its line settings and latency
// timer set by vendor requests, its receive buffer, the bulk-in packets with their two
// status bytes, and the unit on the other end of its 9600-baud line. Thread-safe: the
// control, bulk-out and bulk-in loops of the function each call in from their own thread.
#include "ChipRequests.h"
#include "UnitForwarder.h"
#include "sim/EmulatedUnit.h"
#include "sim/LinkModel.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rtw::usbvm {

struct ChipOptions {
    std::filesystem::path recordFile; // every request and event, one line each
    std::filesystem::path dumpFile;   // the unit's memory as text after each Send
    // Leaves the host time to configure the line after the reset before the unit greets.
    sim::Micros greetingDelay{100'000};
    // A chip whose latency timer stays at this, whatever the host asks (for timing the
    // transfers with the driver's default).
    std::optional<int> fixedLatencyMs;
    // A unit on the host instead of the emulated one (not owned).
    UnitForwarder* forward = nullptr;
};

struct ControlAnswer {
    bool stall = false;
    std::vector<std::uint8_t> data; // for requests to the host
    bool purged = false;            // what the chip held for the host is gone
};

class Chip {
public:
    static constexpr std::size_t kPacketSize = 64;
    static constexpr std::size_t kStatusBytes = 2;
    static constexpr std::size_t kReceiveBuffer = 256;
    static constexpr int kDefaultLatencyMs = 16;
    static constexpr int kFramesPerNote = 64;
    static constexpr std::chrono::milliseconds kIdleClose{1000};

    explicit Chip(ChipOptions options);

    // A control request for the chip; `data` is what the host sent with it.
    [[nodiscard]] ControlAnswer control(const Setup& setup);
    // The function was configured (true) or deconfigured, unbound or disconnected (false).
    void setEnabled(bool enabled);
    void note(const std::string& event);

    // Bytes the host sent on bulk out.
    void hostWrote(std::span<const std::uint8_t> bytes);
    // Bytes a forwarded unit sent on the serial line.
    void unitSent(std::span<const std::uint8_t> bytes);
    // libftdi closes the chip without a word: a forwarded unit's terminal is closed once
    // the host has not asked for bulk in for a while.
    void closeIfIdle();

    // Blocks until the next bulk-in packet is due (62 bytes gathered, or the latency timer
    // ran out) and returns it; none once stop() was called.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> nextInPacket();
    // The packet went to the host (or was lost): the latency timer restarts.
    void inPacketDone();
    // Holds bulk in back (the host sees NAKs) for this long from now.
    void holdIn(std::chrono::milliseconds duration);
    // Holds bulk in back for this long once the first bytes of the unit's next handshake
    // answer have gone to the host: a bus that stalls in the middle of the answer.
    void holdInNextHandshakeAnswer(std::chrono::milliseconds duration);

    void stop();

private:
    using Clock = std::chrono::steady_clock;
    [[nodiscard]] sim::Nanos now() const;
    // Runs the line up to now and moves what reached the chip into its receive buffer.
    void pump();
    void resetLine();
    void startSession(const char* why);
    void endSession(const char* why);
    void record(const std::string& line);
    void receive(std::span<const std::uint8_t> bytes);
    void noteProgress();
    void dumpIfSent();
    [[nodiscard]] bool lineMatches() const;
    [[nodiscard]] std::uint8_t modemStatus() const;
    [[nodiscard]] std::uint8_t lineStatus() const;

    ChipOptions m_options;
    Clock::time_point m_start = Clock::now();
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::ofstream m_record;

    sim::EmulatedUnit m_unit;
    sim::LinkModel m_link;
    bool m_sessionOpen = false;
    bool m_enabled = false;
    bool m_stopping = false;

    int m_baud = 9600;
    LineFormat m_format;
    int m_latencyMs = kDefaultLatencyMs;
    bool m_dtr = false;
    std::deque<std::uint8_t> m_received;
    bool m_overrun = false;
    sim::Nanos m_lastPacket{0};
    sim::Nanos m_holdUntil{0};
    // Armed by holdInNextHandshakeAnswer: the hold, and the unit's answers counted then.
    std::optional<std::chrono::milliseconds> m_handshakeHold;
    int m_handshakesAtArming = 0;
    int m_dumpedSends = 0;
    int m_notedHandshakes = 0;
    int m_notedFrames = 0; // in this session
    int m_sessionFramesBase = 0;
};

} // namespace rtw::usbvm
