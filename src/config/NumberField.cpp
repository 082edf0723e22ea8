/*
 * Parses a field's text into a whole number and derives the texts that stepping and losing the
 * focus produce from the field's minimum, maximum and step.
 */
#include "config/NumberField.h"

#include <algorithm>
#include <limits>

namespace rtw::config {

std::optional<long long> numberValue(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Digits are added only while value is below this bound, so value * 10 + 9 cannot overflow; a
    // longer run of digits stops growing instead of wrapping.
    constexpr long long kLimit = std::numeric_limits<long long>::max() / 10 - 9;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        if (value < kLimit) {
            value = value * 10 + (c - '0');
        }
    }
    return negative ? -value : value;
}

std::string stepNumber(const FieldInfo& field, std::string_view text, StepDirection direction) {
    // Example: minimum 0, maximum 60, step 5: text "58" with Up gives 63, clamped to "60"; text
    // "abc" with Down gives 0 - 5, clamped to "0".
    const long long base = numberValue(text).value_or(field.minimum);
    const long long delta = direction == StepDirection::Up ? field.step : -field.step;
    const long long stepped = std::clamp<long long>(base + delta, field.minimum, field.maximum);
    return std::to_string(stepped);
}

std::string numberAfterFocusLoss(const FieldInfo& field, std::string_view text) {
    const auto value = numberValue(text);
    if (value && *value < field.minimum) {
        return std::to_string(field.minimum);
    }
    if (value && *value > field.maximum) {
        return std::to_string(field.maximum);
    }
    // An in-range value, an empty text and a text that is no number all come back exactly as
    // given.
    return std::string(text);
}

} // namespace rtw::config
