#pragma once
// What a program prints of a text it did not write itself: a file or folder name, a value
// of a configuration, an environment variable. Such a text may hold characters a terminal
// takes as commands (ESC, BEL, NUL, a line break, the C1 controls); they are shown escaped,
// \xNN and \u00NN, and nothing reaches the terminal raw.
#include <string>
#include <string_view>

namespace rtw::text {

[[nodiscard]] std::string terminalTextOfUtf8(std::string_view utf8);

// A message of several lines, its lines joined by '\n' (a transfer's message with the
// problems of a configuration): each line shown as terminalTextOfUtf8 shows it, the line
// breaks kept.
[[nodiscard]] std::string terminalLinesOfUtf8(std::string_view utf8);

} // namespace rtw::text
