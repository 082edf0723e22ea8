#pragma once
// What rtwctl needs of its platform beyond standard C++: the console, Ctrl+C, file names
// in UTF-8. One implementation for POSIX, one for Windows.
#include "text/Translate.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace rtw::cli {

// For the life of the object the console shows UTF-8 (Windows: the console's output code
// page and its escape sequences; POSIX terminals already do). The console is left as found.
class ConsoleSession {
public:
    ConsoleSession();
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

private:
#ifdef _WIN32 // what the console had; a POSIX terminal is left alone
    unsigned m_previousCodePage = 0;
    unsigned long m_previousMode = 0;
    bool m_modeChanged = false;
#endif
};

// Whether the error output is a terminal or console a person watches (not a file or pipe).
[[nodiscard]] bool errorOutputIsConsole();
// Whether the input is a terminal or console, i.e. somebody is there to press Ctrl+C.
[[nodiscard]] bool inputIsConsole();

// Opens a file named in UTF-8 for appending text, as std::fopen(path, "a"). A new file is
// the user's alone on POSIX (0600): a trace holds the access codes the unit is sent.
[[nodiscard]] std::FILE* openTextForAppending(const std::string& utf8Path);

// Ctrl+C (and on Windows Ctrl+Break) goes to the handler, as SIGINT, until
// restoreInterrupts(), instead of ending the process.
using InterruptHandler = void (*)(int);
void routeInterrupts(InterruptHandler handler);
void restoreInterrupts();
// The end of the session goes to the handler until restoreEndEvents(): SIGTERM and SIGHUP
// on POSIX; on Windows closing the console window, as SIGTERM, after which the transfer has
// a few seconds to end cleanly before Windows ends the process.
void routeEndEvents(InterruptHandler handler);
void restoreEndEvents();

// What this platform's rtwctl cannot do, for the tool's help (the catalogue's key);
// empty where it lacks nothing.
[[nodiscard]] constexpr std::string_view platformLimits() {
#ifdef _WIN32
    return RTW_TRANSLATE_NOOP(
        "rtwctl",
        "On Windows the unit is reached through the chip maker's library (FTD2XX.DLL) or\n"
        "its COM port (--port COM3); libftdi1 and the pseudo-terminal of 'sim' are not\n"
        "available there, so there is no 'sim' command.\n");
#else
    return {};
#endif
}

} // namespace rtw::cli
