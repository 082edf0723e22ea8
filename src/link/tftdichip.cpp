/*
 * Drives one FTDI chip through the D2xxApi seam. A handle is held only between
 * openDeviceByDescription and closeDevice, which m_open tracks. Calls out of that order, or codes
 * past the end of their tables, throw std::runtime_error through misuse, while a failing library
 * call only yields false. The code enums index the tables here to get the library's values, and
 * getDeviceInfo splits the packed id and turns fixed buffers into strings.
 */
#include "link/tftdichip.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace rtw::link {
namespace {

// Indexed by BaudRateCode: code 5 gives 9600, code 13 gives 921600, and 14 or more is rejected by
// setBaudRate.
constexpr std::array<std::uint32_t, 14> kBaudRates = {
    300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200, 230400, 460800, 921600,
};
constexpr std::array<std::uint8_t, 2> kWordLengths = {FT_BITS_8, FT_BITS_7};
constexpr std::array<std::uint8_t, 2> kStopBits = {FT_STOP_BITS_1, FT_STOP_BITS_2};
// Parity codes 0 to 4 go to the library unchanged, so only their count is needed.
constexpr std::uint8_t kParityCodes = 5;
constexpr std::array<std::uint16_t, 4> kFlowControls = {FT_FLOW_NONE, FT_FLOW_RTS_CTS,
                                                        FT_FLOW_DTR_DSR, FT_FLOW_XON_XOFF};

// The buffers FT_GetDeviceInfo writes into: one byte more than the library's texts, so a
// library that fills its text completely still leaves us a terminator.
constexpr std::size_t kSerialBufferSize = 17;
constexpr std::size_t kDescriptionBufferSize = 65;

template <typename Code> std::uint8_t codeOf(Code code) {
    return static_cast<std::uint8_t>(code);
}

[[noreturn]] void misuse(const char* operationAndReason) {
    // For example "tftdichip.closeDevice: Not open".
    throw std::runtime_error(std::string("tftdichip.") + operationAndReason);
}

// Keeps the library's code only for the five families DeviceType names, BM, AM, 100AX, 2232C and
// 232R, narrowed to one byte; every other family, such as 2232H or the X series, becomes unknown.
DeviceType foldDeviceType(std::uint32_t libraryType) {
    switch (libraryType) {
    case FT_DEVICE_BM:
    case FT_DEVICE_AM:
    case FT_DEVICE_100AX:
    case FT_DEVICE_2232C:
    case FT_DEVICE_232R:
        return DeviceType{static_cast<std::uint8_t>(libraryType)};
    default:
        return DeviceType{static_cast<std::uint8_t>(FT_DEVICE_UNKNOWN)};
    }
}

// Text up to the first NUL, or the whole buffer when there is none.
template <std::size_t N> std::string textOf(const std::array<char, N>& buffer) {
    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    return std::string(buffer.begin(), end);
}

} // namespace

tftdichip::tftdichip(D2xxApi& library) : m_library(library) {}

bool tftdichip::isDevicePresent(std::string_view description) {
    std::string text(description);
    FT_HANDLE probe = nullptr;
    // A probe handle of its own: m_handle and m_open stay untouched, and the probe is closed at
    // once with its result ignored.
    if (m_library.FT_OpenEx(text.data(), FT_OPEN_BY_DESCRIPTION, &probe) != FT_OK) {
        return false;
    }
    static_cast<void>(m_library.FT_Close(probe));
    return true;
}

bool tftdichip::openDeviceByDescription(std::string_view description) {
    if (m_open) {
        misuse("openDeviceByDescription: Already open");
    }
    std::string text(description);
    FT_HANDLE opened = nullptr;
    // On failure the object stays closed and keeps its earlier handle value.
    if (m_library.FT_OpenEx(text.data(), FT_OPEN_BY_DESCRIPTION, &opened) != FT_OK) {
        return false;
    }
    m_handle = opened;
    m_open = true;
    return true;
}

void tftdichip::closeDevice() {
    if (!m_open) {
        misuse("closeDevice: Not open");
    }
    // The port counts as closed even when FT_Close fails; m_handle keeps the old value.
    static_cast<void>(m_library.FT_Close(m_handle));
    m_open = false;
}

bool tftdichip::setBaudRate(BaudRateCode code) {
    // Checked before indexing, so a bad code throws instead of reading past the table.
    if (codeOf(code) >= kBaudRates.size()) {
        misuse("setBaudRate: Invalid baud rate");
    }
    return m_library.FT_SetBaudRate(m_handle, kBaudRates[codeOf(code)]) == FT_OK;
}

bool tftdichip::setDataCharacteristics(WordLength wordLength, StopBits stopBits, Parity parity) {
    if (codeOf(wordLength) >= kWordLengths.size()) {
        misuse("setDataCharacteristics: Invalid wordLength");
    }
    if (codeOf(stopBits) >= kStopBits.size()) {
        misuse("setDataCharacteristics: Invalid stopBits");
    }
    if (codeOf(parity) >= kParityCodes) {
        misuse("setDataCharacteristics: Invalid parity");
    }
    return m_library.FT_SetDataCharacteristics(m_handle, kWordLengths[codeOf(wordLength)],
                                               kStopBits[codeOf(stopBits)],
                                               codeOf(parity)) == FT_OK;
}

bool tftdichip::setFlowControl(FlowControl flowControl, std::uint8_t xon, std::uint8_t xoff) {
    if (codeOf(flowControl) >= kFlowControls.size()) {
        misuse("setFlowControl: Invalid flowcontrol");
    }
    return m_library.FT_SetFlowControl(m_handle, kFlowControls[codeOf(flowControl)], xon, xoff) ==
           FT_OK;
}

bool tftdichip::setTimeouts(std::uint32_t readTimeoutMs, std::uint32_t writeTimeoutMs) {
    return m_library.FT_SetTimeouts(m_handle, readTimeoutMs, writeTimeoutMs) == FT_OK;
}

bool tftdichip::resetDevice() {
    return m_library.FT_ResetDevice(m_handle) == FT_OK;
}

bool tftdichip::setLatencyTimer(std::uint8_t milliseconds) {
    return m_library.FT_SetLatencyTimer(m_handle, milliseconds) == FT_OK;
}

bool tftdichip::read(std::uint8_t* buffer, std::uint32_t n, std::uint32_t& count) {
    return m_library.FT_Read(m_handle, buffer, n, &count) == FT_OK;
}

bool tftdichip::write(const std::uint8_t* buffer, std::uint32_t n, std::uint32_t& count) {
    return m_library.FT_Write(m_handle, buffer, n, &count) == FT_OK;
}

bool tftdichip::getDeviceInfo(DeviceType& type, std::uint16_t& productId, std::uint16_t& vendorId,
                              std::string& serialNumber, std::string& description) {
    std::uint32_t libraryType = 0;
    std::uint32_t deviceId = 0;
    // Zero-filled so textOf finds an end within the buffer.
    std::array<char, kSerialBufferSize> serial{};
    std::array<char, kDescriptionBufferSize> text{};
    if (m_library.FT_GetDeviceInfo(m_handle, &libraryType, &deviceId, serial.data(), text.data(),
                                   nullptr) != FT_OK) {
        return false;
    }
    type = foldDeviceType(libraryType);
    // Vendor comes from the high half and product from the low: 0x12345678 gives vendor 0x1234 and
    // product 0x5678.
    productId = static_cast<std::uint16_t>(deviceId & 0xFFFFU);
    vendorId = static_cast<std::uint16_t>(deviceId >> 16);
    serialNumber = textOf(serial);
    description = textOf(text);
    return true;
}

} // namespace rtw::link
