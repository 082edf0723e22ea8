#include "settings/WriteCheckPlatform.h"

#include "text/Translate.h"
#include "text/WideText.h"

#include <windows.h>

namespace rtw::settings {

std::optional<std::string> whyTargetNotWritable(const std::string& target) {
    // Windows knows no search permission; a read-only file is the usual refusal, and Save's
    // own replace finds the rest (a locked file) at the end.
    const DWORD attributes = ::GetFileAttributesW(text::wideFromUtf8(target).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return std::string(text::translate("Settings files", "it is a folder"));
        }
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
            return std::string(text::translate("Settings files", "it cannot be read and written"));
        }
    }
    const DWORD folder = ::GetFileAttributesW(text::wideFromUtf8(folderOf(target)).c_str());
    if (folder == INVALID_FILE_ATTRIBUTES || (folder & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return std::string(text::translate("Settings files", "its folder does not exist"));
    }
    return std::nullopt;
}

} // namespace rtw::settings
