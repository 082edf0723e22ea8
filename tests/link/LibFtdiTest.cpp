/*
 * Tests the libftdi backend of the D2xx call set against a fake USB bus that records each libftdi
 * call as a line of text, counts live contexts and keeps its own clock. Opening searches the bus
 * and picks the chip by its exact description. Later calls either turn D2xx values into libftdi
 * calls or refuse them before any call reaches the bus. Reads gather transfers against the fake
 * clock until the asked count or the read time-out is reached. No open, failed open or close may
 * leave a context alive.
 */
#include "link/libftdi/LibFtdi.h"
#include "FakeFtdiContext.h"
#include "link/Connection.h"
#include "support/CollectingSink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace rtw {
namespace {

using link::FtdiChip;
using link::LibFtdi;
using test::FakeUsbBus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

char kChip[] = "FT232R USB UART";

// The library takes the fake's context factory and clock, so time in the read tests is the fake's
// now, not wall time.
struct LibFtdiBench {
    FakeUsbBus bus;
    LibFtdi library{bus.factory(), bus.clock()};

    link::FT_HANDLE open() {
        link::FT_HANDLE handle = nullptr;
        EXPECT_EQ(library.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &handle), link::FT_OK);
        // Clears the open's own calls, so each test's call list starts with what it does after
        // opening.
        bus.calls.clear();
        return handle;
    }
};

TEST(LibFtdi, OpensTheDeviceWithTheDescriptionAmongTheChipsIds) {
    LibFtdiBench bench;
    // The second device cannot be asked for its strings and is skipped; the open then goes to
    // index 2, the one whose description matches.
    bench.bus.devices = {{true, "USB Serial Converter", "X1"},
                         {false, "", ""}, // no permission to ask it
                         {true, "FT232R USB UART", "A9XK3TQ1"}};
    link::FT_HANDLE handle = nullptr;
    ASSERT_EQ(bench.library.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &handle), link::FT_OK);
    EXPECT_THAT(bench.bus.calls, ElementsAre("findAll 0403 6001", "open 2"));

    std::uint32_t type = 0;
    std::uint32_t id = 0;
    std::array<char, 17> serial{};
    std::array<char, 65> description{};
    ASSERT_EQ(bench.library.FT_GetDeviceInfo(handle, &type, &id, serial.data(), description.data(),
                                             nullptr),
              link::FT_OK);
    EXPECT_EQ(type, link::FT_DEVICE_232R);
    EXPECT_EQ(id, 0x04036001U);
    EXPECT_STREQ(serial.data(), "A9XK3TQ1");
    EXPECT_STREQ(description.data(), "FT232R USB UART");

    EXPECT_EQ(bench.library.FT_Close(handle), link::FT_OK);
    EXPECT_EQ(bench.bus.calls.back(), "close");
    // No context may stay alive once the handle is closed.
    EXPECT_EQ(bench.bus.liveContexts, 0);
}

TEST(LibFtdi, ChipFamilyFromTheChipType) {
    // Each libftdi chip family maps to a D2xx device type; a value outside the enum, 42 here, must
    // fall to type 3 rather than fail.
    const std::pair<FtdiChip, std::uint32_t> cases[] = {
        {FtdiChip::AM, 1},     {FtdiChip::BM, 0},      {FtdiChip::FT2232C, 4},
        {FtdiChip::R, 5},      {FtdiChip::FT2232H, 6}, {FtdiChip::FT4232H, 7},
        {FtdiChip::FT232H, 8}, {FtdiChip::FT230X, 9},  {static_cast<FtdiChip>(42), 3},
    };
    for (const auto& [chip, type] : cases) {
        EXPECT_EQ(link::deviceTypeOf(chip), type) << static_cast<int>(chip);
    }
}

TEST(LibFtdi, OpenFailures) {
    struct Case {
        const char* name;
        std::function<void(FakeUsbBus&)> arrange;
        link::FT_STATUS status;
    };
    const Case cases[] = {
        {"no USB stack", [](FakeUsbBus& b) { b.usbAvailable = false; }, link::FT_DEVICE_NOT_FOUND},
        {"search fails", [](FakeUsbBus& b) { b.findResult = -3; }, link::FT_DEVICE_NOT_FOUND},
        {"no such chip", [](FakeUsbBus& b) { b.devices.clear(); }, link::FT_DEVICE_NOT_FOUND},
        {"other description",
         [](FakeUsbBus& b) {
             // The trailing space makes the description differ, so matching is exact, not by
             // prefix.
             b.devices = {{true, "FT232R USB UART ", "X"}};
         },
         link::FT_DEVICE_NOT_FOUND},
        {"no permission",
         [](FakeUsbBus& b) {
             b.devices = {{false, "", ""}};
         },
         link::FT_DEVICE_NOT_FOUND},
        {"busy", [](FakeUsbBus& b) { b.openResult = -5; }, link::FT_DEVICE_NOT_OPENED},
    };
    // A fresh bench per case keeps one case's arranged failure out of the next; no failed open may
    // leave a context alive.
    for (const Case& c : cases) {
        LibFtdiBench bench;
        c.arrange(bench.bus);
        link::FT_HANDLE handle = nullptr;
        EXPECT_EQ(bench.library.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &handle), c.status)
            << c.name;
        EXPECT_EQ(bench.bus.liveContexts, 0) << c.name;
    }
    LibFtdiBench bench;
    link::FT_HANDLE handle = nullptr;
    // Only opening by description is accepted; opening by serial number is refused as a bad
    // parameter.
    EXPECT_EQ(bench.library.FT_OpenEx(kChip, link::FT_OPEN_BY_SERIAL_NUMBER, &handle),
              link::FT_INVALID_PARAMETER);
}

TEST(LibFtdi, ConnectConfiguresTheChipThroughLibftdi) {
    FakeUsbBus bus;
    LibFtdi library(bus.factory(), bus.clock());
    link::DeviceLink link(library);
    test::CollectingSink<> messages;
    // The call list below shows Connect opening the chip and closing it, then searching and
    // opening again before the reset and line setup.
    link::Connect(link, messages);
    EXPECT_TRUE(link.connected);
    EXPECT_THAT(messages.texts(), IsEmpty());
    // The reset and the line settings go out under libftdi's own USB time-outs, which
    // also bound those control requests; only Connect's time-outs replace them.
    EXPECT_THAT(bus.calls, ElementsAre("findAll 0403 6001", "open 0", "close", "findAll 0403 6001",
                                       "open 0", "usbReset", "setFlowControl 0", "setBaudrate 9600",
                                       "setLineProperty 8 0 0", "setFlowControl 0",
                                       "setUsbTimeouts 500 1000", "setLatencyTimer 2"));
    link::Disconnect(link);
    EXPECT_EQ(bus.calls.back(), "close");
    EXPECT_EQ(bus.liveContexts, 0);
}

TEST(LibFtdi, LineCallsTranslateOrRefuse) {
    LibFtdiBench bench;
    const link::FT_HANDLE h = bench.open();
    // Word length 7, stop value 2 and parity 4 go to libftdi unchanged; flow mode 0x0100 passes
    // through as 256, while 0x0400 becomes the XON/XOFF call with its two characters.
    EXPECT_EQ(bench.library.FT_SetDataCharacteristics(h, 7, 2, 4), link::FT_OK);
    EXPECT_EQ(bench.library.FT_SetFlowControl(h, 0x0100, 0, 0), link::FT_OK);
    EXPECT_EQ(bench.library.FT_SetFlowControl(h, 0x0400, 17, 19), link::FT_OK);
    EXPECT_THAT(bench.bus.calls, ElementsAre("setLineProperty 7 2 4", "setFlowControl 256",
                                             "setFlowControlXonXoff 17 19"));
    bench.bus.calls.clear();
    // Each refused value (9 data bits, stop value 1, parity 5, flow mode 0x0300, rate 0) is turned
    // away before reaching the bus, as the empty call list after them shows.
    EXPECT_EQ(bench.library.FT_SetDataCharacteristics(h, 9, 0, 0), link::FT_INVALID_PARAMETER);
    EXPECT_EQ(bench.library.FT_SetDataCharacteristics(h, 8, 1, 0), link::FT_INVALID_PARAMETER);
    EXPECT_EQ(bench.library.FT_SetDataCharacteristics(h, 8, 0, 5), link::FT_INVALID_PARAMETER);
    EXPECT_EQ(bench.library.FT_SetFlowControl(h, 0x0300, 0, 0), link::FT_INVALID_PARAMETER);
    EXPECT_EQ(bench.library.FT_SetBaudRate(h, 0), link::FT_INVALID_BAUD_RATE);
    EXPECT_THAT(bench.bus.calls, IsEmpty());

    // With the fake returning -1, the baud rate, reset and latency calls each report FT_IO_ERROR.
    bench.bus.failingResult = -1;
    EXPECT_EQ(bench.library.FT_SetBaudRate(h, 9600), link::FT_IO_ERROR);
    EXPECT_EQ(bench.library.FT_ResetDevice(h), link::FT_IO_ERROR);
    EXPECT_EQ(bench.library.FT_SetLatencyTimer(h, 2), link::FT_IO_ERROR);
}

TEST(LibFtdi, ReadGathersEarlyReturnsUntilAllHaveArrived) {
    LibFtdiBench bench;
    const link::FT_HANDLE h = bench.open();
    ASSERT_EQ(bench.library.FT_SetTimeouts(h, 500, 1000), link::FT_OK);
    // Worked case: 5 bytes, then an empty transfer, then 6, then 7 arrive; a read of 16 takes 5 +
    // 0 + 6 and the first 5 of the last 7, which is four transfers and four latencies of fake
    // time, leaving 17 and 18 for the next read.
    bench.bus.arrive({1, 2, 3, 4, 5});
    bench.bus.arrive({});
    bench.bus.arrive({6, 7, 8, 9, 10, 11});
    bench.bus.arrive({12, 13, 14, 15, 16, 17, 18}); // more than asked: the rest stays queued
    std::array<std::uint8_t, 16> buffer{};
    std::uint32_t count = 0;
    const auto start = bench.bus.now;
    ASSERT_EQ(bench.library.FT_Read(h, buffer.data(), 16, &count), link::FT_OK);
    EXPECT_EQ(count, 16U);
    EXPECT_EQ(buffer[15], 16);
    EXPECT_EQ(bench.bus.now - start, 4 * bench.bus.latency);

    ASSERT_EQ(bench.library.FT_Read(h, buffer.data(), 2, &count), link::FT_OK);
    EXPECT_EQ(count, 2U);
    EXPECT_EQ(buffer[0], 17);
}

TEST(LibFtdi, ReadEndsAtItsOwnDeadline) {
    LibFtdiBench bench;
    const link::FT_HANDLE h = bench.open();
    ASSERT_EQ(bench.library.FT_SetTimeouts(h, 500, 1000), link::FT_OK);
    // Setting the time-outs also hands them to libftdi as its USB time-outs.
    EXPECT_EQ(bench.bus.calls.back(), "setUsbTimeouts 500 1000");
    bench.bus.arrive({'R', 'T', 'W', '5', '3'});
    std::array<std::uint8_t, 16> buffer;
    buffer.fill(0x20);
    std::uint32_t count = 0;
    const auto start = bench.bus.now;
    ASSERT_EQ(bench.library.FT_Read(h, buffer.data(), 16, &count), link::FT_OK);
    EXPECT_EQ(count, 5U);
    // Only the five arrived bytes are written; the rest of the buffer keeps its spaces.
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "RTW53           ");
    const auto waited = bench.bus.now - start;
    EXPECT_GE(waited, std::chrono::milliseconds(500));
    // The read stops once 500 ms of fake time have passed, overshooting by less than two transfer
    // latencies.
    EXPECT_LT(waited, std::chrono::milliseconds(500) + 2 * bench.bus.latency);
}

TEST(LibFtdi, ReadWithoutTimeoutTakesOneTransfer) {
    LibFtdiBench bench;
    const link::FT_HANDLE h = bench.open();
    // No read time-out was set, so the read returns after the first transfer with its 2 bytes
    // instead of waiting for the third.
    bench.bus.arrive({1, 2});
    bench.bus.arrive({3});
    std::array<std::uint8_t, 8> buffer{};
    std::uint32_t count = 0;
    ASSERT_EQ(bench.library.FT_Read(h, buffer.data(), 8, &count), link::FT_OK);
    EXPECT_EQ(count, 2U);
}

TEST(LibFtdi, UnpluggedChipFailsTheReadWithWhatCameBefore) {
    LibFtdiBench bench;
    const link::FT_HANDLE h = bench.open();
    ASSERT_EQ(bench.library.FT_SetTimeouts(h, 500, 1000), link::FT_OK);
    bench.bus.arrive({1, 2, 3});
    // When the fake's read fails, the three bytes gathered before it are still reported in count
    // beside the error.
    bench.bus.readFailureAfter = 1;
    std::array<std::uint8_t, 8> buffer{};
    std::uint32_t count = 0;
    EXPECT_EQ(bench.library.FT_Read(h, buffer.data(), 8, &count), link::FT_IO_ERROR);
    EXPECT_EQ(count, 3U);
}

TEST(LibFtdi, WriteReportsWhatWentOut) {
    LibFtdiBench bench;
    const link::FT_HANDLE h = bench.open();
    const std::array<std::uint8_t, 3> bytes = {0xAA, 0x0B, 0xC0};
    // Count starts at 99 so the test sees the library set it; after a failed write it must be 0.
    std::uint32_t count = 99;
    ASSERT_EQ(bench.library.FT_Write(h, bytes.data(), 3, &count), link::FT_OK);
    EXPECT_EQ(count, 3U);
    EXPECT_THAT(bench.bus.written, ElementsAre(0xAA, 0x0B, 0xC0));
    bench.bus.failingResult = -1;
    EXPECT_EQ(bench.library.FT_Write(h, bytes.data(), 3, &count), link::FT_IO_ERROR);
    EXPECT_EQ(count, 0U);
}

TEST(LibFtdi, UnknownHandlesAreRefused) {
    LibFtdiBench bench;
    const link::FT_HANDLE h = bench.open();
    // Once closed, the handle is unknown, and close, read, write and the line calls all refuse it.
    ASSERT_EQ(bench.library.FT_Close(h), link::FT_OK);
    std::uint32_t count = 0;
    std::array<std::uint8_t, 1> byte{};
    EXPECT_EQ(bench.library.FT_Close(h), link::FT_INVALID_HANDLE);
    EXPECT_EQ(bench.library.FT_Read(h, byte.data(), 1, &count), link::FT_INVALID_HANDLE);
    EXPECT_EQ(bench.library.FT_Write(h, byte.data(), 1, &count), link::FT_INVALID_HANDLE);
    EXPECT_EQ(bench.library.FT_SetBaudRate(h, 9600), link::FT_INVALID_HANDLE);
    EXPECT_EQ(bench.library.FT_SetLatencyTimer(h, 2), link::FT_INVALID_HANDLE);
}

} // namespace
} // namespace rtw
