/*
 * Decodes the fields of vendor control requests into line settings and readable text.
 * baudOfDivisor turns the divisor into a rate, lineFormatOf turns the SetData word into a
 * LineFormat, and describe prints the raw setup fields followed by wordsOf's name for the request.
 * Chip uses the first two to set its line and describe for its record.
 */
#include "ChipRequests.h"

#include <array>
#include <cstdio>

namespace rtw::usbvm {
namespace {

constexpr int kBaseClock = 3'000'000;
constexpr std::uint16_t kDtrMask = 0x0100;
constexpr std::uint16_t kRtsMask = 0x0200;

// The high byte of wIndex selects the flow control mode.
std::string flowText(std::uint16_t index) {
    switch (index >> 8) {
    case 0x00:
        return "none";
    case 0x01:
        return "rts-cts";
    case 0x02:
        return "dtr-dsr";
    case 0x04:
        return "xon-xoff";
    default:
        return "unknown";
    }
}

// DTR and RTS are printed only when their mask bit in the high byte is set: 0x0101 gives " dtr=1",
// and 0x0300 gives " dtr=0 rts=0".
std::string modemText(std::uint16_t value) {
    std::string text;
    if ((value & kDtrMask) != 0) {
        text += (value & 0x01) != 0 ? " dtr=1" : " dtr=0";
    }
    if ((value & kRtsMask) != 0) {
        text += (value & 0x02) != 0 ? " rts=1" : " rts=0";
    }
    return text;
}

std::string resetText(std::uint16_t value) {
    switch (value) {
    case kResetSio:
        return "reset";
    case kPurgeRx:
        return "purge-rx";
    case kPurgeTx:
        return "purge-tx";
    default:
        return "reset " + std::to_string(value);
    }
}

// Values outside the enum fall past the switch to "unknown".
std::string wordsOf(const Setup& s) {
    switch (static_cast<Request>(s.request)) {
    case Request::Reset:
        return resetText(s.value);
    case Request::ModemControl:
        return "modem" + modemText(s.value);
    case Request::SetFlowControl:
        return "flow " + flowText(s.index);
    case Request::SetBaudRate:
        return "baud " + std::to_string(baudOfDivisor(s.value, s.index));
    case Request::SetData:
        return "data " + lineFormatText(lineFormatOf(s.value));
    case Request::GetModemStatus:
        return "get-modem-status";
    case Request::SetEventChar:
        return "event-char";
    case Request::SetErrorChar:
        return "error-char";
    case Request::SetLatencyTimer:
        return "latency " + std::to_string(s.value & 0xFF);
    case Request::GetLatencyTimer:
        return "get-latency";
    case Request::SetBitMode:
        return "bitmode";
    case Request::ReadPins:
        return "read-pins";
    case Request::ReadEeprom:
        return "eeprom-read " + std::to_string(s.index);
    case Request::WriteEeprom:
        return "eeprom-write " + std::to_string(s.index);
    case Request::EraseEeprom:
        return "eeprom-erase";
    }
    return "unknown";
}

} // namespace

// Worked example: value 0x4138 with index 0 has integer part 0x138 = 312 and fraction code 1,
// which is 4 eighths. The divisor is then 312 × 8 + 4 = 2500 eighths, and (24,000,000 + 1250) /
// 2500 rounds to 9600.
int baudOfDivisor(std::uint16_t value, std::uint16_t index) {
    // The three fraction bits in the order the chip numbers them, in eighths.
    static constexpr std::array<int, 8> kEighths{0, 4, 2, 1, 3, 5, 6, 7};
    // Bit 0 of wIndex becomes bit 16, the third fraction bit, beside bits 14–15 of wValue.
    const std::uint32_t encoded = value | (static_cast<std::uint32_t>(index & 0x01U) << 16);
    const std::uint32_t integer = encoded & 0x3FFF;
    const int eighths = kEighths[(encoded >> 14) & 0x07];
    if (integer == 0 && eighths == 0) {
        return kBaseClock;
    }
    if (integer == 1 && eighths == 0) {
        return 2'000'000;
    }
    const std::uint64_t divisorEighths =
        std::uint64_t{integer} * 8 + static_cast<unsigned>(eighths);
    // Adding half the divisor before dividing rounds to the nearest baud instead of truncating.
    return static_cast<int>((std::uint64_t{kBaseClock} * 8 + divisorEighths / 2) / divisorEighths);
}

// The low byte is the data bits and bits 8–10 the parity; codes 5–7 give '?'. Bits 11–12 give the
// stop bits in halves from 2, and bit 14 is break. For example, 0x0008 decodes as 8N1.
LineFormat lineFormatOf(std::uint16_t value) {
    static constexpr std::array<char, 5> kParities{'N', 'O', 'E', 'M', 'S'};
    LineFormat format;
    format.dataBits = value & 0xFF;
    const unsigned parity = (value >> 8) & 0x07;
    format.parity = parity < kParities.size() ? kParities[parity] : '?';
    format.stopHalves = 2 + ((value >> 11) & 0x03);
    format.breakOn = (value & 0x4000) != 0;
    return format;
}

std::string lineFormatText(const LineFormat& format) {
    std::string text = std::to_string(format.dataBits) + format.parity;
    // stopHalves above 3, including 5 from stop-bit code 3, prints as "2".
    text += format.stopHalves == 2 ? "1" : format.stopHalves == 3 ? "1.5" : "2";
    if (format.breakOn) {
        text += " break";
    }
    return text;
}

std::string describe(const Setup& s) {
    // The fixed part is at most 18 characters, e.g. "40 03 4138 0000 0 ", which fits in 32.
    std::array<char, 32> raw{};
    std::snprintf(raw.data(), raw.size(), "%02x %02x %04x %04x %u ", s.requestType, s.request,
                  s.value, s.index, static_cast<unsigned>(s.length));
    return raw.data() + wordsOf(s);
}

} // namespace rtw::usbvm
