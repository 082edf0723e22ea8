#pragma once
// A log of everything that passes the port, for support when a unit misbehaves in the
// field: every call with its arguments and status, every byte written and read, each
// line stamped with the seconds since the log began.
#include "link/ForwardingApi.h"

#include <chrono>
#include <cstdio>
#include <span>
#include <string>

namespace rtw::cli {

class TraceApi final : public link::ForwardingApi {
public:
    // Logs into an open stream the caller keeps and closes.
    TraceApi(link::D2xxApi& inner, std::FILE* log);

    link::FT_STATUS FT_OpenEx(void* arg, std::uint32_t flags, link::FT_HANDLE* handle) override;
    link::FT_STATUS FT_Close(link::FT_HANDLE handle) override;
    link::FT_STATUS FT_GetDeviceInfo(link::FT_HANDLE handle, std::uint32_t* type, std::uint32_t* id,
                                     char* serialNumber, char* description,
                                     void* reserved) override;
    link::FT_STATUS FT_ResetDevice(link::FT_HANDLE handle) override;
    link::FT_STATUS FT_SetBaudRate(link::FT_HANDLE handle, std::uint32_t baudRate) override;
    link::FT_STATUS FT_SetDataCharacteristics(link::FT_HANDLE handle, std::uint8_t wordLength,
                                              std::uint8_t stopBits, std::uint8_t parity) override;
    link::FT_STATUS FT_SetFlowControl(link::FT_HANDLE handle, std::uint16_t flowControl,
                                      std::uint8_t xon, std::uint8_t xoff) override;
    link::FT_STATUS FT_SetTimeouts(link::FT_HANDLE handle, std::uint32_t readTimeout,
                                   std::uint32_t writeTimeout) override;
    link::FT_STATUS FT_Read(link::FT_HANDLE handle, void* buffer, std::uint32_t bytesToRead,
                            std::uint32_t* bytesReturned) override;
    link::FT_STATUS FT_Write(link::FT_HANDLE handle, const void* buffer, std::uint32_t bytesToWrite,
                             std::uint32_t* bytesWritten) override;
    link::FT_STATUS FT_SetLatencyTimer(link::FT_HANDLE handle, std::uint8_t milliseconds) override;

    // The first error in writing the log (errno), 0 while every line got there.
    [[nodiscard]] int writeError() const { return m_writeError; }

    // "0A 31 FF" for the bytes.
    [[nodiscard]] static std::string hex(std::span<const std::uint8_t> bytes);

private:
    link::FT_STATUS line(link::FT_STATUS status, const std::string& what);

    void flushed();

    std::FILE* m_log;
    std::chrono::steady_clock::time_point m_start;
    int m_writeError = 0;
};

} // namespace rtw::cli
