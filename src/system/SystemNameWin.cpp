/*
 * Names Windows by the version that RtlGetVersion reports, looked up in ntdll at run time, and
 * appends the machine's native processor architecture.
 */
#include "system/SystemName.h"

#include <windows.h>

namespace rtw::system {

namespace {

// RtlGetVersion tells the real version; GetVersionEx answers what the manifest allows.
struct OsVersion {
    ULONG size;
    ULONG major;
    ULONG minor;
    ULONG build;
    ULONG platform;
    WCHAR servicePack[128];
};
using RtlGetVersionFunction = LONG(WINAPI*)(OsVersion*);

} // namespace

std::string systemName() {
    OsVersion version{};
    // RtlGetVersion reads this size to learn how large a structure it was given, so it must be set
    // before the call.
    version.size = sizeof version;
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const auto get = ntdll != nullptr
                         ? reinterpret_cast<RtlGetVersionFunction>(
                               reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
                         : nullptr;
    std::string name = "Windows";
    // Zero means success; without the function, or when it fails, the name stays a bare "Windows".
    if (get != nullptr && get(&version) == 0) {
        name += " " + std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
                std::to_string(version.build);
    }
    SYSTEM_INFO info{};
    // The native call reports the machine's own architecture even when a 32-bit build runs under
    // emulation.
    GetNativeSystemInfo(&info);
    // Any architecture other than these two adds nothing to the name.
    name += info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64   ? " x86_64"
            : info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_ARM64 ? " arm64"
                                                                          : "";
    return name;
}

} // namespace rtw::system
