/*
 * Routes every call to the backend that opened its handle. FT_OpenEx walks the ways in their given
 * order and builds each way's backend from its factory the first time the walk reaches it. The
 * first backend that opens is recorded in m_owners under the handle it returned. Every other call
 * looks that owner up and forwards to it, so a handle must come from this object's FT_OpenEx
 * before any other call can use it. A handle it never opened, or one already closed, gets
 * FT_INVALID_HANDLE without any backend being asked.
 */
#include "link/AutoBackend.h"

namespace rtw::link {

// No backend is built here. Each way starts untried, so its factory runs only when an FT_OpenEx
// first reaches it.
AutoBackend::AutoBackend(std::vector<BackendFactory> ways) {
    for (BackendFactory& make : ways) {
        m_ways.push_back(Way{std::move(make), nullptr, false});
    }
}

AutoBackend::~AutoBackend() = default;

FT_STATUS AutoBackend::FT_OpenEx(void* arg, std::uint32_t flags, FT_HANDLE* handle) {
    // Only the handle pointer is checked here; each backend checks arg itself.
    if (handle == nullptr) {
        return FT_INVALID_PARAMETER;
    }
    // Holds the status of the latest backend asked. If no way exists or none can be built, the
    // loop changes nothing and FT_DEVICE_NOT_FOUND is returned.
    FT_STATUS status = FT_DEVICE_NOT_FOUND;
    for (Way& way : m_ways) {
        // The factory runs at most once per way. A missing factory, or one that yields null,
        // leaves backend empty, and the next check skips that way on this and every later open.
        if (!way.tried) {
            way.tried = true;
            way.backend = way.make ? way.make() : nullptr;
        }
        if (!way.backend) {
            continue;
        }
        // Kept local so that a failing backend does not write into the caller's handle.
        FT_HANDLE opened = nullptr;
        status = way.backend->FT_OpenEx(arg, flags, &opened);
        if (status == FT_OK) {
            // The raw pointer stays valid for this object's lifetime, because m_ways owns the
            // backend and its vector is not resized after construction.
            m_owners[opened] = way.backend.get();
            *handle = opened;
            return status;
        }
    }
    return status;
}

// Null means this object did not open the handle, or it has been closed since.
D2xxApi* AutoBackend::ownerOf(FT_HANDLE handle) const {
    const auto it = m_owners.find(handle);
    return it == m_owners.end() ? nullptr : it->second;
}

FT_STATUS AutoBackend::FT_Close(FT_HANDLE handle) {
    D2xxApi* owner = ownerOf(handle);
    if (owner == nullptr) {
        return FT_INVALID_HANDLE;
    }
    // The entry is removed before forwarding, so the handle is unknown from here on even if the
    // owner's close fails.
    m_owners.erase(handle);
    return owner->FT_Close(handle);
}

// Like each forwarder below, this passes the arguments through untouched and leaves their checks
// to the owning backend.
FT_STATUS AutoBackend::FT_GetDeviceInfo(FT_HANDLE handle, std::uint32_t* type, std::uint32_t* id,
                                        char* serialNumber, char* description, void* reserved) {
    D2xxApi* owner = ownerOf(handle);
    return owner == nullptr
               ? FT_INVALID_HANDLE
               : owner->FT_GetDeviceInfo(handle, type, id, serialNumber, description, reserved);
}

FT_STATUS AutoBackend::FT_ResetDevice(FT_HANDLE handle) {
    D2xxApi* owner = ownerOf(handle);
    return owner == nullptr ? FT_INVALID_HANDLE : owner->FT_ResetDevice(handle);
}

FT_STATUS AutoBackend::FT_SetBaudRate(FT_HANDLE handle, std::uint32_t baudRate) {
    D2xxApi* owner = ownerOf(handle);
    return owner == nullptr ? FT_INVALID_HANDLE : owner->FT_SetBaudRate(handle, baudRate);
}

FT_STATUS AutoBackend::FT_SetDataCharacteristics(FT_HANDLE handle, std::uint8_t wordLength,
                                                 std::uint8_t stopBits, std::uint8_t parity) {
    D2xxApi* owner = ownerOf(handle);
    return owner == nullptr
               ? FT_INVALID_HANDLE
               : owner->FT_SetDataCharacteristics(handle, wordLength, stopBits, parity);
}

FT_STATUS AutoBackend::FT_SetFlowControl(FT_HANDLE handle, std::uint16_t flowControl,
                                         std::uint8_t xon, std::uint8_t xoff) {
    D2xxApi* owner = ownerOf(handle);
    return owner == nullptr ? FT_INVALID_HANDLE
                            : owner->FT_SetFlowControl(handle, flowControl, xon, xoff);
}

FT_STATUS AutoBackend::FT_SetTimeouts(FT_HANDLE handle, std::uint32_t readTimeout,
                                      std::uint32_t writeTimeout) {
    D2xxApi* owner = ownerOf(handle);
    return owner == nullptr ? FT_INVALID_HANDLE
                            : owner->FT_SetTimeouts(handle, readTimeout, writeTimeout);
}

FT_STATUS AutoBackend::FT_Read(FT_HANDLE handle, void* buffer, std::uint32_t bytesToRead,
                               std::uint32_t* bytesReturned) {
    D2xxApi* owner = ownerOf(handle);
    return owner == nullptr ? FT_INVALID_HANDLE
                            : owner->FT_Read(handle, buffer, bytesToRead, bytesReturned);
}

FT_STATUS AutoBackend::FT_Write(FT_HANDLE handle, const void* buffer, std::uint32_t bytesToWrite,
                                std::uint32_t* bytesWritten) {
    D2xxApi* owner = ownerOf(handle);
    return owner == nullptr ? FT_INVALID_HANDLE
                            : owner->FT_Write(handle, buffer, bytesToWrite, bytesWritten);
}

FT_STATUS AutoBackend::FT_SetLatencyTimer(FT_HANDLE handle, std::uint8_t milliseconds) {
    D2xxApi* owner = ownerOf(handle);
    return owner == nullptr ? FT_INVALID_HANDLE : owner->FT_SetLatencyTimer(handle, milliseconds);
}

} // namespace rtw::link
