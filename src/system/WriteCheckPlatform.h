#pragma once
// The platform's half of the write check: WriteCheckPosix.cpp and WriteCheckWin.cpp.
#include "system/WriteCheck.h"

#include <optional>
#include <string>

namespace rtw::system {

#ifdef _WIN32
inline constexpr const char* kPathSeparators = "/\\";
#else
inline constexpr const char* kPathSeparators = "/";
#endif

// The folder part of a path ("." for a bare name).
[[nodiscard]] std::string folderOf(const std::string& path);

// Why a file with its links resolved cannot be replaced by Save, or nothing.
[[nodiscard]] std::optional<WriteObstacle> targetObstacle(const std::string& target);

} // namespace rtw::system
