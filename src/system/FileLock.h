#pragma once
// An advisory lock for a read-modify-write of a settings file: Save keeps every line of the
// file it does not own, so it reads the file first; two programs doing that at once would
// each write back what they read, and one's change would be lost. Every program of ours that
// reads a settings file to write it back holds this lock for the whole span. The lock is
// taken on the file's folder (a replaced file is a new file, its old lock gone with it).
// FileLock.cpp waits; FileLockPosix.cpp and FileLockWin.cpp are the platforms' halves.
#include <chrono>
#include <cstdint>
#include <string>

namespace rtw::system {

// Longer than any Save or import takes; a program that holds the lock longer is stuck.
inline constexpr std::chrono::milliseconds kLockWait{10'000};

class FileLock {
public:
    // Waits at most `wait` for the lock of the file's folder. The same thread may take it
    // again while it holds it (an import that saves); another thread waits as another
    // process does.
    explicit FileLock(const std::string& path, std::chrono::milliseconds wait = kLockWait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Whether another program held the lock for the whole wait. A folder that cannot be
    // locked at all (missing, not ours) is no hindrance: the write itself then fails or not.
    [[nodiscard]] bool busy() const { return m_busy; }
    // Whether this process holds the lock now (taken here or before, by this thread).
    [[nodiscard]] bool held() const { return m_held; }

private:
    std::string m_place;
    std::intptr_t m_handle = -1;
    bool m_held = false;
    bool m_busy = false;
};

} // namespace rtw::system
