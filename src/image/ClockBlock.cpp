/*
 * Builds the block that sets the unit's clock from a local date and time, writing each part as two
 * ASCII digits with fixed separators, and reads the PC's local time into that form.
 */
#include "image/ConfigImage.h"
#include "system/LocalTime.h"

#include <chrono>
#include <stdexcept>

namespace rtw::image {
namespace {

void putTwoDigits(ImageBlock& block, std::size_t at, int value) {
    block.data[at] = static_cast<std::uint8_t>('0' + value / 10);
    block.data[at + 1] = static_cast<std::uint8_t>('0' + value % 10);
}

bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

} // namespace

// Built digit by digit so the separators never follow the PC's regional settings.
ImageBlock EncodeClockBlock(const LocalDateTime& when) {
    // Checked first so putTwoDigits only ever sees values from 0 to 99; the year is cut with %
    // 100, so 2024 is written as 24.
    if (when.year < 0 || !within(when.month, 1, 12) || !within(when.day, 1, 31) ||
        !within(when.hour, 0, 23) || !within(when.minute, 0, 59)) {
        throw std::invalid_argument("EncodeClockBlock: date or time out of range");
    }
    ImageBlock block;
    block.address = wire::kClockBlock;
    putTwoDigits(block, 0, when.year % 100);
    block.data[2] = '/';
    putTwoDigits(block, 3, when.month);
    block.data[5] = '/';
    putTwoDigits(block, 6, when.day);
    block.data[8] = ',';
    putTwoDigits(block, 9, when.hour);
    block.data[11] = ':';
    putTwoDigits(block, 12, when.minute);
    return block;
}

LocalDateTime currentLocalDateTime() {
    const auto local = system::localTimeIfKnown(std::chrono::system_clock::now());
    if (!local) {
        throw std::runtime_error("currentLocalDateTime: local time not available");
    }
    // struct tm counts years from 1900 and months from 0, hence the two corrections.
    return LocalDateTime{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour,
                         local->tm_min};
}

} // namespace rtw::image
