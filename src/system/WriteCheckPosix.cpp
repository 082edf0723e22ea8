#include "system/WriteCheckPlatform.h"

#include <sys/stat.h>
#include <unistd.h>

namespace rtw::system {

std::optional<WriteObstacle> targetObstacle(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            return WriteObstacle::IsFolder;
        }
        if (!S_ISREG(st.st_mode)) {
            return WriteObstacle::NoRegularFile;
        }
        // Save keeps the file's other lines, so it must read it as well.
        if (::access(target.c_str(), R_OK | W_OK) != 0) {
            return WriteObstacle::NotReadWritable;
        }
    }
    const std::string folder = folderOf(target);
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return WriteObstacle::FolderMissing;
    }
    // The new content goes into a new file beside it, renamed over the old one.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return WriteObstacle::FolderNotWritable;
    }
    return std::nullopt;
}

} // namespace rtw::system
