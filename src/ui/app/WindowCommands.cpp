/*
 * Builds every command group of the main window, links the groups that need each other by
 * reference, and fills the menus in their order: file, edit, unit, then help. Creation order
 * matters because later groups are handed references to earlier ones. The history comes before the
 * files, and the files come before the comparison, sheet and report. The constructor ends by
 * giving the window three hooks (save-as, open and the pre-send question), so the window's own
 * buttons reach these objects.
 */
#include "ui/app/WindowCommands.h"

#include "ui/comparison/ComparisonCommands.h"
#include "ui/connection/ConnectionCommands.h"
#include "ui/edit/EditCommands.h"
#include "ui/files/FileCommands.h"
#include "ui/help/HelpCommands.h"
#include "ui/history/HistoryCommands.h"
#include "ui/languages/LanguageCommands.h"
#include "ui/recovery/RecoveryCommands.h"
#include "ui/report/ReportCommands.h"
#include "ui/sheet/SheetCommands.h"
#include "ui/window/MainMenu.h"
#include "ui/window/uMain.h"

#include <QMenu>

namespace rtw::ui {

// Members are initialised in the header's declaration order, which matches this list. Reordering
// the fields there would hand a reference to an object not yet made.
WindowCommands::WindowCommands(TfMain& window)
    : m_history(std::make_unique<HistoryCommands>(window)),
      m_files(std::make_unique<FileCommands>(window, *m_history)),
      m_recovery(std::make_unique<RecoveryCommands>(window)),
      m_comparison(std::make_unique<ComparisonCommands>(window, *m_files)),
      m_sheet(std::make_unique<SheetCommands>(window, *m_files)),
      m_connection(std::make_unique<ConnectionCommands>(window)),
      m_edit(std::make_unique<EditCommands>(window)),
      m_languages(std::make_unique<LanguageCommands>(window)),
      m_help(std::make_unique<HelpCommands>(window)),
      m_report(std::make_unique<ReportCommands>(window, *m_connection, *m_files)) {
    MainMenu& menu = *window.Menu;
    // Datei
    m_files->addCommands(menu);
    m_sheet->addCommands(menu);
    MainMenu::startGroup(menu.mnuFile);
    // Quit closes the window itself, placed after the file and sheet commands.
    menu.addCommand(menu.mnuFile, "actQuit", MainMenu::tr("&Beenden"),
                    {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [&window] { window.close(); });
    // Bearbeiten
    m_edit->addCommands(menu);
    m_comparison->addEditCommands(menu);
    // Wählgerät
    menu.addCommand(menu.mnuUnit, "actSend", MainMenu::tr("&Senden"), {},
                    [&window] { window.btnSendClick(); });
    menu.addCommand(menu.mnuUnit, "actRead", MainMenu::tr("&Lesen"), {},
                    [&window] { window.btnReadClick(); });
    m_comparison->addUnitCommand(menu);
    // The history reaches back through two callbacks. One opens an entry's file in the window; the
    // other compares the window with that entry. Both capture this, so they work only while this
    // object lives.
    m_history->addCommands(
        menu, menu.mnuUnit, [this](const QString& file) { m_files->openSettingsFile(file); },
        [this](const QString& file, const QString& title) {
            m_comparison->compareWithHistoryEntry(file, title);
        });
    m_comparison->addSendOption(menu);
    m_connection->addCommands(menu);
    // Hilfe
    m_help->addCommands(menu);
    m_report->addCommands(menu);
    m_languages->addCommands(menu);

    // The third hook returns false to stop a Send, which happens when the user declines after
    // comparing or when the unit cannot be read first.
    window.setHooks({[this] { m_files->saveAs(); }, [this] { m_files->open(); },
                     [this] { return m_comparison->mayStartSend(); }});
}

WindowCommands::~WindowCommands() = default;

} // namespace rtw::ui
