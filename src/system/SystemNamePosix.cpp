/*
 * Joins uname's system name, release and machine with spaces; a failed uname gives just "POSIX".
 */
#include "system/SystemName.h"

#include <sys/utsname.h>

namespace rtw::system {

std::string systemName() {
    struct utsname name {};
    if (uname(&name) != 0) {
        return "POSIX";
    }
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

} // namespace rtw::system
