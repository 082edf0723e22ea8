/*
 * Enumerates the present devices in SetupAPI's Ports class and builds a ComPortInfo for each COM
 * port. Its name comes from the device's registry key, its hardware IDs from the registry
 * property, and its description from the bus-reported device property. Each reader returns an
 * empty value when Windows cannot give it one. The device list and registry keys are released by
 * their closers on every path out.
 */
#include "link/windows/ComPortList.h"

#include "text/WideText.h"

// initguid.h first, so the device class and property keys are defined here, not only declared.
// clang-format off
#include <windows.h>
#include <initguid.h>
#include <devguid.h>
#include <devpkey.h>
#include <setupapi.h>
// clang-format on

#include <memory>
#include <string>
#include <vector>

namespace rtw::link {
namespace {

// Lets unique_ptr free the SetupAPI device list however the function exits.
struct InfoSetCloser {
    void operator()(HDEVINFO set) const { ::SetupDiDestroyDeviceInfoList(set); }
};
struct KeyCloser {
    void operator()(HKEY key) const { ::RegCloseKey(key); }
};

// A zero-terminated wide text out of a buffer that may lack its terminator.
std::string textOf(const std::vector<wchar_t>& buffer) {
    // When the buffer has no zero, find gives npos and substr keeps the whole buffer, so the text
    // still ends at the buffer's end.
    std::wstring_view text(buffer.data(), buffer.size());
    text = text.substr(0, text.find(L'\0'));
    return text::utf8FromWide(text);
}

std::string portNameOf(HDEVINFO set, SP_DEVINFO_DATA& device) {
    // This returns INVALID_HANDLE_VALUE on failure, not null, hence the test below.
    HKEY raw = ::SetupDiOpenDevRegKey(set, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (raw == INVALID_HANDLE_VALUE) {
        return {};
    }
    const std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser> key(raw);
    // Room for 64 wide characters. A longer value makes the query fail, which yields an empty
    // name, and listComPorts drops empty names.
    std::vector<wchar_t> name(64, L'\0');
    DWORD type = 0;
    auto size = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    if (::RegQueryValueExW(key.get(), L"PortName", nullptr, &type,
                           reinterpret_cast<BYTE*>(name.data()), &size) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return {};
    }
    return textOf(name);
}

std::vector<std::string> hardwareIdsOf(HDEVINFO set, SP_DEVINFO_DATA& device) {
    // The buffer is zero-filled. Telling Windows it is 4 bytes short leaves the last two wide
    // characters zero, so the list always ends in the double zero the loop below stops at.
    std::vector<wchar_t> ids(1024, L'\0');
    DWORD type = 0;
    if (!::SetupDiGetDeviceRegistryPropertyW(
            set, &device, SPDRP_HARDWAREID, &type, reinterpret_cast<BYTE*>(ids.data()),
            static_cast<DWORD>(ids.size() * sizeof(wchar_t) - 4), nullptr) ||
        type != REG_MULTI_SZ) {
        return {};
    }
    // A list of texts, each ended by a zero, the whole ended by another.
    std::vector<std::string> result;
    std::wstring_view rest(ids.data(), ids.size());
    // An empty entry marks the end of the list. For example, "A\0B\0\0" gives "A" and "B".
    while (!rest.empty() && rest.front() != L'\0') {
        const std::size_t end = rest.find(L'\0');
        result.push_back(text::utf8FromWide(rest.substr(0, end)));
        rest.remove_prefix(end == std::wstring_view::npos ? rest.size() : end + 1);
    }
    return result;
}

std::string busDescriptionOf(HDEVINFO set, SP_DEVINFO_DATA& device) {
    std::vector<wchar_t> text(256, L'\0');
    DEVPROPTYPE type = 0;
    if (!::SetupDiGetDevicePropertyW(set, &device, &DEVPKEY_Device_BusReportedDeviceDesc, &type,
                                     reinterpret_cast<BYTE*>(text.data()),
                                     static_cast<DWORD>(text.size() * sizeof(wchar_t) - 2), nullptr,
                                     0) ||
        type != DEVPROP_TYPE_STRING) {
        return {};
    }
    return textOf(text);
}

} // namespace

std::vector<ComPortInfo> listComPorts() {
    // DIGCF_PRESENT lists only devices attached now, not ports Windows merely remembers.
    HDEVINFO raw = ::SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (raw == INVALID_HANDLE_VALUE) {
        return {};
    }
    // The helpers below take `raw` directly while `set` owns it and frees it when the function
    // returns.
    const std::unique_ptr<void, InfoSetCloser> set(raw);
    std::vector<ComPortInfo> ports;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof(device);
    // The enumeration call fails once the index passes the last device, which ends the loop.
    // `device` is reused because its cbSize stays set.
    for (DWORD i = 0; ::SetupDiEnumDeviceInfo(raw, i, &device); ++i) {
        ComPortInfo port;
        port.portName = portNameOf(raw, device);
        // The Ports class holds printer ports (LPT) too.
        if (port.portName.rfind("COM", 0) != 0) {
            continue;
        }
        port.hardwareIds = hardwareIdsOf(raw, device);
        port.busDescription = busDescriptionOf(raw, device);
        ports.push_back(std::move(port));
    }
    return ports;
}

} // namespace rtw::link
