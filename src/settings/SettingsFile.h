#pragma once
// The settings file (*.pff): one complete configuration as an INI file that installations
// on Windows and Linux share.
#include "config/DeviceConfig.h"
#include "system/FileAccess.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace rtw::settings {

class IniFile;

// Thrown by SaveSettingsFile; what() is "Unable to write to <full file name>" (UTF-8, in the
// current language).
class SettingsWriteError : public std::runtime_error {
public:
    explicit SettingsWriteError(const std::string& fileName);
};

// Writes the 207 keys into the file, in the table's order. An existing file keeps every
// other line byte for byte. All or nothing: on SettingsWriteError the file on disk is as it
// was. Fails when the file is there but not a regular file, not writable or not readable
// whole (larger than the reading bound), and when its folder cannot take a new file. A new
// file gets the permissions newFile asks for; an existing one keeps its own.
void SaveSettingsFile(const config::DeviceConfig& config, const std::string& fileName,
                      system::NewFile newFile = system::NewFile::Usual);

// Reads the 207 keys and applies each to its field before the next is read, so the lists'
// fill rule and the contact-type coupling act as they do on typing. A missing section or
// key empties its field or clears its choice; a file that cannot be read reads as an empty
// one. Texts are set as stored, unchecked, cut to 2047 bytes. Returns a note for the user
// (UTF-8, in the current language) when the file holds something the reading rules silently pass
// over - a UTF-8 mark, which hides a section header on the first line - and nothing otherwise.
std::optional<std::string> OpenSettingsFile(config::DeviceConfig& config,
                                            const std::string& fileName);
// The same, of what was read of the file already, so nothing can change between looking at
// the file and reading it.
std::optional<std::string> OpenSettingsFile(config::DeviceConfig& config,
                                            const std::string& fileName,
                                            const system::FileContent& file);

// What a settings file held when it was opened or saved: enough to tell, before a Save
// over it, that another program has changed or replaced it since.
struct FileFingerprint {
    bool exists = false;
    std::size_t size = 0;
    std::uint64_t hash = 0;
    bool operator==(const FileFingerprint&) const = default;
};
[[nodiscard]] FileFingerprint fingerprintOf(const std::string& fileName);

// What Save and Open do between reading the file and writing it, on one in memory.
void writeSettings(const config::DeviceConfig& config, IniFile& file);
void readSettings(config::DeviceConfig& config, const IniFile& file);

} // namespace rtw::settings
