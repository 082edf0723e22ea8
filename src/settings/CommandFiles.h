#pragma once
// What a program says about the files it was given before it writes anything: a file to
// read that cannot be, an output that would take the place of one of its inputs, and a file
// Save could not put in place. Both
// rtwctl and the window say it in the same words. Paths and texts are UTF-8; the texts are
// in the current language and hold the names as given (a caller that prints them to a
// terminal escapes them).
#include "system/FileAccess.h"
#include "system/WriteCheck.h"

#include <optional>
#include <string>
#include <vector>

namespace rtw::settings {

// A file a command names, and what it is to the command: "--backup", "FILE", "OUT.html".
struct NamedFile {
    std::string role;
    std::string path;
};

// A command never writes one file into another it reads or writes: whatever the paths look
// like ("..", a symbolic or hard link), the first output that reaches the same file as an
// input or as an earlier output is refused with this text; nothing when every output has a
// file of its own.
[[nodiscard]] std::optional<std::string> sharedFileProblem(const std::vector<NamedFile>& inputs,
                                                           const std::vector<NamedFile>& outputs);

// Why a file that must be read whole cannot be ("%1 does not exist"); nothing when it was read.
[[nodiscard]] std::optional<std::string> unreadFileProblem(system::FileState state,
                                                           const std::string& path);

// Why Save could not put the file in place (system/WriteCheck.h), said before work that
// would be lost (a Read of the whole unit); nothing when it looks writable.
[[nodiscard]] std::optional<std::string> whyNotWritable(const std::string& path);

// A note of Open about a file that was read (a byte-order mark that hides a section).
[[nodiscard]] std::string openNote(const std::string& note);

} // namespace rtw::settings
