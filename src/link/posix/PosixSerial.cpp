/*
 * Implements the D2xx calls over a POSIX terminal. FT_OpenEx takes either the user's devicePath
 * (openNamed) or searches sysfs terminals for the unit's FT232R (openFound). Both paths fill a
 * Device with the identity FT_GetDeviceInfo reports and pass it to openPath, which opens the
 * SerialPort and stores the Device in m_devices under a new handle. Every later call finds the
 * Device through m_devices.with and runs its work on that Device's port. Time-outs are stored per
 * Device and read at the start of each transfer.
 */
#include "link/posix/PosixSerial.h"

#include "link/ArgumentChecks.h"
#include "link/DeviceText.h"
#include "link/posix/SerialNode.h"
#include "link/posix/SerialPort.h"
#include "link/posix/SysfsTty.h"

#include <cerrno>
#include <optional>

namespace rtw::link {
namespace fs = std::filesystem;

struct PosixSerial::Device {
    std::unique_ptr<SerialPort> port;
    fs::path path; // canonical, so two names of one terminal are seen as one
    std::string ttyName;
    std::uint32_t type = FT_DEVICE_UNKNOWN;
    std::uint32_t id = 0;
    std::string serialNumber;
    std::string description;
    std::uint32_t readTimeoutMs = 0;
    std::uint32_t writeTimeoutMs = 0;
};

namespace {

// Every port failure becomes FT_IO_ERROR, so the caller cannot tell which termios step failed.
FT_STATUS statusOf(bool done) {
    return done ? FT_OK : FT_IO_ERROR;
}

std::uint32_t deviceIdOf(const UsbTtyInfo& info) {
    // The vendor goes in the high 16 bits and the product in the low 16, e.g. vendor 0x0403 with
    // product 0x1234 gives 0x04031234.
    return (std::uint32_t{info.vendorId} << 16) | info.productId;
}

bool isTheUnitsChip(const UsbTtyInfo& info, const std::string& description) {
    // All three must match, so an FT232R whose product string differs from the requested
    // description is skipped.
    return info.vendorId == kFtdiVendorId && info.productId == kFt232rProductId &&
           info.product == description;
}

} // namespace

PosixSerial::PosixSerial(SerialOptions options) : m_options(std::move(options)) {}

PosixSerial::~PosixSerial() = default;

FT_STATUS PosixSerial::FT_OpenEx(void* arg, std::uint32_t flags, FT_HANDLE* handle) {
    if (!isOpenRequest(arg, handle) || flags != FT_OPEN_BY_DESCRIPTION) {
        return FT_INVALID_PARAMETER;
    }
    const std::string description(static_cast<const char*>(arg));
    // An empty devicePath means search; a non-empty one is used on its own, with no search.
    return m_options.devicePath.empty() ? openFound(description, handle)
                                        : openNamed(description, handle);
}

FT_STATUS PosixSerial::openNamed(const std::string& description, FT_HANDLE* handle) {
    std::error_code error;
    // canonical fails for a missing path, which gives FT_DEVICE_NOT_FOUND; it also resolves links,
    // so openPath's duplicate check sees one path per terminal.
    const fs::path path = fs::canonical(m_options.devicePath, error);
    // A FIFO would be opened for writing, which a reader waiting on it would see.
    if (error || !isSerialNode(m_options.sysRoot, path)) {
        return FT_DEVICE_NOT_FOUND;
    }
    auto device = std::make_unique<Device>();
    device->ttyName = ttyNameOfNode(m_options.sysRoot, path).value_or("");
    if (const std::optional<UsbTtyInfo> info = usbInfoOfTty(m_options.sysRoot, device->ttyName)) {
        // A USB adapter tells who it is; one with another description is not the unit's.
        if (info->product != description) {
            return FT_DEVICE_NOT_FOUND;
        }
        device->type = deviceTypeOfUsb(*info);
        device->id = deviceIdOf(*info);
        device->serialNumber = info->serialNumber;
        device->description = info->product;
    } else {
        // Without USB info, the terminal is reported as an FT232R with the requested description
        // and an empty serial number, so later type and description checks pass.
        device->type = FT_DEVICE_232R;
        device->id = kFt232rDeviceId;
        device->description = description;
    }
    return openPath(path, std::move(device), handle);
}

FT_STATUS PosixSerial::openFound(const std::string& description, FT_HANDLE* handle) {
    bool sawBusy = false;
    // Terminals are tried in the order ttyNamesWithDevice returns them, and the first that opens
    // is used.
    for (const std::string& name : ttyNamesWithDevice(m_options.sysRoot)) {
        const std::optional<UsbTtyInfo> info = usbInfoOfTty(m_options.sysRoot, name);
        if (!info || !isTheUnitsChip(*info, description)) {
            continue;
        }
        std::error_code error;
        const fs::path path = fs::canonical(m_options.devRoot / name, error);
        // A name with no node under devRoot is skipped and does not count as busy.
        if (error) {
            continue;
        }
        auto device = std::make_unique<Device>();
        device->ttyName = name;
        device->type = deviceTypeOfUsb(*info);
        device->id = deviceIdOf(*info);
        device->serialNumber = info->serialNumber;
        device->description = info->product;
        const FT_STATUS status = openPath(path, std::move(device), handle);
        if (status == FT_OK) {
            return status;
        }
        // Any openPath failure counts here, whatever its status, so once a terminal has matched,
        // the final result is FT_DEVICE_NOT_OPENED.
        sawBusy = true;
    }
    // E.g. two matching terminals that are both already held give FT_DEVICE_NOT_OPENED; no
    // matching terminal gives FT_DEVICE_NOT_FOUND.
    return sawBusy ? FT_DEVICE_NOT_OPENED : FT_DEVICE_NOT_FOUND;
}

FT_STATUS PosixSerial::openPath(const fs::path& path, std::unique_ptr<Device> device,
                                FT_HANDLE* handle) {
    // The chip opens once, as the library opens it; root would get past the terminal's
    // own exclusive mode.
    if (m_devices.any([&](const Device& open) { return open.path == path; })) {
        return FT_DEVICE_NOT_OPENED;
    }
    int errorNumber = 0;
    device->port = SerialPort::open(path.string(), errorNumber);
    if (!device->port) {
        // ENOENT, when the node has gone, and ENOTTY, when it is not a terminal, both count as not
        // found; EBUSY from a held lock, permission errors and anything else count as not opened.
        return errorNumber == ENOENT || errorNumber == ENOTTY ? FT_DEVICE_NOT_FOUND
                                                              : FT_DEVICE_NOT_OPENED;
    }
    // From here the table owns the Device; removing it later destroys the SerialPort, which
    // restores the terminal's first settings and closes it.
    device->path = path;
    *handle = m_devices.add(std::move(device));
    return FT_OK;
}

FT_STATUS PosixSerial::FT_Close(FT_HANDLE handle) {
    // Removing the entry closes the port, which also ends exclusive mode and releases the lock.
    return m_devices.remove(handle) ? FT_OK : FT_INVALID_HANDLE;
}

FT_STATUS PosixSerial::FT_GetDeviceInfo(FT_HANDLE handle, std::uint32_t* type, std::uint32_t* id,
                                        char* serialNumber, char* description, void* /*reserved*/) {
    return m_devices.with(handle, [&](const Device& device) {
        writeDeviceInfo(device.type, device.id, device.serialNumber, device.description, type, id,
                        serialNumber, description);
        return FT_OK;
    });
}

FT_STATUS PosixSerial::FT_ResetDevice(FT_HANDLE handle) {
    return m_devices.with(handle, [](Device& device) {
        // As the chip's reset: the buffers emptied and flow control off, the line format kept.
        const bool purged = device.port->purge();
        const bool flowOff = device.port->setFlow(LineFlow::None);
        return statusOf(purged && flowOff);
    });
}

FT_STATUS PosixSerial::FT_SetBaudRate(FT_HANDLE handle, std::uint32_t baudRate) {
    return m_devices.with(handle, [baudRate](Device& device) {
        // A rate that speedOf cannot map and a termios failure both report FT_INVALID_BAUD_RATE.
        return device.port->setBaudRate(baudRate) ? FT_OK : FT_INVALID_BAUD_RATE;
    });
}

FT_STATUS PosixSerial::FT_SetDataCharacteristics(FT_HANDLE handle, std::uint8_t wordLength,
                                                 std::uint8_t stopBits, std::uint8_t parity) {
    return m_devices.with(handle, [&](Device& device) {
        if (!isLineFormat(wordLength, stopBits, parity)) {
            return FT_INVALID_PARAMETER;
        }
        // Any stop-bit value that isLineFormat accepts, other than FT_STOP_BITS_2, means one stop
        // bit; word length and parity pass through unchanged.
        return statusOf(device.port->setDataCharacteristics(
            wordLength, stopBits == FT_STOP_BITS_2 ? 2 : 1, parity));
    });
}

FT_STATUS PosixSerial::FT_SetFlowControl(FT_HANDLE handle, std::uint16_t flowControl,
                                         std::uint8_t xon, std::uint8_t xoff) {
    return m_devices.with(handle, [&](Device& device) {
        switch (flowControl) {
        case FT_FLOW_NONE:
            return statusOf(device.port->setFlow(LineFlow::None));
        case FT_FLOW_RTS_CTS:
            return statusOf(device.port->setFlow(LineFlow::RtsCts));
        case FT_FLOW_XON_XOFF:
            // xon and xoff are used only in this mode; the other modes ignore them.
            return statusOf(device.port->setFlow(LineFlow::XonXoff, xon, xoff));
        case FT_FLOW_DTR_DSR:
            return FT_NOT_SUPPORTED; // termios has no DTR/DSR handshake
        default:
            return FT_INVALID_PARAMETER;
        }
    });
}

FT_STATUS PosixSerial::FT_SetTimeouts(FT_HANDLE handle, std::uint32_t readTimeout,
                                      std::uint32_t writeTimeout) {
    return m_devices.with(handle, [&](Device& device) {
        // The values are only stored here; each read and write takes them when it starts, so a
        // change applies from the next transfer.
        device.readTimeoutMs = readTimeout;
        device.writeTimeoutMs = writeTimeout;
        return FT_OK;
    });
}

FT_STATUS PosixSerial::FT_Read(FT_HANDLE handle, void* buffer, std::uint32_t bytesToRead,
                               std::uint32_t* bytesReturned) {
    return m_devices.with(handle, [&](Device& device) {
        if (!isTransfer(buffer, bytesToRead, bytesReturned)) {
            return FT_INVALID_PARAMETER;
        }
        const SerialOutcome outcome = device.port->read(
            static_cast<std::uint8_t*>(buffer), bytesToRead, device.readTimeoutMs, *bytesReturned);
        // A time-out is not an error: if 10 bytes are asked for and 5 arrive before the deadline,
        // the result is FT_OK with bytesReturned 5. Only Failed gives FT_IO_ERROR.
        return statusOf(outcome != SerialOutcome::Failed);
    });
}

FT_STATUS PosixSerial::FT_Write(FT_HANDLE handle, const void* buffer, std::uint32_t bytesToWrite,
                                std::uint32_t* bytesWritten) {
    return m_devices.with(handle, [&](Device& device) {
        if (!isTransfer(buffer, bytesToWrite, bytesWritten)) {
            return FT_INVALID_PARAMETER;
        }
        const SerialOutcome outcome =
            device.port->write(static_cast<const std::uint8_t*>(buffer), bytesToWrite,
                               device.writeTimeoutMs, *bytesWritten);
        // As with reads, a partial write at the deadline is FT_OK, and bytesWritten tells how much
        // went out.
        return statusOf(outcome != SerialOutcome::Failed);
    });
}

FT_STATUS PosixSerial::FT_SetLatencyTimer(FT_HANDLE handle, std::uint8_t milliseconds) {
    return m_devices.with(handle, [&](Device& device) {
        // The sysfs attribute is tried first, and low-latency mode only when that write fails;
        // that mode takes no millisecond value.
        if (writeSysfsLatency(m_options.sysRoot, device.ttyName, milliseconds) ||
            device.port->setLowLatency()) {
            return FT_OK;
        }
        return FT_NOT_SUPPORTED;
    });
}

} // namespace rtw::link
