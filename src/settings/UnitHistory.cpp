/*
 * Keeps a history of configurations per unit as settings files, one subfolder per unit. record
 * claims the next numbered name by creating an empty file, writes the configuration into it with
 * SaveSettingsFile, then removes the oldest entries beyond kHistoryLimit. entries lists a unit's
 * regular files whose names parseEntryName accepts, in entryKey order, and units, findUnit and
 * readEntry read the folder back. Names of the older local-time form still parse and sort before
 * numbered ones. A symbolic link in place of a unit folder or an entry is refused or skipped.
 */
#include "settings/UnitHistory.h"

#include "settings/SettingsFile.h"
#include "system/FileAccess.h"
#include "system/LocalTime.h"
#include "system/UserFolders.h"
#include "text/Cp1252.h"
#include "text/TerminalText.h"
#include "text/Translate.h"
#include "text/WideText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <tuple>

namespace fs = std::filesystem;

namespace rtw::settings {
namespace {

constexpr std::string_view kUnknownUnit = "unbekannt";
constexpr std::size_t kStampLength = 19; // 2026-12-11T14-05-09

// Fields are zero-padded to fixed widths, so month 5 and second 9 show as "05" and "09".
std::string stampText(const HistoryStamp& s) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d-%02d-%02d", s.year, s.month, s.day,
                  s.hour, s.minute, s.second);
    return text;
}

// A range running past the end gives false.
bool digitsAt(std::string_view text, std::size_t from, std::size_t count) {
    if (from + count > text.size()) {
        return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                       text.begin() + static_cast<std::ptrdiff_t>(from + count),
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::string pathText(const fs::path& path) {
    return path.string();
}

// A path as a message shows it: with its control characters escaped.
std::string shownPath(const fs::path& path) {
    return text::terminalTextOfUtf8(pathText(path));
}

// What a name in the history is, the link itself, not what it leads to.
fs::file_type typeOf(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type();
}

// Numbered entries follow those of earlier versions; among themselves they go by number,
// the others by their local time and their number within the second.
auto entryKey(const HistoryEntry& entry) {
    // The full name is the last element of the tuple, so entries whose other keys are equal still
    // sort the same way every time.
    const std::optional<EntryName> parsed = parseEntryName(entry.name);
    const bool numbered = parsed && parsed->numbered;
    return std::make_tuple(numbered, numbered ? parsed->sequence : 0LL,
                           numbered ? std::string() : entry.name.substr(0, kStampLength),
                           parsed ? parsed->sequence : 0LL, entry.name);
}

// The time of a stamp "2026-12-11T14-05-09" as shown: "2026-12-11 14:05:09".
std::string shownTime(std::string_view stamp) {
    // The stamp must already have passed isStamp; only its digits are picked out.
    return std::string(stamp.substr(0, 10)) + ' ' + std::string(stamp.substr(11, 2)) + ':' +
           std::string(stamp.substr(14, 2)) + ':' + std::string(stamp.substr(17, 2));
}

bool isStamp(std::string_view name) {
    // A longer name also passes; only its first 19 characters are checked.
    return digitsAt(name, 0, 4) && name.size() >= kStampLength && name[4] == '-' &&
           digitsAt(name, 5, 2) && name[7] == '-' && digitsAt(name, 8, 2) && name[10] == 'T' &&
           digitsAt(name, 11, 2) && name[13] == '-' && digitsAt(name, 14, 2) && name[16] == '-' &&
           digitsAt(name, 17, 2);
}

// A kind's word at the start of rest, which it leaves after it.
std::optional<HistoryKind> takeKind(std::string_view& rest) {
    for (const HistoryKind kind :
         {HistoryKind::Read, HistoryKind::Send, HistoryKind::Compare, HistoryKind::Backup}) {
        if (rest.starts_with(historyKindWord(kind))) {
            rest.remove_prefix(historyKindWord(kind).size());
            return kind;
        }
    }
    return std::nullopt;
}

// The numbers of a stamp "2026-12-11T14-05-09" that isStamp has accepted.
HistoryStamp stampOf(std::string_view stamp) {
    const auto number = [stamp](std::size_t from, std::size_t count) {
        int value = 0;
        std::from_chars(stamp.data() + from, stamp.data() + from + count, value);
        return value;
    };
    return {number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
}

constexpr std::size_t kNumberDigits = 6; // shown with at least these, so names sort
// Far beyond any number of transfers, and within a long long. A name may carry its number
// with any count of leading zeros; a number beyond this is no entry's.
constexpr long long kHighestNumber = 999'999'999'999'999'999;

// The number must have at least six digits before the first dash and only digits there; from_chars
// rejects a value too large for long long. "000042-<stamp>Z-send.pff" gives sequence 42, kind Send
// and a time shown with " UTC".
std::optional<EntryName> parseNumberedName(std::string_view name) {
    // NNNNNN-YYYY-MM-DDTHH-MM-SSZ-kind.pff
    const std::size_t dash = name.find('-');
    long long number = 0;
    if (dash == std::string_view::npos || dash < kNumberDigits || !digitsAt(name, 0, dash) ||
        std::from_chars(name.data(), name.data() + dash, number).ec != std::errc() ||
        number > kHighestNumber) {
        return std::nullopt;
    }
    std::string_view rest = name.substr(dash + 1);
    if (!isStamp(rest) || rest.size() < kStampLength + 2 || rest[kStampLength] != 'Z' ||
        rest[kStampLength + 1] != '-') {
        return std::nullopt;
    }
    EntryName parsed;
    parsed.numbered = true;
    parsed.time = shownTime(rest) + " UTC";
    parsed.stamp = stampOf(rest);
    parsed.sequence = number;
    rest.remove_prefix(kStampLength + 2);
    const std::optional<HistoryKind> kind = takeKind(rest);
    // Nothing may follow the kind but ".pff", so a numbered name never carries the older "-N"
    // suffix.
    if (!kind || rest != ".pff") {
        return std::nullopt;
    }
    parsed.kind = *kind;
    return parsed;
}

} // namespace

HistoryStamp utcStampNow() {
    // The clock of a running PC is inside the C library's range.
    const std::tm utc =
        system::utcTimeIfKnown(std::chrono::system_clock::now()).value_or(std::tm{});
    return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec};
}

std::string defaultHistoryFolder() {
    const std::string base = system::userFolder(system::UserFolderKind::Data);
    // Without a data folder the result is empty, and record then reports an error instead of
    // writing.
    return base.empty() ? std::string() : text::utf8FromPath(text::pathFromUtf8(base) / "history");
}

// The serial number wins; only without one is the port used, with "/dev/" and leading slashes
// removed and inner slashes turned into dashes: "/dev/serial/by-id/x" gives "serial-by-id-x".
std::string unitFolderName(std::string_view serialNumber, std::string_view portName) {
    std::string name(serialNumber);
    if (name.empty()) {
        std::string_view port = portName;
        if (port.starts_with("/dev/")) {
            port.remove_prefix(5);
        }
        while (port.starts_with('/')) {
            port.remove_prefix(1);
        }
        name = port;
        std::replace(name.begin(), name.end(), '/', '-');
    }
    for (char& c : name) {
        const auto u = static_cast<unsigned char>(c);
        // The u < 0x80 test keeps this to ASCII, because std::isalnum can accept high bytes in
        // some locales.
        if (!(std::isalnum(u) != 0 && u < 0x80) && c != '.' && c != '_' && c != '-') {
            c = '_';
        }
    }
    // An empty name or one of dots only, such as "." or "..", would point at the history folder or
    // its parent, so it becomes kUnknownUnit.
    if (name.empty() || name.find_first_not_of('.') == std::string::npos) {
        return std::string(kUnknownUnit);
    }
    return name;
}

std::optional<EntryName> parseEntryName(std::string_view name) {
    if (!isStamp(name)) {
        return parseNumberedName(name);
    }
    // An earlier version's name: YYYY-MM-DDTHH-MM-SS-kind[-N].pff, in local time.
    if (name.size() <= kStampLength || name[kStampLength] != '-' || !name.ends_with(".pff")) {
        return std::nullopt;
    }
    // The text between the stamp's dash and ".pff" must be a kind, optionally followed by "-" and
    // 1 to 5 digits: "-send-3.pff" gives Send with sequence 3, and plain "-send.pff" gives
    // sequence 0.
    std::string_view rest = name.substr(kStampLength + 1, name.size() - kStampLength - 5);
    EntryName parsed;
    const std::optional<HistoryKind> kind = takeKind(rest);
    if (!kind) {
        return std::nullopt;
    }
    parsed.kind = *kind;
    if (!rest.empty()) {
        if (rest.size() < 2 || rest.size() > 6 || rest[0] != '-' ||
            !digitsAt(rest, 1, rest.size() - 1)) {
            return std::nullopt;
        }
        parsed.sequence = std::atoi(std::string(rest.substr(1)).c_str());
    }
    parsed.time = shownTime(name);
    parsed.stamp = stampOf(name);
    parsed.utc = false;
    return parsed;
}

std::string_view historyKindWord(HistoryKind kind) {
    // Read falls through to the end, so any value other than the three named here also gives
    // "read".
    switch (kind) {
    case HistoryKind::Send:
        return "send";
    case HistoryKind::Compare:
        return "compare";
    case HistoryKind::Backup:
        return "backup";
    case HistoryKind::Read:
        break;
    }
    return "read";
}

std::string localEntryTime(const EntryName& name) {
    HistoryStamp shown = name.stamp;
    // Only numbered names carry UTC and are converted to local time; names of the older form are
    // shown as written.
    if (name.utc) {
        using namespace std::chrono;
        const sys_days day = year{name.stamp.year} /
                             month{static_cast<unsigned>(name.stamp.month)} /
                             std::chrono::day{static_cast<unsigned>(name.stamp.day)};
        const system_clock::time_point at =
            day + hours{name.stamp.hour} + minutes{name.stamp.minute} + seconds{name.stamp.second};
        // Beyond the C library's range, the name's own time is better than none.
        if (const std::optional<std::tm> local = system::localTimeIfKnown(at)) {
            shown = {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday,
                     local->tm_hour,        local->tm_min,     local->tm_sec};
        }
    }
    char text[48];
    // Seconds are dropped: 14:05:09 shows as "14:05", with the date as day.month.year.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", shown.day, shown.month, shown.year,
                  shown.hour, shown.minute);
    return text;
}

UnitHistory::UnitHistory(std::string folder, std::function<HistoryStamp()> clock)
    : m_folder(std::move(folder)), m_clock(std::move(clock)) {}

HistoryRecord UnitHistory::record(const std::string& unit, const config::DeviceConfig& config,
                                  HistoryKind kind) const {
    HistoryRecord result;
    if (m_folder.empty()) {
        result.error = text::translate(
            "History", "Kein Ordner für den Verlauf bekannt (HOME ist nicht gesetzt)");
        return result;
    }
    // The port is passed empty, so an empty serial number leads to the kUnknownUnit folder.
    const std::string unitName = unitFolderName(unit, "");
    const fs::path dir = fs::path(m_folder) / unitName;
    // A link there would take the entries out of the history, where they are never listed.
    if (typeOf(dir) == fs::file_type::symlink) {
        result.error = text::fillIn(
            text::translate("History",
                            "Der Ordner des Geräts im Verlauf ist ein symbolischer Verweis, dem "
                            "der Verlauf nicht folgt: %1"),
            {shownPath(dir)});
        return result;
    }
    if (!system::createPrivateFolders(pathText(dir))) {
        result.error = text::fillIn(
            text::translate("History", "Der Ordner für den Verlauf kann nicht angelegt werden: %1"),
            {shownPath(dir)});
        return result;
    }
    // Only a stray file carries the highest number; an entry past it would never be listed.
    const auto atTheEnd = [&result](const fs::path& highest) {
        result.error = text::fillIn(text::translate("History", "Der Verlauf kann nicht "
                                                               "weiterzählen: %1 trägt schon "
                                                               "die höchste Nummer."),
                                    {shownPath(highest)});
        return result;
    };
    // The number counts on from the newest entry, whatever the clock says now.
    const std::vector<HistoryEntry> before = entries(unitName);
    long long number = 1;
    // Names of the older form do not count. With numbered entries 000007 and 000012 the new number
    // is 13.
    for (const HistoryEntry& entry : before) {
        if (const auto parsed = parseEntryName(entry.name); parsed && parsed->numbered) {
            if (parsed->sequence == kHighestNumber) {
                return atTheEnd(entry.path);
            }
            number = std::max(number, parsed->sequence + 1);
        }
    }
    const std::string stamp = stampText(m_clock());
    const auto nameFor = [&](long long n) {
        char digits[32];
        // The width is a minimum: 13 gives "000013", and 1234567 keeps all seven digits.
        std::snprintf(digits, sizeof digits, "%0*lld", static_cast<int>(kNumberDigits), n);
        return dir / (std::string(digits) + "-" + stamp + "Z-" +
                      std::string(historyKindWord(kind)) + ".pff");
    };
    // Claimed first: another program recording at the same moment takes the next number.
    constexpr int kClaimAttempts = 1000;
    std::error_code error;
    fs::path path = nameFor(number);
    // Each name already taken by another file moves the number up by one, at most kClaimAttempts
    // times.
    for (int attempt = 0; attempt < kClaimAttempts &&
                          !system::createNewFile(pathText(path), system::NewFile::Private);
         ++attempt) {
        if (!fs::exists(fs::symlink_status(path, error))) {
            break; // not taken, but not to be made: Save says why
        }
        if (number == kHighestNumber) {
            return atTheEnd(path);
        }
        path = nameFor(++number);
    }
    try {
        SaveSettingsFile(config, pathText(path), system::NewFile::Private);
    } catch (const SettingsWriteError& e) {
        std::error_code ignored;
        // Only an empty regular file is removed, so a name that meanwhile holds content is left
        // alone.
        if (fs::is_regular_file(path, ignored) && fs::file_size(path, ignored) == 0) {
            fs::remove(path, ignored); // the claim of a name that could not be written
        }
        result.error = e.what();
        return result;
    }
    result.kept = true;
    result.path = pathText(path);

    // The folder is listed again so that the new entry counts; removal starts at the front of the
    // entryKey order, so older-form names go first.
    const std::vector<HistoryEntry> all = entries(unitName);
    if (all.size() > kHistoryLimit) {
        for (std::size_t i = 0; i + kHistoryLimit < all.size(); ++i) {
            fs::remove(all[i].path, error); // one left behind is tried again next time
        }
    }
    return result;
}

// Only real folders count, not links to them; names are sorted by byte value, and a folder that
// cannot be listed gives an empty list.
std::vector<std::string> UnitHistory::units() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& item : fs::directory_iterator(m_folder, error)) {
        if (item.symlink_status(error).type() == fs::file_type::directory) {
            names.push_back(item.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<HistoryEntry> UnitHistory::entries(const std::string& unit) const {
    std::vector<HistoryEntry> found;
    const fs::path dir = fs::path(m_folder) / unit;
    // A unit folder that is missing, a link or anything but a folder gives no entries.
    if (typeOf(dir) != fs::file_type::directory) {
        return found;
    }
    std::error_code error;
    for (const auto& item : fs::directory_iterator(dir, error)) {
        const std::string name = item.path().filename().string();
        if (parseEntryName(name) && item.symlink_status(error).type() == fs::file_type::regular) {
            found.push_back({name, pathText(item.path())});
        }
    }
    std::sort(found.begin(), found.end(), [](const HistoryEntry& a, const HistoryEntry& b) {
        return entryKey(a) < entryKey(b);
    });
    return found;
}

system::FileContent UnitHistory::readEntry(const HistoryEntry& entry) const {
    const fs::path path(entry.path);
    // The entry and its folder are checked again right before reading, so a link put there after
    // listing is refused as Unreadable, and a vanished entry is reported as Missing.
    const fs::file_type type = typeOf(path);
    if (type == fs::file_type::not_found) {
        return {system::FileState::Missing, {}};
    }
    if (type != fs::file_type::regular || typeOf(path.parent_path()) != fs::file_type::directory) {
        return {system::FileState::Unreadable, {}};
    }
    return system::readFileBounded(entry.path);
}

std::optional<std::string> UnitHistory::findUnit(std::string_view unit) const {
    const auto lower = [](std::string_view text) {
        std::string out(text);
        for (char& c : out) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return out;
    };
    std::optional<std::string> folded;
    for (const std::string& name : units()) {
        // An exact match wins even after a case-folded one was seen; otherwise the first folded
        // match in sorted order is returned, so with folders "ABC" and "abc", looking for "Abc"
        // gives "ABC".
        if (name == unit) {
            return name;
        }
        if (!folded && lower(name) == lower(unit)) {
            folded = name;
        }
    }
    return folded;
}

} // namespace rtw::settings
