#pragma once
// The commands around the main window, one class per concern, put together: each adds its
// commands to the menus, in the menus' order, and the window gets the answers its buttons
// need. A new command goes into the class of its concern; a new concern is added here.
#include <memory>

namespace rtw::ui {

class ComparisonCommands;
class ConnectionCommands;
class EditCommands;
class FileCommands;
class HelpCommands;
class HistoryCommands;
class LanguageCommands;
class RecoveryCommands;
class ReportCommands;
class SheetCommands;
class TfMain;

class WindowCommands {
public:
    explicit WindowCommands(TfMain& window);
    ~WindowCommands();
    WindowCommands(const WindowCommands&) = delete;
    WindowCommands& operator=(const WindowCommands&) = delete;

    [[nodiscard]] FileCommands& files() { return *m_files; }
    [[nodiscard]] RecoveryCommands& recovery() { return *m_recovery; }
    [[nodiscard]] HistoryCommands& history() { return *m_history; }
    [[nodiscard]] ComparisonCommands& comparison() { return *m_comparison; }
    [[nodiscard]] SheetCommands& sheet() { return *m_sheet; }
    [[nodiscard]] ConnectionCommands& connection() { return *m_connection; }
    [[nodiscard]] HelpCommands& help() { return *m_help; }
    [[nodiscard]] ReportCommands& report() { return *m_report; }

private:
    // Gone before the window, the later ones first: files and the comparison still use the
    // history and the files as they go.
    std::unique_ptr<HistoryCommands> m_history;
    std::unique_ptr<FileCommands> m_files;
    std::unique_ptr<RecoveryCommands> m_recovery;
    std::unique_ptr<ComparisonCommands> m_comparison;
    std::unique_ptr<SheetCommands> m_sheet;
    std::unique_ptr<ConnectionCommands> m_connection;
    std::unique_ptr<EditCommands> m_edit;
    std::unique_ptr<LanguageCommands> m_languages;
    std::unique_ptr<HelpCommands> m_help;
    std::unique_ptr<ReportCommands> m_report;
};

} // namespace rtw::ui
