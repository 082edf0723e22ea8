/*
 * Maps a DeviceConfig to INI keys and back, and wraps whole-file Open and Save around that
 * mapping. writeSettings and readSettings walk the same settingsKeys list: Choice fields are
 * stored as booleans and all other fields as encoded text, so each key round-trips through the
 * pair. Save takes a file lock and rereads the file, so keys outside the layout survive, then
 * writes over them and saves atomically. Open reads once and returns a note when the file starts
 * with a UTF-8 mark. fingerprintOf hashes whatever bytes a bounded read gives.
 */
#include "settings/SettingsFile.h"

#include "settings/IniFile.h"
#include "settings/SettingsLayout.h"
#include "system/FileAccess.h"
#include "system/FileLock.h"
#include "text/Cp1252.h"
#include "text/Translate.h"
#include "text/WideText.h"

#include <filesystem>
#include <system_error>

namespace rtw::settings {
namespace {

// The name as the user's dialog would have given it: a full path.
std::string fullName(const std::string& fileName) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(text::pathFromUtf8(fileName), ec);
    // An empty name stays empty rather than becoming the current folder; on error the name is kept
    // as given.
    return ec || fileName.empty() ? fileName : text::utf8FromPath(absolute);
}

} // namespace

SettingsWriteError::SettingsWriteError(const std::string& fileName)
    : std::runtime_error(text::fillIn(text::translate("Settings files", "Unable to write to %1"),
                                      {fullName(fileName)})) {}

void writeSettings(const config::DeviceConfig& config, IniFile& file) {
    for (const SettingsKey& key : settingsKeys()) {
        const config::FieldInfo& field = config::fieldInfo(key.field);
        if (field.kind == config::FieldKind::Choice) {
            // Choice fields are stored as "1" or "0".
            file.writeBool(key.section, field.name, config.isSelected(key.field));
        } else {
            // writeText quotes or escapes as needed, so any text, even with line breaks,
            // round-trips.
            file.writeText(key.section, field.name, config.text(key.field));
        }
    }
}

void readSettings(config::DeviceConfig& config, const IniFile& file) {
    const config::ChangeGroup group(config); // one change: one step to undo
    for (const SettingsKey& key : settingsKeys()) {
        const config::FieldInfo& field = config::fieldInfo(key.field);
        if (field.kind == config::FieldKind::Choice) {
            // A missing key clears the choice and a missing text key sets empty text, so Open
            // replaces every field, not only those in the file.
            config.setSelected(key.field, file.readBool(key.section, field.name, false));
        } else {
            config.setText(key.field, file.readText(key.section, field.name));
        }
    }
}

void SaveSettingsFile(const config::DeviceConfig& config, const std::string& fileName,
                      system::NewFile newFile) {
    // From reading the lines Save keeps to the replacement: another of our programs saving
    // the file meanwhile would have its change undone.
    const system::FileLock lock(fileName);
    // Another holder of the lock gives the same error as a failed write.
    if (lock.busy()) {
        throw SettingsWriteError(fileName);
    }
    // Read inside the lock, so the lines kept are those on disk right now.
    IniFile file(fileName);
    writeSettings(config, file);
    // False also for a file that exists but was unreadable or too large, which is left untouched.
    if (!file.save(newFile)) {
        throw SettingsWriteError(fileName);
    }
}

FileFingerprint fingerprintOf(const std::string& fileName) {
    const system::FileContent content = system::readFileBounded(fileName);
    FileFingerprint print;
    // Unreadable and TooLarge count as existing; size and hash cover only the bytes the bounded
    // read returned.
    print.exists = content.state != system::FileState::Missing;
    print.size = content.bytes.size();
    print.hash = 14695981039346656037ULL; // FNV-1a
    for (const char c : content.bytes) {
        print.hash = (print.hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return print;
}

std::optional<std::string> OpenSettingsFile(config::DeviceConfig& config,
                                            const std::string& fileName) {
    return OpenSettingsFile(config, fileName, system::readFileBounded(fileName));
}

std::optional<std::string> OpenSettingsFile(config::DeviceConfig& config,
                                            const std::string& fileName,
                                            const system::FileContent& content) {
    // Reads exactly the given bytes, with no second disk access.
    const IniFile file(fileName, content);
    readSettings(config, file);
    // The configuration has already been read; the note only explains why a section may seem
    // empty.
    if (file.startsWithUtf8Mark()) {
        // Read as Windows reads it, so both agree; but the user should know why a section
        // may seem empty.
        return text::fillIn(text::translate("Settings files",
                                            "Die Datei %1 beginnt mit einer UTF-8-Kennung; der "
                                            "erste Abschnitt wird übergangen."),
                            {text::utf8FromPath(text::pathFromUtf8(fileName).filename())});
    }
    return std::nullopt;
}

} // namespace rtw::settings
