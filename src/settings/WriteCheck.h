#pragma once
// Whether Save could put a file in place, asked before work that would be lost if it could
// not (a Read of the whole unit). Save itself still decides at the end.
#include <optional>
#include <string>

namespace rtw::settings {

// Why the file cannot be written, for a command line (UTF-8, in the current language); none when it
// looks writable: its folder exists and takes new files, and the file is either missing or a
// regular file that can be read and written. Symbolic links are followed, as Save does.
[[nodiscard]] std::optional<std::string> whyNotWritable(const std::string& path);

} // namespace rtw::settings
