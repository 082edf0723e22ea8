/*
 * Builds the texts that report a problem with the files a command was given: an output that
 * reaches the same file as an input or as an earlier output, a file to read that could not be read
 * whole, and a target Save could not replace. Each text is looked up through text::translate under
 * its context, with its placeholders filled by text::fillIn.
 */
#include "settings/CommandFiles.h"

#include "text/Translate.h"

namespace rtw::settings {

std::optional<std::string> sharedFileProblem(const std::vector<NamedFile>& inputs,
                                             const std::vector<NamedFile>& outputs) {
    // Fills %1 and %2 with the refused output's role and path, and %3 and %4 with the role and
    // path of the file it collides with.
    const auto refusal = [](const NamedFile& output, const NamedFile& other) {
        return text::fillIn(text::translate("Command files",
                                            "%1 %2 ist dieselbe Datei wie %3 %4; jede Ausgabe "
                                            "braucht eine eigene Datei. Nichts wurde verändert."),
                            {output.role, output.path, other.role, other.path});
    };
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        for (const NamedFile& input : inputs) {
            if (system::namesSameFile(outputs[i].path, input.path)) {
                return refusal(outputs[i], input);
            }
        }
        // Only earlier outputs, so each pair of outputs is compared once and the later one of the
        // pair is the one refused.
        for (std::size_t k = 0; k < i; ++k) {
            if (system::namesSameFile(outputs[i].path, outputs[k].path)) {
                return refusal(outputs[i], outputs[k]);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> unreadFileProblem(system::FileState state, const std::string& path) {
    const char* why = nullptr;
    switch (state) {
    case system::FileState::Read:
        return std::nullopt;
    case system::FileState::Missing:
        why = text::translate("Command files", "%1 gibt es nicht");
        break;
    case system::FileState::TooLarge:
        why = text::translate("Command files", "%1 ist zu groß für eine Einstellungsdatei");
        break;
    case system::FileState::Unreadable:
        why = text::translate("Command files", "%1 kann nicht gelesen werden");
        break;
    }
    // Each failure case above sets why; %1 becomes the path exactly as given.
    return text::fillIn(why, {path});
}

std::optional<std::string> whyNotWritable(const std::string& path) {
    const auto obstacle = system::writeObstacle(path);
    if (!obstacle) {
        return std::nullopt;
    }
    // Each obstacle but TooLarge returns a fixed text; TooLarge breaks out to the one text that
    // needs a number.
    switch (*obstacle) {
    case system::WriteObstacle::LinksLoop:
        return std::string(text::translate("Settings files",
                                           "ihre symbolischen Verknüpfungen bilden eine Schleife"));
    case system::WriteObstacle::NamesFolder:
        return std::string(text::translate("Settings files", "der Name bezeichnet einen Ordner"));
    case system::WriteObstacle::IsFolder:
        return std::string(text::translate("Settings files", "das ist ein Ordner"));
    case system::WriteObstacle::NoRegularFile:
        return std::string(text::translate("Settings files", "das ist keine gewöhnliche Datei"));
    case system::WriteObstacle::NotReadWritable:
        return std::string(
            text::translate("Settings files", "sie kann nicht gelesen und geschrieben werden"));
    case system::WriteObstacle::FolderMissing:
        return std::string(text::translate("Settings files", "ihr Ordner existiert nicht"));
    case system::WriteObstacle::FolderNotWritable:
        return std::string(
            text::translate("Settings files", "in ihren Ordner kann nicht geschrieben werden"));
    case system::WriteObstacle::TooLarge:
        break;
    }
    // The size bound is filled in as decimal digits by std::to_string.
    return text::fillIn(
        text::translate("Settings files",
                        "sie ist größer als %1 Bytes, zu groß für eine Einstellungsdatei"),
        {std::to_string(system::kMaxFileBytes)});
}

std::string openNote(const std::string& note) {
    return text::fillIn(text::translate("Command files", "Hinweis: %1"), {note});
}

} // namespace rtw::settings
