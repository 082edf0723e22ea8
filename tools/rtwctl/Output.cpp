#include "rtwctl/Output.h"

#include "rtwctl/Args.h"
#include "settings/FileAccess.h"
#include "settings/SettingsFile.h"
#include "text/Cp1252.h"
#include "text/TerminalText.h"
#include "text/Translate.h"

#include <ostream>

namespace rtw::cli {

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
        args.tell(text::fillIn(text::translate("rtwctl", "note: %1"), {*note}));
    }
}

} // namespace

void openForCommand(const Args& args, const std::string& file, config::DeviceConfig& config) {
    switch (settings::readFileBounded(file).state) {
    case settings::FileState::Missing:
        args.tell(text::fillIn(
            text::translate("rtwctl", "note: %1 does not exist; it opens as an empty file"),
            {file}));
        break;
    case settings::FileState::Unreadable:
        args.tell(text::fillIn(
            text::translate("rtwctl", "note: %1 cannot be read; it opens as an empty file"),
            {file}));
        break;
    case settings::FileState::TooLarge:
        args.tell(text::fillIn(text::translate("rtwctl", "note: %1 is larger than %2 bytes; "
                                                         "only its beginning is read"),
                               {file, std::to_string(settings::kMaxFileBytes)}));
        break;
    case settings::FileState::Read:
        break;
    }
    openWithNote(args, file, config);
}

std::optional<int> refuseSharedFiles(const Args& args, const std::vector<NamedFile>& inputs,
                                     const std::vector<NamedFile>& outputs) {
    const auto refuse = [&](const NamedFile& output, const NamedFile& other) {
        args.tell(
            text::fillIn(text::translate("rtwctl", "%1 %2 ist dieselbe Datei wie %3 %4; jede "
                                                   "Ausgabe braucht eine eigene Datei. Nichts "
                                                   "wurde verändert."),
                         {output.role, output.path, other.role, other.path}));
        return kExitUsage;
    };
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        for (const NamedFile& input : inputs) {
            if (settings::namesSameFile(outputs[i].path, input.path)) {
                return refuse(outputs[i], input);
            }
        }
        for (std::size_t k = 0; k < i; ++k) {
            if (settings::namesSameFile(outputs[i].path, outputs[k].path)) {
                return refuse(outputs[i], outputs[k]);
            }
        }
    }
    return std::nullopt;
}

bool openExisting(const Args& args, const std::string& file, config::DeviceConfig& config) {
    const char* why = nullptr;
    switch (settings::readFileBounded(file).state) {
    case settings::FileState::Read:
        openWithNote(args, file, config);
        return true;
    case settings::FileState::Missing:
        why = text::translate("rtwctl", "%1 does not exist");
        break;
    case settings::FileState::TooLarge:
        why = text::translate("rtwctl", "%1 is too large for a settings file");
        break;
    case settings::FileState::Unreadable:
        why = text::translate("rtwctl", "%1 cannot be read");
        break;
    }
    args.tell(text::fillIn(why, {file}));
    return false;
}

} // namespace rtw::cli
