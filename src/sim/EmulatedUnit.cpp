/*
 * Plays the unit's side of the protocol one byte at a time. receive() passes each incoming byte
 * through a small state machine (Closed, Idle, Frames, Packets, Silent) that answers handshakes,
 * collects and echoes frames, or sends one memory packet per acknowledgement. Nothing goes out
 * directly: emit() queues each answer as an Emission with its earliest line time, and the caller
 * collects them with takeEmissions(). A new unit starts Closed, so startSession() must run before
 * any byte is answered. It also resets the per-session counters that the Faults thresholds are
 * measured against, while memory, clock, the frame log and stats carry over.
 */
#include "sim/EmulatedUnit.h"

#include <algorithm>

namespace rtw::sim {
namespace {

constexpr std::uint8_t kNak = 0x15; // what a unit that refuses the handshake starts with
constexpr std::size_t kShortHandshakeAnswer = 10;
constexpr std::size_t kSplitHandshakeAnswer = 6;
constexpr std::size_t kGreetingFirstPart = 5;

// Reads the ASCII digits at `at` and `at + 1`. Once both are digits, value is written even when it
// falls outside low..high and false is returned. For "07" with range 1..12, value becomes 7 and
// the call succeeds.
[[nodiscard]] bool twoDigits(const std::array<std::uint8_t, wire::kBlockSize>& data, std::size_t at,
                             int low, int high, int& value) {
    const auto tens = data[at];
    const auto units = data[at + 1];
    if (tens < '0' || tens > '9' || units < '0' || units > '9') {
        return false;
    }
    value = (tens - '0') * 10 + (units - '0');
    return value >= low && value <= high;
}

// "yy/mm/dd,hh:nn"; none when the text does not have that shape.
[[nodiscard]] std::optional<image::LocalDateTime>
parseClockText(const std::array<std::uint8_t, wire::kBlockSize>& data) {
    // The separators sit at fixed offsets in "yy/mm/dd,hh:nn" (slashes at 2 and 5, the comma at 8,
    // the colon at 11), so the digit pairs start at 0, 3, 6, 9 and 12.
    constexpr std::array<std::pair<std::size_t, char>, 4> separators{
        {{2, '/'}, {5, '/'}, {8, ','}, {11, ':'}}};
    for (const auto& [at, separator] : separators) {
        if (data[at] != static_cast<std::uint8_t>(separator)) {
            return std::nullopt;
        }
    }
    image::LocalDateTime when;
    int year = 0;
    // Each field is checked against its own range only; the day is not compared with the length of
    // the month.
    if (!twoDigits(data, 0, 0, 99, year) || !twoDigits(data, 3, 1, 12, when.month) ||
        !twoDigits(data, 6, 1, 31, when.day) || !twoDigits(data, 9, 0, 23, when.hour) ||
        !twoDigits(data, 12, 0, 59, when.minute)) {
        return std::nullopt;
    }
    // Two-digit years map onto 2000..2099.
    when.year = 2000 + year;
    return when;
}

} // namespace

void EmulatedUnit::loadMemory(const std::array<std::uint8_t, wire::kMemorySize>& memory) {
    m_image.memory() = memory;
}

// Resets only the observation log (frames, received bytes, stats); memory, clock, faults and the
// protocol state stay as they are.
void EmulatedUnit::clearLog() {
    m_frames.clear();
    m_received.clear();
    m_stats = UnitStats{};
}

// Drops any transfer in progress, including answers not yet collected. The session count rises
// even when noGreeting suppresses the greeting.
void EmulatedUnit::startSession(Nanos at) {
    m_state = State::Idle;
    m_frameFill = 0;
    m_nextPacket = 0;
    m_handshakeAnswers = 0;
    m_answers = 0;
    m_frameAttempts.clear();
    m_out.clear();
    ++m_stats.sessions;
    if (m_faults.noGreeting) {
        return;
    }
    ++m_stats.greetings;
    // lateGreeting replaces the configured delay rather than adding to it.
    const Nanos greetAt = at + m_faults.lateGreeting.value_or(m_greetingDelay);
    const std::vector<std::uint8_t> text(m_faults.greeting.begin(), m_faults.greeting.end());
    // Splitting needs more than 5 bytes; a shorter greeting goes out whole. Otherwise the first 5
    // bytes go at greetAt and the rest splitGap later.
    if (m_faults.splitGreeting && text.size() > kGreetingFirstPart) {
        const auto cut = text.begin() + kGreetingFirstPart;
        emit({text.begin(), cut}, greetAt);
        emit({cut, text.end()}, greetAt + m_faults.splitGap);
    } else {
        emit(text, greetAt);
    }
}

// Clearing m_out discards answers that takeEmissions() has not yet collected.
void EmulatedUnit::endSession() {
    m_state = State::Closed;
    m_out.clear();
}

void EmulatedUnit::receive(std::uint8_t byte, Nanos at) {
    // Each byte is logged before any check, so takeReceivedBytes() also sees bytes that are then
    // ignored.
    m_received.push_back(byte);
    // answerLimitReached() is checked on every byte, and it switches the state to Silent itself
    // once the limit is met.
    if (m_state == State::Closed || m_state == State::Silent || answerLimitReached()) {
        ++m_stats.bytesIgnored;
        return;
    }
    // A pause longer than kFrameGap inside a partial frame discards it. For example, after 7 bytes
    // and 150 ms of silence, the next byte lands at position 0.
    if (m_frameFill > 0 && at - m_lastByteAt > kFrameGap) {
        m_frameFill = 0;
    }
    m_lastByteAt = at;
    // No frame starts with either byte (addresses stay below 0x1000 or are 0x8080), so
    // between frames they always mean a new transfer.
    if (m_frameFill == 0 && (byte == wire::kSendHandshake || byte == wire::kReadHandshake)) {
        answerHandshake(byte, at);
        return;
    }
    // Only Frames and Packets consume bytes; in Idle, any byte that is not a handshake counts as
    // ignored.
    switch (m_state) {
    case State::Frames:
        takeFrameByte(byte, at);
        break;
    case State::Packets:
        // Each ACK pulls exactly one packet; no other byte advances the read.
        if (byte == wire::kAck) {
            ++m_stats.acksReceived;
            sendPacket(at);
        } else {
            ++m_stats.bytesIgnored;
        }
        break;
    default:
        ++m_stats.bytesIgnored;
        break;
    }
}

std::vector<Emission> EmulatedUnit::takeEmissions() {
    std::vector<Emission> out;
    // Swapping hands the queue to the caller and leaves m_out empty in one step.
    out.swap(m_out);
    return out;
}

void EmulatedUnit::sendRaw(std::span<const std::uint8_t> bytes, Nanos at) {
    if (m_state != State::Closed) {
        emit({bytes.begin(), bytes.end()}, at);
    }
}

std::vector<std::uint8_t> EmulatedUnit::takeReceivedBytes() {
    return std::exchange(m_received, {});
}

// Faults follow the session's answer count. With wrong = 1, short = 1 and split = 1, the first
// answer starts with NAK, the second carries 10 bytes, the third is good but split, and every
// later one is whole.
void EmulatedUnit::answerHandshake(std::uint8_t handshake, Nanos at) {
    ++m_handshakeAnswers;
    ++m_stats.handshakeAnswers;
    std::vector<std::uint8_t> answer(wire::kHandshakeAnswerSize, 0x00);
    answer[0] =
        handshake == wire::kSendHandshake ? wire::kSendHandshakeAnswer : wire::kReadHandshakeAnswer;
    // The state drops to Idle first, so a refused or short answer leaves the unit waiting for
    // another handshake, even in the middle of a transfer.
    m_state = State::Idle;
    if (m_handshakeAnswers <= m_faults.wrongHandshakeAnswers) {
        answer[0] = kNak;
    } else if (m_handshakeAnswers <=
               m_faults.wrongHandshakeAnswers + m_faults.shortHandshakeAnswers) {
        answer.resize(kShortHandshakeAnswer);
    } else {
        m_state = handshake == wire::kSendHandshake ? State::Frames : State::Packets;
        // A read handshake always restarts the read from packet 0.
        m_nextPacket = 0;
        if (m_handshakeAnswers <= m_faults.wrongHandshakeAnswers + m_faults.shortHandshakeAnswers +
                                      m_faults.splitHandshakeAnswers) {
            // The split answer counts as accepted, because the state was already set above, so the
            // bytes that follow are taken as frames or acknowledgements.
            std::vector<std::uint8_t> rest(answer.begin() + kSplitHandshakeAnswer, answer.end());
            answer.resize(kSplitHandshakeAnswer);
            emit(std::move(answer), at);
            emit(std::move(rest), at + m_faults.splitGap);
            return;
        }
    }
    emit(std::move(answer), at);
}

void EmulatedUnit::takeFrameByte(std::uint8_t byte, Nanos at) {
    // The frame is complete when the fill index reaches m_frame's size; the index returns to 0
    // before frameComplete() so the next frame starts cleanly.
    m_frame[m_frameFill++] = byte;
    if (m_frameFill == m_frame.size()) {
        m_frameFill = 0;
        frameComplete(at);
    }
}

bool EmulatedUnit::answerLimitReached() {
    if (m_faults.stopAnsweringAfter && m_answers >= *m_faults.stopAnsweringAfter) {
        m_state = State::Silent;
        return true;
    }
    return false;
}

// Every frame is logged and stored before its echo is built, so a faulty echo does not stop the
// write.
void EmulatedUnit::frameComplete(Nanos at) {
    const image::ImageBlock block = image::decodeFrame(m_frame);
    m_frames.push_back(block);
    ++m_stats.framesReceived;
    m_image.store(block); // changes nothing at or above 4096
    // Only a clock block counts as a completed send. A clock block whose text does not parse still
    // completes it but leaves m_clock unchanged.
    if (image::locate(block.address).kind == image::BlockKind::Clock) {
        if (auto when = parseClockText(block.data)) {
            m_clock = *when;
        }
        ++m_stats.sendsCompleted;
    }

    // Attempts are counted per address within the session, so attempt 2 means the second frame at
    // that address since startSession().
    const int attempt = ++m_frameAttempts[block.address];
    std::vector<std::uint8_t> echo(block.data.begin(), block.data.end());
    // When several faults match, the first one in the list wins.
    const auto fault =
        std::find_if(m_faults.echoFaults.begin(), m_faults.echoFaults.end(), [&](const auto& f) {
            return f.address == block.address && (f.attempt == 0 || f.attempt == attempt);
        });
    std::vector<std::uint8_t> rest;
    if (fault != m_faults.echoFaults.end()) {
        // length is clamped to the echo's size, so a length larger than the block gives the whole
        // echo, and Split then leaves an empty rest.
        const auto cut = static_cast<std::ptrdiff_t>(std::min(fault->length, echo.size()));
        switch (fault->kind) {
        case EchoFaultKind::Corrupt:
            echo[0] ^= 0xFF;
            break;
        case EchoFaultKind::Split:
            rest.assign(echo.begin() + cut, echo.end());
            [[fallthrough]];
        case EchoFaultKind::Short:
            echo.resize(static_cast<std::size_t>(cut));
            break;
        }
    }
    ++m_answers;
    ++m_stats.echoes;
    emit(std::move(echo), at);
    // rest is empty unless Split applied, and emit() drops empty pieces.
    emit(std::move(rest), at + m_faults.splitGap);
}

// Packet n carries the block at address n times the block size, so the read ends once n reaches
// kMemoryBlockCount.
void EmulatedUnit::sendPacket(Nanos at) {
    const image::ImageBlock block =
        m_image.block(static_cast<std::uint16_t>(m_nextPacket * wire::kBlockSize));
    const image::Frame frame = encodeFrame(block);
    std::vector<std::uint8_t> packet(frame.begin(), frame.end());

    // Packet faults match on address only, so one applies to every read in the session.
    const auto fault = std::find_if(m_faults.packetFaults.begin(), m_faults.packetFaults.end(),
                                    [&](const auto& f) { return f.address == block.address; });
    if (fault == m_faults.packetFaults.end()) {
        emit(std::move(packet), at);
    } else {
        const auto cut =
            packet.begin() + static_cast<std::ptrdiff_t>(std::min(fault->firstPart, packet.size()));
        emit({packet.begin(), cut}, at);
        // For Short, only the first part goes out and the remainder never follows.
        if (fault->kind == PacketFaultKind::Split) {
            emit({cut, packet.end()}, at + m_faults.splitGap);
        }
    }
    // A packet that was cut short still counts as an answer and still advances the read.
    ++m_answers;
    ++m_stats.packetsSent;
    // After the last packet the unit returns to Idle, and further ACKs are ignored.
    if (++m_nextPacket == image::kMemoryBlockCount) {
        m_state = State::Idle;
        ++m_stats.readsCompleted;
    }
}

void EmulatedUnit::emit(std::vector<std::uint8_t> bytes, Nanos earliest) {
    // Empty pieces are dropped, so callers may pass remainders that could be empty.
    if (!bytes.empty()) {
        m_out.push_back(Emission{std::move(bytes), earliest});
    }
}

} // namespace rtw::sim
