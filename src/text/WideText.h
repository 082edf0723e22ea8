#pragma once
// Text is UTF-8 inside the program; Windows takes file names and console text as UTF-16.
// The conversions are lossless for whatever Windows can hand us: a lone surrogate (a
// valid Windows file name, though no valid Unicode) travels as its three-byte form.
#include <filesystem>
#include <string>
#include <string_view>

namespace rtw::text {

// Appends the UTF-8 form of a code point up to U+10FFFF.
void appendUtf8(std::string& out, char32_t codePoint);

// UTF-16 where wchar_t has 16 bits (Windows), UTF-32 elsewhere. A byte sequence that is
// no UTF-8 becomes U+FFFD.
[[nodiscard]] std::wstring wideFromUtf8(std::string_view utf8);
[[nodiscard]] std::string utf8FromWide(std::wstring_view wide);

// A path from UTF-8 and back, the same on every platform (std::filesystem would take a
// narrow string in the ANSI code page on Windows).
[[nodiscard]] std::filesystem::path pathFromUtf8(std::string_view utf8);
[[nodiscard]] std::string utf8FromPath(const std::filesystem::path& path);

} // namespace rtw::text
