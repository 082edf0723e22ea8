/*
 * Applies the profile-function and Delphi rules that turn stored INI values into strings,
 * defaults, integers and booleans. profileString and profileDefault each trim and then cut to
 * kMaxValueLength. delphiInteger parses a sign, an optional hex prefix and digits, checking the
 * range after every digit. profileBool passes the value through profileString into delphiInteger,
 * so a quoted number still counts.
 */
#include "settings/ProfileValues.h"

namespace rtw::settings {
namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

} // namespace

bool hasOuterQuotes(std::string_view value) {
    // A lone quote (size 1) and mismatched quotes such as 'a" are left as they are.
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front();
}

std::string profileString(std::string_view stored) {
    if (hasOuterQuotes(stored)) {
        stored = stored.substr(1, stored.size() - 2);
    }
    return std::string(stored.substr(0, kMaxValueLength));
}

std::string profileDefault(std::string_view defaultValue) {
    // Only spaces are trimmed, not tabs.
    while (!defaultValue.empty() && defaultValue.back() == ' ') {
        defaultValue.remove_suffix(1);
    }
    return std::string(defaultValue.substr(0, kMaxValueLength));
}

std::optional<std::int32_t> delphiInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool hex = false;
    // The sign comes before the prefix: "-$10" is -16, while "$-10" fails because '-' is not a
    // digit.
    if (!text.empty() && (text.front() == '$' || text.front() == 'x' || text.front() == 'X')) {
        hex = true;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hex = true;
        text.remove_prefix(2);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Decimal numbers must fit a signed 32-bit Integer; hexadecimal ones may use all 32 bits
    // and then wrap, as in Delphi ("$FFFFFFFF" is -1).
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (char c : text) {
        const auto digit = hexDigit(c);
        // hexDigit accepts a-f, so decimal mode rejects those digits itself: "42A" is no number.
        if (!digit || (!hex && *digit > 9)) {
            return std::nullopt;
        }
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(*digit);
        // Checking after each digit keeps the 64-bit value small: at most 0xFFFFFFFF*16+15 before
        // rejection.
        if (value > limit) {
            return std::nullopt;
        }
    }
    // Negation in two's complement: "-2147483648" gives 0x80000000, the lowest int32, and "-$1"
    // gives 0xFFFFFFFF, which is -1.
    const auto bits = static_cast<std::uint32_t>(negative ? (~value + 1) : value);
    return static_cast<std::int32_t>(bits);
}

bool profileBool(std::optional<std::string_view> stored, bool defaultValue) {
    if (!stored) {
        return defaultValue;
    }
    // Through profileString, a value written as "1" in quotes reads as true.
    const auto number = delphiInteger(profileString(*stored));
    return number ? *number != 0 : defaultValue;
}

} // namespace rtw::settings
