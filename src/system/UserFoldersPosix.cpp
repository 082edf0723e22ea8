/*
 * Picks the XDG base folder for data or for state, falls back to the matching folder under
 * $HOME/.local, and appends rtwprog.
 */
#include "system/UserFolders.h"

#include "text/WideText.h"

#include <cstdlib>
#include <filesystem>

namespace rtw::system {

std::string userFolder(UserFolderKind kind) {
    const auto env = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value != nullptr ? value : "";
    };
    const bool data = kind == UserFolderKind::Data;
    std::filesystem::path base;
    const std::string xdg = env(data ? "XDG_DATA_HOME" : "XDG_STATE_HOME");
    // Only an absolute value counts: an empty or relative XDG value falls through to HOME.
    if (!xdg.empty() && xdg.front() == '/') {
        base = xdg;
    } else if (const std::string home = env("HOME"); !home.empty()) {
        base = std::filesystem::path(home) / ".local" / (data ? "share" : "state");
    }
    // When neither variable gives a base, the caller gets an empty string, never "rtwprog" alone.
    return base.empty() ? std::string() : text::utf8FromPath(base / "rtwprog");
}

} // namespace rtw::system
