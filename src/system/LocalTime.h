#pragma once
// The PC's wall-clock time of a moment, local or UTC, as the C library's two spellings give
// it (LocalTimePosix/Win).
#include <chrono>
#include <ctime>
#include <optional>

namespace rtw::system {

// Nothing where the C library cannot tell (a moment beyond its range).
[[nodiscard]] std::optional<std::tm> localTimeIfKnown(std::chrono::system_clock::time_point at);
// The same moment in UTC.
[[nodiscard]] std::optional<std::tm> utcTimeIfKnown(std::chrono::system_clock::time_point at);
// All fields zero where the C library cannot tell.
[[nodiscard]] std::tm localTime(std::chrono::system_clock::time_point at);

} // namespace rtw::system
