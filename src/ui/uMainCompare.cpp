// Comparing the window with a settings file, the unit or a history entry, and the
// configuration sheet on paper or as a PDF. The window's configuration is never changed by
// a comparison; the marks go with the next Open, Read or Clear.
#include "config/ConfigSheet.h"
#include "settings/CommandFiles.h"
#include "settings/FileAccess.h"
#include "settings/SettingsFile.h"
#include "ui/ComparisonMarks.h"
#include "ui/CorePath.h"
#include "ui/HistoryDialog.h"
#include "ui/QtText.h"
#include "ui/SheetDocument.h"
#include "ui/UserSettings.h"
#include "ui/uMain.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace rtw::ui {
namespace {

// Key under which the user settings keep the compare-before-send choice; compareBeforeSend reads
// it with a default of false, so an absent key means off.
constexpr const char* kCompareBeforeSendKey = "compareBeforeSend";

// Turns a Qt file name into the path string that the settings functions take, by way of corePath.
std::string localName(const QString& fileName) {
    return corePath(fileName);
}

} // namespace

// Creates the marks on first use and keeps them in m_comparison from then on. They find each
// field's control through the lambda, which calls control(id) on this window.
ComparisonMarks& TfMain::comparison() {
    if (!m_comparison) {
        m_comparison = std::make_unique<ComparisonMarks>(
            *this, [this](config::FieldId id) { return control(id); });
    }
    return *m_comparison;
}

// Does nothing when no comparison was ever shown, so clearing never creates the marks just to
// empty them.
void TfMain::clearComparison() {
    if (m_comparison) {
        m_comparison->clear();
    }
}

// The window's configuration is compared with the other one. With no differences, any earlier
// marks are cleared and only a message appears. Otherwise each differing field is marked against
// otherName.
void TfMain::showComparison(const config::DeviceConfig& other, const QString& otherName) {
    const std::vector<config::FieldDifference> differences =
        config::compareConfigs(m_config, other);
    if (differences.empty()) {
        clearComparison();
        m_messages.showMessage(tr("Keine Unterschiede.").toStdString());
        return;
    }
    comparison().show(differences, otherName);
}

// The file is first read with readFileBounded only to learn whether it can be read. Only then is
// it opened as settings into a fresh configuration. The marks name it by its bare file name, so
// "/home/x/a.pff" shows as "a.pff".
void TfMain::compareWithFile(const QString& fileName) {
    const settings::FileContent content = settings::readFileBounded(localName(fileName));
    if (content.state != settings::FileState::Read) {
        m_messages.showMessage(
            tr("Die Datei %1 kann nicht gelesen werden.").arg(fileName).toStdString());
        return;
    }
    config::DeviceConfig other;
    static_cast<void>(settings::OpenSettingsFile(other, localName(fileName)));
    showComparison(other, QFileInfo(fileName).fileName());
}

// The dialog starts in the folder of the last opened file. A cancelled dialog returns an empty
// name, and then nothing is compared.
void TfMain::compareWithFileClick() {
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Vergleichen mit Datei"), QFileInfo(m_lastOpenName).path(),
        tr("Konfiguration (*.pff);;Alle Dateien (*)"));
    if (!fileName.isEmpty()) {
        compareWithFile(fileName);
    }
}

// Only a Read that ends as Done is kept in the history and counts as success. Every other result
// returns false without touching the history.
bool TfMain::readUnitInto(config::DeviceConfig& other) {
    protocol::TransferContext context = transferContext(*m_read);
    if (protocol::btnReadClick(context, other) != protocol::TransferResult::Done) {
        return false; // the Read has said why
    }
    keepInHistory(settings::HistoryKind::Read, other);
    return true;
}

void TfMain::compareWithUnitClick() {
    // Starts as a copy of the window's configuration, so the Read fills this copy and m_config
    // stays as it was.
    config::DeviceConfig other(m_config);
    if (readUnitInto(other)) {
        showComparison(other, tr("Wählgerät"));
    }
}

void TfMain::historyClick() {
    const HistoryChoice choice = HistoryDialog::choose(m_history, this);
    switch (choice.action) {
    case HistoryAction::Open:
        openSettingsFile(choice.path);
        break;
    case HistoryAction::Compare:
        compareWithFile(choice.path);
        break;
    case HistoryAction::None:
        break;
    }
}

// Off unless the user has turned it on.
bool TfMain::compareBeforeSend() const {
    return userSettings().value(QString::fromLatin1(kCompareBeforeSendKey), false).toBool();
}

void TfMain::setCompareBeforeSend(bool on) {
    userSettings().setValue(QString::fromLatin1(kCompareBeforeSendKey), on);
}

// Returns true only when the user presses Senden. A failed Read, Abbrechen or closing the box all
// give false. Differences are marked in the window before the question is asked, so they can be
// seen behind the box.
bool TfMain::agreeAfterComparison() {
    // What the unit holds is kept in its history first, as rtwctl send --backup keeps it.
    config::DeviceConfig unit(m_config);
    if (!readUnitInto(unit)) {
        return false;
    }
    const std::vector<config::FieldDifference> differences = config::compareConfigs(m_config, unit);
    if (!differences.empty()) {
        comparison().show(differences, tr("Wählgerät"));
    }
    // The %n form gets the count, so the translation can choose its plural; with 3 differences the
    // text reads "3 Felder unterscheiden sich vom Wählgerät. Senden?".
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    differences.empty() ? tr("Keine Unterschiede. Trotzdem senden?")
                                        : tr("%n Felder unterscheiden sich vom Wählgerät. Senden?",
                                             nullptr, static_cast<int>(differences.size())),
                    QMessageBox::NoButton, this);
    QPushButton* send = box.addButton(tr("Senden"), QMessageBox::AcceptRole);
    box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(send);
    box.exec();
    // Any outcome other than a press of the Senden button counts as no.
    return box.clickedButton() == static_cast<QAbstractButton*>(send);
}

// The sheet is built from the window's configuration, with the current file, the unit's serial
// number and the given date as its options.
config::ConfigSheet TfMain::sheet(const QString& date) const {
    config::SheetOptions options;
    // The file whose configuration the window shows, as the status line names it; none for
    // a configuration not yet saved.
    options.fileName = m_currentFile.toStdString();
    options.unitSerial = m_link.serialNumber;
    options.date = date.toStdString();
    return config::makeSheet(m_config, options);
}

void TfMain::printClick() {
    // With no printer installed, the user is pointed to the PDF route instead of getting a preview
    // that cannot print.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        m_messages.showMessage(
            tr("Es ist kein Drucker eingerichtet. Die Übersicht kann mit „Als PDF speichern…“ "
               "gesichert werden.")
                .toStdString());
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Konfiguration des Wählgeräts"));
    // The date and the sheet are taken once, so every repaint of the preview draws the same
    // content. The lambda holds them by reference, which is sound because exec blocks until the
    // preview closes.
    const QString date = sheetDate();
    const config::ConfigSheet content = sheet(date);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* target) { paintSheet(*target, content, date); });
    preview.exec();
}

void TfMain::saveSheetPdfClick() {
    QString fileName =
        QFileDialog::getSaveFileName(this, tr("Als PDF speichern"), QString(), tr("PDF (*.pdf)"));
    if (fileName.isEmpty()) {
        return;
    }
    // Appends ".pdf" when the name lacks it in any letter case: "Sheet" becomes "Sheet.pdf", while
    // "Sheet.PDF" stays as it is.
    if (!fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        fileName += QStringLiteral(".pdf");
    }
    // The PDF must not take the place of the settings file it describes.
    std::vector<settings::NamedFile> shown;
    // With no current file there is no settings file to protect, and the list of files to check
    // stays empty.
    if (!m_currentFile.isEmpty()) {
        shown.push_back({tr("die Konfigurationsdatei").toStdString(), localName(m_currentFile)});
    }
    // A message comes back only when the PDF's path would meet one of the shown files; in that
    // case nothing is written.
    if (const auto shared = settings::sharedFileProblem(
            shown, {{tr("Die PDF-Datei").toStdString(), localName(fileName)}})) {
        m_messages.showMessage(*shared);
        return;
    }
    const QString date = sheetDate();
    // An empty string means the PDF was written; any other text is shown as the message.
    const QString error = writeSheetPdf(fileName, sheet(date), date, QPageSize::A4);
    if (!error.isEmpty()) {
        m_messages.showMessage(error.toStdString());
    }
}

} // namespace rtw::ui
