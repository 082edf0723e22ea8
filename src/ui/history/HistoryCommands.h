#pragma once
// The unit history in the window: every successful Read and Send is kept, the file dialogs
// offer the history's folder as a place of their own, and Wählgerät → Verlauf shows it.
#include "settings/UnitHistory.h"

#include <QObject>
#include <QString>

#include <functional>

class QFileDialog;
class QMenu;

namespace rtw::ui {

class MainMenu;
class TfMain;

class HistoryCommands : public QObject {
public:
    explicit HistoryCommands(TfMain& window);

    // Verlauf …: an entry chosen there is opened or compared with by these.
    void addCommands(MainMenu& menu, QMenu* unitMenu, std::function<void(const QString&)> open,
                     std::function<void(const QString&, const QString&)> compare);
    void historyClick();

    // Where every successful Read and Send is kept; tests hand in their own.
    void setUnitHistory(settings::UnitHistory history) { m_history = std::move(history); }
    // The history's folder as a place in a file dialog, and taken back out of it.
    void offerPlace(QFileDialog& dialog);
    void withdrawPlace(QFileDialog& dialog);

private:
    void keep(settings::HistoryKind kind, const config::DeviceConfig& config);

    TfMain& m_window;
    settings::UnitHistory m_history{settings::defaultHistoryFolder()};
    bool m_noteShown = false; // a history that cannot be written is told once
    std::function<void(const QString&)> m_open;
    std::function<void(const QString&, const QString&)> m_compare; // file, entry's title
};

} // namespace rtw::ui
