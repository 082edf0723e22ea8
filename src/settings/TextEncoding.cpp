/*
 * Converts between a settings file's raw bytes and the text the INI layer works on. decodeFileText
 * looks for a UTF-16 byte-order mark, turns the code units into UTF-8 (pairing surrogates, keeping
 * lone ones) and sets a trailing odd byte aside; any other input passes through unchanged.
 * encodeFileText reverses this, walking the UTF-8 with nextCodePoint and writing back the same
 * mark, the units in the same byte order and the odd byte, so a decoded file that was not changed
 * encodes to its original bytes.
 */
#include "settings/TextEncoding.h"

namespace rtw::settings {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastLowSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

// Encodes by value range. A lone surrogate falls in the three-byte branch: 0xD800 gives ED A0 80,
// which nextCodePoint later reads back as 0xD800.
void appendUtf8(std::string& out, char32_t c) {
    const auto byte = [&](char32_t b) { out += static_cast<char>(b); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < kFirstSupplementary) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

// Writes one 16-bit unit in the requested byte order; callers pass only values below 0x10000.
void appendUnit(std::string& out, char32_t unit, bool bigEndian) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

// The next code point of the UTF-8 text decodeFileText and the INI layer make; a byte that
// starts no valid sequence, which neither makes, stands for the code point of its value.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 1;
    char32_t c = lead;
    // Lead bytes F0–F7, E0–EF and C0–DF start sequences of 4, 3 and 2 bytes; every other byte
    // stands alone.
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
        c = lead & 0x07;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xC0 && lead < 0xE0) {
        length = 2;
        c = lead & 0x1F;
    }
    // A sequence cut off by the end of the text yields its lead byte alone, so 0xC3 as the last
    // byte gives U+00C3, and only one byte is consumed.
    if (length == 1 || at + length > text.size()) {
        ++at;
        return lead;
    }
    for (std::size_t i = 1; i < length; ++i) {
        // A byte that is not of the form 10xxxxxx breaks the sequence the same way, and decoding
        // resumes at the byte after the lead.
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return lead;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return c;
}

} // namespace

// Input shorter than three bytes never matches.
bool startsWithUtf8Mark(std::string_view bytes) {
    return bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark;
}

FileText decodeFileText(std::string_view bytes) {
    FileText file;
    // Only the two UTF-16 marks select a conversion; anything else, a UTF-8 mark included, stays
    // Ansi with the bytes as they are.
    const bool le = bytes.substr(0, 2) == kUtf16LeMark;
    const bool be = bytes.substr(0, 2) == kUtf16BeMark;
    if (!le && !be) {
        file.text = std::string(bytes);
        return file;
    }
    file.encoding = le ? FileEncoding::Utf16Le : FileEncoding::Utf16Be;
    bytes.remove_prefix(2);
    // After the mark an odd count leaves one byte without a partner: five bytes give two units and
    // one byte kept aside.
    if (bytes.size() % 2 != 0) {
        file.oddByte = std::string(bytes.substr(bytes.size() - 1));
        bytes.remove_suffix(1);
    }
    // Combines two bytes in the mark's order: little-endian "41 00" gives 0x0041.
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(be ? (first << 8) | second : (second << 8) | first);
    };
    file.text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const char32_t unit = unitAt(i);
        // A high surrogate followed by a low one makes one code point: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. Because the byte count is even here, i + 2 < size also
        // guarantees that the next unit's second byte is present.
        if (unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate && i + 2 < bytes.size()) {
            const char32_t next = unitAt(i + 2);
            if (next >= kFirstLowSurrogate && next <= kLastLowSurrogate) {
                appendUtf8(file.text, kFirstSupplementary + ((unit - kFirstHighSurrogate) << 10) +
                                          (next - kFirstLowSurrogate));
                i += 2;
                continue;
            }
        }
        // Any other unit, including a lone or final high surrogate, is encoded as its own value.
        appendUtf8(file.text, unit);
    }
    return file;
}

std::string encodeFileText(const FileText& file) {
    if (file.encoding == FileEncoding::Ansi) {
        return file.text;
    }
    const bool be = file.encoding == FileEncoding::Utf16Be;
    std::string out(be ? kUtf16BeMark : kUtf16LeMark);
    out.reserve(2 + file.text.size() * 2 + file.oddByte.size());
    for (std::size_t at = 0; at < file.text.size();) {
        const char32_t c = nextCodePoint(file.text, at);
        // Code points from 0x10000 up are split again: 0x1F600 gives v = 0xF600, then D800 + 0x3D
        // = D83D and DC00 + 0x200 = DE00.
        if (c >= kFirstSupplementary) {
            const char32_t v = c - kFirstSupplementary;
            appendUnit(out, kFirstHighSurrogate + (v >> 10), be);
            appendUnit(out, kFirstLowSurrogate + (v & 0x3FF), be);
        } else {
            // Lone surrogates come back as the same unit, and a byte that starts no valid sequence
            // becomes a unit of its own value.
            appendUnit(out, c, be);
        }
    }
    out += file.oddByte;
    return out;
}

} // namespace rtw::settings
