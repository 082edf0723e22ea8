/*
 * Loads the chip maker's library at run time and looks up each call the port needs, keeping the
 * resolved addresses in a table kept out of the header. load either returns an object whose table
 * holds every required call or returns null. Every D2xxApi method then forwards its arguments
 * unchanged through the table and returns the library's own status. The object owns the loaded
 * module, so the addresses stay valid for as long as the object lives.
 */
#include "link/vendor/VendorLibrary.h"

namespace rtw::link {

// The library's calls as it exports them (C linkage, stdcall on 32-bit Windows). FT_Write
// takes a non-const buffer there, though it only reads it.
struct VendorLibrary::Entries {
    // Filled only by load. Once a VendorLibrary exists, every pointer here is non-null except
    // possibly setLatencyTimer.
    FT_STATUS(RTW_FTAPI* openEx)(void*, std::uint32_t, FT_HANDLE*) = nullptr;
    FT_STATUS(RTW_FTAPI* close)(FT_HANDLE) = nullptr;
    FT_STATUS(RTW_FTAPI* getDeviceInfo)
    (FT_HANDLE, std::uint32_t*, std::uint32_t*, char*, char*, void*) = nullptr;
    FT_STATUS(RTW_FTAPI* resetDevice)(FT_HANDLE) = nullptr;
    FT_STATUS(RTW_FTAPI* setBaudRate)(FT_HANDLE, std::uint32_t) = nullptr;
    FT_STATUS(RTW_FTAPI* setDataCharacteristics)
    (FT_HANDLE, std::uint8_t, std::uint8_t, std::uint8_t) = nullptr;
    FT_STATUS(RTW_FTAPI* setFlowControl)
    (FT_HANDLE, std::uint16_t, std::uint8_t, std::uint8_t) = nullptr;
    FT_STATUS(RTW_FTAPI* setTimeouts)(FT_HANDLE, std::uint32_t, std::uint32_t) = nullptr;
    FT_STATUS(RTW_FTAPI* read)(FT_HANDLE, void*, std::uint32_t, std::uint32_t*) = nullptr;
    FT_STATUS(RTW_FTAPI* write)(FT_HANDLE, void*, std::uint32_t, std::uint32_t*) = nullptr;
    FT_STATUS(RTW_FTAPI* setLatencyTimer)(FT_HANDLE, std::uint8_t) = nullptr;
};

namespace {

// Stores the symbol's address even when it is null. The return value lets load chain lookups with
// && so the chain stops at the first missing call.
template <typename Entry>
bool resolve(const DynamicLibrary& library, const char* name, Entry& entry) {
    entry = reinterpret_cast<Entry>(library.symbol(name));
    return entry != nullptr;
}

} // namespace

std::unique_ptr<VendorLibrary> VendorLibrary::load(const std::string& fileName) {
    // A missing or unloadable file gives null before any lookup is made.
    std::unique_ptr<DynamicLibrary> library = DynamicLibrary::open(fileName);
    if (!library) {
        return nullptr;
    }
    auto entries = std::make_unique<Entries>();
    // If any required call is absent, the early return below destroys `library`, which closes the
    // module, so a partial library is never kept.
    const bool complete =
        resolve(*library, "FT_OpenEx", entries->openEx) &&
        resolve(*library, "FT_Close", entries->close) &&
        resolve(*library, "FT_GetDeviceInfo", entries->getDeviceInfo) &&
        resolve(*library, "FT_ResetDevice", entries->resetDevice) &&
        resolve(*library, "FT_SetBaudRate", entries->setBaudRate) &&
        resolve(*library, "FT_SetDataCharacteristics", entries->setDataCharacteristics) &&
        resolve(*library, "FT_SetFlowControl", entries->setFlowControl) &&
        resolve(*library, "FT_SetTimeouts", entries->setTimeouts) &&
        resolve(*library, "FT_Read", entries->read) &&
        resolve(*library, "FT_Write", entries->write);
    if (!complete) {
        return nullptr;
    }
    // Looked up only after the required calls are found. Whether it exists never changes the
    // outcome of load.
    static_cast<void>(resolve(*library, "FT_SetLatencyTimer", entries->setLatencyTimer));
    // The constructor is private, so this is the only place an instance is built, and always with
    // a complete table.
    return std::unique_ptr<VendorLibrary>(
        new VendorLibrary(std::move(library), std::move(entries)));
}

// m_library is declared before m_entries, so the table is destroyed first and the module is closed
// last. No resolved address outlives the module it points into.
VendorLibrary::VendorLibrary(std::unique_ptr<DynamicLibrary> library,
                             std::unique_ptr<Entries> entries)
    : m_library(std::move(library)), m_entries(std::move(entries)) {}

// Defined here, where Entries is a complete type, because unique_ptr<Entries> needs the full type
// to delete it.
VendorLibrary::~VendorLibrary() = default;

// Adds no checks of its own. Handles and pointers go to the library exactly as given, as in every
// forwarding call below.
FT_STATUS VendorLibrary::FT_OpenEx(void* arg, std::uint32_t flags, FT_HANDLE* handle) {
    return m_entries->openEx(arg, flags, handle);
}

FT_STATUS VendorLibrary::FT_Close(FT_HANDLE handle) {
    return m_entries->close(handle);
}

FT_STATUS VendorLibrary::FT_GetDeviceInfo(FT_HANDLE handle, std::uint32_t* type, std::uint32_t* id,
                                          char* serialNumber, char* description, void* reserved) {
    return m_entries->getDeviceInfo(handle, type, id, serialNumber, description, reserved);
}

FT_STATUS VendorLibrary::FT_ResetDevice(FT_HANDLE handle) {
    return m_entries->resetDevice(handle);
}

FT_STATUS VendorLibrary::FT_SetBaudRate(FT_HANDLE handle, std::uint32_t baudRate) {
    return m_entries->setBaudRate(handle, baudRate);
}

FT_STATUS VendorLibrary::FT_SetDataCharacteristics(FT_HANDLE handle, std::uint8_t wordLength,
                                                   std::uint8_t stopBits, std::uint8_t parity) {
    return m_entries->setDataCharacteristics(handle, wordLength, stopBits, parity);
}

FT_STATUS VendorLibrary::FT_SetFlowControl(FT_HANDLE handle, std::uint16_t flowControl,
                                           std::uint8_t xon, std::uint8_t xoff) {
    return m_entries->setFlowControl(handle, flowControl, xon, xoff);
}

FT_STATUS VendorLibrary::FT_SetTimeouts(FT_HANDLE handle, std::uint32_t readTimeout,
                                        std::uint32_t writeTimeout) {
    return m_entries->setTimeouts(handle, readTimeout, writeTimeout);
}

FT_STATUS VendorLibrary::FT_Read(FT_HANDLE handle, void* buffer, std::uint32_t bytesToRead,
                                 std::uint32_t* bytesReturned) {
    return m_entries->read(handle, buffer, bytesToRead, bytesReturned);
}

FT_STATUS VendorLibrary::FT_Write(FT_HANDLE handle, const void* buffer, std::uint32_t bytesToWrite,
                                  std::uint32_t* bytesWritten) {
    // The const_cast only matches the exported signature. The buffer is passed through untouched.
    return m_entries->write(handle, const_cast<void*>(buffer), bytesToWrite, bytesWritten);
}

FT_STATUS VendorLibrary::FT_SetLatencyTimer(FT_HANDLE handle, std::uint8_t milliseconds) {
    // Null only when the library does not export the call. The handle is then not looked at.
    if (m_entries->setLatencyTimer == nullptr) {
        return FT_NOT_SUPPORTED;
    }
    return m_entries->setLatencyTimer(handle, milliseconds);
}

} // namespace rtw::link
