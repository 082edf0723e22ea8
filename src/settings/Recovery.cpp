/*
 * Manages per-run recovery files in one folder. Each RecoveryStore names its own file from the
 * process id and a random run id made at construction, and writes it through the locked, atomic
 * settings save. leftBehind scans the folder with liveNameOf. It offers a file whose run differs
 * and whose process is this one's or not alive by the injected check. An offered file is then
 * restored into a configuration, renamed aside under its write time, or adopted. Adopting writes
 * the own file first and removes the old one only when that succeeds.
 */
#include "settings/Recovery.h"

#include "settings/SettingsFile.h"
#include "system/FileAccess.h"
#include "system/LocalTime.h"
#include "system/UserFolders.h"
#include "text/Cp1252.h"
#include "text/Translate.h"
#include "text/WideText.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>

namespace rtw::settings {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "recovery-";
constexpr std::string_view kLiveSuffix = ".pff";
constexpr std::size_t kRunDigits = 16;

// Empty text fails, so an empty pid or run part can never pass.
bool allOf(std::string_view text, std::string_view chars) {
    return !text.empty() && text.find_first_not_of(chars) == std::string_view::npos;
}

// "recovery-<pid>-<run>.pff" names a live window's file, "recovery-<pid>.pff" one of an
// earlier version (run empty); anything else is not one.
struct LiveName {
    int pid = 0;
    std::string run;
};
// "recovery-123-<16 hex>.pff" gives pid 123 and that run; "recovery-123.pff" gives pid 123 with an
// empty run.
std::optional<LiveName> liveNameOf(std::string_view name) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kLiveSuffix)) {
        return std::nullopt;
    }
    std::string_view middle =
        name.substr(kPrefix.size(), name.size() - kPrefix.size() - kLiveSuffix.size());
    LiveName live;
    // Split at the first dash; any further dash ends up in the run and fails the hex check.
    if (const auto dash = middle.find('-'); dash != std::string_view::npos) {
        live.run = middle.substr(dash + 1);
        middle = middle.substr(0, dash);
        // Exactly 16 lowercase hex digits, the form newRunId prints.
        if (live.run.size() != kRunDigits || !allOf(live.run, "0123456789abcdef")) {
            return std::nullopt;
        }
    }
    // Nine digits at most (999999999), so std::stoi cannot overflow.
    if (middle.size() > 9 || !allOf(middle, "0123456789")) {
        return std::nullopt;
    }
    live.pid = std::stoi(std::string(middle));
    return live;
}

// Random, and mixed with the clock: a C library whose random device repeats itself on every
// start still gives each run its own.
std::string newRunId() {
    std::uint64_t bits = 0;
    try {
        std::random_device device;
        // Two draws fill the high and low halves. An exception while making or drawing leaves the
        // bits at zero.
        bits = (std::uint64_t{device()} << 32) ^ device();
    } catch (const std::exception&) {
        // the clock alone
    }
    bits ^=
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) *
        0x9E3779B97F4A7C15ULL;
    char digits[kRunDigits + 1];
    // The zero padding always gives kRunDigits digits, which liveNameOf requires; the buffer has
    // room for the terminator.
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(bits));
    return digits;
}

bool isRegularFile(const fs::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a symlink, even to a regular file, is not counted.
    return fs::is_regular_file(fs::symlink_status(path, error));
}

} // namespace

std::string defaultRecoveryFolder() {
    return system::userFolder(system::UserFolderKind::State);
}

RecoveryStore::RecoveryStore(std::string folder, int pid, AliveCheck alive)
    : m_folder(std::move(folder)), m_pid(pid), m_run(newRunId()), m_alive(std::move(alive)) {}

std::string RecoveryStore::ownFile() const {
    return text::utf8FromPath(
        text::pathFromUtf8(m_folder) /
        (std::string(kPrefix) + std::to_string(m_pid) + "-" + m_run + std::string(kLiveSuffix)));
}

std::optional<std::string> RecoveryStore::write(const config::DeviceConfig& config) const {
    // With no folder, it returns a message without touching the disk.
    if (m_folder.empty()) {
        return std::string(
            text::translate("Recovery", "kein Ordner für die Wiederherstellungsdatei"));
    }
    // A folder that cannot be made is Save's failure to say.
    (void)system::createPrivateFolders(m_folder);
    try {
        // Any failure of the save, including a busy lock, comes back as the exception's message.
        SaveSettingsFile(config, ownFile(), system::NewFile::Private);
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

void RecoveryStore::discardOwn() const {
    std::error_code error;
    // The error is ignored: the own file is absent whenever nothing was written yet.
    fs::remove(text::pathFromUtf8(ownFile()), error);
}

std::vector<RecoveryFile> RecoveryStore::leftBehind() const {
    std::vector<RecoveryFile> files;
    std::error_code error;
    // Iteration stops at the first error, so an unreadable folder gives an empty list.
    for (fs::directory_iterator it(text::pathFromUtf8(m_folder), error), end; !error && it != end;
         it.increment(error)) {
        const auto live = liveNameOf(text::utf8FromPath(it->path().filename()));
        // Under this window's own process id, another run's file is one of a run that is
        // gone: the id came round again.
        if (!live || live->run == m_run || (live->pid != m_pid && m_alive(live->pid)) ||
            !isRegularFile(it->path())) {
            continue;
        }
        std::error_code timeError;
        const auto written = it->last_write_time(timeError);
        // Without a write time, the file cannot be sorted or dated, so it is not offered.
        if (timeError) {
            continue;
        }
        files.push_back({text::utf8FromPath(it->path()), live->pid,
                         std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                             std::chrono::file_clock::to_sys(written))});
    }
    // Sorted newest first by write time.
    std::sort(files.begin(), files.end(),
              [](const RecoveryFile& a, const RecoveryFile& b) { return a.written > b.written; });
    return files;
}

std::string RecoveryStore::setAside(const RecoveryFile& file) const {
    // The stamp is the local time of the last write, not of the move.
    const std::tm t = system::localTime(file.written);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    const fs::path folder = text::pathFromUtf8(m_folder);
    // Tries the plain stamp, then "-1" to "-999", and returns empty after 1000 taken names.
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
        // A failed rename returns empty at once without trying the next name.
        return error ? std::string() : text::utf8FromPath(target);
    }
    return {};
}

RecoveryRestore RecoveryStore::restore(const RecoveryFile& file,
                                       config::DeviceConfig& config) const {
    // Looked at again now: since it was offered, another window may have taken it or put
    // it aside, and anything may stand under its name. A named pipe would block an open
    // that waits for a writer; the read never does, and reads regular files only.
    const fs::path path = text::pathFromUtf8(file.path);
    if (!isRegularFile(path)) {
        return {RestoreState::Gone, std::nullopt};
    }
    const system::FileContent content = system::readFileBounded(file.path);
    // For a TooLarge or Unreadable result, a file no longer regular under the name counts as Gone,
    // not Unreadable.
    if (content.state != system::FileState::Read) {
        const bool there = content.state != system::FileState::Missing && isRegularFile(path);
        return {there ? RestoreState::Unreadable : RestoreState::Gone, std::nullopt};
    }
    // The bytes already read are passed on, so Open does not read the file a second time.
    return {RestoreState::Done, OpenSettingsFile(config, file.path, content)};
}

void RecoveryStore::adopt(const RecoveryFile& file, const config::DeviceConfig& config) const {
    // write gives nothing on success. On failure the old file stays and is offered again.
    if (!write(config)) {
        std::error_code error;
        fs::remove(text::pathFromUtf8(file.path), error);
    }
}

// Date as day.month.year and time as hours:minutes, both local.
std::string recoveryQuestion(std::chrono::system_clock::time_point written) {
    const std::tm t = system::localTime(written);
    char date[64];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
    char time[32];
    std::snprintf(time, sizeof time, "%02d:%02d", t.tm_hour, t.tm_min);
    return text::fillIn(text::translate("Recovery", "Die Konfiguration vom %1 %2 wurde nicht "
                                                    "gespeichert. Wiederherstellen?"),
                        {date, time});
}

} // namespace rtw::settings
