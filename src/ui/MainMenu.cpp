/*
 * Builds the window's menu bar: File, Edit, Unit and Help menus whose commands each call a TfMain
 * member through runCommand, plus a checkable compare-before-send switch, a recent-files submenu
 * and an exclusive language choice. The window keeps the menus current by calling showRecentFiles
 * and showUndoState, and the constructor starts both in their empty, disabled state. The source
 * texts are German and are translated through tr, with & marking each access key.
 */
#include "ui/MainMenu.h"

#include "ui/MessageBoxes.h"
#include "ui/UserSettings.h"
#include "ui/WindowLanguage.h"
#include "ui/uMain.h"

#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>

namespace rtw::ui {
namespace {

// Each command gets an object name for lookup, its shortcuts, and a connection that runs its
// TfMain member inside runCommand.
QAction* addCommand(QMenu* menu, const char* name, const QString& text,
                    const QList<QKeySequence>& keys, TfMain& window, void (TfMain::*command)()) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    // The window's shortcuts work wherever its focus is, in the fields too.
    action->setShortcutContext(Qt::WindowShortcut);
    // Because the window is the context object, the connection ends when the window is destroyed,
    // so the captured reference is never called on a dead window.
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, command] { runCommand(window, [&] { (window.*command)(); }); });
    return action;
}

} // namespace

MainMenu::MainMenu(TfMain& window, QWidget* parent) : QMenuBar(parent), m_window(window) {
    setObjectName(QStringLiteral("MainMenu"));
    setNativeMenuBar(false); // it stands inside the window on every desktop

    mnuFile = addMenu(tr("&Datei"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    actNew = addCommand(mnuFile, "actNew", tr("&Neu"), {QKeySequence::New}, window,
                        &TfMain::btnClearClick);
    actOpen = addCommand(mnuFile, "actOpen", tr("Ö&ffnen …"), {QKeySequence::Open}, window,
                         &TfMain::btnOpenClick);
    mnuRecent = mnuFile->addMenu(tr("&Zuletzt geöffnet"));
    mnuRecent->setObjectName(QStringLiteral("mnuRecent"));
    mnuFile->addSeparator();
    actSave = addCommand(mnuFile, "actSave", tr("&Speichern"), {QKeySequence::Save}, window,
                         &TfMain::fileSave);
    // Ctrl+Shift+S is spelled out rather than taken from a standard key, so Save As has the same
    // key everywhere.
    actSaveAs =
        addCommand(mnuFile, "actSaveAs", tr("Speichern &unter …"),
                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, window, &TfMain::btnSaveClick);
    mnuFile->addSeparator();
    actPrint = addCommand(mnuFile, "actPrint", tr("&Drucken …"), {QKeySequence::Print}, window,
                          &TfMain::printClick);
    actSavePdf = addCommand(mnuFile, "actSavePdf", tr("Als &PDF speichern …"), {}, window,
                            &TfMain::saveSheetPdfClick);
    mnuFile->addSeparator();
    actQuit = addCommand(mnuFile, "actQuit", tr("&Beenden"), {QKeySequence(Qt::CTRL | Qt::Key_Q)},
                         window, &TfMain::fileQuit);

    mnuEdit = addMenu(tr("&Bearbeiten"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    actUndo = addCommand(mnuEdit, "actUndo", tr("&Rückgängig"),
                         {QKeySequence(Qt::CTRL | Qt::Key_Z)}, window, &TfMain::editUndo);
    // Redo has two sequences, and shortcutsText lists both.
    actRedo = addCommand(
        mnuEdit, "actRedo", tr("&Wiederholen"),
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        window, &TfMain::editRedo);
    mnuEdit->addSeparator();
    actCompareFile = addCommand(mnuEdit, "actCompareFile", tr("&Vergleichen mit Datei …"), {},
                                window, &TfMain::compareWithFileClick);
    actClearMarks = addCommand(mnuEdit, "actClearMarks", tr("&Markierungen entfernen"), {}, window,
                               &TfMain::clearComparison);

    mnuUnit = addMenu(tr("&Wählgerät"));
    mnuUnit->setObjectName(QStringLiteral("mnuUnit"));
    actSend = addCommand(mnuUnit, "actSend", tr("&Senden"), {}, window, &TfMain::btnSendClick);
    actRead = addCommand(mnuUnit, "actRead", tr("&Lesen"), {}, window, &TfMain::btnReadClick);
    mnuUnit->addSeparator();
    actCompareUnit = addCommand(mnuUnit, "actCompareUnit", tr("Mit Wählgerät &vergleichen"), {},
                                window, &TfMain::compareWithUnitClick);
    actHistory =
        addCommand(mnuUnit, "actHistory", tr("V&erlauf …"), {}, window, &TfMain::historyClick);
    // This is a switch, not a command: it bypasses addCommand and runCommand and sets the window's
    // state directly.
    actCompareBeforeSend = mnuUnit->addAction(tr("Vor dem Senden ver&gleichen"));
    actCompareBeforeSend->setObjectName(QStringLiteral("actCompareBeforeSend"));
    actCompareBeforeSend->setCheckable(true);
    // It is checked from the window's state before the connect, so this first setChecked does not
    // call back into the window.
    actCompareBeforeSend->setChecked(window.compareBeforeSend());
    connect(actCompareBeforeSend, &QAction::toggled, &window,
            [&window](bool on) { window.setCompareBeforeSend(on); });
    mnuUnit->addSeparator();
    actConnectionCheck = addCommand(mnuUnit, "actConnectionCheck", tr("Verbindung &prüfen …"),
                                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}, window,
                                    &TfMain::showConnectionCheck);

    mnuHelp = addMenu(tr("&Hilfe"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    actShortcuts = addCommand(mnuHelp, "actShortcuts", tr("&Tastenkürzel"),
                              {QKeySequence(Qt::Key_F1)}, window, &TfMain::helpShortcuts);
    actAbout = addCommand(mnuHelp, "actAbout", tr("Ü&ber rtwprog"), {}, window, &TfMain::helpAbout);

    mnuHelp->addSeparator();
    mnuLanguage = mnuHelp->addMenu(tr("&Sprache"));
    mnuLanguage->setObjectName(QStringLiteral("mnuLanguage"));
    // The group is exclusive by default, so checking one language unchecks the others.
    auto* languages = new QActionGroup(this);
    for (const text::Language language :
         {text::Language::German, text::Language::English, text::Language::Slovak}) {
        // Each language is named in its own words, the same in every language.
        QAction* action = mnuLanguage->addAction(QLatin1Char('&') + languageName(language));
        const std::string_view code = text::languageCode(language);
        // Gives object names such as actLanguage_ followed by the language's code.
        action->setObjectName(
            QStringLiteral("actLanguage_") +
            QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
        action->setCheckable(true);
        action->setChecked(language == text::currentLanguage());
        languages->addAction(action);
        // This also fires for the language already in use; chooseLanguage deals with that case.
        connect(action, &QAction::triggered, this, [this, language] { chooseLanguage(language); });
    }

    // Starts with an empty, disabled recent-files menu and with Undo and Redo off until the window
    // reports otherwise.
    showRecentFiles({});
    showUndoState(false, false);
}

void MainMenu::chooseLanguage(text::Language language) {
    const bool changes = language != text::currentLanguage();
    // The language is stored even when it is unchanged; only a real change brings up the note.
    setChosenLanguage(language);
    if (!changes) {
        return;
    }
    // Said in the language chosen, which the user reads from the next start on.
    static const char* const kAfterRestart = QT_TRANSLATE_NOOP(
        "MainMenu", "Die Sprache wechselt, wenn rtwprog das nächste Mal startet.");
    // QT_TRANSLATE_NOOP only marked the text for the catalogue; textIn does the translating, into
    // the chosen language rather than the current one.
    QMessageBox box(QMessageBox::Information, m_window.windowTitle(),
                    textIn(language, "MainMenu", kAfterRestart), QMessageBox::Ok, &m_window);
    box.setObjectName(QStringLiteral("languageNote"));
    // Plain text, so no part of the translation is read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MainMenu::showRecentFiles(const QStringList& files) {
    // clear deletes the old actions, and their connections go with them.
    mnuRecent->clear();
    int number = 0;
    for (const QString& file : files) {
        ++number;
        // Number 2 and the file a&b.pff give "&2 a&&b.pff": the digit becomes the access key and
        // the doubled & shows as a single one.
        const QString text = QStringLiteral("&%1 %2").arg(number).arg(
            QString(QDir::toNativeSeparators(file))
                .replace(QLatin1Char('&'), QStringLiteral("&&")));
        QAction* action = mnuRecent->addAction(text);
        // The file is captured by value because the list passed in need not outlive the menu.
        connect(action, &QAction::triggered, &m_window,
                [this, file] { runCommand(m_window, [&] { m_window.openRecentFile(file); }); });
    }
    // The submenu is greyed out when there is nothing to reopen.
    mnuRecent->setEnabled(!files.isEmpty());
}

void MainMenu::showUndoState(bool canUndo, bool canRedo) {
    actUndo->setEnabled(canUndo);
    actRedo->setEnabled(canRedo);
}

QString shortcutsText() {
    // The whole list is translated as one text; a tab separates each key from what it does.
    return MainMenu::tr(
        "Alt+C\tClear: alle Felder auf ihre Vorgaben\n"
        "Alt+S\tSave: unter einem Namen speichern\n"
        "Alt+O\tOpen: Konfigurationsfile öffnen\n"
        "Alt+R\tRead: vom Wählgerät lesen\n"
        "Alt+E\tSend: zum Wählgerät senden\n"
        "\n"
        "Strg+N\tNeu (wie Clear)\n"
        "Strg+O\tÖffnen …\n"
        "Strg+S\tSpeichern in die geöffnete Datei\n"
        "Strg+Umschalt+S\tSpeichern unter …\n"
        "Strg+P\tDrucken …\n"
        "Strg+Umschalt+P\tVerbindung prüfen …\n"
        "Strg+Q\tBeenden\n"
        "Strg+Z\tRückgängig\n"
        "Strg+Y, Strg+Umschalt+Z\tWiederholen\n"
        "F1\tDiese Übersicht\n"
        "\n"
        "Alt+D, Alt+B, Alt+W, Alt+H\tdie Menüs Datei, Bearbeiten, Wählgerät, Hilfe\n"
        "Tab, Umschalt+Tab\tzum nächsten, vorigen Feld\n"
        "Strg+Tab\tzur nächsten Seite");
}

QString aboutText() {
    // The version goes into %1 after translation, so one translation serves every version.
    return MainMenu::tr("rtwprog %1\n"
                        "Programmer für das Wählgerät RTW 53 zem\n\n"
                        "Lizenz: GPL-3.0-or-later\n"
                        "Handbuch: man rtwprog (und man rtwctl für die Kommandozeile)")
        .arg(QStringLiteral(RTW_VERSION));
}

} // namespace rtw::ui
