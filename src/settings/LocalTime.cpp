/*
 * Converts a moment to local calendar time with each platform's reentrant call; a failed
 * conversion returns all fields zero.
 */
#include "settings/LocalTime.h"

namespace rtw::settings {

std::tm localTime(std::chrono::system_clock::time_point at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm out{};
#ifdef _WIN32
    localtime_s(&out, &t);
#else
    localtime_r(&t, &out);
#endif
    return out;
}

} // namespace rtw::settings
