#include "settings/WriteCheck.h"

#include "settings/FileAccess.h"

#ifdef _WIN32
#include "config/WideText.h"

#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <string_view>

namespace rtw::ini {
namespace {

#ifdef _WIN32
constexpr const char* kSeparators = "/\\";
#else
constexpr const char* kSeparators = "/";
#endif

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of(kSeparators);
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

std::optional<std::string> whyNotWritable(const std::string& path) {
    const std::string target = resolveLinks(path);
    if (target.empty()) {
        return "its symbolic links form a loop";
    }
    if (std::string_view(kSeparators).find(target.back()) != std::string_view::npos) {
        return "it names a folder";
    }
#ifdef _WIN32
    // Windows knows no search permission; a read-only file is the usual refusal, and Save's
    // own replace finds the rest (a locked file) at the end.
    const DWORD attributes = ::GetFileAttributesW(wideFromUtf8(target).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return "it is a folder";
        }
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
            return "it cannot be read and written";
        }
    }
    const DWORD folder = ::GetFileAttributesW(wideFromUtf8(folderOf(target)).c_str());
    if (folder == INVALID_FILE_ATTRIBUTES || (folder & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return "its folder does not exist";
    }
    return std::nullopt;
#else
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            return "it is a folder";
        }
        if (!S_ISREG(st.st_mode)) {
            return "it is no regular file";
        }
        // Save keeps the file's other lines, so it must read it as well.
        if (::access(target.c_str(), R_OK | W_OK) != 0) {
            return "it cannot be read and written";
        }
    }
    const std::string folder = folderOf(target);
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return "its folder does not exist";
    }
    // The new content goes into a new file beside it, renamed over the old one.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return "its folder cannot be written";
    }
    return std::nullopt;
#endif
}

} // namespace rtw::ini
