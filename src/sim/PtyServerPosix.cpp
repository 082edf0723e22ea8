/*
 * Serves the emulated unit on a POSIX pseudo-terminal. The constructor opens a raw, non-blocking
 * master and records the slave's path, inotify watches that path for opens and closes, and a pipe
 * lets requestStop() wake a blocking poll. run() alternates waitForOpen(), which blocks until a
 * client opens the terminal, with serveConnection(), which drives a LinkModel from m_clock and
 * moves bytes between the master and the model until hang-up, stop or reopen. m_holders counts the
 * open handles seen through inotify, so only an open that finds no holder starts a session.
 * reportProgress() raises events and can dump memory to a file.
 */
#include "sim/PtyServerPosix.h"

#include "sim/LinkModel.h"
#include "sim/MemoryFile.h"
#include "text/Translate.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace rtw::sim {
namespace {

constexpr std::size_t kReadChunk = 256;
constexpr std::size_t kEventBuffer = 4096;
constexpr std::size_t kPathBuffer = 128;

[[noreturn]] void fail(const std::string& what) {
    // errno is saved first, because building the message may change it.
    const int error = errno;
    throw std::runtime_error(text::fillIn(
        text::translate("Emulated unit", "Pseudo-Terminal: %1: %2"), {what, std::strerror(error)}));
}

void closeIfOpen(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

[[nodiscard]] timespec toTimespec(Nanos wait) {
    // A negative wait, for an event already due, becomes zero so ppoll returns at once; 1.5 s
    // becomes {1, 500000000}.
    const auto count = std::max<Nanos::rep>(0, wait.count());
    return timespec{static_cast<time_t>(count / 1'000'000'000),
                    static_cast<long>(count % 1'000'000'000)};
}

} // namespace

PtyServer::PtyServer(PtyServerOptions options) : m_options(std::move(options)) {
    m_unit.setFaults(m_options.faults);
    m_unit.setGreetingDelay(m_options.greetingDelay);
    // Memory is loaded before any descriptor is opened, so a bad memory file throws with nothing
    // to close.
    if (!m_options.memoryFile.empty()) {
        m_unit.loadMemory(readMemoryFile(m_options.memoryFile));
    }
    // On any failure, the descriptors opened so far are closed and the exception is rethrown,
    // because the destructor does not run when a constructor throws.
    try {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_master < 0) {
            fail("posix_openpt");
        }
        if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
            fail("grantpt/unlockpt");
        }
        std::array<char, kPathBuffer> name{};
        if (::ptsname_r(m_master, name.data(), name.size()) != 0) {
            fail("ptsname_r");
        }
        m_path = name.data();
        // Raw both ways: the line discipline must neither echo nor translate the bytes.
        termios raw{};
        if (::tcgetattr(m_master, &raw) != 0) {
            fail("tcgetattr");
        }
        ::cfmakeraw(&raw);
        if (::tcsetattr(m_master, TCSANOW, &raw) != 0) {
            fail("tcsetattr");
        }
        m_notify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_notify < 0) {
            fail("inotify " + m_path);
        }
        watchOpens();
        std::array<int, 2> wake{};
        // Both ends are non-blocking, so requestStop() cannot block on a full pipe.
        if (::pipe2(wake.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
            fail("pipe2");
        }
        m_wakeRead = wake[0];
        m_wakeWrite = wake[1];
    } catch (...) {
        closeIfOpen(m_master);
        closeIfOpen(m_notify);
        closeIfOpen(m_wakeRead);
        closeIfOpen(m_wakeWrite);
        throw;
    }
}

PtyServer::~PtyServer() {
    closeIfOpen(m_master);
    closeIfOpen(m_notify);
    closeIfOpen(m_wakeRead);
    closeIfOpen(m_wakeWrite);
}

void PtyServer::requestStop() noexcept {
    // The flag is set before the wake byte is written, so a woken poll sees the stop. A failed
    // write is ignored, which keeps the call noexcept.
    m_stop.store(true);
    const char wake = 1;
    [[maybe_unused]] const auto ignored = ::write(m_wakeWrite, &wake, 1);
}

bool PtyServer::stopRequested() const {
    return m_stop.load();
}

void PtyServer::notify(PtyEvent event) const {
    if (m_options.onEvent) {
        m_options.onEvent(event);
    }
}

void PtyServer::run() {
    // Each pass serves one client; waitForOpen() returns false only once a stop is requested.
    while (waitForOpen()) {
        serveConnection();
    }
}

void PtyServer::watchOpens() {
    m_watch = ::inotify_add_watch(m_notify, m_path.c_str(), IN_OPEN | IN_CLOSE);
    if (m_watch < 0) {
        fail("inotify " + m_path);
    }
}

// After a hang-up, opens a peer of the slave through the master to clear the exclusive mode a
// client may have left. If the peer open is refused with EBUSY, LockedOut is reported.
void PtyServer::clearExclusiveMode() {
#ifdef TIOCGPTPEER
    // Unwatched while we hold the terminal ourselves, or our own open would look like a
    // client's.
    ::inotify_rm_watch(m_notify, m_watch);
    const int peer = ::ioctl(m_master, TIOCGPTPEER, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // errno is read right after the ioctl, before later calls can overwrite it.
    const bool lockedOut = peer < 0 && errno == EBUSY;
    if (peer >= 0) {
        ::ioctl(peer, TIOCNXCL);
        ::close(peer);
    }
    watchOpens();
    // A client that opened while nobody watched holds the terminal now: no hang-up shows.
    pollfd master{m_master, POLLIN, 0};
    // A failed poll counts as no client.
    m_openWhileUnwatched = ::poll(&master, 1, 0) >= 0 && (master.revents & POLLHUP) == 0;
    if (lockedOut) {
        notify(PtyEvent::LockedOut);
    }
#endif
}

bool PtyServer::waitForOpen() {
    m_holders = 0;
    // A client found by clearExclusiveMode() is served at once, without waiting for an inotify
    // event.
    if (std::exchange(m_openWhileUnwatched, false)) {
        // Its open may also have reached the queue before the watch was taken away.
        static_cast<void>(takeOpens());
        m_holders = 1;
        return !stopRequested();
    }
    for (;;) {
        if (stopRequested()) {
            return false;
        }
        std::array<pollfd, 2> fds{{{m_notify, POLLIN, 0}, {m_wakeRead, POLLIN, 0}}};
        // On EINTR the loop goes round and checks the stop flag again.
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) {
            fail("poll");
        }
        // Only an open that finds no holder ends the wait; close events alone keep it waiting.
        if ((fds[0].revents & POLLIN) != 0 && takeOpens()) {
            return !stopRequested();
        }
    }
}

// Drains every queued inotify event and returns true when an open found m_holders at 0. With
// m_holders at 1, an open followed by a close leaves it at 1 and returns false.
bool PtyServer::takeOpens() {
    alignas(inotify_event) std::array<char, kEventBuffer> buffer{};
    bool opened = false;
    for (;;) {
        const auto count = ::read(m_notify, buffer.data(), buffer.size());
        if (count <= 0) {
            return opened;
        }
        for (std::size_t at = 0; at < static_cast<std::size_t>(count);) {
            inotify_event event{};
            // Only the fixed header is copied; the variable-length name after it is skipped using
            // event.len.
            std::memcpy(&event, buffer.data() + at, sizeof event);
            if ((event.mask & IN_OPEN) != 0) {
                opened = opened || m_holders == 0;
                ++m_holders;
            }
            // Closes never drive the count below zero.
            if ((event.mask & IN_CLOSE) != 0 && m_holders > 0) {
                --m_holders;
            }
            at += sizeof event + event.len;
        }
    }
}

void PtyServer::serveConnection() {
    // Each connection gets a new LinkModel over the same unit, so memory, stats and faults carry
    // over between clients.
    LinkModel link(m_unit, m_options.paced ? Pacing::Paced : Pacing::Instant);
    // Times come from m_clock and are passed to the model explicitly.
    const auto now = [this] { return std::chrono::duration_cast<Nanos>(m_clock.now()); };
    const auto start = [&] {
        const Nanos opened = now();
        link.setLatencyTimer(opened, m_options.latencyTimer);
        link.open(opened);
        ++m_connections;
        notify(PtyEvent::Connected);
    };
    const auto finish = [&] {
        link.close();
        // What the last client left unread must not greet the next one.
        ::tcflush(m_master, TCIOFLUSH);
        notify(PtyEvent::Disconnected);
        reportProgress(true);
    };
    start();

    // outgoing holds bytes taken from the model that the non-blocking master has not yet accepted.
    std::vector<std::uint8_t> outgoing;
    std::array<std::uint8_t, kReadChunk> incoming{};
    bool hungUp = false;
    while (!hungUp && !stopRequested()) {
        link.advanceTo(now());
        if (const auto count = link.available(); count > 0) {
            const auto old = outgoing.size();
            outgoing.resize(old + count);
            (void)link.take({outgoing.data() + old, count});
        }
        if (!outgoing.empty()) {
            const auto written = ::write(m_master, outgoing.data(), outgoing.size());
            if (written > 0) {
                // After a partial write, the unwritten tail is kept for the next pass.
                outgoing.erase(outgoing.begin(), outgoing.begin() + written);
            } else if (written < 0 && errno != EAGAIN && errno != EINTR) {
                hungUp = true;
                break;
            }
        }
        reportProgress(false);

        // POLLOUT is requested only while bytes are waiting; otherwise a writable master would
        // wake the loop on every pass.
        std::array<pollfd, 3> fds{
            {{m_master, static_cast<short>(POLLIN | (outgoing.empty() ? 0 : POLLOUT)), 0},
             {m_wakeRead, POLLIN, 0},
             {m_notify, POLLIN, 0}}};
        timespec wait{};
        const timespec* timeout = nullptr;
        // With nothing under way the wait has no limit; input, a wake byte or an inotify event
        // still ends it.
        if (const auto next = link.nextEvent()) {
            wait = toTimespec(*next - now());
            timeout = &wait;
        }
        if (::ppoll(fds.data(), fds.size(), timeout, nullptr) < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("ppoll");
        }
        // A wake byte means stop, and the loop leaves without reading it.
        if ((fds[1].revents & POLLIN) != 0) {
            break;
        }
        if ((fds[2].revents & POLLIN) != 0 && takeOpens()) {
            // A close and reopen too quick to see as a hang-up: the newcomer expects its
            // own greeting, as after opening a real port. (Another process that opens the
            // terminal beside the client, and is refused by its lock, changes nothing.)
            outgoing.clear();
            finish();
            start();
            continue;
        }
        // The master is drained fully. The model is advanced to each chunk's arrival time first,
        // because write() needs a time no earlier than the last advanceTo().
        if ((fds[0].revents & POLLIN) != 0) {
            for (;;) {
                const auto count = ::read(m_master, incoming.data(), incoming.size());
                if (count > 0) {
                    const Nanos at = now();
                    link.advanceTo(at);
                    link.write(at, {incoming.data(), static_cast<std::size_t>(count)});
                    continue;
                }
                // EIO: the last process holding the terminal closed it.
                hungUp = count == 0 || (errno != EAGAIN && errno != EINTR);
                break;
            }
        } else if ((fds[0].revents & (POLLHUP | POLLERR)) != 0) {
            hungUp = true;
        }
    }
    finish();
    // Only a hang-up clears exclusive mode; after a stop the terminal is left as it is.
    if (hungUp) {
        clearExclusiveMode();
    }
}

// Compares the unit's counters with the values last seen, so each call raises at most one
// SendCompleted and one ReadCompleted, however many finished in between.
void PtyServer::reportProgress(bool connectionEnded) {
    const UnitStats& stats = m_unit.stats();
    const bool sent = stats.sendsCompleted != m_seenSends;
    const bool read = stats.readsCompleted != m_seenReads;
    m_seenSends = stats.sendsCompleted;
    m_seenReads = stats.readsCompleted;
    if (sent) {
        notify(PtyEvent::SendCompleted);
    }
    if (read) {
        notify(PtyEvent::ReadCompleted);
    }
    const bool unsaved = stats.framesReceived != m_dumpedFrames;
    // Memory is dumped after a completed send or read, or at the end of a connection when frames
    // have arrived since the last dump. Without a dumpFile, only the events are raised.
    if (m_options.dumpFile.empty() || !(sent || read || (connectionEnded && unsaved))) {
        return;
    }
    // A failed write throws out of reportProgress and so out of the serve loop.
    writeMemoryFile(m_options.dumpFile, m_unit.image().memory());
    m_dumpedFrames = stats.framesReceived;
    notify(PtyEvent::MemoryDumped);
}

} // namespace rtw::sim
