// The unit history in the window: every successful Read and Send is kept, and the file
// dialogs offer the history's folder as a place of their own.
#include "settings/FileAccess.h"
#include "ui/CorePath.h"
#include "ui/QtText.h"
#include "ui/uMain.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace rtw::ui {

void TfMain::keepInHistory(settings::HistoryKind kind, const config::DeviceConfig& config) {
    const settings::HistoryRecord record = m_history.record(
        settings::unitFolderName(m_link.serialNumber, m_link.portName), config, kind);
    if (record.kept || m_historyNoteShown) {
        return;
    }
    // The transfer itself worked; this is worth one note per run, not an error each time.
    m_historyNoteShown = true;
    QMessageBox box(QMessageBox::Information, windowTitle(),
                    tr("Die Übertragung ist gelungen, aber sie konnte nicht im Verlauf des "
                       "Geräts gesichert werden:\n%1")
                        .arg(QString::fromStdString(record.error)),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TfMain::offerHistoryPlace(QFileDialog& dialog) {
    if (m_history.folder().empty()) {
        return;
    }
    // There from the start, so Open reaches it before the first transfer has made it; the
    // user's alone, as the history makes its folders.
    if (!settings::createPrivateFolders(m_history.folder())) {
        return;
    }
    const QUrl place = QUrl::fromLocalFile(qtPath(m_history.folder()));
    QList<QUrl> places = dialog.sidebarUrls();
    if (!places.contains(place)) {
        places.append(place);
        dialog.setSidebarUrls(places);
    }
}

void TfMain::withdrawHistoryPlace(QFileDialog& dialog) {
    if (m_history.folder().empty()) {
        return;
    }
    const QUrl place = QUrl::fromLocalFile(qtPath(m_history.folder()));
    QList<QUrl> places = dialog.sidebarUrls();
    if (places.removeAll(place) > 0) {
        dialog.setSidebarUrls(places);
    }
}

} // namespace rtw::ui
