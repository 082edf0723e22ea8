/*
 * Builds the in-window menu bar with its four menus, still empty. Other classes fill them through
 * addCommand and startGroup.
 */
#include "ui/window/MainMenu.h"

#include "ui/dialogs/MessageBoxes.h"

#include <QMenu>

namespace rtw::ui {

MainMenu::MainMenu(QWidget& window) : QMenuBar(&window), m_window(window) {
    setObjectName(QStringLiteral("MainMenu"));
    setNativeMenuBar(false); // it stands inside the window on every desktop
    mnuFile = addMenu(tr("&Datei"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuEdit = addMenu(tr("&Bearbeiten"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuUnit = addMenu(tr("&Wählgerät"));
    mnuUnit->setObjectName(QStringLiteral("mnuUnit"));
    mnuHelp = addMenu(tr("&Hilfe"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
}

QAction* MainMenu::addCommand(QMenu* menu, const char* name, const QString& text,
                              const QList<QKeySequence>& keys, std::function<void()> run) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    // The window context makes the shortcut fire while any widget of the window has focus.
    action->setShortcutContext(Qt::WindowShortcut);
    QWidget& window = m_window;
    // The window is the connection's context, so the connection ends with the window. run is moved
    // into the handler, which passes it to runCommand together with the window.
    connect(action, &QAction::triggered, &window,
            [&window, run = std::move(run)] { runCommand(window, run); });
    return action;
}

void MainMenu::startGroup(QMenu* menu) {
    if (!menu->isEmpty()) {
        menu->addSeparator();
    }
}

} // namespace rtw::ui
