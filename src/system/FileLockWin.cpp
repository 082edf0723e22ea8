// The lock of a settings file's folder on Windows: a named mutex per folder, which Windows
// releases (abandons) with the process however it ends.
#include "system/FileLockPlatform.h"

#include "text/WideText.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>

namespace rtw::system {

std::string lockPlaceOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::absolute(text::pathFromUtf8(path), error).parent_path();
    std::wstring name = std::filesystem::weakly_canonical(folder, error).wstring();
    if (error || name.empty()) {
        return {};
    }
    ::CharUpperBuffW(name.data(), static_cast<DWORD>(name.size())); // as Windows compares
    // A mutex name holds no backslash and is short: the folder's FNV-1a hash names it.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const wchar_t c : name) {
        hash = (hash ^ static_cast<std::uint64_t>(c)) * 1099511628211ULL;
    }
    char text[64];
    std::snprintf(text, sizeof text, "Local\\rtwprog-settings-%016llx",
                  static_cast<unsigned long long>(hash));
    return text;
}

LockTry tryLock(const std::string& place, std::intptr_t& handle) {
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, text::wideFromUtf8(place).c_str());
    if (mutex == nullptr) {
        return LockTry::Failed;
    }
    const DWORD waited = ::WaitForSingleObject(mutex, 0);
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
        handle = reinterpret_cast<std::intptr_t>(mutex);
        return LockTry::Taken;
    }
    ::CloseHandle(mutex);
    return waited == WAIT_TIMEOUT ? LockTry::Busy : LockTry::Failed;
}

void unlock(std::intptr_t handle) {
    const auto mutex = reinterpret_cast<HANDLE>(handle);
    ::ReleaseMutex(mutex);
    ::CloseHandle(mutex);
}

} // namespace rtw::system
