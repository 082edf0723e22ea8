#pragma once
// Comparing the window with a settings file, the unit or a history entry. The window's
// configuration is never changed by a comparison; the marks go with the next Open, Read or
// Clear. Send may compare first and ask (kept in the user's settings; off by default).
#include "config/DeviceConfig.h"

#include <QObject>
#include <QString>

#include <memory>

class QMenu;

namespace rtw::ui {

class ComparisonMarks;
class FileCommands;
class MainMenu;
class TfMain;

class ComparisonCommands : public QObject {
public:
    ComparisonCommands(TfMain& window, FileCommands& files);
    ~ComparisonCommands() override;

    // Bearbeiten: compare with a file, remove the marks.
    void addEditCommands(MainMenu& menu);
    // Wählgerät: compare with the unit.
    void addUnitCommand(MainMenu& menu);
    // Wählgerät: compare before each Send (a check mark).
    void addSendOption(MainMenu& menu);

    void compareWithFile(const QString& fileName);
    // A history entry's file, named by the entry's title (unit, time, what made it).
    void compareWithHistoryEntry(const QString& fileName, const QString& title);
    void compareWithFileClick();
    void compareWithUnitClick();
    void clearComparison();
    [[nodiscard]] ComparisonMarks& marks();

    [[nodiscard]] bool compareBeforeSend() const;
    void setCompareBeforeSend(bool on);
    // The question before a Send that compares first; true to send (or when it does not
    // compare).
    [[nodiscard]] bool mayStartSend();

private:
    // `sameText` says there is no difference, naming both sides.
    void showComparison(const config::DeviceConfig& other, const QString& otherName,
                        const QString& sameText);
    // How the sentences name the window's side: its file, or "Unbenannt".
    [[nodiscard]] QString windowSide() const;
    // `otherName` names the file's side; `sameText` is the sentence of no difference.
    void compareWithFileNamed(const QString& fileName, const QString& otherName,
                              const QString& sameText);

    TfMain& m_window;
    FileCommands& m_files;
    std::unique_ptr<ComparisonMarks> m_marks;
};

} // namespace rtw::ui
