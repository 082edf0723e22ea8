/*
 * Emulates the host-facing serial side of a USB serial chip. Vendor control requests set its baud,
 * data format, latency timer and DTR. Host bulk-out bytes go either into a paced line model
 * driving the emulated unit or to a forwarder. Bytes coming back land in a receive buffer capped
 * at 256 that nextInPacket drains into bulk-in packets led by two status bytes. Every public
 * method takes m_mutex, most call pump() first to bring the line up to now, and m_changed wakes
 * the bulk-in waiter whenever state shifts. A session opens on reset or a rising DTR and ends on
 * DTR drop, idleness or an enable change.
 */
#include "Chip.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace rtw::usbvm {
namespace {

using sim::Nanos;

// The unit's fixed line speed, and the baud a reset line returns to.
constexpr int kUnitBaud = 9600;
// A UART still reads bytes whose rate is off by a few percent.
constexpr int kBaudTolerancePercent = 3;
// modemStatus() combines these into 0x01|0x10|0x20 = 0x31 on every packet and reply, and
// lineStatus() gives 0x60, or 0x62 while an overrun is pending.
constexpr std::uint8_t kModemStatusBase = 0x01; // the low nibble the chip always sets
constexpr std::uint8_t kCts = 0x10;
constexpr std::uint8_t kDsr = 0x20;
constexpr std::uint8_t kOverrun = 0x02;
constexpr std::uint8_t kTransmitterEmpty = 0x60; // THRE and TEMT
// The EEPROM words ftdi_sio and libftdi may ask for; a blank EEPROM reads as 0xFFFF.
constexpr std::uint16_t kBlankWord = 0xFFFF;

// Bit 7 of bmRequestType is the USB direction bit; set means device to host.
bool isToHost(const Setup& setup) {
    return (setup.requestType & 0x80) != 0;
}

} // namespace

// m_unit is declared before m_link in the class, so it exists when the link is built around it;
// resetLine then puts the line in its power-on state. The record file is opened for append, so
// several runs accumulate in one file; if it fails to open, record() writes nothing.
Chip::Chip(ChipOptions options)
    : m_options(std::move(options)), m_link(m_unit, sim::Pacing::Paced, kUnitBaud) {
    resetLine();
    m_unit.setGreetingDelay(m_options.greetingDelay);
    // The link only moves bytes at the line's pace; the chip's own latency is ours.
    m_link.setLatencyTimer(Nanos{0}, std::chrono::milliseconds{0});
    if (!m_options.recordFile.empty()) {
        m_record.open(m_options.recordFile, std::ios::app);
    }
}

// Nanoseconds since construction; m_lastPacket, m_holdUntil and the link's event times all use
// this scale, and nextInPacket adds m_start back to sleep on the real clock.
Nanos Chip::now() const {
    return std::chrono::duration_cast<Nanos>(Clock::now() - m_start);
}

// Every caller shown holds m_mutex, so lines from different threads never interleave.
void Chip::record(const std::string& line) {
    if (m_record.is_open()) {
        m_record << line << std::endl; // flushed, so a test sees it while the chip runs
    }
}

void Chip::note(const std::string& event) {
    const std::lock_guard lock(m_mutex);
    record("# " + event);
}

// The percentage test is done in integers: |baud − 9600| × 100 ≤ 3 × 9600 accepts 9312 to 9888
// baud; at 9900 the left side is 30000 > 28800, so the line no longer matches. Stop bits are not
// checked.
bool Chip::lineMatches() const {
    const int off = std::abs(m_baud - kUnitBaud) * 100;
    return off <= kBaudTolerancePercent * kUnitBaud && m_format.dataBits == 8 &&
           m_format.parity == 'N' && !m_format.breakOn;
}

// The reset settings are 9600 8N1 without break, so the link can be told the line matches without
// calling lineMatches().
void Chip::resetLine() {
    m_baud = kUnitBaud;
    m_format = LineFormat{};
    // A fixed latency from the options overrides the 16 ms default, here and in SetLatencyTimer.
    m_latencyMs = m_options.fixedLatencyMs.value_or(kDefaultLatencyMs);
    m_dtr = false;
    m_received.clear();
    m_overrun = false;
    m_link.setLineMatches(true);
}

// With a forwarder the host-side terminal is opened; otherwise the emulated link is reset if a
// session is already running (a second reset) or opened fresh. Setting m_lastPacket restarts both
// the latency timer and the idle clock, and the frame base lets progress notes count from zero in
// each session.
void Chip::startSession(const char* why) {
    const Nanos at = now();
    if (m_options.forward != nullptr) {
        m_options.forward->open();
    } else if (m_sessionOpen) {
        m_link.reset(at);
    } else {
        m_link.open(at);
    }
    m_sessionOpen = true;
    m_lastPacket = at;
    m_received.clear();
    m_sessionFramesBase = m_unit.stats().framesReceived;
    m_notedFrames = 0;
    record(std::string("# session ") + why);
}

void Chip::endSession(const char* why) {
    if (m_sessionOpen) {
        if (m_options.forward != nullptr) {
            m_options.forward->close();
        } else {
            m_link.close();
        }
        m_sessionOpen = false;
        record(std::string("# session end ") + why);
    }
    // Cleared even when no session was open, so unplugging always drops buffered bytes.
    m_received.clear();
}

void Chip::setEnabled(bool enabled) {
    const std::lock_guard lock(m_mutex);
    // Repeated enable or disable events are ignored and do not reset the line a second time.
    if (enabled == m_enabled) {
        return;
    }
    m_enabled = enabled;
    // Unplugged or plugged in again: the chip starts from its power-on state.
    endSession(enabled ? "(plugged)" : "(unplugged)");
    resetLine();
    m_lastPacket = now();
    // Wakes nextInPacket, which waits here while the function is disabled.
    m_changed.notify_all();
}

ControlAnswer Chip::control(const Setup& setup) {
    const std::lock_guard lock(m_mutex);
    // Pump first so a purge or status reply reflects the bytes that have reached the chip by now.
    pump();
    ControlAnswer answer;
    // Replies are cut to wLength: GetModemStatus asked with length 1 returns only the modem status
    // byte, and with length 0 returns nothing, which the check below turns into a stall.
    const auto reply = [&](std::initializer_list<std::uint8_t> bytes) {
        answer.data.assign(bytes);
        answer.data.resize(std::min<std::size_t>(answer.data.size(), setup.length));
    };
    // Bits 5–6 of bmRequestType give the request type; 2 (0x40) is vendor.
    const bool vendor = (setup.requestType & 0x60) == 0x40;
    if (!vendor) {
        record(describe(setup) + " (not vendor: stalled)");
        answer.stall = true;
        return answer;
    }
    switch (static_cast<Request>(setup.request)) {
    case Request::Reset:
        if (setup.value == kResetSio) {
            // As the in-process backends do on FT_ResetDevice: the unit restarts and greets.
            startSession("(reset)");
            // purged tells the caller to abort a bulk-in write in progress, since that packet's
            // bytes belong to the old session.
            answer.purged = true;
        } else if (setup.value == kPurgeRx) {
            m_received.clear();
            answer.purged = true;
        }
        // kPurgeTx and any other wValue are accepted without effect.
        break;
    case Request::ModemControl:
        // Bit 8 of wValue says the DTR value in bit 0 is being set. Only a rise from low while no
        // session is open starts one, so a reset-opened session is not restarted by the DTR that
        // follows; any fall ends the session.
        if ((setup.value & 0x0100) != 0) {
            const bool dtr = (setup.value & 0x01) != 0;
            // A terminal opened after the chip was idle raises DTR; closing it drops DTR.
            if (dtr && !m_dtr && !m_sessionOpen) {
                startSession("(dtr)");
            } else if (!dtr && m_dtr) {
                endSession("(dtr dropped)");
            }
            m_dtr = dtr;
        }
        break;
    case Request::SetBaudRate:
        m_baud = baudOfDivisor(setup.value, setup.index);
        break;
    case Request::SetData:
        m_format = lineFormatOf(setup.value);
        break;
    case Request::SetLatencyTimer:
        if (!m_options.fixedLatencyMs) {
            // The low byte is the timer in ms, raised to at least 1, so a request for 0 gives 1
            // ms.
            m_latencyMs = std::max(1, setup.value & 0xFF);
        }
        break;
    case Request::GetLatencyTimer:
        reply({static_cast<std::uint8_t>(m_latencyMs)});
        break;
    case Request::GetModemStatus:
        reply({modemStatus(), lineStatus()});
        break;
    case Request::ReadPins:
        reply({0xFF});
        break;
    case Request::ReadEeprom:
        // The word goes out low byte first.
        reply({kBlankWord & 0xFF, kBlankWord >> 8});
        break;
    case Request::SetFlowControl:
    case Request::SetEventChar:
    case Request::SetErrorChar:
    case Request::SetBitMode:
    case Request::WriteEeprom:
    case Request::EraseEeprom:
        break;
    default:
        answer.stall = true;
        break;
    }
    // A device-to-host request that produced no data is stalled, whether it was unhandled or its
    // reply was truncated to zero bytes.
    if (isToHost(setup) && answer.data.empty() && !answer.stall) {
        answer.stall = true;
    }
    // Refreshed after every request, since any of them may have changed the baud or format.
    m_link.setLineMatches(lineMatches());
    record(describe(setup) + (answer.stall ? " (stalled)" : ""));
    // A new latency or session changes when the next bulk-in packet is due.
    m_changed.notify_all();
    return answer;
}

std::uint8_t Chip::modemStatus() const {
    return kModemStatusBase | kCts | kDsr;
}

std::uint8_t Chip::lineStatus() const {
    return static_cast<std::uint8_t>(kTransmitterEmpty | (m_overrun ? kOverrun : 0));
}

void Chip::pump() {
    m_link.advanceTo(now());
    std::array<std::uint8_t, kReceiveBuffer> bytes{};
    while (m_link.available() > 0) {
        // take() fills at most 256 bytes per call, so the loop repeats until the link has nothing
        // left.
        const std::size_t count = m_link.take(bytes);
        receive({bytes.data(), count});
    }
    noteProgress();
    dumpIfSent();
}

// One note per change in the handshake count, however many answers arrived since the last pump.
void Chip::noteProgress() {
    const sim::UnitStats& stats = m_unit.stats();
    // Tests wait for these to act in the middle of a transfer.
    if (stats.handshakeAnswers != m_notedHandshakes) {
        m_notedHandshakes = stats.handshakeAnswers;
        record("# handshake answered");
    }
    const int frames = stats.framesReceived - m_sessionFramesBase;
    // Notes only when the frame count crosses a multiple of 64, naming the highest multiple: going
    // from 60 to 130 frames gives one line, "# frames 128".
    if (frames / kFramesPerNote != m_notedFrames / kFramesPerNote) {
        record("# frames " + std::to_string(frames / kFramesPerNote * kFramesPerNote));
    }
    m_notedFrames = frames;
}

// Dumps only when the unit has completed a new send and a dump file is set. The dump is written to
// a ".tmp" file, and the inner scope closes that stream before it is renamed over the target, so a
// reader sees either the old dump or the whole new one.
void Chip::dumpIfSent() {
    const int sends = m_unit.stats().sendsCompleted;
    if (sends == m_dumpedSends || m_options.dumpFile.empty()) {
        return;
    }
    m_dumpedSends = sends;
    std::filesystem::path temporary = m_options.dumpFile;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        const auto& memory = m_unit.image().memory();
        // Rows of 16 bytes, each led by its address in four hex digits, e.g. "0010: 00 01 …".
        for (std::size_t address = 0; address < memory.size(); address += 16) {
            std::array<char, 8> head{};
            std::snprintf(head.data(), head.size(), "%04zX:", address);
            out << head.data();
            for (std::size_t i = 0; i < 16; ++i) {
                std::array<char, 4> byte{};
                std::snprintf(byte.data(), byte.size(), " %02X", memory[address + i]);
                out << byte.data();
            }
            out << '\n';
        }
        if (const auto& clock = m_unit.clock()) {
            std::array<char, 40> line{};
            std::snprintf(line.data(), line.size(), "clock: %04d-%02d-%02d %02d:%02d\n",
                          clock->year, clock->month, clock->day, clock->hour, clock->minute);
            out << line.data();
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, m_options.dumpFile, error);
    // A failed rename is recorded rather than thrown, so the chip keeps serving.
    record("# memory dumped after send " + std::to_string(sends) +
           (error ? " failed: " + error.message() : std::string()));
}

// Bytes past the 256-byte buffer are dropped and flagged; the next packet reports the overrun in
// its line status, and sending that packet clears it.
void Chip::receive(std::span<const std::uint8_t> bytes) {
    for (const auto byte : bytes) {
        if (m_received.size() < kReceiveBuffer) {
            m_received.push_back(byte);
        } else {
            m_overrun = true;
        }
    }
}

void Chip::hostWrote(std::span<const std::uint8_t> bytes) {
    const std::lock_guard lock(m_mutex);
    pump();
    if (m_options.forward == nullptr) {
        // The emulated link takes every byte and paces it itself; a forwarder only gets bytes
        // while a session is open and the line settings match the unit's, otherwise they are
        // dropped.
        m_link.write(now(), bytes);
    } else if (m_sessionOpen && lineMatches()) {
        // The unit on the host paces its own line.
        m_options.forward->send(bytes);
    }
    m_changed.notify_all();
}

void Chip::unitSent(std::span<const std::uint8_t> bytes) {
    const std::lock_guard lock(m_mutex);
    // Bytes from a forwarded unit are dropped, like the host's, when no session is open or the
    // settings do not match.
    if (m_sessionOpen && lineMatches()) {
        receive(bytes);
        m_changed.notify_all();
    }
}

void Chip::closeIfIdle() {
    const std::lock_guard lock(m_mutex);
    // Only while DTR is low. inPacketDone keeps moving m_lastPacket, so a host that still polls
    // bulk in keeps the session open past 1000 ms.
    if (m_sessionOpen && !m_dtr && now() - m_lastPacket > kIdleClose) {
        endSession("(idle)");
    }
}

// Each pass checks stopping first, sleeps while disabled, then pumps and decides. A packet is due
// once any hold has passed and either 62 data bytes are waiting or the latency timer has run out
// since the last packet. With a 16 ms timer and the last packet at 100 ms, at 116 ms ten waiting
// bytes go out as 2 + 10 bytes, and none as a 2-byte status-only packet.
std::optional<std::vector<std::uint8_t>> Chip::nextInPacket() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_stopping) {
            return std::nullopt;
        }
        if (!m_enabled) {
            m_changed.wait(lock);
            continue;
        }
        pump();
        const Nanos at = now();
        const Nanos latency = std::chrono::milliseconds{m_latencyMs};
        const Nanos timerFires = m_lastPacket + latency;
        const bool full = m_received.size() >= kPacketSize - kStatusBytes;
        if (at >= m_holdUntil && (full || at >= timerFires)) {
            const std::size_t count = std::min(m_received.size(), kPacketSize - kStatusBytes);
            std::vector<std::uint8_t> packet(kStatusBytes + count);
            packet[0] = modemStatus();
            packet[1] = lineStatus();
            std::copy_n(m_received.begin(), count, packet.begin() + kStatusBytes);
            m_received.erase(m_received.begin(),
                             m_received.begin() + static_cast<std::ptrdiff_t>(count));
            m_overrun = false;
            // The armed hold fires once, on the first packet with data after the unit's handshake
            // answer count has risen past the count taken at arming.
            if (m_handshakeHold && count > 0 &&
                m_unit.stats().handshakeAnswers > m_handshakesAtArming) {
                m_holdUntil = at + *m_handshakeHold;
                record("# bulk in held for " + std::to_string(m_handshakeHold->count()) +
                       " ms after " + std::to_string(count) + " bytes of the handshake answer");
                m_handshakeHold.reset();
            }
            return packet;
        }
        // Sleeps until the later of the timer and the hold, or earlier at the link's next event
        // (never before the hold) so pump can move bytes in and a full packet can go early. With
        // the timer at 116 ms, a link event at 105 ms and no hold, it wakes at 105; with a hold
        // until 200 ms, both give 200.
        Nanos wake = std::max(timerFires, m_holdUntil);
        if (const auto next = m_link.nextEvent()) {
            wake = std::min(wake, std::max(*next, m_holdUntil));
        }
        m_changed.wait_until(lock, m_start + std::chrono::duration_cast<Clock::duration>(wake));
    }
}

void Chip::inPacketDone() {
    const std::lock_guard lock(m_mutex);
    // The latency timer counts from the end of the previous transfer, not from when the packet was
    // built.
    m_lastPacket = now();
}

void Chip::holdIn(std::chrono::milliseconds duration) {
    const std::lock_guard lock(m_mutex);
    m_holdUntil = now() + duration;
    record("# bulk in held for " + std::to_string(duration.count()) + " ms");
    // Wakes the waiter so it recomputes its wake time with the new hold.
    m_changed.notify_all();
}

void Chip::holdInNextHandshakeAnswer(std::chrono::milliseconds duration) {
    const std::lock_guard lock(m_mutex);
    // Pump first so answers already on the line are counted at arming and cannot trigger the hold.
    pump();
    m_handshakeHold = duration;
    m_handshakesAtArming = m_unit.stats().handshakeAnswers;
}

void Chip::stop() {
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
    // nextInPacket sees the flag on its next pass and returns no packet.
    m_changed.notify_all();
}

} // namespace rtw::usbvm
