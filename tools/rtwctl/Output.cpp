/*
 * Shared printing and file-opening helpers. Text is made terminal-safe UTF-8 before printing.
 * Configuration files open in one of two ways: tolerantly through openForCommand, which notes why
 * a file opens empty or partly, or strictly through openExisting, which refuses a file that cannot
 * be read whole. Both end in openWithNote, which passes on Open's own note.
 */
#include "rtwctl/Output.h"

#include "rtwctl/Args.h"
#include "settings/CommandFiles.h"
#include "settings/SettingsFile.h"
#include "system/FileAccess.h"
#include "text/Cp1252.h"
#include "text/TerminalText.h"
#include "text/Translate.h"

#include <ostream>

namespace rtw::cli {

// CP1252 is converted to UTF-8 first, and only then escaped for the terminal.
std::string terminalText(std::string_view cp1252) {
    return text::terminalTextOfUtf8(text::utf8FromCp1252(cp1252));
}

void printLine(std::ostream& out, std::string_view utf8) {
    out << text::terminalTextOfUtf8(utf8) << '\n';
}

void printLines(std::ostream& out, const std::vector<std::string>& utf8Lines) {
    for (const std::string& line : utf8Lines) {
        printLine(out, line);
    }
}

namespace {

// Opens the file into config and prints what Open has to say about it.
void openWithNote(const Args& args, const std::string& file, config::DeviceConfig& config) {
    if (const auto note = settings::OpenSettingsFile(config, file)) {
        args.tell(settings::openNote(*note));
    }
}

} // namespace

void openForCommand(const Args& args, const std::string& file, config::DeviceConfig& config) {
    // readFileBounded is used here only for its state. OpenSettingsFile reads the file again
    // afterwards.
    switch (system::readFileBounded(file).state) {
    case system::FileState::Missing:
        args.tell(text::fillIn(
            text::translate("rtwctl", "Hinweis: %1 gibt es nicht; die Datei öffnet sich leer"),
            {file}));
        break;
    case system::FileState::Unreadable:
        args.tell(text::fillIn(
            text::translate("rtwctl",
                            "Hinweis: %1 kann nicht gelesen werden; die Datei öffnet sich leer"),
            {file}));
        break;
    case system::FileState::TooLarge:
        args.tell(text::fillIn(
            text::translate("rtwctl",
                            "Hinweis: %1 ist größer als %2 Bytes; nur ihr Anfang wird gelesen"),
            {file, std::to_string(system::kMaxFileBytes)}));
        break;
    case system::FileState::Read:
        break;
    }
    // Reached in every case, including Missing, so Open's note can follow the note above.
    openWithNote(args, file, config);
}

std::optional<int> refuseSharedFiles(const Args& args, const std::vector<NamedFile>& inputs,
                                     const std::vector<NamedFile>& outputs) {
    // Returns nothing when every output has its own file. Otherwise it prints the problem and
    // returns kExitUsage.
    const std::optional<std::string> problem = settings::sharedFileProblem(inputs, outputs);
    if (!problem) {
        return std::nullopt;
    }
    args.tell(*problem);
    return kExitUsage;
}

bool openExisting(const Args& args, const std::string& file, config::DeviceConfig& config) {
    // Any state unreadFileProblem objects to stops here, before config is touched or Open runs.
    const auto problem = settings::unreadFileProblem(system::readFileBounded(file).state, file);
    if (problem) {
        args.tell(*problem);
        return false;
    }
    openWithNote(args, file, config);
    return true;
}

} // namespace rtw::cli
