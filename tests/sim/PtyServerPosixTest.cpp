// The unit on a real pseudo-terminal, served on a thread; the test is the other process's
// end. Waits are short real ones, bounded well under a second.
#include "sim/PtyServerPosix.h"
#include "link/posix/PosixSerial.h"
#include "sim/MemoryFile.h"

#include "SimTestSupport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace rtw::sim {
namespace {

using namespace std::chrono_literals;
using test::Bytes;
using test::bytesOf;
using test::dataOf;
using test::frame;

// Upper bound on each real wait below; a read that gets no reply within it returns what it has, so
// a silent server fails the test instead of hanging it.
constexpr auto kWait = 800ms;

// The terminal as a serial port program opens it: raw, non-blocking, reads by poll().
class Terminal {
public:
    // O_NOCTTY keeps the terminal from becoming the test's controlling terminal, and O_NONBLOCK
    // leaves all waiting to poll(). cfmakeraw turns off echo, line editing and byte translation,
    // so frames of any byte values pass unchanged.
    explicit Terminal(const std::string& path)
        : m_fd(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {
        EXPECT_GE(m_fd, 0) << path;
        termios raw{};
        ::tcgetattr(m_fd, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(m_fd, TCSANOW, &raw);
    }
    ~Terminal() { ::close(m_fd); }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Collects up to n bytes until one deadline. Each pass polls only for the time left, so
    // several partial reads together never exceed timeout. A poll that times out or fails ends the
    // loop with the short result. Each read asks for at most the bytes still missing, so anything
    // beyond n stays queued for the next call.
    Bytes read(std::size_t n, std::chrono::milliseconds timeout = kWait) {
        Bytes out;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (out.size() < n) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd fd{m_fd, POLLIN, 0};
            // left is truncated to whole milliseconds, so less than 1 ms remaining counts as
            // expired.
            if (left.count() <= 0 || ::poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
                break;
            }
            std::uint8_t buffer[64];
            const auto count = ::read(m_fd, buffer, std::min(sizeof buffer, n - out.size()));
            // A read that returns zero or -1 adds nothing, and the loop polls again while time is
            // left.
            if (count > 0) {
                out.insert(out.end(), buffer, buffer + count);
            }
        }
        return out;
    }
    void write(const Bytes& bytes) {
        EXPECT_EQ(::write(m_fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

private:
    int m_fd;
};

// run() on a thread from construction to destruction.
class Served {
public:
    // run() starts on its own thread as soon as server is built. The destructor calls stop(),
    // which asks run() to return and then joins. An explicit stop() followed by destruction only
    // joins once, because the thread is no longer joinable.
    explicit Served(PtyServerOptions options) : server(withFastGreeting(std::move(options))) {
        m_thread = std::thread([this] { server.run(); });
    }
    ~Served() { stop(); }
    void stop() {
        server.requestStop();
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

    PtyServer server;

private:
    // Unpaced bytes and a 20 ms greeting keep every reply well inside kWait.
    static PtyServerOptions withFastGreeting(PtyServerOptions options) {
        options.paced = false;
        options.greetingDelay = 20ms;
        return options;
    }
    std::thread m_thread;
};

class PtyServerTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    const std::filesystem::path& dir = folder.path();
};

TEST_F(PtyServerTest, GreetsEachOpenAndServesBothTransfers) {
    Served served(PtyServerOptions{});
    EXPECT_TRUE(served.server.path().starts_with("/dev/pts/"));
    // The literal is split so the hex escape ends after 03; written as one string, the digits 123
    // would be read as part of the escape.
    const Bytes block = frame(0x0000, "\x03"
                                      "123");
    {
        Terminal port(served.server.path());
        ASSERT_EQ(port.read(8), bytesOf(wire::kGreeting));
        port.write({wire::kSendHandshake});
        ASSERT_EQ(port.read(16).at(0), wire::kSendHandshakeAnswer);
        port.write(block);
        EXPECT_EQ(port.read(16), dataOf(block));
    }
    {
        Terminal port(served.server.path());
        // Reading block 0 back as the first packet later in this block shows the unit keeps its
        // memory across connections.
        ASSERT_EQ(port.read(8), bytesOf(wire::kGreeting)) << "a new open, a new greeting";
        port.write({wire::kReadHandshake});
        ASSERT_EQ(port.read(16).at(0), wire::kReadHandshakeAnswer);
        port.write({wire::kAck});
        EXPECT_EQ(port.read(18), block);
    }
    // Stopping first joins the server thread, so the counters below no longer change while they
    // are checked.
    served.stop();
    EXPECT_EQ(served.server.connections(), 2);
    EXPECT_EQ(served.server.unit().receivedFrames().size(), 1u);
}

// The probe opens and closes at once. The reopen straight after must still get exactly one
// greeting, and a one-byte read that finds nothing in 100 ms shows no second greeting was queued
// for the probe.
TEST_F(PtyServerTest, AProbeAndAQuickReopenStillGetAGreeting) {
    Served served(PtyServerOptions{});
    { Terminal probe(served.server.path()); }
    Terminal port(served.server.path());
    EXPECT_EQ(port.read(8), bytesOf(wire::kGreeting));
    EXPECT_TRUE(port.read(1, 100ms).empty()) << "one greeting only";
}

// Another program opens the terminal while a client is served (a second rtwctl, refused by
// the client's lock, or a probe) and closes it again: the served client goes on as if
// nothing happened, as a unit on its cable would.
TEST_F(PtyServerTest, AnotherOpenerBesideTheClientChangesNothing) {
    Served served(PtyServerOptions{});
    const Bytes block = frame(0x0010, "\x03"
                                      "456");
    Terminal port(served.server.path());
    ASSERT_EQ(port.read(8), bytesOf(wire::kGreeting));
    port.write({wire::kSendHandshake});
    ASSERT_EQ(port.read(16).at(0), wire::kSendHandshakeAnswer);
    { Terminal refused(served.server.path()); }
    // Gives the server time to see the extra open and close before the block is written, so the
    // test covers the state after both.
    std::this_thread::sleep_for(100ms); // the server has seen the open and the close
    port.write(block);
    EXPECT_EQ(port.read(16), dataOf(block));
    EXPECT_TRUE(port.read(1, 100ms).empty()) << "no new greeting";
    served.stop();
    EXPECT_EQ(served.server.connections(), 1);
    EXPECT_EQ(served.server.unit().receivedFrames().size(), 1u);
}

// The memory is loaded from in.bin, and out.bin is written only when a transfer ends. A Read's
// first packet carries bytes 0 to 15, while a Send ends only with its clock block, so no dump is
// reported before that block.
TEST_F(PtyServerTest, LoadsTheMemoryAndDumpsItAfterEachTransfer) {
    MemoryBytes memory{};
    for (std::size_t i = 0; i < memory.size(); ++i) {
        memory[i] = static_cast<std::uint8_t>(i * 13);
    }
    writeMemoryFile(dir / "in.bin", memory);
    std::atomic<int> dumps{0};
    PtyServerOptions options;
    options.memoryFile = dir / "in.bin";
    options.dumpFile = dir / "out.bin";
    options.onEvent = [&](PtyEvent event) {
        if (event == PtyEvent::MemoryDumped) {
            ++dumps;
        }
    };
    Served served(std::move(options));
    // onEvent runs on the server thread, so the test polls the atomic counter every 2 ms until it
    // reaches count or kWait runs out, then returns the last count seen.
    const auto waitForDumps = [&](int count) {
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        while (dumps.load() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
        }
        return dumps.load();
    };

    Terminal port(served.server.path());
    ASSERT_EQ(port.read(8), bytesOf(wire::kGreeting));
    port.write({wire::kReadHandshake});
    ASSERT_EQ(port.read(16).size(), 16u);
    port.write({wire::kAck});
    const Bytes first = port.read(18);
    ASSERT_EQ(first.size(), 18u);
    // A packet is 2 address bytes followed by 16 data bytes, here the loaded memory's bytes 0 to
    // 15.
    EXPECT_EQ(Bytes(first.begin() + 2, first.end()), Bytes(memory.begin(), memory.begin() + 16));

    port.write({wire::kSendHandshake});
    ASSERT_EQ(port.read(16).size(), 16u);
    const Bytes block = frame(0x0010, std::uint8_t{0xAB});
    port.write(block);
    ASSERT_EQ(port.read(16), dataOf(block));
    EXPECT_EQ(dumps.load(), 0) << "a Send is done with its clock block";
    const Bytes clock = frame(wire::kClockBlock, "24/03/05,07:09");
    port.write(clock);
    ASSERT_EQ(port.read(16), dataOf(clock));
    ASSERT_EQ(waitForDumps(1), 1);

    MemoryBytes expected = memory;
    // Address 0x0010 is byte offset 16, so the block's 16 bytes of 0xAB replace offsets 16 to 31
    // and nothing else.
    std::fill_n(expected.begin() + 16, 16, 0xAB);
    EXPECT_EQ(readMemoryFile(dir / "out.bin"), expected);
}

TEST_F(PtyServerTest, ExclusiveModeLeftByAClientIsClearedAfterTheHangUp) {
    std::atomic<int> hangUps{0};
    std::atomic<int> lockedOut{0};
    PtyServerOptions options;
    options.onEvent = [&](PtyEvent event) {
        hangUps += event == PtyEvent::Disconnected ? 1 : 0;
        lockedOut += event == PtyEvent::LockedOut ? 1 : 0;
    };
    Served served(std::move(options));
    {
        // A client of another kind that makes the terminal exclusive and ends without
        // clearing it, as a killed one does.
        Terminal port(served.server.path());
        ASSERT_EQ(port.read(8), bytesOf(wire::kGreeting));
        const int fd = ::open(served.server.path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(fd, 0);
        // TIOCEXCL makes the terminal exclusive, and the setting outlives both descriptors once
        // they close.
        ASSERT_EQ(::ioctl(fd, TIOCEXCL), 0);
        ::close(fd);
    }
    // One hang-up for the second open while the first was held, one for the real one.
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    // A lock-out event ends the wait early, since the second hang-up may then never be reported.
    while (hangUps.load() < 2 && lockedOut.load() == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
    }
    // Without root the exclusive terminal cannot be reopened, so the only expected outcome is a
    // single LockedOut event, waited for under the same deadline.
    if (::geteuid() != 0) {
        // Only root may open an exclusive terminal, and so clear it: said, not hidden.
        while (lockedOut.load() == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
        }
        EXPECT_EQ(lockedOut.load(), 1);
        return;
    }
    // The next client is greeted once, and finds the terminal no longer exclusive.
    Terminal next(served.server.path());
    ASSERT_EQ(next.read(8), bytesOf(wire::kGreeting));
    EXPECT_TRUE(next.read(1, 100ms).empty()) << "one greeting only";
    // This open only succeeds if exclusive mode was cleared.
    const int fd = ::open(served.server.path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    int exclusive = -1;
    // exclusive starts at -1, so an ioctl that leaves it untouched also fails the check for 0.
    EXPECT_EQ(::ioctl(fd, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0);
    ::close(fd);
    EXPECT_EQ(lockedOut.load(), 0);
}

// The serial backend as the programmer drives it, against the served unit: the greeting,
// a read that ends at its time-out with what came, and a write the unit answers.
TEST_F(PtyServerTest, TheSerialBackendReachesTheServedUnit) {
    // An 8-byte ask against the 8-byte greeting is filled at once. A 16-byte ask against the
    // 5-byte RTW53 must run to the 150 ms time-out and return the 5 bytes.
    struct Case {
        const char* greeting;
        std::uint32_t asked;
    };
    constexpr std::uint32_t kTimeoutMs = 150;
    for (const Case c : {Case{"RTW53zem", 8}, Case{"RTW53", 16}}) {
        SCOPED_TRACE(c.greeting);
        PtyServerOptions options;
        options.faults.greeting = c.greeting;
        Served served(std::move(options));
        link::PosixSerial serial(link::SerialOptions{served.server.path()});
        std::string description{wire::kUsbDescription};
        link::FT_HANDLE handle = nullptr;
        ASSERT_EQ(serial.FT_OpenEx(description.data(), link::FT_OPEN_BY_DESCRIPTION, &handle),
                  link::FT_OK);
        ASSERT_EQ(serial.FT_SetTimeouts(handle, kTimeoutMs, kTimeoutMs), link::FT_OK);

        // Starting from 16 fill bytes lets the check below show that only count bytes were
        // written.
        Bytes buffer(16, wire::kFillByte);
        std::uint32_t count = 0;
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(serial.FT_Read(handle, buffer.data(), c.asked, &count), link::FT_OK);
        const auto waited = std::chrono::steady_clock::now() - start;
        const Bytes greeting = bytesOf(c.greeting);
        ASSERT_EQ(count, greeting.size());
        EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + count), greeting);
        EXPECT_EQ(Bytes(buffer.begin() + count, buffer.end()),
                  Bytes(buffer.size() - count, wire::kFillByte));
        // Only a short read has to last the full time-out; a full one may return as soon as its
        // bytes arrive.
        if (count < c.asked) {
            EXPECT_GE(waited, std::chrono::milliseconds(kTimeoutMs));
        }

        const std::uint8_t handshake = wire::kSendHandshake;
        ASSERT_EQ(serial.FT_Write(handle, &handshake, 1, &count), link::FT_OK);
        EXPECT_EQ(count, 1u);
        ASSERT_EQ(serial.FT_Read(handle, buffer.data(), 16, &count), link::FT_OK);
        EXPECT_EQ(count, 16u);
        EXPECT_EQ(buffer[0], wire::kSendHandshakeAnswer);
        EXPECT_EQ(serial.FT_Close(handle), link::FT_OK);
    }
}

// A stop requested before run() makes it return at once. The served case stops while a client
// still holds the terminal, which counts as one connection.
TEST_F(PtyServerTest, StopsWhenAskedBeforeOrWhileServing) {
    {
        PtyServer idle(PtyServerOptions{});
        idle.requestStop();
        idle.run(); // returns at once
    }
    Served served(PtyServerOptions{});
    Terminal port(served.server.path());
    ASSERT_EQ(port.read(8), bytesOf(wire::kGreeting));
    served.stop();
    EXPECT_EQ(served.server.connections(), 1);
}

// The memory file is read in the constructor, so wrong sizes and a missing file throw before any
// server thread exists.
TEST_F(PtyServerTest, RefusesAMemoryFileOfTheWrongSize) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{4095}, std::size_t{4097}}) {
        test::writeAll(dir / "bad.bin", std::string(size, 'x'));
        PtyServerOptions options;
        options.memoryFile = dir / "bad.bin";
        EXPECT_THROW(PtyServer{options}, std::runtime_error) << size;
    }
    PtyServerOptions missing;
    missing.memoryFile = dir / "missing.bin";
    EXPECT_THROW(PtyServer{missing}, std::runtime_error);
}

} // namespace
} // namespace rtw::sim
