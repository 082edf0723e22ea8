#include "rtwctl/Output.h"

#include "rtwctl/Args.h"
#include "settings/FileAccess.h"
#include "settings/SettingsFile.h"
#include "text/Cp1252.h"

#include <ostream>

namespace rtw::cli {

void printLine(std::ostream& out, std::string_view cp1252) {
    out << text::utf8FromCp1252(cp1252) << '\n';
}

void printLines(std::ostream& out, const std::vector<std::string>& cp1252Lines) {
    for (const std::string& line : cp1252Lines) {
        printLine(out, line);
    }
}

namespace {

// Opens the file into config and prints what Open has to say about it.
void openWithNote(const Args& args, const std::string& file, config::DeviceConfig& config) {
    if (const auto note = settings::OpenSettingsFile(config, file)) {
        args.err() << "rtwctl " << args.command().name << ": note: " << text::utf8FromCp1252(*note)
                   << '\n';
    }
}

} // namespace

void openForCommand(const Args& args, const std::string& file, config::DeviceConfig& config) {
    switch (settings::readFileBounded(file).state) {
    case settings::FileState::Missing:
        args.err() << "rtwctl " << args.command().name << ": note: " << file
                   << " does not exist; it opens as an empty file\n";
        break;
    case settings::FileState::Unreadable:
        args.err() << "rtwctl " << args.command().name << ": note: " << file
                   << " cannot be read; it opens as an empty file\n";
        break;
    case settings::FileState::TooLarge:
        args.err() << "rtwctl " << args.command().name << ": note: " << file << " is larger than "
                   << settings::kMaxFileBytes << " bytes; only its beginning is read\n";
        break;
    case settings::FileState::Read:
        break;
    }
    openWithNote(args, file, config);
}

std::optional<int> refuseSharedFiles(const Args& args, const std::vector<NamedFile>& inputs,
                                     const std::vector<NamedFile>& outputs) {
    const auto refuse = [&](const NamedFile& output, const NamedFile& other) {
        args.err() << "rtwctl " << args.command().name << ": " << output.role << " " << output.path
                   << " ist dieselbe Datei wie " << other.role << " " << other.path
                   << "; jede Ausgabe braucht eine eigene Datei. Nichts wurde verändert.\n";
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
        why = "does not exist";
        break;
    case settings::FileState::TooLarge:
        why = "is too large for a settings file";
        break;
    case settings::FileState::Unreadable:
        why = "cannot be read";
        break;
    }
    args.err() << "rtwctl " << args.command().name << ": " << file << ' ' << why << '\n';
    return false;
}

} // namespace rtw::cli
