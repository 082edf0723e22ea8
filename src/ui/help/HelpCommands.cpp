/*
 * Builds the help menu's three commands and sends F1 to the guide viewer, at the section of
 * whatever the user is in. The constructor makes this object an event filter of the whole
 * application. F1 pressed in an open menu or in a dialog of the window therefore reaches
 * eventFilter, while F1 in the window itself is left to the menu's own shortcut, which runs
 * helpGuide. The shortcuts overview splits shortcutsText into ShortcutRow pairs for a two-column
 * table, and the about box fills aboutText with the build's version and helpPlaces. Both dialogs
 * run modally over the window.
 */
#include "ui/help/HelpCommands.h"

#include "ui/app/DesktopPlatform.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/help/GuideSections.h"
#include "ui/help/GuideViewer.h"
#include "ui/window/MainMenu.h"
#include "ui/window/uMain.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace rtw::ui {

HelpCommands::HelpCommands(QWidget& window) : m_window(window) {
    // A filter on qApp sees the events of every object before that object does, so it runs ahead
    // of any menu's or dialog's own key handling.
    qApp->installEventFilter(this);
}

void HelpCommands::addCommands(MainMenu& menu) {
    MainMenu::startGroup(menu.mnuHelp);
    // F1 here is the window's shortcut; eventFilter leaves key presses whose window is m_window to
    // it.
    menu.addCommand(menu.mnuHelp, "actGuide", MainMenu::tr("&Anleitung"),
                    {QKeySequence(Qt::Key_F1)}, [this] { helpGuide(); });
    menu.addCommand(menu.mnuHelp, "actShortcuts", MainMenu::tr("&Tastenkürzel"), {},
                    [this] { helpShortcuts(); });
    menu.addCommand(menu.mnuHelp, "actAbout", MainMenu::tr("Ü&ber rtwprog"), {},
                    [this] { helpAbout(); });
}

void HelpCommands::helpGuide() {
    // The window's own focus, also when the menu that ran this still held the keys.
    const QWidget* focus = m_window.focusWidget();
    // With no focus widget the window itself is asked; the cast only gives both branches of the
    // conditional one type.
    openGuide(m_window,
              guideSection(focus != nullptr ? static_cast<const QObject*>(focus) : &m_window));
}

bool HelpCommands::eventFilter(QObject* watched, QEvent* event) {
    // Only a plain F1 is taken; Shift+F1, Ctrl+F1 and every other event go on unchanged.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
        static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier) {
        return false;
    }
    // In an open menu: the command under the mouse or the keys, else the menu's window.
    if (auto* menu = qobject_cast<QMenu*>(watched); menu != nullptr) {
        const QString section = menu->activeAction() != nullptr
                                    ? guideSectionOfAction(*menu->activeAction())
                                    : QString();
        // Closing one popup can leave another, such as the parent of a submenu, as the active one,
        // so the loop closes them until none is left, before the guide opens.
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        // A menu with no command under the mouse or the keys, or a command without a section,
        // opens the guide at the window's section.
        openGuide(m_window, section.isEmpty() ? QStringLiteral("window") : section);
        return true;
    }
    // In a dialog of the window: the dialog's section, or its field's.
    auto* widget = qobject_cast<QWidget*>(watched);
    // Widgets of the main window are left to the F1 shortcut, and F1 inside the guide viewer does
    // not open the guide over itself; objects that are not widgets pass through.
    if (widget == nullptr || widget->window() == &m_window ||
        widget->window()->objectName() == QLatin1String("GuideViewer")) {
        return false;
    }
    // openGuide reuses a viewer only among the direct children of the window it is given, so a
    // dialog gets its own viewer rather than the main window's.
    openGuide(*widget->window(), guideSection(widget));
    return true;
}

void HelpCommands::helpShortcuts() {
    // A table, not tab stops: a long key ("Strg+Umschalt+P") would run into its text, and a
    // translation with longer words would wrap into the other column.
    QDialog dialog(&m_window);
    useCloseOnlyFrame(dialog);
    dialog.setObjectName(QStringLiteral("shortcutsBox"));
    dialog.setWindowTitle(TfMain::tr("Tastenkürzel"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* table = new QTableWidget(&dialog);
    table->setObjectName(QStringLiteral("shortcuts"));
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({TfMain::tr("Tasten"), TfMain::tr("Wirkung")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setShowGrid(false);
    table->setWordWrap(false);
    const QList<ShortcutRow> rows = shortcutRows();
    table->setRowCount(static_cast<int>(rows.size()));
    // Each row is one line of shortcutsText; an empty line gives a row with both cells empty,
    // which separates the groups.
    for (int row = 0; row < table->rowCount(); ++row) {
        const ShortcutRow& shortcut = rows[row];
        table->setItem(row, 0, new QTableWidgetItem(shortcut.keys));
        table->setItem(row, 1, new QTableWidgetItem(shortcut.action));
    }
    // The columns are sized to their widest entry before the last one is set to stretch, so the
    // key column is never narrower than its widest key.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    // The whole table at once, where the screen has room for it.
    const int frame = 2 * table->frameWidth();
    // Header length is the sum of the column widths. For example, columns of 150 and 300 with a
    // 1-pixel frame give a minimum width of 450 + 2 + 24 = 476; the height is every row plus the
    // header plus the frame.
    table->setMinimumSize(table->horizontalHeader()->length() + frame + 24,
                          table->verticalHeader()->length() + table->horizontalHeader()->height() +
                              frame);
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Close rejects the dialog, which ends exec.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

void HelpCommands::helpAbout() {
    QMessageBox box(QMessageBox::NoIcon, TfMain::tr("Über rtwprog"), aboutText(), QMessageBox::Ok,
                    &m_window);
    box.setObjectName(QStringLiteral("aboutBox"));
    // Plain text, so the version and helpPlaces show literally, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setIconPixmap(m_window.windowIcon().pixmap(48, 48));
    box.exec();
}

QList<ShortcutRow> shortcutRows() {
    QList<ShortcutRow> rows;
    // Each line is split at its first tab only, so a tab in the action text stays in it.
    // "Strg+Q\tBeenden" gives keys "Strg+Q" and action "Beenden"; a line without a tab gives its
    // whole text as keys.
    for (const QString& line : shortcutsText().split(QLatin1Char('\n'))) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            rows.append({line, QString()});
        } else {
            rows.append({line.left(tab), line.mid(tab + 1)});
        }
    }
    return rows;
}

QString shortcutsText() {
    // The whole list is one translatable string; a translation must keep the tabs and the empty
    // lines, since shortcutRows splits on them.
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
        "F1\tAnleitung zu dem Feld, Dialog oder Menübefehl, in dem Sie sind\n"
        "\n"
        "Alt+D, Alt+B, Alt+W, Alt+H\tdie Menüs Datei, Bearbeiten, Wählgerät, Hilfe\n"
        "Tab, Umschalt+Tab\tzum nächsten, vorigen Feld\n"
        "Strg+Tab\tzur nächsten Seite");
}

QString aboutText() {
    // arg with two strings fills %1 and %2 in one pass, so a percent sign in the version is never
    // taken for the second marker.
    return MainMenu::tr(
               "rtwprog %1\n"
               "Programmer für das Wählgerät RTW 53 zem\n\n"
               "Freie Software unter der GNU General Public License, Version 3 oder "
               "später (GPL-3.0-or-later): Sie dürfen das Programm weitergeben und "
               "ändern, unter denselben Bedingungen. Es kommt ohne jede Gewährleistung.\n\n"
               "%2")
        .arg(QStringLiteral(RTW_VERSION), helpPlaces());
}

} // namespace rtw::ui
