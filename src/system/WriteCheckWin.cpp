#include "system/WriteCheckPlatform.h"

#include "text/WideText.h"

#include <windows.h>

namespace rtw::system {

std::optional<WriteObstacle> targetObstacle(const std::string& target) {
    // Windows knows no search permission; a read-only file is the usual refusal, and Save's
    // own replace finds the rest (a locked file) at the end.
    const DWORD attributes = ::GetFileAttributesW(text::wideFromUtf8(target).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return WriteObstacle::IsFolder;
        }
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
            return WriteObstacle::NotReadWritable;
        }
    }
    const DWORD folder = ::GetFileAttributesW(text::wideFromUtf8(folderOf(target)).c_str());
    if (folder == INVALID_FILE_ATTRIBUTES || (folder & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return WriteObstacle::FolderMissing;
    }
    return std::nullopt;
}

} // namespace rtw::system
