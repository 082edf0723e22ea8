#pragma once
// A D2XX-shaped seam in front of another one that passes every call on unchanged. Layers
// that watch or change a few calls (a trace, a chip that keeps its latency timer, a test's
// script) derive from it and override only those.
#include "link/FTDIdll.h"

namespace rtw::link {

class ForwardingApi : public D2xxApi {
public:
    explicit ForwardingApi(D2xxApi& inner) : m_inner(inner) {}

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

protected:
    [[nodiscard]] D2xxApi& inner() const { return m_inner; }

private:
    D2xxApi& m_inner;
};

} // namespace rtw::link
