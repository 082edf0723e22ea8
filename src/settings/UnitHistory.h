#pragma once
// The history of every unit: each successful Read and Send keeps the configuration as a
// settings file in a per-user folder, one folder per unit, so what a Send overwrote can be
// had back. Writing it never fails a transfer: a failure is only reported. The entries hold
// the access codes and customers' numbers: they are the user's alone (0600, in folders made
// 0700, on POSIX). A symbolic link leads out of the history: it is neither listed, nor read,
// nor written through.
#include "config/DeviceConfig.h"
#include "system/FileAccess.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtw::settings {

// What made an entry: a Read into the window, a Send, a Read to compare with the unit, or
// the Read that keeps what the unit holds before a Send overwrites it. Each has its word in
// the entry's name; names of earlier versions know only read and send.
enum class HistoryKind : std::uint8_t { Read, Send, Compare, Backup };

// Universal time (UTC) to the second: a change of the time zone or of daylight saving time
// leaves it alone.
struct HistoryStamp {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
[[nodiscard]] HistoryStamp utcStampNow();

// A unit keeps at most this many entries; the oldest go first.
inline constexpr std::size_t kHistoryLimit = 100;

// The user's data folder (system/UserFolders.h) and "history" in it:
// $XDG_DATA_HOME/rtwprog/history, else ~/.local/share/rtwprog/history; on Windows
// %LOCALAPPDATA%\rtwprog\history. Empty when the environment names no such place.
[[nodiscard]] std::string defaultHistoryFolder();

// The folder name of a unit: its chip's serial number, or where the chip tells none, the
// serial device's name without "/dev/" ("pts-3"). Characters other than letters, digits,
// '.', '_' and '-' become '_', so every name is one safe path component.
[[nodiscard]] std::string unitFolderName(std::string_view serialNumber, std::string_view portName);

struct HistoryEntry {
    std::string name; // e.g. "000042-2026-12-11T14-05-09Z-read.pff"
    std::string path;
};

struct HistoryRecord {
    bool kept = false;
    std::string path;  // the new entry, when kept
    std::string error; // why not, when not: a reason or Save's own message (UTF-8)
};

class UnitHistory {
public:
    explicit UnitHistory(std::string folder, std::function<HistoryStamp()> clock = utcStampNow);

    [[nodiscard]] const std::string& folder() const { return m_folder; }

    // Saves the configuration as the unit's newest entry, "<number>-<UTC time>Z-<kind>.pff"
    // (kind: read, send, compare or backup), with the atomic Save, then removes the oldest entries
    // beyond kHistoryLimit. The number counts on from the unit's newest entry, so the order holds
    // when the clock is set back; a name is claimed before it is written, so two transfers
    // in one second (or two programs at once) never share one. Not kept, with the reason,
    // where the unit's folder is a symbolic link, or where an entry already carries the
    // highest number a name can hold (999999999999999999, which only a stray file has).
    [[nodiscard]] HistoryRecord record(const std::string& unit, const config::DeviceConfig& config,
                                       HistoryKind kind) const;

    // The units with a folder (not a link to one), by name.
    [[nodiscard]] std::vector<std::string> units() const;
    // A unit's entries, oldest first (by their number; entries of earlier versions, named by
    // local time alone, before them); files of other names in its folder, and links, are no
    // entries.
    [[nodiscard]] std::vector<HistoryEntry> entries(const std::string& unit) const;
    // An entry's content, read only where it and its unit's folder are no links now (else
    // Unreadable): it may have been replaced by one since it was listed.
    [[nodiscard]] system::FileContent readEntry(const HistoryEntry& entry) const;
    // The unit's folder as it is spelled on disk, for a name given in any letter case.
    [[nodiscard]] std::optional<std::string> findUnit(std::string_view unit) const;

private:
    std::string m_folder;
    std::function<HistoryStamp()> m_clock;
};

// What an entry's name tells: its time as shown ("2026-12-11 14:05:09 UTC"; local time
// without " UTC" for the names of earlier versions, "2026-12-11T14-05-09-read[-N].pff"),
// read or send, and its number (for earlier names the N within their second, from 1). The
// number has at least 6 digits, leading zeros included, and is at most 999999999999999999.
struct EntryName {
    std::string time;
    HistoryStamp stamp; // the time as the name holds it
    bool utc = true;    // false for the names of earlier versions, in local time
    HistoryKind kind = HistoryKind::Read;
    long long sequence = 1;
    bool numbered = false; // "<number>-<UTC time>Z-<kind>.pff"
};
[[nodiscard]] std::optional<EntryName> parseEntryName(std::string_view name);

// The word of a kind in an entry's name and in rtwctl's list: "read", "send", "compare",
// "backup".
[[nodiscard]] std::string_view historyKindWord(HistoryKind kind);

// An entry's time in the PC's local time, as the window writes times: "13.12.2026 20:40".
[[nodiscard]] std::string localEntryTime(const EntryName& name);

} // namespace rtw::settings
