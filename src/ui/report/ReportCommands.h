#pragma once
// Hilfe → Fehlerbericht speichern …: the support report (settings/SupportReport) of this
// window: what the connection check finds, the last transfers of the history, the last
// messages the window showed, and the configuration only when the user asks for it.
#include <QObject>
#include <QString>
#include <QStringList>

namespace rtw::ui {

class ConnectionCommands;
class FileCommands;
class MainMenu;
class TfMain;

class ReportCommands : public QObject {
public:
    ReportCommands(TfMain& window, ConnectionCommands& connection, FileCommands& files);

    void addCommands(MainMenu& menu);
    void saveReportClick();
    // The report as it would be saved; withConfiguration adds the phone numbers and codes.
    [[nodiscard]] std::string reportText(bool withConfiguration);
    // The messages kept for the report, oldest first.
    [[nodiscard]] const QStringList& messages() const { return m_messages; }

protected:
    // Keeps the text of every message box that shows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TfMain& m_window;
    ConnectionCommands& m_connection;
    FileCommands& m_files;
    QStringList m_messages;
};

// How many of the window's last messages a report keeps.
inline constexpr int kReportedMessages = 20;

} // namespace rtw::ui
