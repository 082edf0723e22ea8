/*
 * Tests the POSIX serial backend of the D2xx call set on pseudo-terminals. The backend opens the
 * slave path, and the PseudoTerminal plays the unit, sending and receiving on the other end.
 * Opening reports the unit's chip type and description, puts the terminal in raw mode and takes a
 * flock on it; closing drops the lock and restores the settings it found. Reads gather bytes until
 * the count or the read time-out, writes stop at the write time-out, and paths that are not
 * terminals are refused. The lock checks look from outside through separate descriptors and a
 * forked child.
 */
#include "link/posix/PosixSerial.h"
#include "link/Connection.h"
#include "support/CollectingSink.h"
#include "support/PseudoTerminal.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>
#include <tuple>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace rtw {
namespace {

namespace fs = std::filesystem;
using link::PosixSerial;
using link::SerialOptions;
using test::PseudoTerminal;
using ::testing::IsEmpty;

char kChip[] = "FT232R USB UART";
constexpr std::uint32_t kShortReadMs = 50;
constexpr std::uint32_t kShortWriteMs = 50;

// Reads the device info once and copies out whichever strings and id the caller asked for; the
// type is returned.
std::uint32_t typeOf(link::D2xxApi& api, link::FT_HANDLE handle, std::string* description = nullptr,
                     std::string* serial = nullptr, std::uint32_t* id = nullptr) {
    std::uint32_t type = 0;
    std::uint32_t deviceId = 0;
    std::array<char, 17> serialText{};
    std::array<char, 65> text{};
    EXPECT_EQ(
        api.FT_GetDeviceInfo(handle, &type, &deviceId, serialText.data(), text.data(), nullptr),
        link::FT_OK);
    if (description != nullptr) {
        *description = text.data();
    }
    if (serial != nullptr) {
        *serial = serialText.data();
    }
    if (id != nullptr) {
        *id = deviceId;
    }
    return type;
}

// A serial backend on a named pseudo-terminal, opened, with short time-outs.
struct PtyBench {
    PseudoTerminal unit;
    PosixSerial serial{SerialOptions{unit.slavePath()}};
    link::FT_HANDLE handle = nullptr;

    // Opens in the constructor with 50 ms time-outs and closes in the destructor, ignoring the
    // result since a test may already have closed the handle.
    PtyBench() {
        EXPECT_EQ(serial.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &handle), link::FT_OK);
        EXPECT_EQ(serial.FT_SetTimeouts(handle, kShortReadMs, kShortWriteMs), link::FT_OK);
    }
    ~PtyBench() { static_cast<void>(serial.FT_Close(handle)); }
};

TEST(PosixSerial, NamedPseudoTerminalPassesForTheUnitsChip) {
    PtyBench bench;
    std::string description;
    std::string serialNumber = "x";
    std::uint32_t id = 0;
    EXPECT_EQ(typeOf(bench.serial, bench.handle, &description, &serialNumber, &id),
              link::FT_DEVICE_232R);
    EXPECT_EQ(description, "FT232R USB UART");
    EXPECT_EQ(serialNumber, "");
    EXPECT_EQ(id, 0x04036001U);
}

TEST(PosixSerial, ConnectSucceedsOnANamedPseudoTerminal) {
    PseudoTerminal unit;
    PosixSerial serial(SerialOptions{unit.slavePath()});
    link::DeviceLink link(serial);
    test::CollectingSink<> messages;
    link::Connect(link, messages);
    EXPECT_TRUE(link.connected);
    EXPECT_THAT(messages.texts(), IsEmpty());
    // Latency cannot be set on a pseudo-terminal; Connect does not mind.
    EXPECT_FALSE(link.devicePort->setLatencyTimer(2));
    link::Disconnect(link);
}

TEST(PosixSerial, GreetingArrives) {
    PtyBench bench;
    bench.unit.send("RTW53zem");
    std::array<std::uint8_t, 8> buffer;
    buffer.fill(0x20);
    std::uint32_t count = 0;
    ASSERT_EQ(bench.serial.FT_Read(bench.handle, buffer.data(), 8, &count), link::FT_OK);
    // Exactly the eight asked for arrive, so the read fills the buffer.
    EXPECT_EQ(count, 8U);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "RTW53zem");
}

TEST(PosixSerial, ReadOfSixteenWhenFiveArriveEndsAtTheTimeout) {
    PtyBench bench;
    bench.unit.send("RTW53");
    std::array<std::uint8_t, 16> buffer;
    buffer.fill(0x20);
    std::uint32_t count = 0;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(bench.serial.FT_Read(bench.handle, buffer.data(), 16, &count), link::FT_OK);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(count, 5U);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "RTW53           ");
    // Five of sixteen never complete the read, so it lasts at least the 50 ms read time-out and
    // returns the five.
    EXPECT_GE(waited, std::chrono::milliseconds(kShortReadMs));
}

TEST(PosixSerial, ReadGathersBytesThatArriveApart) {
    PtyBench bench;
    // A 2 s read time-out, far longer than the 20 ms gap, so the gap alone cannot end the read.
    ASSERT_EQ(bench.serial.FT_SetTimeouts(bench.handle, 2000, kShortWriteMs), link::FT_OK);
    std::thread unit([&] {
        bench.unit.send("RTW");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        bench.unit.send("53zem");
    });
    std::array<std::uint8_t, 8> buffer{};
    std::uint32_t count = 0;
    EXPECT_EQ(bench.serial.FT_Read(bench.handle, buffer.data(), 8, &count), link::FT_OK);
    unit.join();
    EXPECT_EQ(count, 8U);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "RTW53zem");
}

TEST(PosixSerial, WriteReachesTheUnit) {
    PtyBench bench;
    std::array<std::uint8_t, 18> frame{};
    for (std::size_t i = 0; i < frame.size(); ++i) {
        frame[i] = static_cast<std::uint8_t>(0xF0 + i);
    }
    // A terminal in cooked mode would change these; the line must pass them unchanged.
    frame[5] = '\r';
    frame[6] = '\n';
    std::uint32_t count = 0;
    ASSERT_EQ(bench.serial.FT_Write(bench.handle, frame.data(), 18, &count), link::FT_OK);
    EXPECT_EQ(count, 18U);
    EXPECT_EQ(bench.unit.receive(64), std::vector<std::uint8_t>(frame.begin(), frame.end()));
}

TEST(PosixSerial, WriteThatCannotGoOutEndsAtTheWriteTimeout) {
    PtyBench bench; // the unit reads nothing, so the terminal's buffer fills up
    // The write still returns FT_OK, counting only the part that went out before the 50 ms write
    // time-out ended it.
    std::vector<std::uint8_t> lots(1 << 20, 0x55);
    std::uint32_t count = 0;
    ASSERT_EQ(bench.serial.FT_Write(bench.handle, lots.data(),
                                    static_cast<std::uint32_t>(lots.size()), &count),
              link::FT_OK);
    EXPECT_GT(count, 0U);
    EXPECT_LT(count, lots.size());
}

TEST(PosixSerial, HangUpFailsTheRead) {
    PtyBench bench;
    bench.unit.hangUp();
    std::array<std::uint8_t, 8> buffer{};
    std::uint32_t count = 0;
    EXPECT_NE(bench.serial.FT_Read(bench.handle, buffer.data(), 8, &count), link::FT_OK);
    // A hung-up terminal gives an error status and no bytes.
    EXPECT_EQ(count, 0U);
}

// Whether another program that locks the terminal, as every serial program should, would
// find it taken, and whether it is in exclusive mode, which bars every open but root's.
struct Hold {
    bool locked = false;
    bool exclusive = false;
};
Hold holdOf(const std::string& path) {
    Hold hold;
    // A descriptor of its own, so the flock below conflicts with a lock held through any other
    // open of the terminal.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        // An open refused with EBUSY is taken as exclusive mode.
        hold.exclusive = errno == EBUSY;
        return hold;
    }
    int flag = -1;
    EXPECT_EQ(::ioctl(fd, TIOCGEXCL, &flag), 0);
    hold.exclusive = flag != 0;
    // A non-blocking exclusive flock that fails with EWOULDBLOCK means another open holds the
    // lock; a lock taken here is dropped with the close.
    hold.locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return hold;
}

TEST(PosixSerial, OpensOnceAndAgainAfterClose) {
    PtyBench bench;
    // Locked, but not exclusive: a pseudo-terminal's exclusive mode would outlive a killed
    // process, since the terminal lives on with its other end.
    EXPECT_TRUE(holdOf(bench.unit.slavePath()).locked);
    EXPECT_FALSE(holdOf(bench.unit.slavePath()).exclusive);
    link::FT_HANDLE second = nullptr;
    // The same backend refuses a second open while its handle is live.
    EXPECT_EQ(bench.serial.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &second),
              link::FT_DEVICE_NOT_OPENED);
    // Another backend (another program) is refused as well.
    PosixSerial other{SerialOptions{bench.unit.slavePath()}};
    EXPECT_EQ(other.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &second),
              link::FT_DEVICE_NOT_OPENED);
    ASSERT_EQ(bench.serial.FT_Close(bench.handle), link::FT_OK);
    // The terminal stays while its other end is open; the next program must get it.
    EXPECT_FALSE(holdOf(bench.unit.slavePath()).locked);
    // The handle was closed, so closing it again is refused; the reopen that follows is closed by
    // the bench's destructor.
    EXPECT_EQ(bench.serial.FT_Close(bench.handle), link::FT_INVALID_HANDLE);
    ASSERT_EQ(bench.serial.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &bench.handle),
              link::FT_OK);
}

TEST(PosixSerial, AKilledHolderLocksNothingOut) {
    PseudoTerminal unit;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        PosixSerial serial{SerialOptions{unit.slavePath()}};
        link::FT_HANDLE h = nullptr;
        // The child sends one byte through the pipe telling whether its open returned 0.
        const char opened = serial.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &h) == 0;
        [[maybe_unused]] const ssize_t told = ::write(ready[1], &opened, 1);
        ::pause(); // killed here, the port still open
        ::_exit(0);
    }
    ::close(ready[1]);
    char opened = 0;
    // Blocks until the child has opened, so the lock check below cannot run before it.
    ASSERT_EQ(::read(ready[0], &opened, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(holdOf(unit.slavePath()).locked);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // After the kill and the reap, the kernel has closed the child's descriptor, so its flock is
    // gone and no exclusive mode was left behind.
    const Hold after = holdOf(unit.slavePath());
    EXPECT_FALSE(after.locked);
    EXPECT_FALSE(after.exclusive);
    PosixSerial serial{SerialOptions{unit.slavePath()}};
    link::FT_HANDLE h = nullptr;
    EXPECT_EQ(serial.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &h), link::FT_OK);
    EXPECT_EQ(serial.FT_Close(h), link::FT_OK);
}

TEST(PosixSerial, GivesBackTheLineSettingsItFound) {
    // A terminal named by mistake (a console in its usual cooked mode, with echo) must not be
    // left raw.
    PseudoTerminal unit;
    const int observer = ::open(unit.slavePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(observer, 0);
    termios before{};
    ASSERT_EQ(::tcgetattr(observer, &before), 0);
    // Puts the terminal in a cooked, echoing mode at 38400 and reads the settings back, so the
    // comparison uses what the terminal really kept.
    before.c_lflag |= ICANON | ECHO | ISIG;
    before.c_oflag |= OPOST;
    ::cfsetospeed(&before, B38400);
    ASSERT_EQ(::tcsetattr(observer, TCSANOW, &before), 0);
    ASSERT_EQ(::tcgetattr(observer, &before), 0);
    {
        PosixSerial serial{SerialOptions{unit.slavePath()}};
        link::FT_HANDLE h = nullptr;
        ASSERT_EQ(serial.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &h), link::FT_OK);
        termios raw{};
        ASSERT_EQ(::tcgetattr(observer, &raw), 0);
        // While open, the backend has the terminal raw.
        EXPECT_EQ(raw.c_lflag & (ICANON | ECHO), 0U);
        EXPECT_EQ(serial.FT_SetBaudRate(h, 9600), link::FT_OK);
        EXPECT_EQ(serial.FT_Close(h), link::FT_OK);
    }
    termios after{};
    ASSERT_EQ(::tcgetattr(observer, &after), 0);
    // After close, every flag word and the output speed must match what was found, even though the
    // baud rate was changed while open.
    EXPECT_EQ(std::tie(after.c_iflag, after.c_oflag, after.c_cflag, after.c_lflag),
              std::tie(before.c_iflag, before.c_oflag, before.c_cflag, before.c_lflag));
    EXPECT_EQ(cfgetospeed(&after), cfgetospeed(&before));
    ::close(observer);
}

TEST(PosixSerial, NamedPathsThatAreNoTerminal) {
    const test::TempFolder folder;
    const fs::path plainFile = folder.path() / "not-a-tty";
    test::writeAll(plainFile, "x");
    const fs::path fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A program reading the FIFO, which must not see a writer come and go.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // A missing path, a plain file, a folder, a FIFO and two character devices that are no
    // terminals must each be refused as not found.
    for (const std::string& path :
         {std::string("/nonexistent/ttyUSB9"), plainFile.string(), folder.path().string(),
          fifo.string(), std::string("/dev/null"), std::string("/dev/zero")}) {
        PosixSerial serial(SerialOptions{path});
        link::FT_HANDLE handle = nullptr;
        EXPECT_EQ(serial.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &handle),
                  link::FT_DEVICE_NOT_FOUND)
            << path;
    }
    pollfd readable{reader, POLLIN, 0};
    // A poll with no wait must report no event on the reader; the failure message ties an event to
    // the FIFO having been opened for writing.
    EXPECT_EQ(::poll(&readable, 1, 0), 0) << "the FIFO was opened for writing";
    ::close(reader);
}

TEST(PosixSerial, LineSettings) {
    PseudoTerminal unit;
    // Held open before the backend takes the terminal, to look at its settings.
    const int observer = ::open(unit.slavePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(observer, 0);
    PosixSerial serial(SerialOptions{unit.slavePath()});
    link::FT_HANDLE h = nullptr;
    ASSERT_EQ(serial.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &h), link::FT_OK);
    auto settings = [&] {
        termios t{};
        EXPECT_EQ(::tcgetattr(observer, &t), 0);
        return t;
    };

    // Right after open: no canonical mode, echo, signals or output processing, 8 data bits, no
    // parity, one stop bit, no RTS/CTS, no XON/XOFF, and 9600 baud.
    termios t = settings();
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0U);
    EXPECT_EQ(t.c_oflag & OPOST, 0U);
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0U);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF), 0U);
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));

    EXPECT_EQ(serial.FT_SetBaudRate(h, 115200), link::FT_OK);
    // Word length 7, stop value 2, parity 2; then XON/XOFF with start and stop characters 17 and
    // 19, which land in VSTART and VSTOP.
    EXPECT_EQ(serial.FT_SetDataCharacteristics(h, 7, 2, 2), link::FT_OK);
    EXPECT_EQ(serial.FT_SetFlowControl(h, 0x0400, 17, 19), link::FT_OK);
    // A pseudo-terminal keeps 8 bits and no parity whatever it is asked; the stop bits stay.
    t = settings();
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B115200));
    EXPECT_EQ(t.c_cflag & CSTOPB, static_cast<tcflag_t>(CSTOPB));
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF), static_cast<tcflag_t>(IXON | IXOFF));
    EXPECT_EQ(t.c_cc[VSTART], 17);
    EXPECT_EQ(t.c_cc[VSTOP], 19);

    // A reset ends flow control and keeps the line format.
    EXPECT_EQ(serial.FT_ResetDevice(h), link::FT_OK);
    t = settings();
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF), 0U);
    EXPECT_EQ(t.c_cflag & CSTOPB, static_cast<tcflag_t>(CSTOPB));
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B115200));

    // 14400 is refused as a baud rate, stop value 1 as a parameter, flow mode 0x0200 as
    // unsupported and 0x0800 as a bad parameter.
    EXPECT_EQ(serial.FT_SetBaudRate(h, 14400), link::FT_INVALID_BAUD_RATE);
    EXPECT_EQ(serial.FT_SetDataCharacteristics(h, 8, 1, 0), link::FT_INVALID_PARAMETER);
    EXPECT_EQ(serial.FT_SetFlowControl(h, 0x0200, 0, 0), link::FT_NOT_SUPPORTED);
    EXPECT_EQ(serial.FT_SetFlowControl(h, 0x0800, 0, 0), link::FT_INVALID_PARAMETER);
    EXPECT_EQ(serial.FT_Close(h), link::FT_OK);
    ::close(observer);
}

} // namespace
} // namespace rtw
