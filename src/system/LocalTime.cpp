/*
 * Gives an all-zero std::tm wherever localTimeIfKnown finds nothing.
 */
#include "system/LocalTime.h"

namespace rtw::system {

std::tm localTime(std::chrono::system_clock::time_point at) {
    return localTimeIfKnown(at).value_or(std::tm{});
}

} // namespace rtw::system
