/*
 * Windows's spelling of both conversions: each turns the moment into a time_t and asks the C
 * runtime's bounds-checked localtime_s or gmtime_s.
 */
#include "system/LocalTime.h"

namespace rtw::system {

std::optional<std::tm> localTimeIfKnown(std::chrono::system_clock::time_point at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm out{};
    // Only a zero return counts as success; any error code leaves the optional empty.
    const bool known = localtime_s(&out, &t) == 0;
    return known ? std::optional<std::tm>(out) : std::nullopt;
}

std::optional<std::tm> utcTimeIfKnown(std::chrono::system_clock::time_point at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm out{};
    const bool known = gmtime_s(&out, &t) == 0;
    return known ? std::optional<std::tm>(out) : std::nullopt;
}

} // namespace rtw::system
