#pragma once
// The PC's local wall-clock time of a moment, as the C library's two spellings give it.
#include <chrono>
#include <ctime>

namespace rtw::settings {

[[nodiscard]] std::tm localTime(std::chrono::system_clock::time_point at);

} // namespace rtw::settings
