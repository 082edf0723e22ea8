#pragma once
// Helpers the commands share for what they print.
#include "config/DeviceConfig.h"
#include "settings/CommandFiles.h"
#include "text/TerminalText.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtw::cli {

class Args;

// A value of a configuration is CP1252; the terminal speaks UTF-8. Shown escaped as
// text::terminalTextOfUtf8 shows a UTF-8 text (a file or folder name, a message of the core).
[[nodiscard]] std::string terminalText(std::string_view cp1252);
using text::terminalTextOfUtf8;
// One line of the core's messages (UTF-8, in the current language), shown safely.
void printLine(std::ostream& out, std::string_view utf8);
void printLines(std::ostream& out, const std::vector<std::string>& utf8Lines);

// Opens FILE as the window's Open does. A file that cannot be read opens as an empty one;
// a note on the error output says so, since every field then reads as empty.
void openForCommand(const Args& args, const std::string& file, config::DeviceConfig& config);

// Opens FILE as Open does, but only a file that can be read whole; otherwise says why on
// the error output ("rtwctl <command>: FILE does not exist") and returns false.
[[nodiscard]] bool openExisting(const Args& args, const std::string& file,
                                config::DeviceConfig& config);

// A command must never write one file into another it reads or writes
// (settings::sharedFileProblem): says so on the error output and returns kExitUsage;
// nothing when every output has a file of its own.
using settings::NamedFile;
[[nodiscard]] std::optional<int> refuseSharedFiles(const Args& args,
                                                   const std::vector<NamedFile>& inputs,
                                                   const std::vector<NamedFile>& outputs);

} // namespace rtw::cli
