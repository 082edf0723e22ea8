#pragma once
// Reading a settings file with a bound, and replacing it whole or not at all. Paths are
// UTF-8. FileAccess.cpp implements it for POSIX, FileAccessWin.cpp for Windows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rtw::ini {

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

// Replaces the file's content: the whole content goes into a new file in the same folder,
// is flushed to disk and renamed over the target, so the target holds either its old or its
// new content. A symbolic link is followed to its real file and stays a link; the target's
// permissions (and owner, where allowed) carry over, a new file gets the usual 0666 less the
// umask. False, with the target unchanged, when the target is not a regular writable file or
// its folder cannot take the new file.
//
// Each platform replaces its own way; ReplacePosix.cpp holds the POSIX one.
// The new file has no name while it is written, where the file system allows that (Linux
// O_TMPFILE), so a process killed meanwhile leaves nothing behind; it gets a short name of
// its own (kTemporaryPrefix, 6 random characters, kTemporarySuffix) only for the instant
// before the rename, or for the whole write where unnamed files are refused. Whatever such
// name a killed save left is removed by the next save into that folder, once it is older
// than the running process (so never one that another running save is writing).
[[nodiscard]] bool replaceFileAtomically(const std::string& path, std::string_view content);

inline constexpr std::string_view kTemporaryPrefix = ".rtw-";
inline constexpr std::string_view kTemporarySuffix = ".tmp";

// For tests of the replacement under a kill: the steps in the order they happen, and a hook
// that is called after each one (nullptr: none). allowUnnamed false takes the named way, as
// on a file system without unnamed files.
enum class ReplaceStep : std::uint8_t {
    Created,  // the new file exists (unnamed, or under its temporary name)
    Written,  // it holds the content, flushed to disk
    Named,    // an unnamed file got its temporary name (not for a new target)
    Replaced, // it stands under the target's name
};
using ReplaceStepHook = void (*)(ReplaceStep);
void setReplaceHooksForTesting(ReplaceStepHook hook, bool allowUnnamed = true);

// Whether two names reach the same file, also through links (hard or symbolic): the same
// device and inode where both exist; where neither exists yet, the same absolute name
// once links and dots are resolved.
[[nodiscard]] bool namesSameFile(const std::string& a, const std::string& b);

// The real file a path names once every symbolic link on the last component is followed;
// the path itself when it is no link. Empty when the links loop.
[[nodiscard]] std::string resolveLinks(const std::string& path);

} // namespace rtw::ini
