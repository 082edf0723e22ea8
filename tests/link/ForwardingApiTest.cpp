// A layer in front of the seam that changes nothing passes every call through as it came.
#include "link/ForwardingApi.h"
#include "link/TraceApi.h"

#include "support/RecordingD2xx.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rtw::test {
namespace {

// Every call once, with values that show up in the chip's log.
void everyCall(link::D2xxApi& api, std::vector<std::uint8_t>& read) {
    char description[] = "FT232R USB UART";
    link::FT_HANDLE handle = nullptr;
    ASSERT_EQ(api.FT_OpenEx(description, link::FT_OPEN_BY_DESCRIPTION, &handle), link::FT_OK);
    std::uint32_t type = 0;
    std::uint32_t id = 0;
    std::array<char, 17> serial{};
    std::array<char, 65> text{};
    EXPECT_EQ(api.FT_GetDeviceInfo(handle, &type, &id, serial.data(), text.data(), nullptr),
              link::FT_OK);
    EXPECT_EQ(type, link::FT_DEVICE_232R);
    EXPECT_STREQ(serial.data(), "A9XK3TQ1");
    EXPECT_EQ(api.FT_ResetDevice(handle), link::FT_OK);
    EXPECT_EQ(api.FT_SetBaudRate(handle, 9600), link::FT_OK);
    EXPECT_EQ(api.FT_SetDataCharacteristics(handle, 7, 2, 3), link::FT_OK);
    EXPECT_EQ(api.FT_SetFlowControl(handle, link::FT_FLOW_XON_XOFF, 0x11, 0x13), link::FT_OK);
    EXPECT_EQ(api.FT_SetTimeouts(handle, 500, 1000), link::FT_OK);
    EXPECT_EQ(api.FT_SetLatencyTimer(handle, 2), link::FT_OK);
    const std::array<std::uint8_t, 2> frame = {0xAA, 0x60};
    std::uint32_t count = 0;
    EXPECT_EQ(api.FT_Write(handle, frame.data(), 2, &count), link::FT_OK);
    EXPECT_EQ(count, 2U);
    // The buffer has room for four while every caller queues three, so the read stops short;
    // resizing to count keeps only the bytes that arrived.
    read.assign(4, 0);
    EXPECT_EQ(api.FT_Read(handle, read.data(), 4, &count), link::FT_OK);
    read.resize(count);
    EXPECT_EQ(api.FT_Close(handle), link::FT_OK);
}

// Runs the same sequence twice, once straight on a recording chip and once through a ForwardingApi
// in front of a second recording chip; both chips must end with the same call log and the same
// bytes from the PC, and both reads with the three queued bytes.
TEST(ForwardingApi, PassesEveryCallOnUnchanged) {
    RecordingD2xx direct;
    direct.toPc = {0x06, 0x01, 0x02};
    std::vector<std::uint8_t> readDirect;
    everyCall(direct, readDirect);

    RecordingD2xx behind;
    behind.toPc = {0x06, 0x01, 0x02};
    link::ForwardingApi forwarding(behind);
    std::vector<std::uint8_t> readForwarded;
    everyCall(forwarding, readForwarded);

    EXPECT_EQ(behind.calls, direct.calls);
    EXPECT_EQ(behind.fromPc, direct.fromPc);
    EXPECT_EQ(readForwarded, readDirect);
    EXPECT_EQ(readForwarded, (std::vector<std::uint8_t>{0x06, 0x01, 0x02}));
}

// Only SetBaudRate is made to fail, with FT_IO_ERROR; the forwarding layer must hand that status
// back, and a second close of the closed handle must come back as the chip's FT_INVALID_HANDLE
// rather than be hidden.
TEST(ForwardingApi, PassesFailuresBack) {
    RecordingD2xx chip;
    chip.fail("SetBaudRate", link::FT_IO_ERROR);
    link::ForwardingApi forwarding(chip);
    char description[] = "FT232R USB UART";
    link::FT_HANDLE handle = nullptr;
    ASSERT_EQ(forwarding.FT_OpenEx(description, link::FT_OPEN_BY_DESCRIPTION, &handle),
              link::FT_OK);
    EXPECT_EQ(forwarding.FT_SetBaudRate(handle, 9600), link::FT_IO_ERROR);
    EXPECT_EQ(forwarding.FT_Close(handle), link::FT_OK);
    EXPECT_EQ(forwarding.FT_Close(handle), link::FT_INVALID_HANDLE);
}

// A trace passes every call on as it came. Kept without being asked for, it counts the
// bytes rather than showing them, and begins a log of its own after every close.
TEST(TraceApi, CountsTheBytesWhereAskedAndBeginsAnewAfterEachClose) {
    RecordingD2xx chip;
    chip.toPc = {0x06, 0x31, 0x32};
    // Starts with one empty log; the sink appends to whichever log is last and the after-close
    // hook pushes a new empty one, so two runs of everyCall leave two filled logs and a third that
    // is empty.
    std::vector<std::string> logs(1);
    link::TraceApi kept(
        chip,
        [&logs](std::string_view text) {
            logs.back() += text;
            return true;
        },
        "rtwprog", link::TraceBytes::Counted);
    kept.startsAnewAfterClose([&logs] { logs.emplace_back(); });
    std::vector<std::uint8_t> read;
    everyCall(kept, read);
    EXPECT_EQ(read, (std::vector<std::uint8_t>{0x06, 0x31, 0x32}));
    // The first run drained the queued reply, so it is queued again before the second run.
    chip.toPc = {0x06, 0x31, 0x32};
    everyCall(kept, read);
    ASSERT_EQ(logs.size(), 3U);
    EXPECT_EQ(logs[2], "");
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string& log = logs[i];
        EXPECT_EQ(log.rfind("# rtwprog trace, started ", 0), 0U) << log;
        EXPECT_NE(log.find("write 2/2  (2 bytes)"), std::string::npos) << log;
        // 3/4 is three bytes returned of the four asked for, given as a count instead of the
        // bytes.
        EXPECT_NE(log.find("read  3/4  (3 bytes)"), std::string::npos) << log;
        EXPECT_EQ(log.find("AA 60"), std::string::npos) << log;
        EXPECT_EQ(log.find("31 32"), std::string::npos) << log;
        EXPECT_TRUE(log.ends_with(" close\n")) << log;
    }

    RecordingD2xx shownChip;
    shownChip.toPc = {0x06, 0x31, 0x32};
    std::string shown;
    // Built without a byte mode, this trace shows the bytes in hex; its sink refuses every write,
    // which must set lost() yet still leave the chip with the same calls as a direct run.
    link::TraceApi asked(
        shownChip,
        [&shown](std::string_view text) {
            shown += text;
            return false; // a full disk
        },
        "rtwctl");
    everyCall(asked, read);
    EXPECT_NE(shown.find("write 2/2  AA 60"), std::string::npos) << shown;
    EXPECT_NE(shown.find("read  3/4  06 31 32"), std::string::npos) << shown;
    EXPECT_TRUE(asked.lost());
    RecordingD2xx direct;
    direct.toPc = {0x06, 0x31, 0x32};
    everyCall(direct, read);
    EXPECT_EQ(shownChip.calls, direct.calls);
}

} // namespace
} // namespace rtw::test
