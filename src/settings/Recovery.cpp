#include "settings/Recovery.h"

#include "settings/LocalTime.h"
#include "settings/SettingsFile.h"
#include "text/Cp1252.h"
#include "text/Translate.h"
#include "text/WideText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace rtw::settings {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "recovery-";
constexpr std::string_view kLiveSuffix = ".pff";

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// "recovery-<pid>.pff" names a live window's file; anything else is not one.
std::optional<int> pidOf(const std::string& name) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kLiveSuffix)) {
        return std::nullopt;
    }
    const std::string digits =
        name.substr(kPrefix.size(), name.size() - kPrefix.size() - kLiveSuffix.size());
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(digits);
}

} // namespace

std::string defaultRecoveryFolder() {
    fs::path base;
#ifdef _WIN32
    base = text::pathFromUtf8(env("LOCALAPPDATA"));
#else
    // XDG base directories: a relative XDG_STATE_HOME is invalid and ignored.
    const std::string xdg = env("XDG_STATE_HOME");
    if (!xdg.empty() && xdg.front() == '/') {
        base = xdg;
    } else if (const std::string home = env("HOME"); !home.empty()) {
        base = fs::path(home) / ".local" / "state";
    }
#endif
    if (base.empty()) {
        return {};
    }
    return text::utf8FromPath(base / "rtwprog");
}

RecoveryStore::RecoveryStore(std::string folder, int pid, AliveCheck alive)
    : m_folder(std::move(folder)), m_pid(pid), m_alive(std::move(alive)) {}

std::string RecoveryStore::ownFile() const {
    return text::utf8FromPath(
        text::pathFromUtf8(m_folder) /
        (std::string(kPrefix) + std::to_string(m_pid) + std::string(kLiveSuffix)));
}

std::optional<std::string> RecoveryStore::write(const config::DeviceConfig& config) const {
    if (m_folder.empty()) {
        return std::string(
            text::translate("Recovery", "kein Ordner für die Wiederherstellungsdatei"));
    }
    std::error_code error;
    fs::create_directories(text::pathFromUtf8(m_folder), error);
    try {
        SaveSettingsFile(config, ownFile());
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

void RecoveryStore::discardOwn() const {
    std::error_code error;
    fs::remove(text::pathFromUtf8(ownFile()), error);
}

std::vector<RecoveryFile> RecoveryStore::leftBehind() const {
    std::vector<RecoveryFile> files;
    std::error_code error;
    for (fs::directory_iterator it(text::pathFromUtf8(m_folder), error), end; !error && it != end;
         it.increment(error)) {
        const auto pid = pidOf(text::utf8FromPath(it->path().filename()));
        if (!pid || *pid == m_pid || m_alive(*pid)) {
            continue;
        }
        std::error_code timeError;
        const auto written = it->last_write_time(timeError);
        if (timeError) {
            continue;
        }
        files.push_back({text::utf8FromPath(it->path()), *pid,
                         std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                             std::chrono::file_clock::to_sys(written))});
    }
    std::sort(files.begin(), files.end(),
              [](const RecoveryFile& a, const RecoveryFile& b) { return a.written > b.written; });
    return files;
}

std::string RecoveryStore::setAside(const RecoveryFile& file) const {
    const std::tm t = localTime(file.written);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    const fs::path folder = text::pathFromUtf8(m_folder);
    for (int n = 0; n < 1000; ++n) {
        std::string name = std::string(kPrefix) + stamp;
        if (n > 0) {
            name += "-" + std::to_string(n);
        }
        const fs::path target = folder / (name + ".bak.pff");
        std::error_code error;
        if (fs::exists(target, error)) {
            continue;
        }
        fs::rename(text::pathFromUtf8(file.path), target, error);
        return error ? std::string() : text::utf8FromPath(target);
    }
    return {};
}

void RecoveryStore::adopt(const RecoveryFile& file, const config::DeviceConfig& config) const {
    if (!write(config)) {
        std::error_code error;
        fs::remove(text::pathFromUtf8(file.path), error);
    }
}

std::string recoveryQuestion(std::chrono::system_clock::time_point written) {
    const std::tm t = localTime(written);
    char date[64];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
    char time[32];
    std::snprintf(time, sizeof time, "%02d:%02d", t.tm_hour, t.tm_min);
    return text::fillIn(text::translate("Recovery", "Die Konfiguration vom %1 %2 wurde nicht "
                                                    "gespeichert. Wiederherstellen?"),
                        {date, time});
}

} // namespace rtw::settings
