/*
 * Provides the D2xxApi calls over a plain Windows COM port, for an FT232R reached through its
 * virtual COM port driver instead of the chip maker's library. FT_OpenEx picks a port, either the
 * one named in the options or the best candidate from the port list. openPath then opens it
 * exclusively, sets the unit's line format, and stores the Device in m_devices under a new handle.
 * Every other call looks its handle up in m_devices and turns the request into DCB, timeout,
 * purge, ReadFile or WriteFile calls, mapping Windows' success to the library's status codes.
 */
#include "link/windows/WinSerial.h"

#include "link/ArgumentChecks.h"
#include "link/DeviceText.h"
#include "link/windows/ComPortList.h"
#include "text/WideText.h"

#include <windows.h>

#include <algorithm>
#include <cctype>

namespace rtw::link {

// Owns the open port handle. Destroying a Device, including one dropped after a failed setup,
// closes the handle.
struct WinSerial::Device {
    HANDLE port = INVALID_HANDLE_VALUE;
    std::string path; // "\\.\COM3", upper case, so two spellings of one port are seen as one
    std::uint32_t type = FT_DEVICE_UNKNOWN;
    std::uint32_t id = 0;
    std::string description;

    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (port != INVALID_HANDLE_VALUE) {
            ::CloseHandle(port);
        }
    }
};

namespace {

// Windows failures have no finer mapping here. Every failure becomes FT_IO_ERROR.
FT_STATUS statusOf(bool done) {
    return done ? FT_OK : FT_IO_ERROR;
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Reads and changes the port's line settings in one step.
template <typename Edit> bool changeState(HANDLE port, Edit&& edit) {
    // Reading the current DCB first keeps every field that `edit` does not touch.
    DCB dcb{};
    dcb.DCBlength = sizeof(dcb);
    if (!::GetCommState(port, &dcb)) {
        return false;
    }
    edit(dcb);
    return ::SetCommState(port, &dcb) != 0;
}

// Clears every handshake. DTR and RTS are held asserted rather than dropped. The flow-control
// modes below start from this, so switching modes clears the previous mode's flags.
void flowOff(DCB& dcb) {
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
}

// 9600 baud, 8N1, no flow control, binary, nothing dropped or replaced.
void unitLine(DCB& dcb) {
    dcb.BaudRate = CBR_9600;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    flowOff(dcb);
}

// A read or write bounded by one total time, as the library bounds them. A read time-out
// of 0 takes what has arrived; a write needs at least a moment to hand its bytes over.
bool setTimeouts(HANDLE port, std::uint32_t readMs, std::uint32_t writeMs) {
    COMMTIMEOUTS timeouts{};
    // With the interval at MAXDWORD and both totals zero, ReadFile returns at once with whatever
    // is buffered. Otherwise it waits up to readMs for the full count.
    if (readMs == 0) {
        timeouts.ReadIntervalTimeout = MAXDWORD;
    } else {
        timeouts.ReadTotalTimeoutConstant = readMs;
    }
    // A total of zero means no write time-out at all in Windows, so 0 is raised to 1 ms.
    timeouts.WriteTotalTimeoutConstant = std::max<std::uint32_t>(writeMs, 1);
    return ::SetCommTimeouts(port, &timeouts) != 0;
}

} // namespace

WinSerial::WinSerial(WinSerialOptions options) : m_options(std::move(options)) {}

WinSerial::~WinSerial() = default;

std::vector<ComPortInfo> WinSerial::ports() const {
    // The option lets a caller supply its own list in place of SetupAPI's.
    return m_options.listPorts ? m_options.listPorts() : listComPorts();
}

FT_STATUS WinSerial::FT_OpenEx(void* arg, std::uint32_t flags, FT_HANDLE* handle) {
    // Only opening by description is supported. Serial-number and location opens are refused.
    if (!isOpenRequest(arg, handle) || flags != FT_OPEN_BY_DESCRIPTION) {
        return FT_INVALID_PARAMETER;
    }
    const std::string description(static_cast<const char*>(arg));
    return m_options.portName.empty() ? openFound(description, handle)
                                      : openNamed(description, handle);
}

// Opens the user's port even if no listed port matches it. Only a matching port whose driver
// reports a different, non-empty description stops the open.
FT_STATUS WinSerial::openNamed(const std::string& description, FT_HANDLE* handle) {
    const std::optional<std::string> path = comDevicePath(m_options.portName);
    if (!path) {
        return FT_DEVICE_NOT_FOUND;
    }
    auto device = std::make_unique<Device>();
    device->type = FT_DEVICE_232R;
    device->id = kFt232rDeviceId;
    device->description = description;
    for (const ComPortInfo& port : ports()) {
        // Ports with no description, or with a different path, neither allow nor block the open.
        if (comDevicePath(port.portName) != upper(*path) || port.busDescription.empty()) {
            continue;
        }
        // A USB adapter that tells who it is and is another is not the unit's.
        if (port.busDescription != description) {
            return FT_DEVICE_NOT_FOUND;
        }
    }
    return openPath(*path, std::move(device), handle);
}

FT_STATUS WinSerial::openFound(const std::string& description, FT_HANDLE* handle) {
    // Tracks whether any candidate failed as busy rather than absent.
    bool sawBusy = false;
    for (const ComPortInfo& port : unitPortCandidates(ports(), description)) {
        const std::optional<std::string> path = comDevicePath(port.portName);
        if (!path) {
            continue;
        }
        auto device = std::make_unique<Device>();
        device->type = FT_DEVICE_232R;
        device->id = kFt232rDeviceId;
        device->description = port.busDescription.empty() ? description : port.busDescription;
        // Each candidate gets a fresh Device, because a failed openPath destroys the one it was
        // given.
        const FT_STATUS status = openPath(*path, std::move(device), handle);
        if (status == FT_OK) {
            return status;
        }
        sawBusy = sawBusy || status == FT_DEVICE_NOT_OPENED;
    }
    // Busy wins over absent. If one candidate is held by another program and another is missing,
    // the result is FT_DEVICE_NOT_OPENED.
    return sawBusy ? FT_DEVICE_NOT_OPENED : FT_DEVICE_NOT_FOUND;
}

FT_STATUS WinSerial::openPath(const std::string& path, std::unique_ptr<Device> device,
                              FT_HANDLE* handle) {
    // The key is upper case, so "\\.\com3" and "\\.\COM3" count as one port.
    const std::string key = upper(path);
    // The chip opens once, as the library opens it.
    if (m_devices.any([&](const Device& open) { return open.path == key; })) {
        return FT_DEVICE_NOT_OPENED;
    }
    // No sharing: Windows gives a COM port to one program at a time.
    device->port = ::CreateFileW(text::wideFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    if (device->port == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // Only a port that does not exist is FT_DEVICE_NOT_FOUND. Any other error, such as another
        // program holding the port, is FT_DEVICE_NOT_OPENED.
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? FT_DEVICE_NOT_FOUND
                   : FT_DEVICE_NOT_OPENED;
    }
    // A file or a pipe under a device name is no serial port.
    if (::GetFileType(device->port) != FILE_TYPE_CHAR || !changeState(device->port, unitLine) ||
        !setTimeouts(device->port, 0, 0)) {
        // Returning here destroys `device`, which closes the handle just opened.
        return FT_DEVICE_NOT_FOUND;
    }
    // The path is set only now, so a failed attempt never takes part in the duplicate check above.
    device->path = key;
    *handle = m_devices.add(std::move(device));
    return FT_OK;
}

FT_STATUS WinSerial::FT_Close(FT_HANDLE handle) {
    // Removing the Device closes its port handle.
    return m_devices.remove(handle) ? FT_OK : FT_INVALID_HANDLE;
}

FT_STATUS WinSerial::FT_GetDeviceInfo(FT_HANDLE handle, std::uint32_t* type, std::uint32_t* id,
                                      char* serialNumber, char* description, void* /*reserved*/) {
    return m_devices.with(handle, [&](const Device& device) {
        // A COM port carries no serial number, so an empty one is written.
        writeDeviceInfo(device.type, device.id, "", device.description, type, id, serialNumber,
                        description);
        return FT_OK;
    });
}

FT_STATUS WinSerial::FT_ResetDevice(FT_HANDLE handle) {
    return m_devices.with(handle, [](Device& device) {
        // As the chip's reset: the buffers emptied and flow control off, the line format kept.
        const bool purged = ::PurgeComm(device.port, PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT |
                                                         PURGE_TXCLEAR) != 0;
        const bool flowOffDone = changeState(device.port, flowOff);
        return statusOf(purged && flowOffDone);
    });
}

FT_STATUS WinSerial::FT_SetBaudRate(FT_HANDLE handle, std::uint32_t baudRate) {
    return m_devices.with(handle, [baudRate](Device& device) {
        // A zero rate is refused before the port is touched. Any rate Windows rejects is also
        // reported as an invalid baud rate, not an I/O error.
        return baudRate != 0 && changeState(device.port, [&](DCB& dcb) { dcb.BaudRate = baudRate; })
                   ? FT_OK
                   : FT_INVALID_BAUD_RATE;
    });
}

FT_STATUS WinSerial::FT_SetDataCharacteristics(FT_HANDLE handle, std::uint8_t wordLength,
                                               std::uint8_t stopBits, std::uint8_t parity) {
    return m_devices.with(handle, [&](Device& device) {
        // A format isLineFormat rejects never reaches the port.
        if (!isLineFormat(wordLength, stopBits, parity)) {
            return FT_INVALID_PARAMETER;
        }
        // The library's stop-bit and parity values are Windows' own (ONESTOPBIT 0,
        // TWOSTOPBITS 2; NOPARITY to SPACEPARITY 0 to 4).
        return statusOf(changeState(device.port, [&](DCB& dcb) {
            dcb.ByteSize = wordLength;
            dcb.StopBits = stopBits;
            dcb.Parity = parity;
            // Parity checking is turned on for every parity except none.
            dcb.fParity = parity == FT_PARITY_NONE ? FALSE : TRUE;
        }));
    });
}

FT_STATUS WinSerial::FT_SetFlowControl(FT_HANDLE handle, std::uint16_t flowControl,
                                       std::uint8_t xon, std::uint8_t xoff) {
    return m_devices.with(handle, [&](Device& device) {
        switch (flowControl) {
        case FT_FLOW_NONE:
            return statusOf(changeState(device.port, flowOff));
        case FT_FLOW_RTS_CTS:
            return statusOf(changeState(device.port, [](DCB& dcb) {
                flowOff(dcb);
                dcb.fOutxCtsFlow = TRUE;
                dcb.fRtsControl = RTS_CONTROL_HANDSHAKE;
            }));
        case FT_FLOW_DTR_DSR:
            return statusOf(changeState(device.port, [](DCB& dcb) {
                flowOff(dcb);
                dcb.fOutxDsrFlow = TRUE;
                dcb.fDtrControl = DTR_CONTROL_HANDSHAKE;
            }));
        case FT_FLOW_XON_XOFF:
            return statusOf(changeState(device.port, [&](DCB& dcb) {
                flowOff(dcb);
                dcb.fOutX = TRUE;
                dcb.fInX = TRUE;
                // The XON and XOFF characters are set only in this mode. The other modes leave the
                // previous ones in place.
                dcb.XonChar = static_cast<char>(xon);
                dcb.XoffChar = static_cast<char>(xoff);
            }));
        default:
            return FT_INVALID_PARAMETER;
        }
    });
}

FT_STATUS WinSerial::FT_SetTimeouts(FT_HANDLE handle, std::uint32_t readTimeout,
                                    std::uint32_t writeTimeout) {
    return m_devices.with(handle, [&](Device& device) {
        // These set the same read and write rules as the defaults openPath applied with zero
        // times.
        return statusOf(setTimeouts(device.port, readTimeout, writeTimeout));
    });
}

FT_STATUS WinSerial::FT_Read(FT_HANDLE handle, void* buffer, std::uint32_t bytesToRead,
                             std::uint32_t* bytesReturned) {
    return m_devices.with(handle, [&](Device& device) {
        // Bad arguments are refused after the handle is found, so an unknown handle is reported
        // before a bad buffer.
        if (!isTransfer(buffer, bytesToRead, bytesReturned)) {
            return FT_INVALID_PARAMETER;
        }
        DWORD got = 0;
        // A time-out ends the read with success and fewer bytes. The caller learns the count from
        // bytesReturned, which is written even when ReadFile fails.
        const bool done = ::ReadFile(device.port, buffer, bytesToRead, &got, nullptr) != 0;
        *bytesReturned = got;
        return statusOf(done);
    });
}

FT_STATUS WinSerial::FT_Write(FT_HANDLE handle, const void* buffer, std::uint32_t bytesToWrite,
                              std::uint32_t* bytesWritten) {
    return m_devices.with(handle, [&](Device& device) {
        if (!isTransfer(buffer, bytesToWrite, bytesWritten)) {
            return FT_INVALID_PARAMETER;
        }
        DWORD put = 0;
        // The number of bytes handed over is reported even when the write fails or times out
        // part-way.
        const bool done = ::WriteFile(device.port, buffer, bytesToWrite, &put, nullptr) != 0;
        *bytesWritten = put;
        return statusOf(done);
    });
}

FT_STATUS WinSerial::FT_SetLatencyTimer(FT_HANDLE handle, std::uint8_t /*milliseconds*/) {
    // Windows exposes no latency timer, but the handle is still looked up first.
    return m_devices.with(handle, [](Device&) { return FT_NOT_SUPPORTED; });
}

} // namespace rtw::link
