/*
 * Records every transfer the window reports in the unit's history, opens that history from the
 * unit menu and puts its folder into file dialogs. The constructor connects the window's
 * unitTransferred signal to keep. keep records the configuration under a folder named from the
 * link's serial number and port. addCommands stores the open and compare callbacks that
 * historyClick later hands the dialog's choice to. offerPlace and withdrawPlace add and remove the
 * same URL from a dialog's sidebar, built the same way from the history's folder.
 */
#include "ui/history/HistoryCommands.h"

#include "system/FileAccess.h"
#include "ui/app/CorePath.h"
#include "ui/dialogs/HistoryDialog.h"
#include "ui/widgets/QtText.h"
#include "ui/window/MainMenu.h"
#include "ui/window/uMain.h"

#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>

namespace rtw::ui {
namespace {

// Read, and any value outside the enum, end at the final return.
settings::HistoryKind kindOf(TfMain::Transfer transfer) {
    switch (transfer) {
    case TfMain::Transfer::Send:
        return settings::HistoryKind::Send;
    case TfMain::Transfer::Compare:
        return settings::HistoryKind::Compare;
    case TfMain::Transfer::Backup:
        return settings::HistoryKind::Backup;
    case TfMain::Transfer::Read:
        break;
    }
    return settings::HistoryKind::Read;
}

} // namespace

HistoryCommands::HistoryCommands(TfMain& window) : m_window(window) {
    connect(&window, &TfMain::unitTransferred, this,
            [this](TfMain::Transfer transfer, const config::DeviceConfig& config) {
                // Compare and Backup are recorded too, each under its own kind.
                keep(kindOf(transfer), config);
            });
}

void HistoryCommands::addCommands(MainMenu& menu, QMenu* unitMenu,
                                  std::function<void(const QString&)> open,
                                  std::function<void(const QString&, const QString&)> compare) {
    // Kept for historyClick, which passes the chosen entry's path to one of them.
    m_open = std::move(open);
    m_compare = std::move(compare);
    menu.addCommand(unitMenu, "actHistory", MainMenu::tr("V&erlauf …"), {},
                    [this] { historyClick(); });
}

void HistoryCommands::historyClick() {
    // The dialog works on the history itself; None leaves everything as it was.
    const HistoryChoice choice = HistoryDialog::choose(m_history, &m_window);
    switch (choice.action) {
    case HistoryAction::Open:
        m_open(choice.path);
        break;
    case HistoryAction::Compare:
        m_compare(choice.path, choice.title);
        break;
    case HistoryAction::None:
        break;
    }
}

void HistoryCommands::keep(settings::HistoryKind kind, const config::DeviceConfig& config) {
    const link::DeviceLink& link = m_window.link();
    const settings::HistoryRecord record =
        m_history.record(settings::unitFolderName(link.serialNumber, link.portName), config, kind);
    // A failure after the note has been shown in this run ends here quietly; only the first
    // failure gets the box.
    if (record.kept || m_noteShown) {
        return;
    }
    // The transfer itself worked; this is worth one note per run, not an error each time.
    m_noteShown = true;
    QMessageBox box(QMessageBox::Information, m_window.windowTitle(),
                    TfMain::tr("Die Übertragung ist gelungen, aber sie konnte nicht im Verlauf des "
                               "Geräts gesichert werden:\n%1")
                        .arg(QString::fromStdString(record.error)),
                    QMessageBox::Ok, &m_window);
    // Plain text, so the error is shown as it is.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void HistoryCommands::offerPlace(QFileDialog& dialog) {
    // With no history folder there is nothing to offer, and the dialog's sidebar stays as it was.
    if (m_history.folder().empty()) {
        return;
    }
    // There from the start, so Open reaches it before the first transfer has made it; the
    // user's alone, as the history makes its folders.
    if (!system::createPrivateFolders(m_history.folder())) {
        return;
    }
    const QUrl place = QUrl::fromLocalFile(qtPath(m_history.folder()));
    QList<QUrl> places = dialog.sidebarUrls();
    // Checked first, so offering the place twice to the same dialog lists it only once.
    if (!places.contains(place)) {
        places.append(place);
        dialog.setSidebarUrls(places);
    }
}

void HistoryCommands::withdrawPlace(QFileDialog& dialog) {
    if (m_history.folder().empty()) {
        return;
    }
    const QUrl place = QUrl::fromLocalFile(qtPath(m_history.folder()));
    QList<QUrl> places = dialog.sidebarUrls();
    // removeAll drops every copy; the sidebar is set again only when something was removed.
    if (places.removeAll(place) > 0) {
        dialog.setSidebarUrls(places);
    }
}

} // namespace rtw::ui
