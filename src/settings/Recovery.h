#pragma once
// The recovery file: while the window's configuration differs from what was last opened,
// saved, read or sent, a copy of it is kept in the user's state folder, so a crash, a
// killed process or a lost session costs nothing typed. Each running window keeps its own
// file, "recovery-<process id>-<run>.pff", the run a random number made at its start that no
// other run repeats, so a process id that comes round again (after a reboot, for a window
// started at login) never takes another run's file for its own. A file whose process is
// gone, or whose process id is this window's own, is offered at the next start; so is one
// of the earlier naming, "recovery-<process id>.pff", whose process is gone.
#include "config/DeviceConfig.h"
#include "system/Process.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rtw::settings {

// The user's state folder (system/UserFolders.h): $XDG_STATE_HOME/rtwprog, by default
// ~/.local/state/rtwprog, %LOCALAPPDATA%\rtwprog on Windows; empty when neither can be
// found. UTF-8.
[[nodiscard]] std::string defaultRecoveryFolder();

struct RecoveryFile {
    std::string path; // UTF-8
    int pid = 0;
    std::chrono::system_clock::time_point written;
};

enum class RestoreState : std::uint8_t {
    Done,       // read into the configuration
    Gone,       // no regular file under its name any more: taken or put aside meanwhile
    Unreadable, // there, but it cannot be read whole (too large, no permission)
};
struct RecoveryRestore {
    RestoreState state = RestoreState::Gone;
    std::optional<std::string> note; // Open's note on the file, when restored
};

class RecoveryStore {
public:
    using AliveCheck = std::function<bool(int pid)>;
    // A new run: every store made is one of its own, also with the same process id.
    RecoveryStore(std::string folder, int pid, AliveCheck alive = system::processAlive);

    [[nodiscard]] const std::string& folder() const { return m_folder; }
    [[nodiscard]] std::string ownFile() const;

    // Writes the configuration whole or not at all (the atomic Save), for the user alone
    // (0600 in folders made 0700 on POSIX). The reason when it could not be written (UTF-8,
    // in the current language), else nothing.
    [[nodiscard]] std::optional<std::string> write(const config::DeviceConfig& config) const;
    // The configuration is saved elsewhere again: the own file goes.
    void discardOwn() const;

    // The files of windows that are gone, newest first: regular files only.
    [[nodiscard]] std::vector<RecoveryFile> leftBehind() const;
    // Reads an offered file into the configuration by Open's rules, if it is still a regular
    // file and can be read whole; otherwise the configuration stays as it is. Never blocks.
    [[nodiscard]] RecoveryRestore restore(const RecoveryFile& file,
                                          config::DeviceConfig& config) const;
    // Puts a file the user declined aside under a dated name (recovery-YYYYMMDD-HHMMSS.pff,
    // never over another); it is not offered again. The new path, or empty when it could not
    // be moved (then it stays and is offered again).
    std::string setAside(const RecoveryFile& file) const;
    // A file taken over is now this window's own; the old name goes.
    void adopt(const RecoveryFile& file, const config::DeviceConfig& config) const;

private:
    std::string m_folder;
    int m_pid;
    std::string m_run;
    AliveCheck m_alive;
};

// "Die Konfiguration vom 13.12.2026 14:05 wurde nicht gespeichert. Wiederherstellen?" in
// local time, UTF-8, in the current language.
[[nodiscard]] std::string recoveryQuestion(std::chrono::system_clock::time_point written);

} // namespace rtw::settings
