// The emulated unit behind the D2XX-shaped seam, on a fake clock without line time.
#include "sim/EmulatedBackend.h"

#include "PcSide.h"
#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace rtw::sim {
namespace {

using namespace std::chrono_literals;
using link::FT_HANDLE;
using link::FT_STATUS;
using test::Bytes;
using test::bytesOf;
using test::dataOf;
using test::frame;

// The fake clock and the unit are shared by the backend and the PcSide, so a test can set faults,
// advance time and inspect port state between calls. The members are declared in build order: port
// takes unit and clock, and pc takes port.
class EmulatedBackendTest : public ::testing::Test {
protected:
    FakeClock clock;
    EmulatedUnit unit;
    EmulatedBackend port{unit, clock};
    test::PcSide pc{port};

    // Connects and takes the greeting.
    void connectAndGreet() {
        pc.connect();
        ASSERT_EQ(pc.read(8), bytesOf(wire::kGreeting));
    }
};

TEST_F(EmulatedBackendTest, OpensOnlyByTheUnitsDescriptionOrSerialNumber) {
    struct Case {
        std::uint32_t flags;
        std::string name;
        FT_STATUS status;
    };
    const Case cases[] = {
        {link::FT_OPEN_BY_DESCRIPTION, "FT232R USB UART", link::FT_OK},
        {link::FT_OPEN_BY_SERIAL_NUMBER, EmulatedBackend::kSerialNumber, link::FT_OK},
        {link::FT_OPEN_BY_DESCRIPTION, "FT232R USB UAR", link::FT_DEVICE_NOT_FOUND},
        {link::FT_OPEN_BY_DESCRIPTION, "ft232r usb uart", link::FT_DEVICE_NOT_FOUND},
        {link::FT_OPEN_BY_SERIAL_NUMBER, "FT232R USB UART", link::FT_DEVICE_NOT_FOUND},
        {link::FT_OPEN_BY_LOCATION, "FT232R USB UART", link::FT_DEVICE_NOT_FOUND},
    };
    // Names must match exactly, including case, and opening by location is refused. A successful
    // open is closed again so that the next case can take the single handle.
    for (auto c : cases) {
        FT_HANDLE handle = nullptr;
        EXPECT_EQ(port.FT_OpenEx(c.name.data(), c.flags, &handle), c.status) << c.name;
        EXPECT_EQ(port.isOpen(), c.status == link::FT_OK);
        if (port.isOpen()) {
            EXPECT_EQ(port.FT_Close(handle), link::FT_OK);
        }
    }
}

TEST_F(EmulatedBackendTest, OneHandleAtATimeAndClosedHandlesAreInvalid) {
    ASSERT_EQ(pc.open(), link::FT_OK);
    const FT_HANDLE first = pc.handle();
    test::PcSide other(port);
    EXPECT_EQ(other.open(), link::FT_DEVICE_NOT_OPENED);
    pc.close();
    EXPECT_FALSE(port.isOpen());
    std::uint32_t count = 7;
    std::uint8_t byte = 0;
    // The handle from the first open stays invalid even after the port is free again.
    EXPECT_EQ(port.FT_Read(first, &byte, 1, &count), link::FT_INVALID_HANDLE);
    EXPECT_EQ(port.FT_Close(first), link::FT_INVALID_HANDLE);
    ASSERT_EQ(pc.open(), link::FT_OK);
    // Each open hands out a new handle, so a stale one can never match.
    EXPECT_NE(pc.handle(), first);
}

TEST_F(EmulatedBackendTest, ReportsAnFt232r) {
    ASSERT_EQ(pc.open(), link::FT_OK);
    std::uint32_t type = 0;
    std::uint32_t id = 0;
    char serial[17] = {};
    char description[65] = {};
    ASSERT_EQ(port.FT_GetDeviceInfo(pc.handle(), &type, &id, serial, description, nullptr),
              link::FT_OK);
    EXPECT_EQ(type, link::FT_DEVICE_232R);
    EXPECT_EQ(id, 0x04036001u);
    EXPECT_STREQ(serial, EmulatedBackend::kSerialNumber);
    EXPECT_STREQ(description, "FT232R USB UART");

    // Overriding deviceType changes only the reported type; the call still succeeds.
    port.faults().deviceType = link::FT_DEVICE_2232C;
    ASSERT_EQ(port.FT_GetDeviceInfo(pc.handle(), &type, &id, serial, description, nullptr),
              link::FT_OK);
    EXPECT_EQ(type, link::FT_DEVICE_2232C);
}

// The clock moves only as far as a read needs. The 8-byte read returns when the greeting arrives,
// kDefaultGreetingDelay after connect. The 16-byte read then finds nothing and waits out the 500
// ms read time-out that connect set.
TEST_F(EmulatedBackendTest, ReadReturnsWhenNBytesArrivedOrTheTimeOutRanOut) {
    pc.connect();
    const auto start = clock.now();
    EXPECT_EQ(pc.read(8), bytesOf(wire::kGreeting));
    EXPECT_EQ(clock.now() - start, EmulatedUnit::kDefaultGreetingDelay);

    EXPECT_TRUE(pc.read(16).empty());
    EXPECT_EQ(clock.now() - start, EmulatedUnit::kDefaultGreetingDelay + 500ms);
}

// The 5-byte greeting arrives, but the read for 16 keeps waiting until its 500 ms time-out. It
// then reports 5 and leaves bytes 5 to 15 untouched at 0xEE.
TEST_F(EmulatedBackendTest, AShortReadFillsOnlyTheStartOfTheBuffer) {
    unit.faults().greeting = "RTW53";
    pc.connect();
    Bytes buffer(16, 0xEE);
    std::uint32_t count = 0;
    const auto start = clock.now();
    ASSERT_EQ(port.FT_Read(pc.handle(), buffer.data(), 16, &count), link::FT_OK);
    EXPECT_EQ(count, 5u);
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 5), bytesOf("RTW53"));
    EXPECT_EQ(Bytes(buffer.begin() + 5, buffer.end()), Bytes(11, 0xEE));
    EXPECT_EQ(clock.now() - start, 500ms);
}

// Connect resets the device after opening it. The greeting from the open is purged, and only the
// greeting after the reset is left to read.
TEST_F(EmulatedBackendTest, AConnectionGetsExactlyOneGreeting) {
    pc.connect();
    EXPECT_EQ(pc.read(16), bytesOf(wire::kGreeting));
}

// The greeting wait as a transfer runs it: reads of 8 bytes until one brings all 8 or
// 2000 ms have passed. Which reads the greeting faults give it, and what the last brought.
TEST_F(EmulatedBackendTest, GreetingFaultsAsTheGreetingWaitSeesThem) {
    // Each read of 8 waits at most the 500 ms read time-out, so four empty reads use up the 2000
    // ms. A greeting 700 ms late misses the first read and fills the second. A split greeting
    // comes as 5 then 3 bytes, and the loop never sees 8 in one read.
    struct Case {
        const char* name;
        void (*set)(Faults&);
        std::vector<std::size_t> reads;
        bool greeted;
    };
    const Case cases[] = {
        {"healthy", [](Faults&) {}, {8}, true},
        {"none", [](Faults& f) { f.noGreeting = true; }, {0, 0, 0, 0}, false},
        {"wrong", [](Faults& f) { f.greeting = "RTW53zeX"; }, {8}, false},
        {"seven bytes", [](Faults& f) { f.greeting = "RTW53ze"; }, {7, 0, 0, 0}, false},
        {"split", [](Faults& f) { f.splitGreeting = true; }, {5, 3, 0, 0}, false},
        {"late", [](Faults& f) { f.lateGreeting = 2500ms; }, {0, 0, 0, 0}, false},
        {"a little late", [](Faults& f) { f.lateGreeting = 700ms; }, {0, 8}, true},
    };
    for (const auto& c : cases) {
        // Each case gets its own clock, unit and backend, so no faults or time carry over from one
        // case to the next.
        FakeClock fake;
        EmulatedUnit fresh;
        c.set(fresh.faults());
        EmulatedBackend device(fresh, fake);
        test::PcSide side(device);
        side.connect();
        const auto start = fake.now();
        std::vector<std::size_t> reads;
        Bytes last;
        do {
            last = side.read(8);
            reads.push_back(last.size());
        } while (last.size() < 8 && fake.now() - start < 2000ms);
        EXPECT_EQ(reads, c.reads) << c.name;
        EXPECT_EQ(last == bytesOf(wire::kGreeting), c.greeted) << c.name;
    }
}

// The greeting left unread for 100 ms is purged by the reset, so the read gets one greeting, not
// two. resetCount is 2, one from connect and one from this call.
TEST_F(EmulatedBackendTest, ResetPurgesAndGreetsAgain) {
    pc.connect();
    clock.advance(100ms); // the greeting waits unread
    ASSERT_EQ(port.FT_ResetDevice(pc.handle()), link::FT_OK);
    const auto reset = clock.now();
    EXPECT_EQ(pc.read(16), bytesOf(wire::kGreeting));
    EXPECT_EQ(port.resetCount(), 2);
    EXPECT_EQ(unit.stats().sessions, 4) << "probe, open, two resets";
    // The read returns when the new greeting arrives, which is at the greeting delay after the
    // reset or later.
    EXPECT_GE(clock.now() - reset, EmulatedUnit::kDefaultGreetingDelay);
}

TEST_F(EmulatedBackendTest, MemorySurvivesClosingThePort) {
    connectAndGreet();
    pc.write({wire::kSendHandshake});
    ASSERT_EQ(pc.read(16).at(0), wire::kSendHandshakeAnswer);
    // The literal is split so that the hex escape stops after 05 instead of taking in the digits
    // after it.
    const Bytes block = frame(0x0000, "\x05"
                                      "12345");
    ASSERT_TRUE(pc.sendFrame(block));
    pc.close();

    connectAndGreet();
    pc.write({wire::kReadHandshake});
    ASSERT_EQ(pc.read(16).at(0), wire::kReadHandshakeAnswer);
    pc.write({wire::kAck});
    // The 18 bytes of the first Read packet are the very frame sent before the port was closed.
    EXPECT_EQ(pc.read(18), block);
}

TEST_F(EmulatedBackendTest, KeepsTheLineSettingsAndRefusesInvalidOnes) {
    pc.connect();
    const PortSettings& settings = port.portSettings();
    EXPECT_EQ(settings.baudRate, 9600u);
    EXPECT_EQ(settings.readTimeoutMs, 500u);
    EXPECT_EQ(settings.writeTimeoutMs, 1000u);
    EXPECT_EQ(settings.latencyTimerMs, 2);

    // Defaults checked above come from connect. A reset clears flow control and keeps every other
    // setting. Refused calls return FT_INVALID_PARAMETER and change nothing; latency stays at 2.
    const FT_HANDLE h = pc.handle();
    EXPECT_EQ(port.FT_SetFlowControl(h, 0x0100, 0x11, 0x13), link::FT_OK);
    EXPECT_EQ(settings.flowControl, 0x0100);
    EXPECT_EQ(port.FT_ResetDevice(h), link::FT_OK);
    EXPECT_EQ(settings.flowControl, 0) << "a reset turns flow control off";
    EXPECT_EQ(settings.baudRate, 9600u) << "and keeps the rest";

    EXPECT_EQ(port.FT_SetDataCharacteristics(h, 6, 0, 0), link::FT_INVALID_PARAMETER);
    EXPECT_EQ(port.FT_SetDataCharacteristics(h, 8, 1, 0), link::FT_INVALID_PARAMETER);
    EXPECT_EQ(port.FT_SetDataCharacteristics(h, 8, 0, 5), link::FT_INVALID_PARAMETER);
    EXPECT_EQ(port.FT_SetLatencyTimer(h, 1), link::FT_INVALID_PARAMETER);
    EXPECT_EQ(settings.latencyTimerMs, 2);
}

TEST_F(EmulatedBackendTest, AnotherLineSpeedReachesNothing) {
    connectAndGreet();
    // At 19200 baud the handshake byte does not reach the unit, so no answer comes within the read
    // time-out.
    ASSERT_EQ(port.FT_SetBaudRate(pc.handle(), 19200), link::FT_OK);
    pc.write({wire::kSendHandshake});
    EXPECT_TRUE(pc.read(16).empty());
    ASSERT_EQ(port.FT_SetBaudRate(pc.handle(), 9600), link::FT_OK);
    pc.write({wire::kSendHandshake});
    EXPECT_EQ(pc.read(16).size(), 16u);
}

TEST_F(EmulatedBackendTest, ReadingForEverWithoutATimeOutIsMisuse) {
    ASSERT_EQ(pc.open(), link::FT_OK);
    // Without connect no time-out is set. This read still ends, because the greeting from the open
    // supplies the 8 bytes.
    EXPECT_EQ(pc.read(8), bytesOf(wire::kGreeting)) << "no time-out: waits for the bytes";
    std::uint8_t byte = 0;
    std::uint32_t count = 0;
    // A read for a byte that never comes, with no time-out, throws instead of waiting forever on
    // the fake clock.
    EXPECT_THROW((void)port.FT_Read(pc.handle(), &byte, 1, &count), std::logic_error);
}

TEST_F(EmulatedBackendTest, DeviceFaults) {
    unit.faults().noDevice = true;
    EXPECT_EQ(pc.open(), link::FT_DEVICE_NOT_FOUND);

    unit.faults() = Faults{};
    // The FT_OpenEx count keeps running after the faults are replaced, so the call counted in the
    // no-device case still counts.
    unit.faults().openFailsFrom = 3; // FT_OpenEx calls: 1 found no device, 2 works, 3 fails
    ASSERT_EQ(pc.open(), link::FT_OK);
    pc.close();
    EXPECT_EQ(pc.open(), link::FT_DEVICE_NOT_OPENED);
    EXPECT_FALSE(port.isOpen());

    unit.faults() = Faults{};
    unit.faults().deviceInfoFails = true;
    ASSERT_EQ(pc.open(), link::FT_OK);
    std::uint32_t type = 0;
    std::uint32_t id = 0;
    // The call fails even when serial and description are null.
    EXPECT_NE(port.FT_GetDeviceInfo(pc.handle(), &type, &id, nullptr, nullptr, nullptr),
              link::FT_OK);
    pc.close();
}

TEST_F(EmulatedBackendTest, AFailedResetChangesNothing) {
    unit.faults().resetFails = true;
    ASSERT_EQ(pc.open(), link::FT_OK);
    ASSERT_EQ(port.FT_SetTimeouts(pc.handle(), 500, 1000), link::FT_OK);
    clock.advance(100ms);
    // The failed reset leaves resetCount at 0 and does not purge the greeting from the open, which
    // is still read 100 ms later.
    EXPECT_NE(port.FT_ResetDevice(pc.handle()), link::FT_OK);
    EXPECT_EQ(port.resetCount(), 0);
    EXPECT_EQ(pc.read(8), bytesOf(wire::kGreeting)) << "the greeting of the open is still there";
}

TEST_F(EmulatedBackendTest, APartialWriteTakesTheWriteTimeOutAndTheUnitResynchronises) {
    unit.faults().partialWrites = {{2, 1, 5}};
    connectAndGreet();
    pc.write({wire::kSendHandshake});
    ASSERT_EQ(pc.read(16).size(), 16u);
    const Bytes block = frame(0x0040, std::uint8_t{0x77});
    const auto start = clock.now();
    // Only 5 bytes go out, and the call takes the full 1000 ms write time-out. The unit drops the
    // partial frame and sends no echo, and the next whole frame is the only one recorded.
    EXPECT_EQ(pc.write(block), 5u);
    EXPECT_EQ(clock.now() - start, 1000ms);
    EXPECT_TRUE(pc.read(16).empty()) << "no frame, no echo";
    EXPECT_TRUE(pc.sendFrame(block)) << "the next write goes through whole";
    EXPECT_EQ(unit.receivedFrames().size(), 1u);
}

TEST_F(EmulatedBackendTest, UnpluggedEveryCallFails) {
    connectAndGreet();
    // One more operation is allowed: the write goes through, and every call after it fails with
    // FT_IO_ERROR without advancing the clock.
    unit.faults().unplugAfterOperations = port.operationCount() + 1;
    pc.write({wire::kSendHandshake});
    EXPECT_TRUE(pc.read(16, link::FT_IO_ERROR).empty());
    EXPECT_EQ(pc.write({wire::kSendHandshake}, link::FT_IO_ERROR), 0u);
    const auto now = clock.now();
    EXPECT_EQ(port.FT_SetTimeouts(pc.handle(), 500, 1000), link::FT_IO_ERROR);
    EXPECT_EQ(clock.now(), now) << "a failing call does not wait";
    EXPECT_EQ(port.FT_Close(pc.handle()), link::FT_IO_ERROR);
    // Close fails but still frees the handle, and the next open finds no device.
    EXPECT_FALSE(port.isOpen()) << "the handle is given back all the same";
    EXPECT_EQ(pc.open(), link::FT_DEVICE_NOT_FOUND);

    // Clearing the fault makes the unit present again, and a normal connect works.
    unit.faults().unplugAfterOperations.reset();
    connectAndGreet();
}

} // namespace
} // namespace rtw::sim
