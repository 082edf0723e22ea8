/*
 * Runs the window's file commands. Open and a dropped file go through openAndTell, and Save and
 * Save As go through saveTo; both end in becameCurrent, which stores the absolute current file,
 * marks the undo history unmodified, puts the file on the recent list and updates the status line.
 * remember keeps the path and a content fingerprint after each open or save, and mayOverwrite
 * checks that fingerprint before a later save to the same file. The recent list lives in the user
 * settings under one key, and every store rebuilds the Zuletzt geöffnet menu from it.
 */
#include "ui/files/FileCommands.h"

#include "settings/CommandFiles.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsFile.h"
#include "ui/app/CorePath.h"
#include "ui/app/UserSettings.h"
#include "ui/files/FileDialogs.h"
#include "ui/files/FileDrop.h"
#include "ui/history/HistoryCommands.h"
#include "ui/window/MainMenu.h"
#include "ui/window/StatusLine.h"
#include "ui/window/uMain.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

namespace rtw::ui {
namespace {

const QString kRecentKey = QStringLiteral("recentFiles");

std::string utf8Path(const QString& path) {
    // Gives the std::string form that withRecentFile and the recent-file checks take; toStdString
    // yields UTF-8.
    return path.toStdString();
}

} // namespace

FileCommands::FileCommands(TfMain& window, HistoryCommands& history)
    : m_window(window), m_history(history) {
    connect(&window, &TfMain::configurationChanged, this, [this] { showFileState(); });
    acceptFileDrops(window, [this](const QString& file) { openSettingsFile(file); });
}

FileCommands::~FileCommands() {
    // A file dialog keeps its side bar in the user's Qt settings when it goes; the history
    // folder is this run's offer only, not a place for every Qt program from now on.
    for (QFileDialog* dialog : {OpenDialog, SaveDialog}) {
        if (dialog != nullptr) {
            m_history.withdrawPlace(*dialog);
        }
    }
}

void FileCommands::addCommands(MainMenu& menu) {
    QMenu* file = menu.mnuFile;
    MainMenu::startGroup(file);
    menu.addCommand(file, "actNew", MainMenu::tr("&Neu"), {QKeySequence::New},
                    [this] { m_window.btnClearClick(); });
    menu.addCommand(file, "actOpen", MainMenu::tr("Ö&ffnen …"), {QKeySequence::Open},
                    [this] { m_window.btnOpenClick(); });
    m_recentMenu = file->addMenu(MainMenu::tr("&Zuletzt geöffnet"));
    m_recentMenu->setObjectName(QStringLiteral("mnuRecent"));
    file->addSeparator();
    menu.addCommand(file, "actSave", MainMenu::tr("&Speichern"), {QKeySequence::Save},
                    [this] { save(); });
    menu.addCommand(file, "actSaveAs", MainMenu::tr("Speichern &unter …"),
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                    [this] { m_window.btnSaveClick(); });
    showRecentFiles(recentFiles());
}

QFileDialog& FileCommands::fileDialog(QFileDialog*& dialog, const QString& name,
                                      QFileDialog::AcceptMode mode) {
    // Made on first use with the window as parent, so the window owns it and later calls reuse it
    // along with its last folder.
    if (dialog == nullptr) {
        dialog = new QFileDialog(&m_window);
        dialog->setObjectName(name);
        prepareFileDialog(*dialog, mode);
    }
    // Offered again on every use, not only at creation; the destructor withdraws it from both
    // dialogs.
    m_history.offerPlace(*dialog);
    return *dialog;
}

void FileCommands::saveAs() {
    if (const auto fileName = runFileDialog(
            fileDialog(SaveDialog, QStringLiteral("SaveDialog"), QFileDialog::AcceptSave),
            m_lastSaveName)) {
        saveTo(*fileName);
    }
}

void FileCommands::save() {
    // With no current file, Speichern falls back to the window's Save button, which asks for a
    // name.
    if (m_currentFile.isEmpty()) {
        m_window.btnSaveClick();
    } else {
        saveTo(m_currentFile);
    }
}

void FileCommands::saveTo(const QString& fileName) {
    const std::string name = corePath(fileName);
    // When the user declines, the file, its fingerprint and the current file all stay as they
    // were.
    if (!mayOverwrite(name)) {
        return;
    }
    settings::SaveSettingsFile(m_window.config(), name);
    // The fingerprint is taken after writing, so the next Save compares against this window's own
    // write.
    remember(name);
    becameCurrent(fileName);
}

bool FileCommands::mayOverwrite(const std::string& fileName) {
    // There is no question when no file is known, when the target is a different file, or when its
    // content is unchanged. Example: a.pff is opened, another program edits it, and Save to a.pff
    // asks first, while Save As to b.pff does not.
    if (m_knownFile.empty() || !system::namesSameFile(fileName, m_knownFile) ||
        settings::fingerprintOf(fileName) == m_knownContent) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, m_window.windowTitle(),
                    TfMain::tr("Die Datei %1 wurde seit dem Öffnen von einem anderen Programm "
                               "geändert. Soll sie trotzdem überschrieben werden? Die "
                               "Änderungen des anderen Programms gehen dann verloren.")
                        .arg(QFileInfo(qtPath(fileName)).fileName()),
                    QMessageBox::Yes | QMessageBox::No, &m_window);
    // No is the default, so Enter alone never overwrites the other program's changes.
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText); // a file name is no markup
    return box.exec() == QMessageBox::Yes;
}

void FileCommands::remember(const std::string& fileName) {
    m_knownFile = fileName;
    m_knownContent = settings::fingerprintOf(fileName);
}

void FileCommands::open() {
    if (const auto fileName = runFileDialog(
            fileDialog(OpenDialog, QStringLiteral("OpenDialog"), QFileDialog::AcceptOpen),
            m_lastOpenName)) {
        openAndTell(corePath(*fileName));
    }
}

void FileCommands::openSettingsFile(const QString& fileName) {
    m_lastOpenName = QFileInfo(fileName).absoluteFilePath();
    openAndTell(corePath(m_lastOpenName));
}

void FileCommands::openAndTell(const std::string& fileName) {
    m_window.replacingConfiguration();
    // Remembered before reading, so the fingerprint matches the content that fills the fields.
    remember(fileName);
    const auto note = settings::OpenSettingsFile(m_window.config(), fileName);
    // The file becomes current whether or not a note follows.
    becameCurrent(qtPath(fileName));
    if (note) {
        m_window.messages().showMessage(*note);
    }
}

void FileCommands::becameCurrent(const QString& fileName) {
    // An absolute path, so the same file reads the same in the recent list, the status line and
    // the comparisons.
    m_currentFile = QFileInfo(fileName).absoluteFilePath();
    m_window.undoHistory().markUnmodified();
    addRecentFile(m_currentFile);
    showFileState();
}

void FileCommands::showFileState() {
    m_window.StatusBar->setFile(m_currentFile);
    m_window.StatusBar->setModified(m_window.undoHistory().isModified());
}

bool FileCommands::mayWriteOther(const QString& what, const QString& fileName) const {
    std::vector<settings::NamedFile> shown;
    // Only the current file is checked against; with none, sharedFileProblem gets an empty list to
    // compare with.
    if (!m_currentFile.isEmpty()) {
        shown.push_back(
            {TfMain::tr("die Konfigurationsdatei").toStdString(), corePath(m_currentFile)});
    }
    if (const auto shared =
            settings::sharedFileProblem(shown, {{what.toStdString(), corePath(fileName)}})) {
        m_window.messages().showMessage(*shared);
        return false;
    }
    return true;
}

QStringList FileCommands::recentFiles() const {
    return userSettings().value(kRecentKey).toStringList();
}

void FileCommands::storeRecentFiles(const QStringList& files) {
    QSettings settings = userSettings();
    settings.setValue(kRecentKey, files);
    showRecentFiles(files);
}

void FileCommands::addRecentFile(const QString& fileName) {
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

void FileCommands::openRecentFile(const QString& fileName) {
    if (const auto problem = settings::recentFileProblem(utf8Path(fileName))) {
        // Only a missing file leaves the list; for any other problem the entry stays, and the
        // problem is still shown.
        if (*problem == settings::RecentProblem::Missing) {
            QStringList files = recentFiles();
            files.removeAll(fileName);
            // Storing also rebuilds the menu, so the dropped entry disappears at once.
            storeRecentFiles(files);
        }
        m_window.messages().showMessage(
            settings::describeRecentProblem(*problem, utf8Path(fileName)));
        return;
    }
    openSettingsFile(fileName);
}

// The recent files, newest first, each under its number (1–8) as access key.
void FileCommands::showRecentFiles(const QStringList& files) {
    if (m_recentMenu == nullptr) {
        return;
    }
    m_recentMenu->clear();
    int number = 0;
    for (const QString& file : files) {
        ++number;
        // Example: the third entry C:/a&b.pff becomes "&3 C:\a&&b.pff" on Windows, so 3 is the
        // access key and the ampersand shows literally.
        const QString text = QStringLiteral("&%1 %2").arg(number).arg(
            QString(QDir::toNativeSeparators(file))
                .replace(QLatin1Char('&'), QStringLiteral("&&")));
        QAction* action = m_recentMenu->addAction(text);
        connect(action, &QAction::triggered, &m_window,
                [this, file] { runCommand(m_window, [&] { openRecentFile(file); }); });
    }
    // With an empty list the submenu stays in the menu but is disabled.
    m_recentMenu->setEnabled(!files.isEmpty());
}

} // namespace rtw::ui
