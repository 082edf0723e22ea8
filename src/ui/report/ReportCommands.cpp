/*
 * Builds a support report from the main window and saves it to a file the user picks. The
 * constructor installs the object as an application-wide event filter, so each QMessageBox that
 * shows adds its text to a rolling list of the last kReportedMessages texts; the about box and
 * this command's own question are left out by object name. saveReportClick asks whether the
 * configuration goes along, asks for a file, lets FileCommands confirm the write, and only then
 * has reportText assemble the report. reportText collects versions, the connection diagnosis, the
 * kept messages and, on request, the configuration, and hands them to settings::supportReport with
 * the default history and trace folders.
 */
#include "ui/report/ReportCommands.h"

#include "settings/SupportReport.h"
#include "system/FileReplace.h"
#include "ui/app/CorePath.h"
#include "ui/connection/ConnectionCommands.h"
#include "ui/files/FileCommands.h"
#include "ui/window/MainMenu.h"
#include "ui/window/uMain.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace rtw::ui {

ReportCommands::ReportCommands(TfMain& window, ConnectionCommands& connection, FileCommands& files)
    : m_window(window), m_connection(connection), m_files(files) {
    // The filter is on qApp, so it sees events for every object, and message boxes opened by other
    // command classes are caught too.
    qApp->installEventFilter(this);
}

void ReportCommands::addCommands(MainMenu& menu) {
    menu.addCommand(menu.mnuHelp, "actReport", MainMenu::tr("&Fehlerbericht speichern …"), {},
                    [this] { saveReportClick(); });
}

bool ReportCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        // About and the report's own question are no news of what went on.
        if (const auto* box = qobject_cast<const QMessageBox*>(watched);
            box != nullptr && box->objectName() != QLatin1String("aboutBox") &&
            box->objectName() != QLatin1String("reportQuestion")) {
            m_messages.append(box->text());
            // Trimming from the front keeps the newest texts: when a 21st text is appended, the
            // size is 21, which is more than 20, so the first is removed and the last 20 remain,
            // oldest first.
            while (m_messages.size() > kReportedMessages) {
                m_messages.removeFirst();
            }
        }
    }
    // Returning false lets every event go on to its object; the filter only looks.
    return false;
}

std::string ReportCommands::reportText(bool withConfiguration) {
    settings::SupportReportInput input;
    input.program = "rtwprog " RTW_VERSION;
    input.toolkit = "Qt " + std::string(qVersion());
    // The diagnosis comes from the connection commands and is turned into JSON text for the
    // report.
    input.diagnosisJson = link::diagnosisJson(m_connection.diagnosisWithoutProbe());
    for (const QString& message : m_messages) {
        input.messages.push_back(message.toStdString());
    }
    if (withConfiguration) {
        // When no file is current, the name is a translated phrase rather than a path.
        input.configurationName = m_files.currentFile().isEmpty()
                                      ? TfMain::tr("dem Fenster").toStdString()
                                      : corePath(m_files.currentFile());
        input.configuration = settings::configurationText(m_window.config());
    }
    return settings::supportReport(input, settings::UnitHistory(settings::defaultHistoryFolder()),
                                   settings::TransferTraces(settings::defaultTraceFolder()));
}

void ReportCommands::saveReportClick() {
    // The numbers and codes go along only when the user says so in so many words.
    QMessageBox ask(QMessageBox::Question, TfMain::tr("Fehlerbericht speichern"),
                    TfMain::tr("Der Fehlerbericht nennt Version, System, die Verbindung zum "
                               "Wählgerät, die letzten Übertragungen und Meldungen, ohne "
                               "Telefonnummern und Codes.\n\nSoll die Konfiguration beiliegen? "
                               "Sie enthält die Telefonnummern und DTMF-Codes der Anlage."),
                    QMessageBox::Cancel, &m_window);
    // eventFilter checks this object name to keep the question out of the reported messages.
    ask.setObjectName(QStringLiteral("reportQuestion"));
    QPushButton* without = ask.addButton(TfMain::tr("Ohne Konfiguration"), QMessageBox::AcceptRole);
    QPushButton* with =
        ask.addButton(TfMain::tr("Mit Telefonnummern und Codes"), QMessageBox::YesRole);
    // Enter picks the button without configuration, so phone numbers and codes are left out unless
    // chosen.
    ask.setDefaultButton(without);
    ask.exec();
    // Cancel, or closing the box, leaves neither button clicked, and nothing is written.
    if (ask.clickedButton() != without && ask.clickedButton() != with) {
        return;
    }
    const bool withConfiguration = ask.clickedButton() == with;
    // Qt's own dialog, as for the settings files, on every desktop.
    QFileDialog dialog(&m_window, TfMain::tr("Fehlerbericht speichern"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(TfMain::tr("Text (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(QStringLiteral("rtwprog-bericht.txt"));
    // A rejected dialog or an empty selection ends the command without writing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString fileName = dialog.selectedFiles().constFirst();
    if (!m_files.mayWriteOther(TfMain::tr("Der Fehlerbericht"), fileName)) {
        return;
    }
    // The report text is built only here, after both questions, and written as a private new file;
    // on failure the chosen name is shown in the message.
    if (!system::replaceFileAtomically(corePath(fileName), reportText(withConfiguration),
                                       system::NewFile::Private)) {
        m_window.messages().showMessage(
            TfMain::tr("Der Fehlerbericht konnte nicht in %1 geschrieben werden.")
                .arg(fileName)
                .toStdString());
    }
}

} // namespace rtw::ui
