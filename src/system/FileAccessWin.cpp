// Reading a file on Windows: wide paths at the API.
#include "system/FileAccess.h"

#include "system/HandleWin.h"
#include "text/WideText.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>

namespace rtw::system {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kReadChunk = 64 * 1024;

} // namespace

bool namesSameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    const fs::path pa = text::pathFromUtf8(a);
    const fs::path pb = text::pathFromUtf8(b);
    const bool aExists = fs::exists(pa, ec);
    const bool bExists = fs::exists(pb, ec);
    if (aExists || bExists) {
        return aExists && bExists && fs::equivalent(pa, pb, ec);
    }
    // Neither exists yet: the same absolute name, letter case aside as Windows compares it.
    const auto resolved = [](const fs::path& path) {
        std::error_code error;
        return fs::weakly_canonical(fs::absolute(path, error), error).wstring();
    };
    return ::CompareStringOrdinal(resolved(pa).c_str(), -1, resolved(pb).c_str(), -1, TRUE) ==
           CSTR_EQUAL;
}

std::string resolveLinks(const std::string& path) {
    // Symbolic links need administrator rights or developer mode on Windows; a settings file
    // behind one is not worth the reparse-point handling.
    return path;
}

bool createNewFile(const std::string& path, NewFile) {
    return !path.empty() && static_cast<bool>(openFile(text::pathFromUtf8(path), GENERIC_WRITE,
                                                       kShareAll, CREATE_NEW));
}

bool createPrivateFolders(const std::string& path) {
    // Below LOCALAPPDATA a folder inherits the profile's permissions: the user's alone.
    std::error_code error;
    const fs::path folder = text::pathFromUtf8(path);
    fs::create_directories(folder, error);
    return !path.empty() && fs::is_directory(folder, error);
}

FileContent readFileBounded(const std::string& path) {
    FileContent result;
    const Handle file =
        path.empty() ? nullptr
                     : openFile(text::pathFromUtf8(path), GENERIC_READ, kShareAll, OPEN_EXISTING);
    if (!file) {
        const DWORD error = ::GetLastError();
        result.state = path.empty() || error == ERROR_FILE_NOT_FOUND ||
                               error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME
                           ? FileState::Missing
                           : FileState::Unreadable;
        return result;
    }
    // A console, a COM port or a pipe is no settings file.
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
        result.state = FileState::Unreadable;
        return result;
    }
    std::array<char, kReadChunk> chunk{};
    while (result.bytes.size() <= kMaxFileBytes) {
        const auto want = static_cast<DWORD>(
            std::min<std::size_t>(chunk.size(), kMaxFileBytes + 1 - result.bytes.size()));
        DWORD got = 0;
        if (!::ReadFile(file.get(), chunk.data(), want, &got, nullptr)) {
            result.bytes.clear();
            result.state = FileState::Unreadable;
            return result;
        }
        if (got == 0) {
            break;
        }
        result.bytes.append(chunk.data(), got);
    }
    result.state = result.bytes.size() > kMaxFileBytes ? FileState::TooLarge : FileState::Read;
    if (result.state == FileState::TooLarge) {
        result.bytes.resize(kMaxFileBytes);
    }
    return result;
}

} // namespace rtw::system
