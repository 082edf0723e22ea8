#pragma once
// The window's file: Neu, Öffnen, Zuletzt geöffnet, Speichern and Speichern unter, a
// settings file dropped onto the window, the file the status line names, and the question
// before Save writes over a file another program changed.
#include "settings/SettingsFile.h"

#include <QFileDialog>
#include <QObject>
#include <QString>
#include <QStringList>

#include <string>

class QMenu;

namespace rtw::ui {

class HistoryCommands;
class MainMenu;
class TfMain;

class FileCommands : public QObject {
public:
    FileCommands(TfMain& window, HistoryCommands& history);
    ~FileCommands() override;

    void addCommands(MainMenu& menu);

    // Save and Open as their buttons run them: with their dialogs.
    void saveAs();
    void open();
    // Speichern writes the current file without a question and asks for a name only when
    // there is none.
    void save();
    // Opens a settings file as Open does after its dialog; the Open dialog then starts with
    // this name. Dropping a .pff file onto the window does this too.
    void openSettingsFile(const QString& fileName);
    // Opens a file of Datei → Zuletzt geöffnet; one that is gone is said and dropped.
    void openRecentFile(const QString& fileName);
    [[nodiscard]] QStringList recentFiles() const;

    // The file Speichern writes: the one last opened or saved; empty when there is none.
    [[nodiscard]] const QString& currentFile() const { return m_currentFile; }
    // The name the Open dialog last took.
    [[nodiscard]] const QString& lastOpenName() const { return m_lastOpenName; }
    // Whether a file the window writes beside the settings (what: "Die PDF-Datei", ...) may
    // go to fileName: never in the place of the current file. A refusal is said.
    [[nodiscard]] bool mayWriteOther(const QString& what, const QString& fileName) const;

    QFileDialog* SaveDialog = nullptr; // created on first use
    QFileDialog* OpenDialog = nullptr;

private:
    // Save's or Open's dialog, made on first use and kept for the run with its last name.
    [[nodiscard]] QFileDialog& fileDialog(QFileDialog*& dialog, const QString& name,
                                          QFileDialog::AcceptMode mode);
    void saveTo(const QString& fileName);
    // Open's part after its dialog: the fields, then a note about the file, if any.
    void openAndTell(const std::string& fileName);
    // Whether Save may write over fileName: asked when another program changed it since this
    // window opened or saved it.
    [[nodiscard]] bool mayOverwrite(const std::string& fileName);
    void remember(const std::string& fileName);
    void becameCurrent(const QString& fileName);
    void showFileState();
    void addRecentFile(const QString& fileName);
    void storeRecentFiles(const QStringList& files);
    void showRecentFiles(const QStringList& files);

    TfMain& m_window;
    HistoryCommands& m_history;
    QMenu* m_recentMenu = nullptr;
    QString m_lastSaveName;
    QString m_lastOpenName;
    // The file last opened or saved, and what it held then.
    std::string m_knownFile;
    settings::FileFingerprint m_knownContent;
    QString m_currentFile;
};

} // namespace rtw::ui
