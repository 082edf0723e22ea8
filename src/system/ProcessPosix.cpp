#include "system/Process.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>
#include <unistd.h>

namespace rtw::system {

int currentProcessId() {
    return static_cast<int>(::getpid());
}

bool processAlive(int pid) {
    // EPERM: it runs, as another user's.
    if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)) {
        return false;
    }
    // A killed process its parent has not yet reaped still answers, as a zombie: it is gone.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (std::getline(stat, line)) {
        const auto end = line.rfind(')'); // the name in brackets may hold anything
        if (end != std::string::npos && end + 2 < line.size() && line[end + 2] == 'Z') {
            return false;
        }
    }
    return true;
}

} // namespace rtw::system
