// A stand-in for the chip maker's library with the emulated unit behind it: a whole Send
// and Read run through the vendor-library backend as they would with the real library.
// Built as a DLL on Windows; a test loads it by path, or rtwctl finds it as FTD2XX.DLL.
#include "link/FTDItypes.h"
#include "sim/EmulatedLink.h"

#include <memory>

#define STANDIN_EXPORT extern "C" __declspec(dllexport)

using rtw::link::FT_HANDLE;
using rtw::link::FT_STATUS;

namespace {

// One unit for the life of the process, as one unit on the cable: a Read gives back what a
// Send wrote.
rtw::link::D2xxApi& unit() {
    static const std::unique_ptr<rtw::link::D2xxApi> instance =
        rtw::sim::makeEmulatedLink(rtw::sim::Pacing::Instant);
    return *instance;
}

} // namespace

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_OpenEx(void* arg, std::uint32_t flags, FT_HANDLE* handle) {
    return unit().FT_OpenEx(arg, flags, handle);
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_Close(FT_HANDLE handle) {
    return unit().FT_Close(handle);
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_GetDeviceInfo(FT_HANDLE handle, std::uint32_t* type,
                                                    std::uint32_t* id, char* serialNumber,
                                                    char* description, void* reserved) {
    return unit().FT_GetDeviceInfo(handle, type, id, serialNumber, description, reserved);
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_ResetDevice(FT_HANDLE handle) {
    return unit().FT_ResetDevice(handle);
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_SetBaudRate(FT_HANDLE handle, std::uint32_t baudRate) {
    return unit().FT_SetBaudRate(handle, baudRate);
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_SetDataCharacteristics(FT_HANDLE handle,
                                                             std::uint8_t wordLength,
                                                             std::uint8_t stopBits,
                                                             std::uint8_t parity) {
    return unit().FT_SetDataCharacteristics(handle, wordLength, stopBits, parity);
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_SetFlowControl(FT_HANDLE handle, std::uint16_t flowControl,
                                                     std::uint8_t xon, std::uint8_t xoff) {
    return unit().FT_SetFlowControl(handle, flowControl, xon, xoff);
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_SetTimeouts(FT_HANDLE handle, std::uint32_t readTimeout,
                                                  std::uint32_t writeTimeout) {
    return unit().FT_SetTimeouts(handle, readTimeout, writeTimeout);
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_Read(FT_HANDLE handle, void* buffer,
                                           std::uint32_t bytesToRead,
                                           std::uint32_t* bytesReturned) {
    return unit().FT_Read(handle, buffer, bytesToRead, bytesReturned);
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_Write(FT_HANDLE handle, void* buffer,
                                            std::uint32_t bytesToWrite,
                                            std::uint32_t* bytesWritten) {
    return unit().FT_Write(handle, buffer, bytesToWrite, bytesWritten);
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_SetLatencyTimer(FT_HANDLE handle, std::uint8_t milliseconds) {
    return unit().FT_SetLatencyTimer(handle, milliseconds);
}
