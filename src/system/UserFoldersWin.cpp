#include "system/UserFolders.h"

#include "text/WideText.h"

#include <cstdlib>
#include <filesystem>

namespace rtw::system {

// Data and state alike: Windows has one local folder per user for both.
std::string userFolder(UserFolderKind /*kind*/) {
    const char* value = std::getenv("LOCALAPPDATA");
    const std::filesystem::path base = text::pathFromUtf8(value != nullptr ? value : "");
    return base.empty() ? std::string() : text::utf8FromPath(base / "rtwprog");
}

} // namespace rtw::system
