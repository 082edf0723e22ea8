#pragma once
// The FT232R's vendor control requests as the host sends them: what each one asks, in
// words a test can match, and the line settings they carry.
#include <cstdint>
#include <string>

namespace rtw::usbvm {

enum class Request : std::uint8_t {
    Reset = 0x00,
    ModemControl = 0x01,
    SetFlowControl = 0x02,
    SetBaudRate = 0x03,
    SetData = 0x04,
    GetModemStatus = 0x05,
    SetEventChar = 0x06,
    SetErrorChar = 0x07,
    SetLatencyTimer = 0x09,
    GetLatencyTimer = 0x0A,
    SetBitMode = 0x0B,
    ReadPins = 0x0C,
    ReadEeprom = 0x90,
    WriteEeprom = 0x91,
    EraseEeprom = 0x92,
};

// wValue of Reset.
inline constexpr std::uint16_t kResetSio = 0;
inline constexpr std::uint16_t kPurgeRx = 1; // what the chip received, not yet sent to the host
inline constexpr std::uint16_t kPurgeTx = 2;

struct Setup {
    std::uint8_t requestType = 0;
    std::uint8_t request = 0;
    std::uint16_t value = 0;
    std::uint16_t index = 0;
    std::uint16_t length = 0;
};

struct LineFormat {
    int dataBits = 8;
    char parity = 'N';  // N, O, E, M, S
    int stopHalves = 2; // 2: one stop bit, 3: one and a half, 4: two
    bool breakOn = false;
};

// The baud rate an FT232R runs at for a divisor as the host encodes it in wValue and the
// low bit of wIndex: 3 MHz over an integer part with eighths, 0 and 1 being special.
[[nodiscard]] int baudOfDivisor(std::uint16_t value, std::uint16_t index);
[[nodiscard]] LineFormat lineFormatOf(std::uint16_t value);
// "8N1", "7E2", ...
[[nodiscard]] std::string lineFormatText(const LineFormat& format);
// One line for the record: the raw setup bytes, then the request in words, e.g.
// "40 03 4138 0000 0 baud 9600".
[[nodiscard]] std::string describe(const Setup& setup);

} // namespace rtw::usbvm
