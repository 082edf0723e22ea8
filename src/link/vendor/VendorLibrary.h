#pragma once
// The chip maker's own library, loaded at run time where the user has installed it: never
// linked at build time and never shipped. Every call goes straight through.
#include "link/vendor/DynamicLibrary.h"
#include "link/FTDIdll.h"

#include <memory>
#include <string>

namespace rtw::link {

class VendorLibrary final : public link::D2xxApi {
public:
    // The library's file name on this platform.
    [[nodiscard]] static const char* defaultFileName();
    // Null when the library is missing or lacks one of the port's calls. The latency
    // timer is optional: without it FT_SetLatencyTimer answers FT_NOT_SUPPORTED.
    [[nodiscard]] static std::unique_ptr<VendorLibrary> load(const std::string& fileName);
    [[nodiscard]] static std::unique_ptr<VendorLibrary> load() { return load(defaultFileName()); }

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

    ~VendorLibrary() override;

private:
    struct Entries;
    VendorLibrary(std::unique_ptr<DynamicLibrary> library, std::unique_ptr<Entries> entries);

    std::unique_ptr<DynamicLibrary> m_library;
    std::unique_ptr<Entries> m_entries;
};

} // namespace rtw::link
