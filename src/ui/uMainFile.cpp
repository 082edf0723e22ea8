// The main window as a desktop program: its menus and status line, the file it holds,
// undo and redo, and the recent files.
#include "settings/RecentFiles.h"
#include "ui/MainMenu.h"
#include "ui/QtText.h"
#include "ui/StatusLine.h"
#include "ui/UserSettings.h"
#include "ui/uMain.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

namespace rtw::ui {
namespace {

// Settings key under which the recent files are kept as a string list.
const QString kRecentKey = QStringLiteral("recentFiles");

std::string utf8Path(const QString& path) {
    return path.toStdString();
}

// The keys of the window's undo and redo, which edit fields would otherwise take for
// their own, smaller undo.
bool isUndoKey(const QKeyEvent& key) {
    // Besides the platform's own Undo and Redo sequences, Ctrl+Y and Ctrl+Shift+Z both count as
    // undo keys.
    const QKeyCombination combination = key.keyCombination();
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

} // namespace

// The menu and the status line are made before anything is shown in them. The undo listener runs
// on every change of the undo state: it refreshes the status and the menu, drives the recovery
// timer and emits configurationChanged. The event filter is installed on the whole application, so
// it sees the keys meant for every field.
void TfMain::buildMenuAndStatus() {
    Menu = new MainMenu(*this, this);
    StatusBar = new StatusLine(this);
    connect(StatusBar, &StatusLine::connectionCheckRequested, this, &TfMain::showConnectionCheck);
    setLinkDescription(tr("automatisch"));
    Menu->showRecentFiles(recentFiles());
    m_undo.setListener([this] {
        showFileState();
        if (m_recovery) {
            // Back at the unmodified state, for example by undoing to the point where the file was
            // saved, the recovery copy is dropped and its timer stopped.
            if (!m_undo.isModified()) {
                m_recoveryTimer->stop();
                m_recovery->discardOwn();
            } else if (!m_recoveryTimer->isActive()) {
                m_recoveryTimer->start(); // not restarted: at most 2 s behind any change
            }
        }
        Q_EMIT configurationChanged();
    });
    // Typing in a field that the user left and came back to is a new step.
    connect(qApp, &QApplication::focusChanged, this, [this] { m_undo.endTyping(); });
    qApp->installEventFilter(this);
}

bool TfMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Left unaccepted, the key goes to the window's shortcut instead of the field.
        if (widget != nullptr && widget->window() == this &&
            isUndoKey(*static_cast<QKeyEvent*>(event))) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfMain::setLinkDescription(const QString& description) {
    StatusBar->setLink(tr("Verbindung: %1").arg(description));
}

// Shows the current file, the modified mark and whether undo and redo are possible, all from the
// same undo state.
void TfMain::showFileState() {
    StatusBar->setFile(m_currentFile);
    StatusBar->setModified(m_undo.isModified());
    Menu->showUndoState(m_undo.canUndo(), m_undo.canRedo());
}

// Keeps the absolute path, so a file opened by a relative name is stored and shown in full. The
// file then counts as unmodified and becomes a recent file.
void TfMain::becameCurrent(const QString& fileName) {
    m_currentFile = QFileInfo(fileName).absoluteFilePath();
    m_undo.markUnmodified();
    addRecentFile(m_currentFile);
    showFileState();
}

void TfMain::tellTransfer(Transfer transfer, protocol::TransferResult result) {
    // Connect's own box has said what failed; the line offers to find out why.
    StatusBar->offerConnectionCheck(result == protocol::TransferResult::NotConnected ||
                                    result == protocol::TransferResult::WrongDevice);
    // Whole sentences, so that a translation can word each its own way.
    const bool send = transfer == Transfer::Send;
    QString outcome;
    switch (result) {
    case protocol::TransferResult::Done:
        outcome = send ? tr("Senden gelungen um %1") : tr("Lesen gelungen um %1");
        break;
    case protocol::TransferResult::Cancelled:
    case protocol::TransferResult::Stopped:
        outcome = send ? tr("Senden abgebrochen um %1") : tr("Lesen abgebrochen um %1");
        break;
    case protocol::TransferResult::Invalid:
        outcome = send ? tr("Senden nicht begonnen um %1") : tr("Lesen nicht begonnen um %1");
        break;
    case protocol::TransferResult::NotConnected:
    case protocol::TransferResult::WrongDevice:
    case protocol::TransferResult::NoAnswer:
        outcome = send ? tr("Senden fehlgeschlagen um %1") : tr("Lesen fehlgeschlagen um %1");
        break;
    }
    // The time is in 24-hour hours and minutes, as in "Lesen gelungen um 14:05".
    StatusBar->setTransfer(
        outcome.arg(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm"))));
}

void TfMain::editUndo() {
    m_undo.undo();
}

void TfMain::editRedo() {
    m_undo.redo();
}

void TfMain::fileQuit() {
    close();
}

void TfMain::helpShortcuts() {
    QMessageBox box(QMessageBox::NoIcon, tr("Tastenkürzel"), shortcutsText(), QMessageBox::Ok,
                    this);
    box.setObjectName(QStringLiteral("shortcutsBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TfMain::helpAbout() {
    QMessageBox box(QMessageBox::NoIcon, tr("Über rtwprog"), aboutText(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("aboutBox"));
    box.setTextFormat(Qt::PlainText);
    box.setIconPixmap(windowIcon().pixmap(48, 48));
    box.exec();
}

QStringList TfMain::recentFiles() const {
    // Empty when no list was ever stored.
    return userSettings().value(kRecentKey).toStringList();
}

// Storing the list and showing it in the menu happen together, so the menu matches what was
// stored.
void TfMain::storeRecentFiles(const QStringList& files) {
    QSettings settings = userSettings();
    settings.setValue(kRecentKey, files);
    Menu->showRecentFiles(files);
}

// The stored list goes to withRecentFile as UTF-8 strings, and the list it returns is stored as
// the new recent files.
void TfMain::addRecentFile(const QString& fileName) {
    std::vector<std::string> files;
    for (const QString& f : recentFiles()) {
        files.push_back(utf8Path(f));
    }
    QStringList kept;
    for (const std::string& f : settings::withRecentFile(files, utf8Path(fileName))) {
        kept << QString::fromStdString(f);
    }
    storeRecentFiles(kept);
}

void TfMain::openRecentFile(const QString& fileName) {
    // A file with a problem is not opened. Only a missing file is also dropped from the list; any
    // other problem leaves it there, and in every case the problem is described.
    if (const auto problem = settings::recentFileProblem(utf8Path(fileName))) {
        if (*problem == settings::RecentProblem::Missing) {
            QStringList files = recentFiles();
            files.removeAll(fileName);
            storeRecentFiles(files);
        }
        m_messages.showMessage(settings::describeRecentProblem(*problem, utf8Path(fileName)));
        return;
    }
    openSettingsFile(fileName);
}

} // namespace rtw::ui
