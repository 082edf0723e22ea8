/*
 * Carries frames over a raw serial descriptor in both directions. writeFrame cuts a payload into
 * length-prefixed frames and writes each one whole, and FrameReader rebuilds frames from whatever
 * chunks a read returns. UnitForwarder ties both to one device. Writers on any thread take
 * m_write, so their frames never interleave, while run reads in its own loop and passes on only
 * data frames.
 */
#include "UnitForwarder.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace rtw::usbvm {
namespace {

constexpr std::size_t kMaxFrameData = 255;
constexpr int kTickMs = 200;

// Retries a write that a signal interrupted and carries on after a short write. A write of zero
// bytes counts as a failure, so the loop cannot spin.
bool writeAll(int fd, const std::uint8_t* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t done = ::write(fd, bytes, size);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            return false;
        }
        bytes += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

} // namespace

bool writeFrame(int fd, std::uint8_t type, std::span<const std::uint8_t> data) {
    // A do-while, so that empty data still sends one frame of length 0, as open and close need.
    // For 600 bytes the frames hold 255, 255 and 90 bytes.
    do {
        const std::size_t piece = std::min(data.size(), kMaxFrameData);
        std::array<std::uint8_t, 2 + kMaxFrameData> frame{};
        frame[0] = type;
        frame[1] = static_cast<std::uint8_t>(piece);
        std::memcpy(frame.data() + 2, data.data(), piece);
        if (!writeAll(fd, frame.data(), 2 + piece)) {
            return false;
        }
        data = data.subspan(piece);
    } while (!data.empty());
    return true;
}

void FrameReader::feed(std::span<const std::uint8_t> bytes) {
    m_pending.append(bytes.data(), bytes.size());
    // Only whole frames are passed on: with 'D', 3, 'a', 'b' pending, the loop waits for the third
    // data byte. The span points into m_pending, so it is valid only during the handler call.
    while (m_pending.size() >= 2 && m_pending.size() >= 2 + std::size_t{m_pending[1]}) {
        const std::size_t length = m_pending[1];
        m_handle(m_pending[0], {m_pending.data() + 2, length});
        m_pending.erase(0, 2 + length);
    }
}

UnitForwarder::UnitForwarder(const std::string& device) {
    // O_NOCTTY keeps the serial device from becoming the process's controlling terminal.
    m_fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) {
        throw std::runtime_error("open " + device + ": " + std::strerror(errno));
    }
    termios raw{};
    // When the device is not a terminal, tcgetattr fails and the line is used with its settings as
    // they are.
    if (::tcgetattr(m_fd, &raw) == 0) {
        ::cfmakeraw(&raw);
        // Far above the unit's 9600 baud, so the frames add no time of their own.
        ::cfsetspeed(&raw, B115200);
        ::tcsetattr(m_fd, TCSANOW, &raw);
    }
}

UnitForwarder::~UnitForwarder() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

void UnitForwarder::open() {
    // The write result is dropped here and in close and send; the lock keeps another thread's
    // frame from landing inside this one.
    const std::lock_guard lock(m_write);
    static_cast<void>(writeFrame(m_fd, kFrameOpen, {}));
}

void UnitForwarder::close() {
    const std::lock_guard lock(m_write);
    static_cast<void>(writeFrame(m_fd, kFrameClose, {}));
}

void UnitForwarder::send(std::span<const std::uint8_t> bytes) {
    const std::lock_guard lock(m_write);
    static_cast<void>(writeFrame(m_fd, kFrameData, bytes));
}

void UnitForwarder::run(const std::function<void(std::span<const std::uint8_t>)>& deliver,
                        const std::function<void()>& tick) {
    FrameReader reader([&](std::uint8_t type, std::span<const std::uint8_t> data) {
        if (type == kFrameData) {
            deliver(data);
        }
    });
    std::array<std::uint8_t, 512> buffer{};
    for (;;) {
        pollfd fd{m_fd, POLLIN, 0};
        // Waits at most 200 ms, so tick runs after every read as well as after every quiet spell;
        // on a busy line it runs more often than every 200 ms.
        const int ready = ::poll(&fd, 1, kTickMs);
        if (ready > 0) {
            const ssize_t got = ::read(m_fd, buffer.data(), buffer.size());
            if (got <= 0 && errno != EINTR && errno != EAGAIN) {
                return;
            }
            if (got > 0) {
                reader.feed({buffer.data(), static_cast<std::size_t>(got)});
            }
        } else if (ready < 0 && errno != EINTR) {
            return;
        }
        tick();
    }
}

} // namespace rtw::usbvm
