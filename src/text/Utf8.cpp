/*
 * Decodes one UTF-8 sequence: the lead byte gives the length and its payload bits, each
 * continuation byte adds six more, and the result is checked against the shortest form, the
 * Unicode range and, unless allowed, surrogates.
 */
#include "text/Utf8.h"

namespace rtw::text {

std::optional<CodePoint> codePointAt(std::string_view utf8, std::size_t i, Surrogates surrogates) {
    // Requires i < utf8.size(); the lead byte is read without a check.
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
        return CodePoint{lead, 1};
    }
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (i + length > utf8.size()) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(utf8[i + k]);
        if ((c & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    // least refuses overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte form must reach.
    if (cp < least || cp > 0x10FFFF || (surrogate && surrogates == Surrogates::Refused)) {
        return std::nullopt;
    }
    return CodePoint{cp, length};
}

} // namespace rtw::text
