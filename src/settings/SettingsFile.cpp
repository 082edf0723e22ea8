#include "settings/SettingsFile.h"

#include "config/Cp1252.h"
#include "config/WideText.h"
#include "settings/IniFile.h"
#include "settings/SettingsLayout.h"

#include <filesystem>
#include <system_error>

namespace rtw {
namespace {

// The name as the user's dialog would have given it: a full path.
std::string fullName(const std::string& fileName) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(pathFromUtf8(fileName), ec);
    return ec || fileName.empty() ? fileName : utf8FromPath(absolute);
}

} // namespace

SettingsWriteError::SettingsWriteError(const std::string& fileName)
    : std::runtime_error("Unable to write to " + cp1252FromUtf8(fullName(fileName))) {}

void writeSettings(const DeviceConfig& config, ini::IniFile& file) {
    for (const SettingsKey& key : settingsKeys()) {
        const FieldInfo& field = fieldInfo(key.field);
        if (field.kind == FieldKind::Choice) {
            file.writeBool(key.section, field.name, config.isSelected(key.field));
        } else {
            file.writeText(key.section, field.name, config.text(key.field));
        }
    }
}

void readSettings(DeviceConfig& config, const ini::IniFile& file) {
    for (const SettingsKey& key : settingsKeys()) {
        const FieldInfo& field = fieldInfo(key.field);
        if (field.kind == FieldKind::Choice) {
            config.setSelected(key.field, file.readBool(key.section, field.name, false));
        } else {
            config.setText(key.field, file.readText(key.section, field.name));
        }
    }
}

void SaveSettingsFile(const DeviceConfig& config, const std::string& fileName) {
    ini::IniFile file(fileName);
    writeSettings(config, file);
    if (!file.save()) {
        throw SettingsWriteError(fileName);
    }
}

std::optional<std::string> OpenSettingsFile(DeviceConfig& config, const std::string& fileName) {
    const ini::IniFile file(fileName);
    readSettings(config, file);
    if (file.startsWithUtf8Mark()) {
        // Read as Windows reads it, so both agree; but the user should know why a section
        // may seem empty.
        return cp1252FromUtf8("Die Datei " + utf8FromPath(pathFromUtf8(fileName).filename()) +
                              " beginnt mit einer UTF-8-Kennung; der erste Abschnitt wird "
                              "übergangen.");
    }
    return std::nullopt;
}

} // namespace rtw
