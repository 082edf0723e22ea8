#include "settings/WriteCheck.h"

#include "settings/FileAccess.h"
#include "settings/WriteCheckPlatform.h"

#include <string_view>

namespace rtw::settings {

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of(kPathSeparators);
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::optional<std::string> whyNotWritable(const std::string& path) {
    const std::string target = resolveLinks(path);
    if (target.empty()) {
        return "its symbolic links form a loop";
    }
    if (std::string_view(kPathSeparators).find(target.back()) != std::string_view::npos) {
        return "it names a folder";
    }
    return whyTargetNotWritable(target);
}

} // namespace rtw::settings
