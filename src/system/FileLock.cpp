#include "system/FileLock.h"

#include "system/FileLockPlatform.h"

#include <map>
#include <thread>

namespace rtw::system {
namespace {

// The places this thread holds, with how often: a lock is per open file (POSIX) or per
// handle (Windows), so a second try of our own would wait for ourselves.
std::map<std::string, int>& heldHere() {
    thread_local std::map<std::string, int> held;
    return held;
}

constexpr std::chrono::milliseconds kPoll{20};

} // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait)
    : m_place(lockPlaceOf(path)) {
    if (m_place.empty()) {
        return;
    }
    if (const auto it = heldHere().find(m_place); it != heldHere().end()) {
        ++it->second;
        m_held = true;
        return;
    }
    const auto end = std::chrono::steady_clock::now() + wait;
    for (;;) {
        switch (tryLock(m_place, m_handle)) {
        case LockTry::Taken:
            heldHere()[m_place] = 1;
            m_held = true;
            return;
        case LockTry::Failed:
            return;
        case LockTry::Busy:
            break;
        }
        if (std::chrono::steady_clock::now() >= end) {
            m_busy = true;
            return;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

FileLock::~FileLock() {
    if (!m_held) {
        return;
    }
    const auto it = heldHere().find(m_place);
    if (it != heldHere().end() && --it->second == 0) {
        heldHere().erase(it);
        unlock(m_handle);
    }
}

} // namespace rtw::system
