/*
 * Tests tftdichip, a thin port class over a D2xxApi, against RecordingD2xx, which logs each call
 * as text with sequentially numbered handles and can be made to fail chosen calls. They cover the
 * open and close lifecycle, the presence probe, and the mapping of small codes to the library's
 * baud, character-format and flow-control values. They also cover status propagation, device-info
 * decoding and read and write counts. Misuse is expected to throw std::runtime_error with an exact
 * message before any library call, which expectMisuse checks by comparing the call log's length.
 */
#include "link/tftdichip.h"
#include "support/RecordingD2xx.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>

namespace rtw {
namespace {

using test::RecordingD2xx;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view kChip = "FT232R USB UART";

// Expects the operation to raise exactly this message and the library to hear nothing.
void expectMisuse(RecordingD2xx& library, const std::function<void()>& operation,
                  const std::string& message) {
    // The call count before the operation lets the check below catch any library call made before
    // the throw.
    const std::size_t before = library.calls.size();
    try {
        operation();
        // Reached only when the operation returned normally.
        ADD_FAILURE() << "no exception, expected " << message;
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), message);
    }
    // Checked after both the throwing and the returning path, so a call logged before the
    // exception still fails the test.
    EXPECT_EQ(library.calls.size(), before) << message;
}

// Building a port must not touch the library, not even to probe.
TEST(Tftdichip, NewPortIsClosedAndMakesNoCall) {
    RecordingD2xx library;
    link::tftdichip port(library);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.handle(), nullptr);
    EXPECT_THAT(library.calls, IsEmpty());
}

TEST(Tftdichip, OpenCloseAndReopen) {
    RecordingD2xx library;
    link::tftdichip port(library);
    ASSERT_TRUE(port.openDeviceByDescription(kChip));
    EXPECT_TRUE(port.isOpen());
    port.closeDevice();
    EXPECT_FALSE(port.isOpen());
    ASSERT_TRUE(port.openDeviceByDescription(kChip));
    // Handles are numbered in open order, so the reopen gets #2, not #1 again. The 2 after the
    // description is the open flag the port passes on every OpenEx.
    EXPECT_THAT(library.calls, ElementsAre("OpenEx FT232R USB UART 2 -> #1", "Close #1",
                                           "OpenEx FT232R USB UART 2 -> #2"));
}

TEST(Tftdichip, FailedOpenLeavesThePortClosed) {
    RecordingD2xx library;
    // With nothing attached, OpenEx fails. The port must then hold no handle, so a later close
    // counts as misuse.
    library.attached = false;
    link::tftdichip port(library);
    EXPECT_FALSE(port.openDeviceByDescription(kChip));
    EXPECT_FALSE(port.isOpen());
    expectMisuse(
        library, [&] { port.closeDevice(); }, "tftdichip.closeDevice: Not open");
}

TEST(Tftdichip, MisuseOfOpenAndClose) {
    RecordingD2xx library;
    link::tftdichip port(library);
    expectMisuse(
        library, [&] { port.closeDevice(); }, "tftdichip.closeDevice: Not open");

    ASSERT_TRUE(port.openDeviceByDescription(kChip));
    const link::FT_HANDLE handle = port.handle();
    // The second open throws without calling OpenEx, and the handle from the first open is kept.
    expectMisuse(
        library, [&] { static_cast<void>(port.openDeviceByDescription(kChip)); },
        "tftdichip.openDeviceByDescription: Already open");
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(port.handle(), handle);

    port.closeDevice();
    expectMisuse(
        library, [&] { port.closeDevice(); }, "tftdichip.closeDevice: Not open");
}

// closeDevice returns nothing and drops the handle even when the library's Close reports an error.
TEST(Tftdichip, CloseIgnoresTheLibrarysStatus) {
    RecordingD2xx library;
    library.fail("Close", link::FT_IO_ERROR);
    link::tftdichip port(library);
    ASSERT_TRUE(port.openDeviceByDescription(kChip));
    port.closeDevice();
    EXPECT_FALSE(port.isOpen());
}

// The probe opens and closes a handle of its own. When the port is already open, the probe takes
// #3 and leaves the port's #2 alone, as the call log shows.
TEST(Tftdichip, PresenceProbeLeavesNothingOpenAndThePortAsItWas) {
    RecordingD2xx library;
    link::tftdichip port(library);
    EXPECT_TRUE(port.isDevicePresent(kChip));
    EXPECT_EQ(library.openHandles(), 0);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.handle(), nullptr);

    ASSERT_TRUE(port.openDeviceByDescription(kChip));
    const link::FT_HANDLE handle = port.handle();
    EXPECT_TRUE(port.isDevicePresent(kChip));
    EXPECT_EQ(library.openHandles(), 1);
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(port.handle(), handle);
    EXPECT_THAT(library.calls, ElementsAre("OpenEx FT232R USB UART 2 -> #1", "Close #1",
                                           "OpenEx FT232R USB UART 2 -> #2",
                                           "OpenEx FT232R USB UART 2 -> #3", "Close #3"));
}

// The probe's answer is the status of OpenEx alone. A failing Close still gives true, and only the
// successful open is followed by a Close, which is why the log has one Close for three OpenEx
// calls.
TEST(Tftdichip, PresenceProbeIsTheStatusOfTheOpen) {
    RecordingD2xx library;
    library.fail("Close", link::FT_IO_ERROR);
    link::tftdichip port(library);
    EXPECT_TRUE(port.isDevicePresent(kChip));
    EXPECT_FALSE(port.isDevicePresent("USB Serial Converter"));
    library.attached = false;
    EXPECT_FALSE(port.isDevicePresent(kChip));
    EXPECT_THAT(library.callNames(), ElementsAre("OpenEx", "Close", "OpenEx", "OpenEx"));
}

TEST(Tftdichip, BaudRateCodes) {
    // Code n selects rates[n]; for example, code 6 sends 14400.
    constexpr std::array<std::uint32_t, 14> rates = {300,    600,    1200,   2400,  4800,
                                                     9600,   14400,  19200,  38400, 57600,
                                                     115200, 230400, 460800, 921600};
    RecordingD2xx library;
    link::tftdichip port(library);
    ASSERT_TRUE(port.openDeviceByDescription(kChip));
    for (std::uint8_t code = 0; code < rates.size(); ++code) {
        EXPECT_TRUE(port.setBaudRate(link::BaudRateCode{code}));
        EXPECT_EQ(library.calls.back(), "SetBaudRate #1 " + std::to_string(rates[code]));
    }
    // Code 14 is the first one past the table and 255 the largest possible; both throw before
    // SetBaudRate is called.
    for (std::uint8_t code : {14, 255}) {
        expectMisuse(
            library, [&] { static_cast<void>(port.setBaudRate(link::BaudRateCode{code})); },
            "tftdichip.setBaudRate: Invalid baud rate");
    }
}

TEST(Tftdichip, DataCharacteristicsCodes) {
    struct Case {
        std::uint8_t wordLength, stopBits, parity;
        std::string call;
    };
    // Word-length code 0 sends 8 and code 1 sends 7. Stop-bit code 1 sends 2, and parity passes
    // through unchanged, so {1, 1, 4} becomes "7 2 4".
    const Case cases[] = {
        {0, 0, 0, "SetDataCharacteristics #1 8 0 0"}, {0, 1, 0, "SetDataCharacteristics #1 8 2 0"},
        {1, 0, 1, "SetDataCharacteristics #1 7 0 1"}, {0, 0, 2, "SetDataCharacteristics #1 8 0 2"},
        {0, 0, 3, "SetDataCharacteristics #1 8 0 3"}, {1, 1, 4, "SetDataCharacteristics #1 7 2 4"},
    };
    RecordingD2xx library;
    link::tftdichip port(library);
    ASSERT_TRUE(port.openDeviceByDescription(kChip));
    for (const Case& c : cases) {
        EXPECT_TRUE(port.setDataCharacteristics(
            link::WordLength{c.wordLength}, link::StopBits{c.stopBits}, link::Parity{c.parity}));
        EXPECT_EQ(library.calls.back(), c.call);
    }
}

TEST(Tftdichip, DataCharacteristicsMisuseNamesTheFirstBadCode) {
    struct Case {
        std::uint8_t wordLength, stopBits, parity;
        const char* message;
    };
    // Codes are checked in the order wordLength, stopBits, parity, and only the first bad one is
    // named. {2, 2, 5} is wrong in all three but reports wordLength, while {1, 1, 255} has valid
    // first codes and reports parity.
    const Case cases[] = {
        {2, 2, 5, "tftdichip.setDataCharacteristics: Invalid wordLength"},
        {0, 2, 5, "tftdichip.setDataCharacteristics: Invalid stopBits"},
        {0, 0, 5, "tftdichip.setDataCharacteristics: Invalid parity"},
        {1, 1, 255, "tftdichip.setDataCharacteristics: Invalid parity"},
    };
    RecordingD2xx library;
    link::tftdichip port(library);
    ASSERT_TRUE(port.openDeviceByDescription(kChip));
    for (const Case& c : cases) {
        expectMisuse(
            library,
            [&] {
                static_cast<void>(port.setDataCharacteristics(link::WordLength{c.wordLength},
                                                              link::StopBits{c.stopBits},
                                                              link::Parity{c.parity}));
            },
            c.message);
    }
}

TEST(Tftdichip, FlowControlCodes) {
    RecordingD2xx library;
    link::tftdichip port(library);
    ASSERT_TRUE(port.openDeviceByDescription(kChip));
    // Codes 0 to 3 map to the library's flow-control words 0x0000, 0x0100, 0x0200 and 0x0400. The
    // two extra characters are passed through unchanged.
    const char* expected[] = {"SetFlowControl #1 0x0000 17 19", "SetFlowControl #1 0x0100 17 19",
                              "SetFlowControl #1 0x0200 17 19", "SetFlowControl #1 0x0400 17 19"};
    for (std::uint8_t code = 0; code < 4; ++code) {
        EXPECT_TRUE(port.setFlowControl(link::FlowControl{code}, 17, 19));
        EXPECT_EQ(library.calls.back(), expected[code]);
    }
    expectMisuse(
        library, [&] { static_cast<void>(port.setFlowControl(link::FlowControl{4}, 0, 0)); },
        "tftdichip.setFlowControl: Invalid flowcontrol");
}

// For each operation, each of three statuses is injected into a fresh library. The operation must
// return true exactly on FT_OK, must still be the last call logged, and must leave the port open
// after a failure.
TEST(Tftdichip, EveryOperationReportsTheLibrarysStatus) {
    struct Case {
        const char* call;
        std::function<bool(link::tftdichip&)> operation;
    };
    std::uint32_t count = 0;
    std::array<std::uint8_t, 4> bytes{};
    const Case cases[] = {
        {"SetBaudRate", [](link::tftdichip& p) { return p.setBaudRate(link::kBaud9600); }},
        {"SetDataCharacteristics",
         [](link::tftdichip& p) {
             return p.setDataCharacteristics(link::kEightDataBits, link::kOneStopBit,
                                             link::kNoParity);
         }},
        {"SetFlowControl",
         [](link::tftdichip& p) { return p.setFlowControl(link::kNoFlowControl, 0, 0); }},
        {"SetTimeouts", [](link::tftdichip& p) { return p.setTimeouts(500, 1000); }},
        {"ResetDevice", [](link::tftdichip& p) { return p.resetDevice(); }},
        {"SetLatencyTimer", [](link::tftdichip& p) { return p.setLatencyTimer(2); }},
        {"Read", [&](link::tftdichip& p) { return p.read(bytes.data(), 4, count); }},
        {"Write", [&](link::tftdichip& p) { return p.write(bytes.data(), 4, count); }},
    };
    for (const Case& c : cases) {
        for (const link::FT_STATUS status :
             {link::FT_OK, link::FT_IO_ERROR, link::FT_OTHER_ERROR}) {
            RecordingD2xx library;
            // fail() is only set for the error statuses, so the FT_OK run uses the library's
            // default success.
            if (status != link::FT_OK) {
                library.fail(c.call, status);
            }
            link::tftdichip port(library);
            ASSERT_TRUE(port.openDeviceByDescription(kChip));
            EXPECT_EQ(c.operation(port), status == link::FT_OK) << c.call << " " << status;
            EXPECT_EQ(library.callNames().back(), c.call);
            EXPECT_TRUE(port.isOpen());
        }
    }
}

TEST(Tftdichip, TimeoutsAndLatencyPassThrough) {
    RecordingD2xx library;
    link::tftdichip port(library);
    ASSERT_TRUE(port.openDeviceByDescription(kChip));
    EXPECT_TRUE(port.setTimeouts(500, 1000));
    EXPECT_TRUE(port.setLatencyTimer(2));
    // Timeout and latency values reach the library unchanged, with no extra calls between them.
    EXPECT_THAT(library.calls, ElementsAre("OpenEx FT232R USB UART 2 -> #1",
                                           "SetTimeouts #1 500 1000", "SetLatencyTimer #1 2"));
}

TEST(Tftdichip, DeviceInfoFoldsUnknownFamilies) {
    struct Case {
        std::uint32_t libraryType;
        std::uint8_t reported;
    };
    // Library types 0 to 5 are reported as they are. Every other value, up to the largest 32-bit
    // one, folds to 3.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3},   {4, 4},
                          {5, 5}, {6, 3}, {9, 3}, {200, 3}, {0xFFFFFFFF, 3}};
    for (const Case& c : cases) {
        RecordingD2xx library;
        library.deviceType = c.libraryType;
        link::tftdichip port(library);
        ASSERT_TRUE(port.openDeviceByDescription(kChip));
        link::DeviceType type{};
        std::uint16_t productId = 0;
        std::uint16_t vendorId = 0;
        std::string serial;
        std::string text;
        ASSERT_TRUE(port.getDeviceInfo(type, productId, vendorId, serial, text));
        EXPECT_EQ(static_cast<int>(type), c.reported) << c.libraryType;
    }
}

TEST(Tftdichip, DeviceInfoSplitsTheIdAndReadsTheTexts) {
    RecordingD2xx library;
    library.deviceId = 0x12345678;
    link::tftdichip port(library);
    ASSERT_TRUE(port.openDeviceByDescription(kChip));
    link::DeviceType type{};
    std::uint16_t productId = 0;
    std::uint16_t vendorId = 0;
    std::string serial;
    std::string text;
    ASSERT_TRUE(port.getDeviceInfo(type, productId, vendorId, serial, text));
    // 0x12345678 splits into vendor 0x1234 from the high half and product 0x5678 from the low
    // half.
    EXPECT_EQ(vendorId, 0x1234);
    EXPECT_EQ(productId, 0x5678);
    EXPECT_EQ(serial, "A9XK3TQ1");
    EXPECT_EQ(text, "FT232R USB UART");
    // The final argument of FT_GetDeviceInfo is passed as null, as the log shows.
    EXPECT_EQ(library.calls.back(), "GetDeviceInfo #1 null");

    library.fail("GetDeviceInfo", link::FT_IO_ERROR);
    // A failing GetDeviceInfo makes getDeviceInfo return false on the same open port.
    EXPECT_FALSE(port.getDeviceInfo(type, productId, vendorId, serial, text));
}

TEST(Tftdichip, DeviceInfoStaysInsideItsBuffersWhenTheLibraryFillsThem) {
    RecordingD2xx library;
    library.overfillInfo = true; // writes 17 and 65 bytes, no terminator
    link::tftdichip port(library);
    ASSERT_TRUE(port.openDeviceByDescription(kChip));
    link::DeviceType type{};
    std::uint16_t productId = 0;
    std::uint16_t vendorId = 0;
    std::string serial;
    std::string text;
    ASSERT_TRUE(port.getDeviceInfo(type, productId, vendorId, serial, text));
    // The strings come out as exactly 17 and 65 bytes. The port stops at its buffer sizes instead
    // of looking for a terminator the library never wrote.
    EXPECT_EQ(serial, std::string(17, 'S'));
    EXPECT_EQ(text, std::string(65, 'D'));
}

TEST(Tftdichip, ReadOfSixteenWhenFiveArriveLeavesTheRestAsItWas) {
    RecordingD2xx library;
    link::tftdichip port(library);
    ASSERT_TRUE(port.openDeviceByDescription(kChip));
    library.toPc = {'R', 'T', 'W', '5', '3'};
    std::array<std::uint8_t, 16> buffer;
    buffer.fill(0x20);
    std::uint32_t count = 99;
    // The read asks for 16 bytes and gets 5. The count is overwritten with 5, and the buffer past
    // the fifth byte keeps its prefilled spaces.
    EXPECT_TRUE(port.read(buffer.data(), 16, count));
    EXPECT_EQ(count, 5U);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "RTW53           ");
    EXPECT_EQ(library.calls.back(), "Read #1 16");
}

TEST(Tftdichip, WriteReportsTheCount) {
    RecordingD2xx library;
    link::tftdichip port(library);
    ASSERT_TRUE(port.openDeviceByDescription(kChip));
    const std::array<std::uint8_t, 2> frame = {0xAA, 0x60};
    std::uint32_t count = 0;
    EXPECT_TRUE(port.write(frame.data(), 2, count));
    EXPECT_EQ(count, 2U);
    // The library receives the frame's bytes in order, and the count reports both as written.
    EXPECT_THAT(library.fromPc, ElementsAre(0xAA, 0x60));
}

// Destroying an open port makes no Close call. The library still counts the handle as open, so
// callers must call closeDevice themselves.
TEST(Tftdichip, ReleasingAnOpenPortMakesNoCall) {
    RecordingD2xx library;
    {
        link::tftdichip port(library);
        ASSERT_TRUE(port.openDeviceByDescription(kChip));
    }
    EXPECT_THAT(library.calls, ElementsAre("OpenEx FT232R USB UART 2 -> #1"));
    EXPECT_EQ(library.openHandles(), 1);
}

} // namespace
} // namespace rtw
