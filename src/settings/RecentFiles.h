#pragma once
// The list of files last opened or saved, newest first, as Datei → Zuletzt geöffnet shows
// it. Paths are UTF-8; where the list is kept is the window's business.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rtw::settings {

inline constexpr std::size_t kRecentFiles = 8;

// The list after `path` was opened or saved: first, once, at most kRecentFiles long.
[[nodiscard]] std::vector<std::string> withRecentFile(std::vector<std::string> files,
                                                      const std::string& path);

enum class RecentProblem : std::uint8_t { Missing, Folder, Unreadable };

// Why a file of the list cannot be opened, or nothing when it can.
[[nodiscard]] std::optional<RecentProblem> recentFileProblem(const std::string& path);

// The message for it (UTF-8, in the current language); a missing file is also dropped from the
// list.
[[nodiscard]] std::string describeRecentProblem(RecentProblem problem, const std::string& path);

} // namespace rtw::settings
