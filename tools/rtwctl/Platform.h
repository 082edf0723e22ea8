#pragma once
// What rtwctl needs of its platform beyond standard C++: the console, Ctrl+C, file names
// in UTF-8. One implementation for POSIX, one for Windows.
#include "text/Translate.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace rtw::cli {

struct CommandSpec;

// The command that serves the emulated unit on a pseudo-terminal; none where the system has
// no pseudo-terminals (Windows).
[[nodiscard]] const CommandSpec* simCommand();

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

// What stopped a transfer, for the signal routeInterrupts() or routeEndEvents() delivered.
[[nodiscard]] std::string stoppedText(int signal);

// --port as this platform names the unit's port: a serial device's path, or on Windows a
// COM port. Its value's name, and its help for the transfers and for doctor (the
// catalogue's keys).
struct PortOptionTexts {
    std::string_view valueName;
    std::string_view transferHelp;
    std::string_view doctorHelp;
};
#ifdef _WIN32
inline constexpr PortOptionTexts kPortOption{
    "PORT", RTW_TRANSLATE_NOOP("rtwctl", "der COM-Port des Wählgeräts (COM3 oder \\\\.\\COM12)"),
    RTW_TRANSLATE_NOOP("rtwctl", "nur diesen COM-Port ansehen (COM3 oder \\\\.\\COM12)")};
#else
inline constexpr PortOptionTexts kPortOption{
    "PATH",
    RTW_TRANSLATE_NOOP("rtwctl",
                       "das serielle Gerät des Wählgeräts (ein ttyUSB oder ein Pseudo-Terminal)"),
    RTW_TRANSLATE_NOOP("rtwctl",
                       "nur dieses serielle Gerät ansehen (ein ttyUSB oder ein Pseudo-Terminal)")};
#endif
// Why a non-empty --port value cannot name a port on this platform (a usage error), if it
// cannot.
[[nodiscard]] std::optional<std::string> portRefusal(const std::string& port);

// What this platform's rtwctl cannot do, for the tool's help (the catalogue's key);
// empty where it lacks nothing.
[[nodiscard]] constexpr std::string_view platformLimits() {
#ifdef _WIN32
    return RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Unter Windows wird das Wählgerät über die Bibliothek des Chipherstellers (FTD2XX.DLL)\n"
        "oder seinen COM-Port (--port COM3) erreicht; libftdi1 und das Pseudo-Terminal von\n"
        "„sim“ gibt es dort nicht, darum gibt es keinen Befehl „sim“.\n");
#else
    return {};
#endif
}

} // namespace rtw::cli
