#pragma once
// The platform's half of FileLock: FileLockPosix.cpp and FileLockWin.cpp.
#include <cstdint>
#include <string>

namespace rtw::system {

// Where the lock for a file is taken: its folder once links are followed, spelled one way
// for every name of it. Empty when there is no such place.
[[nodiscard]] std::string lockPlaceOf(const std::string& path);

enum class LockTry : std::uint8_t { Taken, Busy, Failed };
// One try, without waiting; handle is what unlock() needs.
[[nodiscard]] LockTry tryLock(const std::string& place, std::intptr_t& handle);
void unlock(std::intptr_t handle);

} // namespace rtw::system
