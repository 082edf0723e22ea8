#include "rtwctl/Platform.h"

#include "link/windows/ComPortChoice.h"
#include "text/Translate.h"
#include "text/WideText.h"

#include <windows.h>

#include <atomic>
#include <csignal>

namespace rtw::cli {
namespace {

// Windows ends a process this long after its console window was closed; the transfer gets
// most of it to disconnect.
constexpr DWORD kCloseGraceMs = 4500;

// Windows calls the console handler on a thread of its own.
std::atomic<InterruptHandler> g_handler{nullptr};
std::atomic<InterruptHandler> g_endHandler{nullptr};

BOOL WINAPI onConsoleEvent(DWORD event) {
    const InterruptHandler interrupt = g_handler;
    const InterruptHandler end = g_endHandler;
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        if (interrupt == nullptr) {
            return FALSE; // the default: the process ends
        }
        interrupt(SIGINT);
        return TRUE;
    case CTRL_CLOSE_EVENT:
        if (end != nullptr) {
            end(SIGTERM);
        } else if (interrupt != nullptr) {
            interrupt(SIGINT);
        } else {
            return FALSE;
        }
        // Returning ends the process at once; waiting lets the transfer see the Cancel and
        // close the port. The process usually exits during this wait.
        ::Sleep(kCloseGraceMs);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

const CommandSpec* simCommand() {
    return nullptr;
}

ConsoleSession::ConsoleSession() {
    m_previousCodePage = ::GetConsoleOutputCP();
    if (m_previousCodePage != 0) {
        ::SetConsoleOutputCP(CP_UTF8);
    }
    // The progress line redraws itself with escape sequences (Windows 10 and later).
    const HANDLE err = ::GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (::GetConsoleMode(err, &mode) && (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) == 0 &&
        ::SetConsoleMode(err, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
        m_previousMode = mode;
        m_modeChanged = true;
    }
}

ConsoleSession::~ConsoleSession() {
    if (m_previousCodePage != 0) {
        ::SetConsoleOutputCP(m_previousCodePage);
    }
    if (m_modeChanged) {
        ::SetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), m_previousMode);
    }
}

bool errorOutputIsConsole() {
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

bool inputIsConsole() {
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

std::FILE* openTextForAppending(const std::string& utf8Path) {
    return ::_wfopen(text::wideFromUtf8(utf8Path).c_str(), L"a");
}

void routeInterrupts(InterruptHandler handler) {
    g_handler = handler;
    ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void restoreInterrupts() {
    ::SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    g_handler = nullptr;
}

void routeEndEvents(InterruptHandler handler) {
    g_endHandler = handler;
    ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void restoreEndEvents() {
    ::SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    g_endHandler = nullptr;
}

std::string stoppedText(int signal) {
    if (signal == SIGTERM) {
        return text::translate("rtwctl", "durch Schließen der Konsole beendet");
    }
    return text::translate("rtwctl", "durch ein Signal beendet");
}

std::optional<std::string> portRefusal(const std::string& port) {
    if (link::comDevicePath(port)) {
        return std::nullopt;
    }
    return text::fillIn(
        text::translate(
            "rtwctl",
            "--port nimmt unter Windows einen COM-Port (COM3 oder \\\\.\\COM12), nicht „%1“"),
        {port});
}

} // namespace rtw::cli
