#include "settings/WriteCheckPlatform.h"

#include "text/Translate.h"

#include <sys/stat.h>
#include <unistd.h>

namespace rtw::settings {

std::optional<std::string> whyTargetNotWritable(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            return std::string(text::translate("Settings files", "it is a folder"));
        }
        if (!S_ISREG(st.st_mode)) {
            return std::string(text::translate("Settings files", "it is no regular file"));
        }
        // Save keeps the file's other lines, so it must read it as well.
        if (::access(target.c_str(), R_OK | W_OK) != 0) {
            return std::string(text::translate("Settings files", "it cannot be read and written"));
        }
    }
    const std::string folder = folderOf(target);
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return std::string(text::translate("Settings files", "its folder does not exist"));
    }
    // The new content goes into a new file beside it, renamed over the old one.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return std::string(text::translate("Settings files", "its folder cannot be written"));
    }
    return std::nullopt;
}

} // namespace rtw::settings
