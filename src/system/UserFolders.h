#pragma once
// The program's folders in the user's own space: one for data kept for good (the units'
// history), one for state a later start picks up (the recovery file).
#include <cstdint>
#include <string>

namespace rtw::system {

enum class UserFolderKind : std::uint8_t { Data, State };

// $XDG_DATA_HOME/rtwprog or $XDG_STATE_HOME/rtwprog (a relative value is invalid and
// ignored; by default ~/.local/share/rtwprog and ~/.local/state/rtwprog); on Windows
// %LOCALAPPDATA%\rtwprog for both. Empty when the environment names no such place. UTF-8.
[[nodiscard]] std::string userFolder(UserFolderKind kind);

} // namespace rtw::system
