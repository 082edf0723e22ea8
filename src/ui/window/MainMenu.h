#pragma once
// The main window's menu bar: its four menus, which the commands around the window fill
// (app/WindowCommands puts them together in the menus' order). Their access keys (Alt+D, B,
// W, H) leave the buttons' Alt+C, S, O, R and E alone. A new command is added by the class
// it belongs to, with `addCommand`.
#include <QKeySequence>
#include <QList>
#include <QMenuBar>

#include <functional>

class QAction;
class QMenu;

namespace rtw::ui {

class MainMenu : public QMenuBar {
    Q_OBJECT
public:
    // The menus stand inside `window` on every desktop.
    explicit MainMenu(QWidget& window);

    // A command of `menu`, shown as `text`; `run` runs as a command of the window (an
    // exception that escapes it is shown in the error box). The shortcuts work wherever the
    // window's focus is, in the fields too.
    QAction* addCommand(QMenu* menu, const char* name, const QString& text,
                        const QList<QKeySequence>& keys, std::function<void()> run);
    // Starts a group of commands: a separator unless the menu is still empty.
    static void startGroup(QMenu* menu);

    [[nodiscard]] QWidget& window() const { return m_window; }

    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuUnit = nullptr;
    QMenu* mnuHelp = nullptr;

private:
    QWidget& m_window;
};

} // namespace rtw::ui
