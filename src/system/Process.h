#pragma once
// Whether a process still runs, for the recovery file a window left behind. ProcessPosix.cpp
// and ProcessWin.cpp are the platforms' halves.

namespace rtw::system {

[[nodiscard]] int currentProcessId();
// Also true for another user's process; false for one that ended and is not yet reaped.
[[nodiscard]] bool processAlive(int pid);

} // namespace rtw::system
