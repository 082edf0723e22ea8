/*
 * Windows's answers for process ids. A process counts as alive when it opens with query-only
 * rights and its exit code still reads STILL_ACTIVE.
 */
#include "system/Process.h"

#include <windows.h>

namespace rtw::system {

int currentProcessId() {
    return static_cast<int>(::GetCurrentProcessId());
}

bool processAlive(int pid) {
    HANDLE process =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (process == nullptr) {
        // Access denied: it runs, as another user's.
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    }
    DWORD code = 0;
    // A handle can outlive the process it names, so the exit code, not the opened handle, tells
    // whether it still runs.
    const bool running = ::GetExitCodeProcess(process, &code) != 0 && code == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
}

} // namespace rtw::system
