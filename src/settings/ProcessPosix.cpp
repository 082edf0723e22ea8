#include "settings/Recovery.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace rtw::settings {

int currentProcessId() {
    return static_cast<int>(::getpid());
}

bool processAlive(int pid) {
    // EPERM: it runs, as another user's.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

} // namespace rtw::settings
