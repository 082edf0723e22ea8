#pragma once
// A log of everything that passes the port, for support when a unit misbehaves in the
// field: every call with its arguments and status, every byte written and read (or, where
// the log is kept without being asked for, only how many: the configuration's numbers and
// codes stay out), each line stamped with the seconds since the log began.
#include "link/ForwardingApi.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace rtw::link {

enum class TraceBytes : std::uint8_t { Shown, Counted };

class TraceApi final : public ForwardingApi {
public:
    // Each line, with its line end, goes to `write`, which says whether it got there.
    using Writer = std::function<bool(std::string_view text)>;
    // The log begins with a line that names PROGRAM and the local time; a log that goes on
    // after a close begins anew (startsAnewAfterClose).
    TraceApi(D2xxApi& inner, Writer write, std::string_view program,
             TraceBytes bytes = TraceBytes::Shown);

    // Called after each close, once its line is written: one log per opening of the unit.
    void startsAnewAfterClose(std::function<void()> closed) { m_closed = std::move(closed); }

    FT_STATUS FT_OpenEx(void* arg, std::uint32_t flags, FT_HANDLE* handle) override;
    FT_STATUS FT_Close(FT_HANDLE handle) override;
    FT_STATUS FT_GetDeviceInfo(FT_HANDLE handle, std::uint32_t* type, std::uint32_t* id,
                               char* serialNumber, char* description, void* reserved) override;
    FT_STATUS FT_ResetDevice(FT_HANDLE handle) override;
    FT_STATUS FT_SetBaudRate(FT_HANDLE handle, std::uint32_t baudRate) override;
    FT_STATUS FT_SetDataCharacteristics(FT_HANDLE handle, std::uint8_t wordLength,
                                        std::uint8_t stopBits, std::uint8_t parity) override;
    FT_STATUS FT_SetFlowControl(FT_HANDLE handle, std::uint16_t flowControl, std::uint8_t xon,
                                std::uint8_t xoff) override;
    FT_STATUS FT_SetTimeouts(FT_HANDLE handle, std::uint32_t readTimeout,
                             std::uint32_t writeTimeout) override;
    FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, std::uint32_t bytesToRead,
                      std::uint32_t* bytesReturned) override;
    FT_STATUS FT_Write(FT_HANDLE handle, const void* buffer, std::uint32_t bytesToWrite,
                       std::uint32_t* bytesWritten) override;
    FT_STATUS FT_SetLatencyTimer(FT_HANDLE handle, std::uint8_t milliseconds) override;

    // Whether a line did not get there.
    [[nodiscard]] bool lost() const { return m_lost; }

    // "0A 31 FF" for the bytes.
    [[nodiscard]] static std::string hex(std::span<const std::uint8_t> bytes);

private:
    FT_STATUS line(FT_STATUS status, const std::string& what);
    [[nodiscard]] std::string shownBytes(std::span<const std::uint8_t> data) const;

    Writer m_write;
    std::string m_program;
    TraceBytes m_bytes;
    std::function<void()> m_closed;
    bool m_headerDue = true;
    std::chrono::steady_clock::time_point m_start;
    bool m_lost = false;
};

} // namespace rtw::link
