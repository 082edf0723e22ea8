/*
 * Drives the unit's chip through an FtdiContext with the D2XX call set. FT_OpenEx makes a fresh
 * context, lists the chips with the FT232R vendor and product IDs, opens the first readable one
 * whose USB description matches, and stores it with its type, serial and description in a
 * HandleTable. Every later call starts with the table's look-up, which refuses an unknown handle
 * with FT_INVALID_HANDLE. Negative library results become FT_IO_ERROR. The read time-out is also
 * kept per device, so FT_Read can gather against a deadline taken from the injected clock.
 */
#include "link/libftdi/LibFtdi.h"

#include "link/ArgumentChecks.h"
#include "link/DeviceText.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace rtw::link {

// Owns the open context; serial and description are copied at open because the context drops its
// device list once a device is open.
struct LibFtdi::Device {
    std::unique_ptr<FtdiContext> context;
    std::uint32_t type = FT_DEVICE_UNKNOWN;
    std::string serialNumber;
    std::string description;
    // 0 until FT_SetTimeouts, so a read before that call makes a single pass of readData and
    // returns what it brought.
    std::uint32_t readTimeoutMs = 0;
};

namespace {

FT_STATUS statusOf(int result) {
    // Any negative result is an I/O error; zero and positive results, such as byte counts, count
    // as success.
    return result < 0 ? FT_IO_ERROR : FT_OK;
}

// libusb takes 0 as "no limit"; our time-out 0 means "do not wait", so one millisecond.
int usbTimeoutOf(std::uint32_t milliseconds) {
    // 0 becomes 1, 500 stays 500, and 4,000,000,000 becomes INT_MAX, the largest the context's int
    // accepts.
    return static_cast<int>(std::clamp<std::uint32_t>(milliseconds, 1, INT_MAX));
}

int chunkOf(std::uint32_t bytes) {
    // The context counts in int, so a request above INT_MAX goes out as INT_MAX: FT_Read asks
    // again for the rest, FT_Write reports the shorter count.
    return static_cast<int>(std::min<std::uint32_t>(bytes, INT_MAX));
}

} // namespace

std::uint32_t deviceTypeOf(FtdiChip chip) {
    switch (chip) {
    case FtdiChip::AM:
        return FT_DEVICE_AM;
    case FtdiChip::BM:
        return FT_DEVICE_BM;
    case FtdiChip::FT2232C:
        return FT_DEVICE_2232C;
    case FtdiChip::R:
        return FT_DEVICE_232R;
    case FtdiChip::FT2232H:
        return FT_DEVICE_2232H;
    case FtdiChip::FT4232H:
        return FT_DEVICE_4232H;
    case FtdiChip::FT232H:
        return FT_DEVICE_232H;
    case FtdiChip::FT230X:
        return FT_DEVICE_X_SERIES;
    }
    // A chip value outside the listed cases, such as one cast from an unrecognised library type,
    // ends here.
    return FT_DEVICE_UNKNOWN;
}

LibFtdi::LibFtdi(FtdiContextFactory makeContext, SteadyClock now)
    : m_makeContext(std::move(makeContext)), m_now(std::move(now)) {}

LibFtdi::~LibFtdi() = default;

FT_STATUS LibFtdi::FT_OpenEx(void* arg, std::uint32_t flags, FT_HANDLE* handle) {
    // Only opening by description is supported; any other flags are refused before a context is
    // made.
    if (!isOpenRequest(arg, handle) || flags != FT_OPEN_BY_DESCRIPTION) {
        return FT_INVALID_PARAMETER;
    }
    const std::string wanted(static_cast<const char*>(arg));
    std::unique_ptr<FtdiContext> context = m_makeContext();
    if (!context) {
        // A context the factory cannot make is reported as a missing device, the same as an empty
        // bus.
        return FT_DEVICE_NOT_FOUND;
    }
    std::vector<FtdiUsbStrings> found;
    if (context->findAll(kFtdiVendorId, kFt232rProductId, found) < 0) {
        return FT_DEVICE_NOT_FOUND;
    }
    bool sawBusy = false;
    for (std::size_t index = 0; index < found.size(); ++index) {
        // Entries whose strings could not be read cannot be compared and are skipped; the
        // comparison is exact and case-sensitive.
        if (!found[index].readable || found[index].description != wanted) {
            continue;
        }
        // A match that will not open is noted and the search goes on, so of two units with the
        // same description the second is used when the first is busy.
        if (context->openDevice(index) < 0) {
            sawBusy = true;
            continue;
        }
        auto device = std::make_unique<Device>();
        device->type = deviceTypeOf(context->chipType());
        device->serialNumber = found[index].serialNumber;
        device->description = found[index].description;
        // libftdi's own USB time-outs stay until FT_SetTimeouts: they also bound the control
        // requests of the reset and the line settings that Connect makes before it.
        device->context = std::move(context);
        *handle = m_devices.add(std::move(device));
        return FT_OK;
    }
    // FT_DEVICE_NOT_OPENED only when some match existed but none opened; no match at all gives
    // FT_DEVICE_NOT_FOUND.
    return sawBusy ? FT_DEVICE_NOT_OPENED : FT_DEVICE_NOT_FOUND;
}

FT_STATUS LibFtdi::FT_Close(FT_HANDLE handle) {
    // The handle leaves the table before the library closes, so it is refused from then on even
    // when the close fails; the device is destroyed when this call returns.
    std::unique_ptr<Device> device = m_devices.remove(handle);
    if (!device) {
        return FT_INVALID_HANDLE;
    }
    return statusOf(device->context->close());
}

FT_STATUS LibFtdi::FT_GetDeviceInfo(FT_HANDLE handle, std::uint32_t* type, std::uint32_t* id,
                                    char* serialNumber, char* description, void* /*reserved*/) {
    return m_devices.with(handle, [&](const Device& device) {
        // The id is always kFt232rDeviceId, whatever chip type was found; reserved is ignored.
        writeDeviceInfo(device.type, kFt232rDeviceId, device.serialNumber, device.description, type,
                        id, serialNumber, description);
        return FT_OK;
    });
}

FT_STATUS LibFtdi::FT_ResetDevice(FT_HANDLE handle) {
    return m_devices.with(handle, [](Device& device) {
        // The library's reset also ends any flow control; the line format stays.
        if (device.context->usbReset() < 0) {
            // A failed reset returns at once, without touching flow control.
            return FT_IO_ERROR;
        }
        return statusOf(device.context->setFlowControl(kFtdiFlowDisabled));
    });
}

FT_STATUS LibFtdi::FT_SetBaudRate(FT_HANDLE handle, std::uint32_t baudRate) {
    return m_devices.with(handle, [baudRate](Device& device) {
        // 0 and rates above INT_MAX are refused before the library, which takes an int.
        if (baudRate == 0 || baudRate > INT_MAX) {
            return FT_INVALID_BAUD_RATE;
        }
        return statusOf(device.context->setBaudrate(static_cast<int>(baudRate)));
    });
}

FT_STATUS LibFtdi::FT_SetDataCharacteristics(FT_HANDLE handle, std::uint8_t wordLength,
                                             std::uint8_t stopBits, std::uint8_t parity) {
    return m_devices.with(handle, [&](Device& device) {
        if (!isLineFormat(wordLength, stopBits, parity)) {
            return FT_INVALID_PARAMETER;
        }
        // libftdi's numbers for bits, stop bits and parity are the library's own.
        return statusOf(device.context->setLineProperty(wordLength, stopBits, parity));
    });
}

FT_STATUS LibFtdi::FT_SetFlowControl(FT_HANDLE handle, std::uint16_t flowControl, std::uint8_t xon,
                                     std::uint8_t xoff) {
    return m_devices.with(handle, [&](Device& device) {
        // Only the four D2XX modes are accepted; xon and xoff matter only for XON/XOFF, and any
        // other value is refused without touching the device.
        switch (flowControl) {
        case FT_FLOW_NONE:
        case FT_FLOW_RTS_CTS:
        case FT_FLOW_DTR_DSR:
            return statusOf(device.context->setFlowControl(flowControl));
        case FT_FLOW_XON_XOFF:
            return statusOf(device.context->setFlowControlXonXoff(xon, xoff));
        default:
            return FT_INVALID_PARAMETER;
        }
    });
}

FT_STATUS LibFtdi::FT_SetTimeouts(FT_HANDLE handle, std::uint32_t readTimeout,
                                  std::uint32_t writeTimeout) {
    return m_devices.with(handle, [&](Device& device) {
        // The read time-out is kept for FT_Read's deadline as well as handed to libusb; this call
        // always reports success.
        device.readTimeoutMs = readTimeout;
        device.context->setUsbTimeouts(usbTimeoutOf(readTimeout), usbTimeoutOf(writeTimeout));
        return FT_OK;
    });
}

FT_STATUS LibFtdi::FT_Read(FT_HANDLE handle, void* buffer, std::uint32_t bytesToRead,
                           std::uint32_t* bytesReturned) {
    return m_devices.with(handle, [&](Device& device) {
        if (!isTransfer(buffer, bytesToRead, bytesReturned)) {
            return FT_INVALID_PARAMETER;
        }
        auto* bytes = static_cast<std::uint8_t*>(buffer);
        // One deadline per call: with 100 ms and 10 bytes asked, passes that bring 4 and then
        // nothing until 100 ms have passed end with 4 returned and FT_OK.
        const auto deadline = m_now() + std::chrono::milliseconds(device.readTimeoutMs);
        std::uint32_t got = 0;
        while (got < bytesToRead) {
            const int result = device.context->readData(bytes + got, chunkOf(bytesToRead - got));
            if (result < 0) {
                *bytesReturned = got;
                // Bytes gathered before the error are still counted in bytesReturned.
                return FT_IO_ERROR;
            }
            got += static_cast<std::uint32_t>(result);
            // The deadline is checked only after a pass, so even a 0 ms time-out reads once; a
            // short count with FT_OK is how a time-out shows.
            if (got < bytesToRead && m_now() >= deadline) {
                break;
            }
        }
        *bytesReturned = got;
        return FT_OK;
    });
}

FT_STATUS LibFtdi::FT_Write(FT_HANDLE handle, const void* buffer, std::uint32_t bytesToWrite,
                            std::uint32_t* bytesWritten) {
    return m_devices.with(handle, [&](Device& device) {
        if (!isTransfer(buffer, bytesToWrite, bytesWritten)) {
            return FT_INVALID_PARAMETER;
        }
        *bytesWritten = 0;
        // An empty write never reaches the library.
        if (bytesToWrite == 0) {
            return FT_OK;
        }
        // One call only: the count the library reports, possibly fewer than asked, goes back to
        // the caller.
        const int result = device.context->writeData(static_cast<const std::uint8_t*>(buffer),
                                                     chunkOf(bytesToWrite));
        if (result < 0) {
            return FT_IO_ERROR;
        }
        *bytesWritten = static_cast<std::uint32_t>(result);
        return FT_OK;
    });
}

FT_STATUS LibFtdi::FT_SetLatencyTimer(FT_HANDLE handle, std::uint8_t milliseconds) {
    return m_devices.with(handle, [milliseconds](Device& device) {
        // The milliseconds are passed to the library as given, with no range check here.
        return statusOf(device.context->setLatencyTimer(milliseconds));
    });
}

} // namespace rtw::link
