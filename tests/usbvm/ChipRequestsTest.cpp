// The stand-in reads the host's requests with these; the guest tests' checks of what
// Connect asked rest on them.
#include "ChipRequests.h"

#include <gtest/gtest.h>

namespace rtw::usbvm {
namespace {

struct DivisorCase {
    std::uint16_t value;
    std::uint16_t index;
    int baud;
};

TEST(ChipRequests, DivisorsGiveTheChipsBaudRates) {
    const DivisorCase cases[] = {
        {0x4138, 0x0000, 9600},    // 312.5: libftdi's and ftdi_sio's 9600
        {0x2710, 0x0000, 300},     // 10000, no fraction
        {0x0000, 0x0000, 3000000}, // 0 and 1 are the chip's two special divisors
        {0x0001, 0x0000, 2000000}, {0x001A, 0x0000, 115385}, // 26
        {0xC034, 0x0000, 57554},  // 52.125: fraction code 3 is one eighth
        {0x8003, 0x0000, 923077}, // 3.25: code 2 is two eighths
        {0x000A, 0x0001, 289157}, // 10.375: code 4 (three eighths) needs wIndex bit 0
        {0x000A, 0x0100, 300000}, // wIndex's high byte is not part of the divisor
    };
    for (const auto& c : cases) {
        EXPECT_EQ(baudOfDivisor(c.value, c.index), c.baud) << std::hex << c.value << " " << c.index;
    }
}

TEST(ChipRequests, LineFormats) {
    EXPECT_EQ(lineFormatText(lineFormatOf(0x0008)), "8N1");
    EXPECT_EQ(lineFormatText(lineFormatOf(0x1207)), "7E2");
    EXPECT_EQ(lineFormatText(lineFormatOf(0x0908)), "8O1.5");
    EXPECT_EQ(lineFormatText(lineFormatOf(0x4008)), "8N1 break");
}

TEST(ChipRequests, RecordLines) {
    const std::pair<usbvm::Setup, const char*> cases[] = {
        {{0x40, 0x03, 0x4138, 0x0000, 0}, "40 03 4138 0000 0 baud 9600"},
        {{0x40, 0x00, 0x0000, 0x0001, 0}, "40 00 0000 0001 0 reset"},
        {{0x40, 0x00, 0x0001, 0x0001, 0}, "40 00 0001 0001 0 purge-rx"},
        {{0x40, 0x02, 0x1311, 0x0400, 0}, "40 02 1311 0400 0 flow xon-xoff"},
        {{0x40, 0x02, 0x0000, 0x0101, 0}, "40 02 0000 0101 0 flow rts-cts"},
        {{0x40, 0x01, 0x0303, 0x0000, 0}, "40 01 0303 0000 0 modem dtr=1 rts=1"},
        {{0x40, 0x01, 0x0100, 0x0000, 0}, "40 01 0100 0000 0 modem dtr=0"},
        {{0x40, 0x09, 0x0002, 0x0000, 0}, "40 09 0002 0000 0 latency 2"},
        {{0xC0, 0x90, 0x0000, 0x000A, 2}, "c0 90 0000 000a 2 eeprom-read 10"},
        {{0x40, 0x42, 0x0000, 0x0000, 0}, "40 42 0000 0000 0 unknown"},
    };
    for (const auto& [setup, line] : cases) {
        EXPECT_EQ(describe(setup), line);
    }
}

} // namespace
} // namespace rtw::usbvm
