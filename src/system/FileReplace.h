#pragma once
// Replacing a file whole or not at all, as Save does. Paths are UTF-8. FileReplacePosix.cpp
// and FileReplaceWin.cpp are the two platforms' halves.
#include <cstdint>
#include <string>
#include <string_view>

namespace rtw::system {

// Who may read a file made new: as usual (0666 less the umask on POSIX), or the user alone
// (0600 less the umask), for files that hold access codes and customers' numbers. On
// Windows both are the folder's inherited permissions.
enum class NewFile : std::uint8_t { Usual, Private };

// Replaces the file's content: the whole content goes into a new file in the same folder,
// is flushed to disk and renamed over the target, so the target holds either its old or its
// new content. A symbolic link is followed to its real file and stays a link; the target's
// permissions (and owner, where allowed) carry over, a new file gets those newFile asks
// for. False, with the target unchanged, when the target is not a regular writable file or
// its folder cannot take the new file.
//
// The new file has no name while it is written, where the file system allows that (Linux
// O_TMPFILE), so a process killed meanwhile leaves nothing behind; it gets a short name of
// its own (kTemporaryPrefix, 6 random characters, kTemporarySuffix) only for the instant
// before the rename, or for the whole write where unnamed files are refused. A signal that
// ends the process (SIGTERM, SIGINT, SIGHUP, SIGQUIT) waits out that instant. Saves into one
// folder take turns under its lock (FileLock), so whatever such name a killed save left
// (SIGKILL, a power cut) is removed by the next save into that folder; where the folder
// cannot be locked, once it is older than the running process.
[[nodiscard]] bool replaceFileAtomically(const std::string& path, std::string_view content,
                                         NewFile newFile = NewFile::Usual);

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

} // namespace rtw::system
