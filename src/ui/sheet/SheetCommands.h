#pragma once
// The configuration sheet from the window: Drucken (with a preview) and Als PDF speichern.
#include "config/ConfigSheet.h"

#include <QObject>
#include <QString>

#include <string>

namespace rtw::ui {

class FileCommands;
class MainMenu;
class TfMain;

class SheetCommands : public QObject {
public:
    SheetCommands(TfMain& window, const FileCommands& files);

    void addCommands(MainMenu& menu);
    void printClick();
    void saveSheetPdfClick();
    // The sheet of what the window shows, dated `date`; with the unit's serial number when
    // the last Send or Read left the unit holding this configuration.
    [[nodiscard]] config::ConfigSheet sheet(const QString& date) const;

private:
    TfMain& m_window;
    const FileCommands& m_files;
    std::string m_unitSerial;      // of the unit the last transfer reached
    std::string m_unitFingerprint; // of what it held then; empty: none
};

} // namespace rtw::ui
