/*
 * Converts between UTF-8 and the platform's wide text and paths. UTF-8 to wide decodes each code
 * point with codePointAt, lets lone surrogates through and turns each byte that starts no valid
 * sequence into one U+FFFD; wide to UTF-8 joins surrogate pairs where wchar_t has 16 bits and
 * encodes each unit or pair with appendUtf8. Paths choose the converter by the type of
 * path::string_type.
 */
#include "text/WideText.h"

#include "text/Utf8.h"

#include <cstdint>

namespace rtw::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr bool kUtf16 = sizeof(wchar_t) == 2;

void appendWide(std::wstring& out, char32_t cp) {
    // Example: U+1F600 gives v = 0xF600, high 0xD800 + 0x3D = 0xD83D, low 0xDC00 + 0x200 = 0xDE00.
    if (kUtf16 && cp >= 0x10000) {
        const char32_t v = cp - 0x10000;
        out += static_cast<wchar_t>(0xD800 + (v >> 10));
        out += static_cast<wchar_t>(0xDC00 + (v & 0x3FF));
    } else {
        out += static_cast<wchar_t>(cp);
    }
}

// The code point starting at utf8[i] and its length; U+FFFD and 1 for a byte that starts
// no well-formed sequence. Lone surrogates pass: they are how Windows' names carry them.
std::pair<char32_t, std::size_t> decodeAt(std::string_view utf8, std::size_t i) {
    if (const auto cp = codePointAt(utf8, i, Surrogates::Allowed)) {
        return {cp->value, cp->length};
    }
    // Advancing one byte means a cut sequence yields one U+FFFD per byte: E2 82 at the end of the
    // text gives two.
    return {kReplacement, 1};
}

// A path's own string (std::filesystem::path::string_type) from UTF-8 and back: wide on
// Windows, bytes elsewhere. Overloads and not a test of the platform, so both forms are
// compiled everywhere.
template <typename Native> Native nativeFromUtf8(std::string_view utf8);

template <> [[maybe_unused]] std::wstring nativeFromUtf8<std::wstring>(std::string_view utf8) {
    return wideFromUtf8(utf8);
}

template <> [[maybe_unused]] std::string nativeFromUtf8<std::string>(std::string_view utf8) {
    return std::string(utf8);
}

[[maybe_unused]] std::string utf8FromNative(const std::wstring& wide) {
    return utf8FromWide(wide);
}

[[maybe_unused]] std::string utf8FromNative(const std::string& bytes) {
    return bytes;
}

} // namespace

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // No range check here; utf8FromWide replaces values above U+10FFFF before it calls.
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::wstring wideFromUtf8(std::string_view utf8) {
    std::wstring out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [cp, length] = decodeAt(utf8, i);
        appendWide(out, cp);
        i += length;
    }
    return out;
}

std::string utf8FromWide(std::wstring_view wide) {
    std::string out;
    out.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        auto cp = static_cast<char32_t>(wide[i]);
        // A high surrogate with no low one after it, or a lone low one, is encoded as its own
        // three-byte form, so a Windows name survives the round trip through wideFromUtf8.
        if (kUtf16 && cp >= 0xD800 && cp < 0xDC00 && i + 1 < wide.size()) {
            const auto low = static_cast<char32_t>(wide[i + 1]);
            if (low >= 0xDC00 && low < 0xE000) {
                // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        appendUtf8(out, cp > 0x10FFFF ? kReplacement : cp);
    }
    return out;
}

std::filesystem::path pathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(nativeFromUtf8<std::filesystem::path::string_type>(utf8));
}

std::string utf8FromPath(const std::filesystem::path& path) {
    return utf8FromNative(path.native());
}

} // namespace rtw::text
