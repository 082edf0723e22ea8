#include "settings/UnitHistory.h"

#include "settings/SettingsFile.h"
#include "text/Cp1252.h"

#include <algorithm>
#include <cctype>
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

std::string stampText(const HistoryStamp& s) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d-%02d-%02d", s.year, s.month, s.day,
                  s.hour, s.minute, s.second);
    return text;
}

std::string_view kindText(HistoryKind kind) {
    return kind == HistoryKind::Read ? "read" : "send";
}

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

std::string failure(std::string_view reasonUtf8, const fs::path& where) {
    return text::cp1252FromUtf8(std::string(reasonUtf8) + ": " + pathText(where));
}

// Sorts entries by time, then by their number within the same second.
auto entryKey(const HistoryEntry& entry) {
    const auto parsed = parseEntryName(entry.name);
    return std::make_tuple(entry.name.substr(0, kStampLength), parsed ? parsed->sequence : 0,
                           entry.name);
}

} // namespace

HistoryStamp localStampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string defaultHistoryFolder() {
    const auto env = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value != nullptr ? value : "";
    };
    fs::path base;
#ifdef _WIN32
    base = env("LOCALAPPDATA");
#else
    // XDG base directories: a relative XDG_DATA_HOME is invalid and ignored.
    const std::string xdg = env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') {
        base = xdg;
    } else if (const std::string home = env("HOME"); !home.empty()) {
        base = fs::path(home) / ".local" / "share";
    }
#endif
    if (base.empty()) {
        return {};
    }
    return pathText(base / "rtwprog" / "history");
}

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
        if (!(std::isalnum(u) != 0 && u < 0x80) && c != '.' && c != '_' && c != '-') {
            c = '_';
        }
    }
    if (name.empty() || name.find_first_not_of('.') == std::string::npos) {
        return std::string(kUnknownUnit);
    }
    return name;
}

std::optional<EntryName> parseEntryName(std::string_view name) {
    // YYYY-MM-DDTHH-MM-SS-kind[-N].pff
    const bool stamp = digitsAt(name, 0, 4) && name.size() > kStampLength && name[4] == '-' &&
                       digitsAt(name, 5, 2) && name[7] == '-' && digitsAt(name, 8, 2) &&
                       name[10] == 'T' && digitsAt(name, 11, 2) && name[13] == '-' &&
                       digitsAt(name, 14, 2) && name[16] == '-' && digitsAt(name, 17, 2) &&
                       name[kStampLength] == '-';
    if (!stamp || !name.ends_with(".pff")) {
        return std::nullopt;
    }
    std::string_view rest = name.substr(kStampLength + 1, name.size() - kStampLength - 5);
    EntryName parsed;
    if (rest.starts_with("read")) {
        parsed.kind = HistoryKind::Read;
    } else if (rest.starts_with("send")) {
        parsed.kind = HistoryKind::Send;
    } else {
        return std::nullopt;
    }
    rest.remove_prefix(4);
    if (!rest.empty()) {
        if (rest.size() < 2 || rest.size() > 6 || rest[0] != '-' ||
            !digitsAt(rest, 1, rest.size() - 1)) {
            return std::nullopt;
        }
        parsed.sequence = std::atoi(std::string(rest.substr(1)).c_str());
    }
    parsed.time = std::string(name.substr(0, 10)) + ' ' + std::string(name.substr(11, 2)) + ':' +
                  std::string(name.substr(14, 2)) + ':' + std::string(name.substr(17, 2));
    return parsed;
}

UnitHistory::UnitHistory(std::string folder, std::function<HistoryStamp()> clock)
    : m_folder(std::move(folder)), m_clock(std::move(clock)) {}

HistoryRecord UnitHistory::record(const std::string& unit, const config::DeviceConfig& config,
                                  HistoryKind kind) const {
    HistoryRecord result;
    if (m_folder.empty()) {
        result.error =
            text::cp1252FromUtf8("Kein Ordner für den Verlauf bekannt (HOME ist nicht gesetzt)");
        return result;
    }
    const std::string unitName = unitFolderName(unit, "");
    const fs::path dir = fs::path(m_folder) / unitName;
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) {
        result.error = failure("Der Ordner für den Verlauf kann nicht angelegt werden", dir);
        return result;
    }
    // Entries of the same second count on, so they sort in the order they were made.
    const std::string stamp = stampText(m_clock());
    const std::vector<HistoryEntry> before = entries(unitName);
    const auto sameSecond = std::count_if(before.begin(), before.end(),
                                          [&](const auto& e) { return e.name.starts_with(stamp); });
    std::string name = stamp + "-" + std::string(kindText(kind));
    if (sameSecond > 0) {
        name += "-" + std::to_string(sameSecond + 1);
    }
    const fs::path path = dir / (name + ".pff");
    try {
        SaveSettingsFile(config, pathText(path));
    } catch (const SettingsWriteError& e) {
        result.error = e.what();
        return result;
    }
    result.kept = true;
    result.path = pathText(path);

    const std::vector<HistoryEntry> all = entries(unitName);
    if (all.size() > kHistoryLimit) {
        for (std::size_t i = 0; i + kHistoryLimit < all.size(); ++i) {
            fs::remove(all[i].path, error); // one left behind is tried again next time
        }
    }
    return result;
}

std::vector<std::string> UnitHistory::units() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& item : fs::directory_iterator(m_folder, error)) {
        if (item.is_directory(error)) {
            names.push_back(item.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<HistoryEntry> UnitHistory::entries(const std::string& unit) const {
    std::vector<HistoryEntry> found;
    std::error_code error;
    for (const auto& item : fs::directory_iterator(fs::path(m_folder) / unit, error)) {
        const std::string name = item.path().filename().string();
        if (parseEntryName(name) && item.is_regular_file(error)) {
            found.push_back({name, pathText(item.path())});
        }
    }
    std::sort(found.begin(), found.end(), [](const HistoryEntry& a, const HistoryEntry& b) {
        return entryKey(a) < entryKey(b);
    });
    return found;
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
