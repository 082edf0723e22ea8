#include "settings/CommandFiles.h"

#include "text/Translate.h"

namespace rtw::settings {

std::optional<std::string> sharedFileProblem(const std::vector<NamedFile>& inputs,
                                             const std::vector<NamedFile>& outputs) {
    const auto refusal = [](const NamedFile& output, const NamedFile& other) {
        return text::fillIn(text::translate("Command files",
                                            "%1 %2 ist dieselbe Datei wie %3 %4; jede Ausgabe "
                                            "braucht eine eigene Datei. Nichts wurde verändert."),
                            {output.role, output.path, other.role, other.path});
    };
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        for (const NamedFile& input : inputs) {
            if (namesSameFile(outputs[i].path, input.path)) {
                return refusal(outputs[i], input);
            }
        }
        for (std::size_t k = 0; k < i; ++k) {
            if (namesSameFile(outputs[i].path, outputs[k].path)) {
                return refusal(outputs[i], outputs[k]);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> unreadFileProblem(FileState state, const std::string& path) {
    const char* why = nullptr;
    switch (state) {
    case FileState::Read:
        return std::nullopt;
    case FileState::Missing:
        why = text::translate("Command files", "%1 does not exist");
        break;
    case FileState::TooLarge:
        why = text::translate("Command files", "%1 is too large for a settings file");
        break;
    case FileState::Unreadable:
        why = text::translate("Command files", "%1 cannot be read");
        break;
    }
    return text::fillIn(why, {path});
}

std::string openNote(const std::string& note) {
    return text::fillIn(text::translate("Command files", "note: %1"), {note});
}

} // namespace rtw::settings
