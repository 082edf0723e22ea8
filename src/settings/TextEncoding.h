#pragma once
// The text forms a settings file comes in. The Windows profile functions read a file that
// begins with a UTF-16 byte-order mark as UTF-16 and keep writing it so (Notepad's
// "Unicode" makes such files); every other file is single-byte text in the code page, a
// UTF-8 mark included, whose three bytes then stick to the first line.
#include <cstdint>
#include <string>
#include <string_view>

namespace rtw::settings {

enum class FileEncoding : std::uint8_t { Ansi, Utf16Le, Utf16Be };

// A file's text for the INI layer: the bytes as they are for Ansi; for UTF-16 the text
// after the mark as UTF-8 (lone surrogates kept as their three-byte forms, so every code
// unit comes back), and an odd last byte kept aside.
struct FileText {
    FileEncoding encoding = FileEncoding::Ansi;
    std::string text;
    std::string oddByte;
};

[[nodiscard]] FileText decodeFileText(std::string_view bytes);
// The bytes of a file: the text as it is for Ansi; the mark, the text in UTF-16 and the
// odd byte for the others.
[[nodiscard]] std::string encodeFileText(const FileText& text);

// Whether the bytes begin with the UTF-8 byte-order mark.
[[nodiscard]] bool startsWithUtf8Mark(std::string_view bytes);

} // namespace rtw::settings
