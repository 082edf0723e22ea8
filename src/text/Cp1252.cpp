/*
 * Converts between CP1252 bytes and Unicode. Bytes below 0x80 and from 0xA0 up keep their value as
 * code points, and only the 32 bytes 0x80..0x9F go through a lookup table. The whole-string
 * conversions decode UTF-8 by hand into code points and encode back through appendUtf8, one byte
 * or code point at a time.
 */
#include "text/Cp1252.h"

#include "text/WideText.h"

#include <array>
#include <cstdint>

namespace rtw::text {
namespace {

// 0x80..0x9F are where CP1252 differs from Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char32_t unicodeFromCp1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        // The byte minus 0x80 indexes the table, so 0x80 reads entry 0 and 0x9F reads entry 31.
        return kHigh[byte - 0x80];
    }
    return byte;
}

char cp1252FromUnicode(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<char>(codePoint);
    }
    // This reverse lookup is a linear search over the same 32 entries; the position found, plus
    // 0x80, is the byte.
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == codePoint) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

std::string cp1252FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        // The lead byte's high bits give the length: 0xxxxxxx is one byte, 110xxxxx two, 1110xxxx
        // three and 11110xxx four, and its low bits start the code point.
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            // A stray continuation byte (0x80..0xBF) or a lead byte from 0xF8 up has no length, so
            // it becomes one '?' and the scan moves on by one byte.
            out += '?';
            ++i;
            continue;
        }
        bool valid = true;
        for (int k = 1; valid && k <= extra; ++k) {
            if (i + k >= utf8.size()) {
                valid = false;
                break;
            }
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, which
            // lies in 0xA0..0xFF and so becomes the byte 0xE9.
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!valid) {
            out += '?';
            // A cut-off or broken sequence skips only its lead byte; the continuation bytes after
            // it then each become a '?' of their own.
            ++i;
            continue;
        }
        // A valid code point that CP1252 cannot hold, such as a four-byte emoji, turns into a
        // single '?'.
        out += cp1252FromUnicode(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string utf8FromCp1252(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 4);
    for (char c : cp1252) {
        appendUtf8(out, unicodeFromCp1252(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace rtw::text
