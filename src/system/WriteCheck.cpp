#include "system/WriteCheck.h"

#include "system/FileAccess.h"
#include "system/WriteCheckPlatform.h"

#include <string>
#include <string_view>

namespace rtw::system {

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of(kPathSeparators);
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::optional<WriteObstacle> writeObstacle(const std::string& path) {
    const std::string target = resolveLinks(path);
    if (target.empty()) {
        return WriteObstacle::LinksLoop;
    }
    if (std::string_view(kPathSeparators).find(target.back()) != std::string_view::npos) {
        return WriteObstacle::NamesFolder;
    }
    if (const auto why = targetObstacle(target)) {
        return why;
    }
    // Save keeps the lines of the file it replaces, so it must read the file whole first.
    if (readFileBounded(target).state == FileState::TooLarge) {
        return WriteObstacle::TooLarge;
    }
    return std::nullopt;
}

} // namespace rtw::system
