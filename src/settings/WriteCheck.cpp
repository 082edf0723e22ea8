/*
 * Answers before a Save whether the file at a path could be written. Links are resolved first. A
 * few checks common to all platforms come next, then whyTargetNotWritable for the platform, and
 * last a bounded read of the file for its size.
 */
#include "settings/WriteCheck.h"

#include "settings/FileAccess.h"
#include "settings/WriteCheckPlatform.h"
#include "text/Translate.h"

#include <string>
#include <string_view>

namespace rtw::settings {

// The folder part of a path: "a/b.pff" gives "a", "/b.pff" gives "/", and a bare "b.pff" gives
// ".". Both platforms' checks look at this folder.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of(kPathSeparators);
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::optional<std::string> whyNotWritable(const std::string& path) {
    const std::string target = resolveLinks(path);
    // An empty result from resolveLinks is taken as a loop among the links.
    if (target.empty()) {
        return std::string(text::translate("Settings files", "its symbolic links form a loop"));
    }
    // A target ending in a separator names a folder, not a file.
    if (std::string_view(kPathSeparators).find(target.back()) != std::string_view::npos) {
        return std::string(text::translate("Settings files", "it names a folder"));
    }
    if (const auto why = whyTargetNotWritable(target)) {
        return why;
    }
    // Save keeps the lines of the file it replaces, so it must read the file whole first.
    if (readFileBounded(target).state == FileState::TooLarge) {
        return text::fillIn(text::translate("Settings files",
                                            "it is larger than %1 bytes, too large for a settings "
                                            "file"),
                            {std::to_string(kMaxFileBytes)});
    }
    return std::nullopt;
}

} // namespace rtw::settings
