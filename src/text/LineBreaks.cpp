/*
 * Rewrites every line break of a text as CR LF, whatever form it came in.
 */
#include "text/LineBreaks.h"

namespace rtw::text {

std::string normaliseLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // A CR followed by LF is one break: skipping the LF keeps "\r\n" from turning into
            // "\r\n\r\n".
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace rtw::text
