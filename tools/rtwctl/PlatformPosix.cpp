#include "rtwctl/Platform.h"

#include <unistd.h>

namespace rtw::cli {

ConsoleSession::ConsoleSession() = default;
ConsoleSession::~ConsoleSession() = default;

bool errorOutputIsConsole() {
    return ::isatty(STDERR_FILENO) == 1;
}

bool inputIsConsole() {
    return ::isatty(STDIN_FILENO) == 1;
}

std::FILE* openTextForAppending(const std::string& utf8Path) {
    return std::fopen(utf8Path.c_str(), "a");
}

} // namespace rtw::cli
