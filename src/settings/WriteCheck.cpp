#include "settings/WriteCheck.h"

#include "settings/FileAccess.h"

#include <sys/stat.h>
#include <unistd.h>

namespace rtw::ini {
namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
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
    if (target.back() == '/') {
        return "it names a folder";
    }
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
}

} // namespace rtw::ini
