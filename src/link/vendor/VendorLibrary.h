#pragma once
// The chip maker's own library, loaded at run time where the user has installed it: never
// linked at build time and never shipped. Every call goes straight through.
#include "link/FTDIdll.h"
#include "link/vendor/DynamicLibrary.h"

#include <memory>
#include <string>

namespace rtw::link {

class VendorLibrary final : public D2xxApi {
public:
    // The library's file name on this platform.
    [[nodiscard]] static const char* defaultFileName();
    // Null when the library is missing or lacks one of the port's calls. The latency
    // timer is optional: without it FT_SetLatencyTimer answers FT_NOT_SUPPORTED.
    [[nodiscard]] static std::unique_ptr<VendorLibrary> load(const std::string& fileName);
    [[nodiscard]] static std::unique_ptr<VendorLibrary> load() { return load(defaultFileName()); }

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

    ~VendorLibrary() override;

private:
    struct Entries;
    VendorLibrary(std::unique_ptr<DynamicLibrary> library, std::unique_ptr<Entries> entries);

    std::unique_ptr<DynamicLibrary> m_library;
    std::unique_ptr<Entries> m_entries;
};

} // namespace rtw::link
