#pragma once
// Reading a settings file with a bound, and replacing it whole or not at all. Paths are
// UTF-8. FileAccessPosix.cpp and FileAccessWin.cpp are the two platforms' halves.
#include "system/FileReplace.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rtw::system {

// A settings file holds 207 short lines; even with every value at the 2047 characters a read
// returns it stays far below this. Anything larger is junk, and reading it whole could
// exhaust memory.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

enum class FileState : std::uint8_t {
    Missing,    // no such file (or a folder on the way is missing)
    Read,       // read whole
    TooLarge,   // larger than the bound: bytes holds its first kMaxFileBytes
    Unreadable, // a folder, a device, no permission, a read error
};

struct FileContent {
    FileState state = FileState::Missing;
    std::string bytes;
};

// Reads a regular file, following symbolic links, never more than kMaxFileBytes. Opening
// never blocks (a named pipe is not a regular file and reads as Unreadable).
[[nodiscard]] FileContent readFileBounded(const std::string& path);

// Whether two names reach the same file, also through links (hard or symbolic): the same
// device and inode where both exist; where neither exists yet, the same absolute name
// once links and dots are resolved.
[[nodiscard]] bool namesSameFile(const std::string& a, const std::string& b);

// Creates an empty file under the name, only where no file of that name exists: two
// processes never both get the same name. False when the name is taken or cannot be made.
// Its permissions are those newFile asks for (FileReplace.h); a Save over it keeps them.
[[nodiscard]] bool createNewFile(const std::string& path, NewFile newFile);

// Creates the folder and those missing above it, each new one for the user alone (0700 less
// the umask on POSIX; on Windows with the permissions it inherits). Folders that are there
// keep theirs. False when the folder is not there afterwards.
[[nodiscard]] bool createPrivateFolders(const std::string& path);

// The real file a path names once every symbolic link on the last component is followed;
// the path itself when it is no link. Empty when the links loop.
[[nodiscard]] std::string resolveLinks(const std::string& path);

} // namespace rtw::system
