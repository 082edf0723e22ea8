#pragma once
// The main window's menus. Their access keys (Alt+D, B, W, H) leave the buttons' Alt+C, S,
// O, R and E alone. A command that later work adds goes into one of these menus here.
#include "text/Language.h"

#include <QMenuBar>
#include <QStringList>

class QAction;
class QMenu;

namespace rtw::ui {

class TfMain;

class MainMenu : public QMenuBar {
    Q_OBJECT
public:
    MainMenu(TfMain& window, QWidget* parent);

    // The recent files, newest first, each under its number (1–8) as access key.
    void showRecentFiles(const QStringList& files);
    void showUndoState(bool canUndo, bool canRedo);

    QMenu* mnuFile = nullptr;
    QMenu* mnuRecent = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuUnit = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuLanguage = nullptr; // Hilfe → Sprache
    QAction* actNew = nullptr;
    QAction* actOpen = nullptr;
    QAction* actSave = nullptr;
    QAction* actSaveAs = nullptr;
    QAction* actPrint = nullptr;
    QAction* actSavePdf = nullptr;
    QAction* actQuit = nullptr;
    QAction* actCompareFile = nullptr;
    QAction* actClearMarks = nullptr;
    QAction* actCompareUnit = nullptr;
    QAction* actHistory = nullptr;
    QAction* actCompareBeforeSend = nullptr;
    QAction* actConnectionCheck = nullptr;
    QAction* actUndo = nullptr;
    QAction* actRedo = nullptr;
    QAction* actSend = nullptr;
    QAction* actRead = nullptr;
    QAction* actShortcuts = nullptr;
    QAction* actAbout = nullptr;

private:
    // Keeps the language in the user's settings for the next start; the window's texts are
    // made once, so it says so, in the language chosen.
    void chooseLanguage(text::Language language);

    TfMain& m_window;
};

// The text of Hilfe → Tastenkürzel: every shortcut of the window, one a line.
[[nodiscard]] QString shortcutsText();
// The text of Hilfe → Über.
[[nodiscard]] QString aboutText();

} // namespace rtw::ui
