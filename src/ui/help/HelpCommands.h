#pragma once
// Hilfe → Anleitung (F1: at the section of the field, dialog or menu command the user is
// in), Tastenkürzel and Über rtwprog.
#include <QList>
#include <QObject>
#include <QString>

class QWidget;

namespace rtw::ui {

class MainMenu;

class HelpCommands : public QObject {
public:
    explicit HelpCommands(QWidget& window);

    void addCommands(MainMenu& menu);
    // The guide at the section of what has the focus.
    void helpGuide();
    void helpShortcuts();
    void helpAbout();

protected:
    // F1 in a dialog or an open menu, where the window's shortcut does not reach.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
};

// The text of Hilfe → Tastenkürzel: every shortcut of the window, one a line, the keys
// and what they do apart by a tab; an empty line between groups.
[[nodiscard]] QString shortcutsText();

// One line of it as the overview's table shows it: keys and what they do (both empty
// between groups).
struct ShortcutRow {
    QString keys;
    QString action;
};
[[nodiscard]] QList<ShortcutRow> shortcutRows();
// The text of Hilfe → Über.
[[nodiscard]] QString aboutText();

} // namespace rtw::ui
