/*
 * Keeps the list of recently used files and checks whether a listed file can still be opened.
 * withRecentFile moves a path to the front and removes earlier copies. recentFileProblem
 * classifies a path first by its filesystem status, then by a bounded read. describeRecentProblem
 * turns that class into a translated message with the path filled in.
 */
#include "settings/RecentFiles.h"

#include "system/FileAccess.h"
#include "text/Cp1252.h"
#include "text/Translate.h"
#include "text/WideText.h"

#include <algorithm>
#include <filesystem>

namespace rtw::settings {

std::vector<std::string> withRecentFile(std::vector<std::string> files, const std::string& path) {
    // Every equal entry is removed first, so the path appears once. The comparison is exact string
    // equality, so two spellings of one file both stay.
    std::erase(files, path);
    files.insert(files.begin(), path);
    // With eight entries plus the new one there are nine, and the oldest is dropped.
    if (files.size() > kRecentFiles) {
        files.resize(kRecentFiles);
    }
    return files;
}

std::optional<RecentProblem> recentFileProblem(const std::string& path) {
    std::error_code error;
    // The error code is not consulted. A status other than not_found or directory falls through to
    // the read below.
    const auto status = std::filesystem::status(text::pathFromUtf8(path), error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return RecentProblem::Missing;
    }
    if (status.type() == std::filesystem::file_type::directory) {
        return RecentProblem::Folder;
    }
    // The read separates permission problems from absence; a file gone between the two checks
    // gives Missing.
    switch (system::readFileBounded(path).state) {
    case system::FileState::Missing:
        return RecentProblem::Missing;
    case system::FileState::Unreadable:
        return RecentProblem::Unreadable;
    case system::FileState::Read:
    case system::FileState::TooLarge: // Open itself says what it makes of it
        break;
    }
    return std::nullopt;
}

std::string describeRecentProblem(RecentProblem problem, const std::string& path) {
    switch (problem) {
    case RecentProblem::Missing:
        return text::fillIn(text::translate("Recent files",
                                            "Die Datei „%1“ gibt es nicht mehr. Sie wird aus der "
                                            "Liste der zuletzt geöffneten Dateien entfernt."),
                            {path});
    case RecentProblem::Folder:
        return text::fillIn(text::translate("Recent files", "„%1“ ist jetzt ein Ordner und keine "
                                                            "Konfigurationsdatei."),
                            {path});
    case RecentProblem::Unreadable:
        return text::fillIn(text::translate("Recent files",
                                            "Die Datei „%1“ kann nicht gelesen werden (keine "
                                            "Berechtigung oder kein gewöhnliches File)."),
                            {path});
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

} // namespace rtw::settings
