// The lock of a settings file's folder, the POSIX way: flock() on the folder, which the
// system releases with the process however it ends.
#include "system/FileAccess.h"
#include "system/FileLockPlatform.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace rtw::system {

std::string lockPlaceOf(const std::string& path) {
    const std::string real = resolveLinks(path);
    if (real.empty()) {
        return {};
    }
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::absolute(std::filesystem::path(real), error).parent_path();
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
    return error ? std::string() : canonical.string();
}

LockTry tryLock(const std::string& place, std::intptr_t& handle) {
    const int fd = ::open(place.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return LockTry::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        const LockTry outcome = errno == EWOULDBLOCK ? LockTry::Busy : LockTry::Failed;
        ::close(fd);
        return outcome;
    }
    handle = fd;
    return LockTry::Taken;
}

void unlock(std::intptr_t handle) {
    ::close(static_cast<int>(handle)); // the lock goes with it
}

} // namespace rtw::system
