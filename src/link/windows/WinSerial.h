#pragma once
// The unit through a Windows COM port (the chip maker's virtual COM port driver, or any
// serial port the user names), over the Win32 communications API. Without a name the port
// is found through SetupAPI by the FT232R's IDs and USB description. A named port Windows
// knows no USB description of passes for the unit's chip, so Connect's checks let the
// user's choice through, as on POSIX.
#include "link/windows/ComPortChoice.h"
#include "link/FTDIdll.h"
#include "link/HandleTable.h"

#include <functional>
#include <string>
#include <vector>

namespace rtw::link {

struct WinSerialOptions {
    std::string portName; // "COM3" or "\\.\COM12"; empty: find the chip
    std::function<std::vector<ComPortInfo>()> listPorts; // SetupAPI's list when empty
};

class WinSerial final : public link::D2xxApi {
public:
    explicit WinSerial(WinSerialOptions options = {});
    ~WinSerial() override;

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
    // Time-outs start at 0: a read takes what is there without waiting.
    link::FT_STATUS FT_Read(link::FT_HANDLE handle, void* buffer, std::uint32_t bytesToRead,
                            std::uint32_t* bytesReturned) override;
    link::FT_STATUS FT_Write(link::FT_HANDLE handle, const void* buffer, std::uint32_t bytesToWrite,
                             std::uint32_t* bytesWritten) override;
    // The virtual COM port driver keeps its latency timer in the device's settings, which a
    // program cannot change: FT_NOT_SUPPORTED.
    link::FT_STATUS FT_SetLatencyTimer(link::FT_HANDLE handle, std::uint8_t milliseconds) override;

private:
    struct Device;
    link::FT_STATUS openNamed(const std::string& description, link::FT_HANDLE* handle);
    link::FT_STATUS openFound(const std::string& description, link::FT_HANDLE* handle);
    link::FT_STATUS openPath(const std::string& path, std::unique_ptr<Device> device,
                             link::FT_HANDLE* handle);
    std::vector<ComPortInfo> ports() const;

    WinSerialOptions m_options;
    HandleTable<Device> m_devices;
};

} // namespace rtw::link
