/*
 * Connects Bearbeiten → Rückgängig and Wiederholen to the main window's undo history and updates
 * their enabled state on every configurationChanged signal. An application-wide event filter
 * claims the undo and redo keys during ShortcutOverride for widgets inside the main window, so the
 * menu shortcuts answer them instead of a field's own undo. Every focus change ends the current
 * typing step. Until addCommands has made the actions, showUndoState does nothing.
 */
#include "ui/edit/EditCommands.h"

#include "ui/window/MainMenu.h"
#include "ui/window/uMain.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace rtw::ui {
namespace {

// The keys of the window's undo and redo.
bool isUndoKey(const QKeyEvent& key) {
    const QKeyCombination combination = key.keyCombination();
    // Ctrl+Y and Ctrl+Shift+Z are matched explicitly, since the platform's standard Redo sequence
    // may be only one of the two that the menu binds.
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

} // namespace

EditCommands::EditCommands(TfMain& window) : m_window(window) {
    connect(&window, &TfMain::configurationChanged, this, [this] { showUndoState(); });
    connect(qApp, &QApplication::focusChanged, this,
            [this] { m_window.undoHistory().endTyping(); });
    qApp->installEventFilter(this);
}

EditCommands::~EditCommands() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void EditCommands::addCommands(MainMenu& menu) {
    MainMenu::startGroup(menu.mnuEdit);
    config::UndoHistory& undo = m_window.undoHistory();
    m_undo = menu.addCommand(menu.mnuEdit, "actUndo", MainMenu::tr("&Rückgängig"),
                             {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [&undo] { undo.undo(); });
    m_redo = menu.addCommand(
        menu.mnuEdit, "actRedo", MainMenu::tr("&Wiederholen"),
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        [&undo] { undo.redo(); });
    showUndoState();
}

void EditCommands::showUndoState() {
    // Null until addCommands runs; configurationChanged can fire before that, and m_redo is set
    // together with m_undo.
    if (m_undo != nullptr) {
        m_undo->setEnabled(m_window.undoHistory().canUndo());
        m_redo->setEnabled(m_window.undoHistory().canRedo());
    }
}

bool EditCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Left unaccepted, the key goes to the window's shortcut instead of the field.
        if (widget != nullptr && widget->window() == &m_window &&
            isUndoKey(*static_cast<QKeyEvent*>(event))) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace rtw::ui
