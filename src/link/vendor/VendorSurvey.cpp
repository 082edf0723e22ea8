/*
 * Loads the chip maker's library on its own, separate from any port in use, and asks it to list
 * the devices it sees. The two listing calls are looked up by name here because VendorLibrary does
 * not resolve them. Each listed device becomes a FoundDevice of the "vendor" backend. The module
 * is closed when the function returns. A library that loads but lacks a listing call, or whose
 * listing fails, is still reported as loaded with no devices.
 */
#include "link/vendor/VendorSurvey.h"

#include "link/FTDIdll.h"
#include "link/vendor/DynamicLibrary.h"

#include <array>
#include <cstring>

namespace rtw::link {
namespace {

// The two listing calls of the library, which the port itself does not need.
using CreateDeviceInfoList = FT_STATUS(RTW_FTAPI*)(std::uint32_t*);
using GetDeviceInfoDetail = FT_STATUS(RTW_FTAPI*)(std::uint32_t, std::uint32_t*, std::uint32_t*,
                                                  std::uint32_t*, std::uint32_t*, void*, void*,
                                                  FT_HANDLE*);
// Only this bit of the flags word is read; every other bit is ignored.
constexpr std::uint32_t kOpenedFlag = 1; // another program has the device open

// Copies at most `size` characters, so a field the library fills to the end with no terminator is
// never read past its array.
std::string bounded(const char* text, std::size_t size) {
    return std::string(text, ::strnlen(text, size));
}

} // namespace

VendorSurvey surveyVendorLibrary(const std::string& fileName) {
    VendorSurvey survey;
    survey.fileName = fileName;
    const std::unique_ptr<DynamicLibrary> library = DynamicLibrary::open(fileName);
    if (!library) {
        return survey;
    }
    survey.loaded = true;
    const auto create =
        reinterpret_cast<CreateDeviceInfoList>(library->symbol("FT_CreateDeviceInfoList"));
    const auto detail =
        reinterpret_cast<GetDeviceInfoDetail>(library->symbol("FT_GetDeviceInfoDetail"));
    std::uint32_t count = 0;
    // `count` is only trusted when the create call succeeds. On failure the survey keeps loaded
    // set and an empty device list.
    if (create == nullptr || detail == nullptr || create(&count) != FT_OK) {
        return survey;
    }
    for (std::uint32_t index = 0; index < count; ++index) {
        std::uint32_t flags = 0;
        std::uint32_t type = 0;
        std::uint32_t id = 0;
        std::uint32_t location = 0;
        // The sizes are those the detail call fills: 16 bytes for the serial and 64 for the
        // description. Both are zeroed, so a shorter text is terminated.
        std::array<char, 16> serial{};
        std::array<char, 64> description{};
        FT_HANDLE handle = nullptr;
        if (detail(index, &flags, &type, &id, &location, serial.data(), description.data(),
                   &handle) != FT_OK) {
            // A device whose details cannot be read is left out, and the remaining indexes are
            // still tried.
            continue;
        }
        FoundDevice device;
        device.backend = "vendor";
        device.usbKnown = true;
        // The library packs both IDs into one word: the vendor ID in the upper 16 bits and the
        // product ID in the lower. For example, 0x04036001 splits into 0x0403 and 0x6001.
        device.vendorId = static_cast<std::uint16_t>(id >> 16);
        device.productId = static_cast<std::uint16_t>(id & 0xffff);
        device.descriptionKnown = true;
        device.description = bounded(description.data(), description.size());
        device.serialNumber = bounded(serial.data(), serial.size());
        device.deviceType = type;
        device.node = device.description; // the library opens by description
        device.access = true;
        if ((flags & kOpenedFlag) != 0) {
            // One holder entry with a zero and an empty text marks the device as held without
            // saying by whom.
            device.holders.push_back(NodeHolder{0, ""});
        }
        survey.devices.push_back(std::move(device));
    }
    return survey;
}

} // namespace rtw::link
