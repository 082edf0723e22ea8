/*
 * Escapes the bytes a terminal could act on in a UTF-8 text. terminalTextOfUtf8 rewrites byte by
 * byte; terminalLinesOfUtf8 splits at each '\n', escapes each piece and puts the '\n' back, so
 * those breaks are the only control bytes that reach the terminal raw.
 */
#include "text/TerminalText.h"

namespace rtw::text {

std::string terminalTextOfUtf8(std::string_view utf8) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string escaped;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // C0 controls and DEL, CR among them: ESC prints as \x1B.
        if (byte < 0x20 || byte == 0x7F) {
            escaped += "\\x";
            escaped += kDigits[byte >> 4];
            escaped += kDigits[byte & 0x0F];
        } else if (byte == 0xC2 && i + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // U+0080 to U+009F: the C1 controls, CSI among them.
            const auto c1 = static_cast<unsigned char>(utf8[++i]);
            escaped += "\\u00";
            escaped += kDigits[c1 >> 4];
            escaped += kDigits[c1 & 0x0F];
        } else {
            escaped += utf8[i];
        }
    }
    return escaped;
}

std::string terminalLinesOfUtf8(std::string_view utf8) {
    std::string shown;
    for (std::size_t start = 0;;) {
        const std::size_t end = utf8.find('\n', start);
        // When no '\n' is left, end is npos and substr clamps the count, so the last piece runs to
        // the end.
        shown += terminalTextOfUtf8(utf8.substr(start, end - start));
        if (end == std::string_view::npos) {
            return shown;
        }
        shown += '\n';
        start = end + 1;
    }
}

} // namespace rtw::text
