#pragma once
// Whether Save could put a file in place, asked before work that would be lost if it could
// not (a Read of the whole unit). Save itself still decides at the end. What the programs
// say of it is settings/CommandFiles' business.
#include <cstdint>
#include <optional>
#include <string>

namespace rtw::system {

enum class WriteObstacle : std::uint8_t {
    LinksLoop,         // its symbolic links form a loop
    NamesFolder,       // the name ends in a separator
    IsFolder,          // a folder stands under the name
    NoRegularFile,     // a device, a pipe, a socket (POSIX)
    NotReadWritable,   // the file cannot be both read and written
    FolderMissing,     // its folder does not exist
    FolderNotWritable, // its folder takes no new file (POSIX)
    TooLarge,          // larger than kMaxFileBytes: Save could not read it whole
};

// Why the file cannot be written; none when it looks writable: its folder exists and takes
// new files, and the file is either missing or a regular file that can be read and written.
// Symbolic links are followed, as Save does.
[[nodiscard]] std::optional<WriteObstacle> writeObstacle(const std::string& path);

} // namespace rtw::system
