/*
 * The POSIX side of the platform layer. It routes SIGINT, and separately SIGTERM and SIGHUP, to a
 * given handler and keeps each previous disposition in a file-level sigaction that the matching
 * restore call puts back, so every route call needs exactly one restore after it. It also tells
 * whether stdin or stderr is a terminal, opens a trace file for appending, and words the
 * end-signal messages. It accepts any port path.
 */
#include "rtwctl/Platform.h"

#include "rtwctl/Commands.h"
#include "text/Translate.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <csignal>

namespace rtw::cli {
namespace {

// Filled only by route and read back by the restore functions. A second route for the same signal
// without a restore in between would save the handler itself here, and the original disposition
// would be lost.
struct sigaction g_previousInt {};
struct sigaction g_previousTerm {};
struct sigaction g_previousHangUp {};

void route(int signal, InterruptHandler handler, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    // The handler runs with no other signal blocked.
    sigemptyset(&action.sa_mask);
    // Port calls go on; the transfer looks at what was recorded between them, at most one
    // time-out later.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, &previous);
}

} // namespace

const CommandSpec* simCommand() {
    return &kSimCommand;
}

void routeInterrupts(InterruptHandler handler) {
    route(SIGINT, handler, g_previousInt);
}

void restoreInterrupts() {
    sigaction(SIGINT, &g_previousInt, nullptr);
}

void routeEndEvents(InterruptHandler handler) {
    route(SIGTERM, handler, g_previousTerm);
    route(SIGHUP, handler, g_previousHangUp);
}

void restoreEndEvents() {
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    sigaction(SIGHUP, &g_previousHangUp, nullptr);
}

ConsoleSession::ConsoleSession() = default;
ConsoleSession::~ConsoleSession() = default;

bool errorOutputIsConsole() {
    return ::isatty(STDERR_FILENO) == 1;
}

bool inputIsConsole() {
    return ::isatty(STDIN_FILENO) == 1;
}

std::FILE* openTextForAppending(const std::string& utf8Path) {
    // O_APPEND puts every write at the current end of the file. O_CLOEXEC keeps the descriptor out
    // of child processes. Mode 0600 applies only when the file is created, so an existing file
    // keeps its permissions.
    const int fd = ::open(utf8Path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "a");
    if (file == nullptr) {
        // close may overwrite errno. The caller reads errno after a null result to say why the
        // open failed.
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return file;
}

// SIGTERM and SIGHUP get their name put into the %1 text; any other number gets the generic text.
std::string stoppedText(int signal) {
    switch (signal) {
    case SIGTERM:
        return text::fillIn(text::translate("rtwctl", "durch %1 beendet"), {"SIGTERM"});
    case SIGHUP:
        return text::fillIn(text::translate("rtwctl", "durch %1 beendet"), {"SIGHUP"});
    default:
        return text::translate("rtwctl", "durch ein Signal beendet");
    }
}

std::optional<std::string> portRefusal(const std::string&) {
    return std::nullopt; // any path may be a serial device; doctor and Connect say which is not
}

} // namespace rtw::cli
