#pragma once
// What the Windows halves of reading and replacing a file share: a handle that closes itself.
#include <windows.h>

#include <filesystem>
#include <memory>

namespace rtw::system {

inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

inline Handle openFile(const std::filesystem::path& path, DWORD access, DWORD share,
                       DWORD disposition) {
    HANDLE handle = ::CreateFileW(path.c_str(), access, share, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

} // namespace rtw::system
