#pragma once
// The unit through a Windows COM port (the chip maker's virtual COM port driver, or any
// serial port the user names), over the Win32 communications API. Without a name the port
// is found through SetupAPI by the FT232R's IDs and USB description. A named port Windows
// knows no USB description of passes for the unit's chip, so Connect's checks let the
// user's choice through, as on POSIX.
#include "link/FTDIdll.h"
#include "link/HandleTable.h"
#include "link/windows/ComPortChoice.h"

#include <functional>
#include <string>
#include <vector>

namespace rtw::link {

struct WinSerialOptions {
    std::string portName; // "COM3" or "\\.\COM12"; empty: find the chip
    std::function<std::vector<ComPortInfo>()> listPorts; // SetupAPI's list when empty
};

class WinSerial final : public D2xxApi {
public:
    explicit WinSerial(WinSerialOptions options = {});
    ~WinSerial() override;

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
    // Time-outs start at 0: a read takes what is there without waiting.
    FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, std::uint32_t bytesToRead,
                      std::uint32_t* bytesReturned) override;
    FT_STATUS FT_Write(FT_HANDLE handle, const void* buffer, std::uint32_t bytesToWrite,
                       std::uint32_t* bytesWritten) override;
    // The virtual COM port driver keeps its latency timer in the device's settings, which a
    // program cannot change: FT_NOT_SUPPORTED.
    FT_STATUS FT_SetLatencyTimer(FT_HANDLE handle, std::uint8_t milliseconds) override;

private:
    struct Device;
    FT_STATUS openNamed(const std::string& description, FT_HANDLE* handle);
    FT_STATUS openFound(const std::string& description, FT_HANDLE* handle);
    FT_STATUS openPath(const std::string& path, std::unique_ptr<Device> device, FT_HANDLE* handle);
    std::vector<ComPortInfo> ports() const;

    WinSerialOptions m_options;
    HandleTable<Device> m_devices;
};

} // namespace rtw::link
