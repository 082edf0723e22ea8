/*
 * Offers the configuration sheet of the window as a print with a preview, or as a PDF file. The
 * constructor listens for unitTransferred and keeps the unit's serial number and the fingerprint
 * of the configuration the unit then held. sheet() puts that serial on the sheet only while the
 * window's configuration has the same fingerprint. Both commands build the sheet dated now and
 * hand it to paintSheet or writeSheetPdf.
 */
#include "ui/sheet/SheetCommands.h"

#include "image/Fingerprint.h"
#include "ui/files/FileCommands.h"
#include "ui/sheet/SheetDocument.h"
#include "ui/window/MainMenu.h"
#include "ui/window/uMain.h"

#include <QFileDialog>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace rtw::ui {

SheetCommands::SheetCommands(TfMain& window, const FileCommands& files)
    : m_window(window), m_files(files) {
    // The unit a transfer reached, with what it then held: its serial number belongs on the
    // sheet for as long as the window shows that configuration.
    connect(&window, &TfMain::unitTransferred, this,
            [this](TfMain::Transfer, const config::DeviceConfig& held) {
                // The serial number is read from the link at the moment of the signal.
                m_unitSerial = m_window.link().serialNumber;
                m_unitFingerprint = image::fingerprintTextOf(held);
            });
}

void SheetCommands::addCommands(MainMenu& menu) {
    MainMenu::startGroup(menu.mnuFile);
    menu.addCommand(menu.mnuFile, "actPrint", MainMenu::tr("&Drucken …"), {QKeySequence::Print},
                    [this] { printClick(); });
    menu.addCommand(menu.mnuFile, "actSavePdf", MainMenu::tr("Als &PDF speichern …"), {},
                    [this] { saveSheetPdfClick(); });
}

config::ConfigSheet SheetCommands::sheet(const QString& date) const {
    config::SheetOptions options;
    // The file whose configuration the window shows, as the status line names it; none for
    // a configuration not yet saved.
    options.fileName = m_files.currentFile().toStdString();
    options.date = date.toStdString();
    options.fingerprint = image::fingerprintTextOf(m_window.config());
    // An empty fingerprint never matches, so there is no serial before any transfer. Once the
    // window's configuration differs from what the unit held, the fingerprints differ and the
    // serial is left out.
    if (!options.fingerprint.empty() && options.fingerprint == m_unitFingerprint) {
        options.unitSerial = m_unitSerial;
    }
    return config::makeSheet(m_window.config(), options);
}

void SheetCommands::printClick() {
    // Without a printer the preview is not opened, and the message points to the PDF command
    // instead.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        m_window.messages().showMessage(
            TfMain::tr("Es ist kein Drucker eingerichtet. Die Übersicht kann mit „Als PDF "
                       "speichern…“ gesichert werden.")
                .toStdString());
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(TfMain::tr("Konfiguration des Wählgeräts"));
    // The sheet and its date are fixed once, before the preview. Each paintRequested the preview
    // emits draws the same content. The lambda holds it by reference, which holds only while
    // preview.exec() runs.
    const config::ConfigSheet content = sheet(sheetDate());
    QPrintPreviewDialog preview(&printer, &m_window);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* target) { paintSheet(*target, content); });
    preview.exec();
}

void SheetCommands::saveSheetPdfClick() {
    QString fileName = QFileDialog::getSaveFileName(&m_window, TfMain::tr("Als PDF speichern"),
                                                    QString(), TfMain::tr("PDF (*.pdf)"));
    if (fileName.isEmpty()) {
        return;
    }
    // The suffix check ignores case, so "Plan.PDF" is kept and "Plan" becomes "Plan.pdf". It runs
    // before mayWriteOther, so the check sees the name that will be written.
    if (!fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        fileName += QStringLiteral(".pdf");
    }
    if (!m_files.mayWriteOther(TfMain::tr("Die PDF-Datei"), fileName)) {
        return;
    }
    // The PDF is A4 with the default access from the header; an empty error text means it was
    // written.
    const QString error = writeSheetPdf(fileName, sheet(sheetDate()), QPageSize::A4);
    if (!error.isEmpty()) {
        m_window.messages().showMessage(error.toStdString());
    }
}

} // namespace rtw::ui
