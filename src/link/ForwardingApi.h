#pragma once
// A D2XX-shaped seam in front of another one that passes every call on unchanged. Layers
// that watch or change a few calls (a trace, a chip that keeps its latency timer, a test's
// script) derive from it and override only those.
#include "link/FTDIdll.h"

namespace rtw::link {

class ForwardingApi : public link::D2xxApi {
public:
    explicit ForwardingApi(link::D2xxApi& inner) : m_inner(inner) {}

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

protected:
    [[nodiscard]] link::D2xxApi& inner() const { return m_inner; }

private:
    link::D2xxApi& m_inner;
};

} // namespace rtw::link
