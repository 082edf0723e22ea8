/*
 * Implements the main window TfMain. It builds a control for each field and keeps them in step
 * with the model through an observer. It runs the Clear, Open, Save, Send and Read commands and
 * acts as the host of a transfer. Open and Save use Qt file dialogs, created on first use, that
 * remember the last name. The file last opened or saved is fingerprinted, so Save asks before
 * overwriting a file that another program changed. Send and Read run the protocol with a
 * TransferContext and, on success, mark the undo state unmodified and record the configuration in
 * the unit history. endSession sets m_ending, which sends transfer messages to stderr and makes
 * the end of a transfer quit the program.
 */
#include "ui/uMain.h"

#include "config/Clear.h"
#include "settings/FileAccess.h"
#include "settings/SettingsFile.h"
#include "text/Cp1252.h"
#include "text/TerminalText.h"
#include "ui/ComparisonMarks.h"
#include "ui/CorePath.h"
#include "ui/FieldControl.h"
#include "ui/FileDrop.h"
#include "ui/ProgressDialog.h"
#include "ui/QtText.h"
#include "ui/WindowLook.h"
#include "wire/ProtocolConstants.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace rtw::ui {
namespace {

// The position handed to placeOnScreen once the window is built.
constexpr QPoint kPosition{341, 147};

// With this default suffix, a name typed without an extension gets ".pff" added.
const QString kDefaultSuffix = QStringLiteral("pff");

void prepareFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode) {
    const QString pffFilter = TfMain::tr("Dialer RTW files (*.pff) (*.pff)");
    // Shown as "All files (*.*)"; the pattern matches names without a dot too.
    const QString allFilter = TfMain::tr("All files (*.*) (*)");
    // Qt's own dialog is used on every desktop, with the name filters and options set below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({pffFilter, allFilter});
    // Both dialogs start on the .pff filter.
    dialog.selectNameFilter(pffFilter);
    dialog.setDefaultSuffix(kDefaultSuffix);
    dialog.setSizeGripEnabled(true);
}

// The chosen name, or nothing when the user cancelled. The dialog starts with the name
// last chosen in it.
std::optional<QString> runFileDialog(QFileDialog& dialog, QString& lastName) {
    // The first time, lastName is empty and the dialog keeps its own start.
    if (!lastName.isEmpty()) {
        dialog.selectFile(lastName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // Only an accepted choice updates lastName; a cancel keeps the previous name.
    lastName = dialog.selectedFiles().constFirst();
    return lastName;
}

std::string nativeFileName(const QString& fileName) {
    return corePath(fileName);
}

} // namespace

TfMain::TfMain(config::DeviceConfig& config, link::DeviceLink& link, protocol::TransferFlags& flags)
    : QWidget(nullptr), m_config(config), m_link(link), m_flags(flags), m_messages(*this),
      m_controls(config::allFields().size(), nullptr) {
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(tr("Programmer für RTW 53  zem - USB"));
    setFont(windowFont());

    m_body = new QWidget(this);
    buildMenuAndStatus();
    buildInputsGroup();
    buildStatusGroup();
    buildOutputSmsGroup();
    buildOutputNumbersGroup();
    buildButtons();
    buildFocusOrder();
    // changeEvent and event rearrange only once this is set, so font or style events during
    // building do not arrange a half-built window.
    m_built = true;

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // When the timer fires, waitExpired is set in the shared transfer flags; the protocol starts
    // and stops the timer through startTimer1 and stopTimer1.
    Timer1->setInterval(wire::kGreetingWaitMs);
    connect(Timer1, &QTimer::timeout, this, &TfMain::Timer1Timer);

    // The observer id is kept so the destructor can remove exactly this observer.
    m_observer =
        m_config.addObserver([this](const config::FieldChange& change) { mirror(change); });
    acceptFileDrops(*this);

    arrange();
    placeOnScreen(kPosition);
    FormCreate();
}

TfMain::~TfMain() {
    // The window stops filtering application events before its members go.
    QCoreApplication::instance()->removeEventFilter(this);
    m_config.removeObserver(m_observer);
    // A file dialog keeps its side bar in the user's Qt settings when it goes; the history
    // folder is this run's offer only, not a place for every Qt program from now on.
    for (QFileDialog* dialog : {OpenDialog, SaveDialog}) {
        if (dialog != nullptr) {
            withdrawHistoryPlace(*dialog);
        }
    }
}

void TfMain::setProgressDialogs(ProgressDialog& send, ProgressDialog& read) {
    m_send = &send;
    m_read = &read;
}

QWidget* TfMain::control(config::FieldId id) const {
    // Fields with no control give null.
    FieldControl* c = m_controls.at(id);
    return c != nullptr ? c->widget() : nullptr;
}

QWidget* TfMain::control(std::string_view name) const {
    return control(config::fieldId(name));
}

void TfMain::mirror(const config::FieldChange& change) {
    // A change to a field without a control is skipped.
    if (FieldControl* c = m_controls.at(change.field)) {
        c->mirror(change.kind);
    }
}

void TfMain::takeEdit(config::FieldId id, const QString& text) {
    // The text is converted to CP1252 before the model takes it.
    m_config.setText(id, cp1252FromQString(text));
}

void TfMain::editTCV1_1Change(config::FieldId entry, const QString& text) {
    takeEdit(entry, text);
}
void TfMain::editPOV1_1Change(config::FieldId entry, const QString& text) {
    takeEdit(entry, text);
}
void TfMain::editPZS1_1Change(config::FieldId entry, const QString& text) {
    takeEdit(entry, text);
}
void TfMain::editPOO1_1Change(config::FieldId entry, const QString& text) {
    takeEdit(entry, text);
}
void TfMain::editPOO2_1Change(config::FieldId entry, const QString& text) {
    takeEdit(entry, text);
}
void TfMain::editTCZSSMS_1Change(config::FieldId entry, const QString& text) {
    takeEdit(entry, text);
}

void TfMain::btnClearClick() {
    // The comparison marks are cleared before the model, as Open and a successful Read also do.
    clearComparison();
    clearConfiguration(m_config);
}

QFileDialog& TfMain::saveDialog() {
    // The dialog is parented to the window, so Qt deletes it with the window. The history place is
    // offered again on every call, not only at creation.
    if (SaveDialog == nullptr) {
        SaveDialog = new QFileDialog(this);
        SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
        prepareFileDialog(*SaveDialog, QFileDialog::AcceptSave);
    }
    offerHistoryPlace(*SaveDialog);
    return *SaveDialog;
}

QFileDialog& TfMain::openDialog() {
    if (OpenDialog == nullptr) {
        OpenDialog = new QFileDialog(this);
        OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
        prepareFileDialog(*OpenDialog, QFileDialog::AcceptOpen);
    }
    offerHistoryPlace(*OpenDialog);
    return *OpenDialog;
}

void TfMain::btnSaveClick() {
    // A cancel does nothing; a chosen name goes through the overwrite check in saveTo.
    if (const auto fileName = runFileDialog(saveDialog(), m_lastSaveName)) {
        saveTo(*fileName);
    }
}

void TfMain::fileSave() {
    // Without a current file, Speichern asks for a name just as the Save button does.
    if (m_currentFile.isEmpty()) {
        btnSaveClick();
    } else {
        saveTo(m_currentFile);
    }
}

void TfMain::saveTo(const QString& fileName) {
    const std::string name = nativeFileName(fileName);
    // A refusal leaves the file, the known fingerprint and the current name unchanged.
    if (!mayOverwrite(name)) {
        return;
    }
    settings::SaveSettingsFile(m_config, name);
    // The fingerprint is taken after writing, so the next Save of the same file compares against
    // what this window wrote.
    remember(name);
    becameCurrent(fileName);
}

bool TfMain::mayOverwrite(const std::string& fileName) {
    // There is no question when no file is known yet, when fileName is another file, or when the
    // file is unchanged. For example, open A and let another program edit A: saving to A finds a
    // different fingerprint and asks, while saving to B goes ahead.
    if (m_knownFile.empty() || !settings::namesSameFile(fileName, m_knownFile) ||
        settings::fingerprintOf(fileName) == m_knownContent) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    tr("Die Datei %1 wurde seit dem Öffnen von einem anderen Programm "
                       "geändert. Soll sie trotzdem überschrieben werden? Die "
                       "Änderungen des anderen Programms gehen dann verloren.")
                        .arg(QFileInfo(qtPath(fileName)).fileName()),
                    QMessageBox::Yes | QMessageBox::No, this);
    // No is the default, so Enter keeps the other program's changes.
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText); // a file name is no markup
    return box.exec() == QMessageBox::Yes;
}

void TfMain::remember(const std::string& fileName) {
    m_knownFile = fileName;
    m_knownContent = settings::fingerprintOf(fileName);
}

void TfMain::btnOpenClick() {
    if (const auto fileName = runFileDialog(openDialog(), m_lastOpenName)) {
        openAndTell(nativeFileName(*fileName));
    }
}

void TfMain::openSettingsFile(const QString& fileName) {
    // The absolute path makes the Open dialog start at this file whatever the working directory
    // is.
    m_lastOpenName = QFileInfo(fileName).absoluteFilePath();
    openAndTell(nativeFileName(m_lastOpenName));
}

void TfMain::openAndTell(const std::string& fileName) {
    clearComparison();
    // The fingerprint is taken before the file is read, so later saves compare against the file as
    // it was when opened.
    remember(fileName);
    const auto note = settings::OpenSettingsFile(m_config, fileName);
    // The file becomes current even when there is a note, and the note is shown after.
    becameCurrent(qtPath(fileName));
    if (note) {
        m_messages.showMessage(*note);
    }
}

protocol::TransferContext TfMain::transferContext(ProgressDialog& dialog) {
    // The window itself is the TransferHost; the context carries only references to members that
    // outlive the transfer.
    return protocol::TransferContext{m_link, m_flags, dialog, *this, m_transferMessages};
}

void TfMain::TransferSink::showMessage(std::string_view text) {
    // m_ending is set only by endSession.
    if (m_window.m_ending) {
        // No window is left to show it: the terminal gets it, and whatever it quotes of a
        // file escaped.
        std::fprintf(stderr, "rtwprog: %s\n", text::terminalLinesOfUtf8(text).c_str());
    } else {
        m_window.m_messages.showMessage(text);
    }
}

void TfMain::endSession() {
    m_ending = true;
    // The recovery file is written or removed first.
    keepRecovery();
    for (ProgressDialog* dialog : {m_send, m_read}) {
        // Cancel is clicked only on a shown progress dialog whose Cancel button is shown;
        // otherwise the transfer runs on and quitIfEnding quits afterwards.
        if (dialog != nullptr && dialog->isVisible() && dialog->btnCancel->isVisibleTo(dialog)) {
            dialog->btnCancelClick();
        }
    }
    // Inside a transfer this takes effect once the transfer has ended and its handler
    // returns to the event loop.
    QCoreApplication::quit();
}

void TfMain::btnSendClick() {
    // The comparison runs only when the setting is on; declining returns without sending.
    if (compareBeforeSend() && !agreeAfterComparison()) {
        return;
    }
    protocol::TransferContext context = transferContext(*m_send);
    const protocol::TransferResult result = rtw::protocol::btnSendClick(context, m_config);
    tellTransfer(Transfer::Send, result);
    // Only Done marks the configuration unmodified and records it in the history; any other result
    // leaves both as they were.
    if (result == protocol::TransferResult::Done) {
        m_undo.markUnmodified();
        keepInHistory(settings::HistoryKind::Send, m_config);
    }
    quitIfEnding();
}

void TfMain::btnReadClick() {
    protocol::TransferContext context = transferContext(*m_read);
    const protocol::TransferResult result = rtw::protocol::btnReadClick(context, m_config);
    tellTransfer(Transfer::Read, result);
    if (result == protocol::TransferResult::Done) {
        // After a completed Read the earlier comparison marks are cleared, as after Open and
        // Clear.
        clearComparison();
        m_undo.markUnmodified();
        keepInHistory(settings::HistoryKind::Read, m_config);
    }
    quitIfEnding();
}

void TfMain::quitIfEnding() {
    // The end of the session came while blocks moved: the window, disabled then, refused to
    // close, so the quit is asked again now that the transfer has ended cleanly.
    if (m_ending) {
        QCoreApplication::quit();
    }
}

void TfMain::FormCreate() {
    // The link is marked disconnected when the window starts.
    m_link.connected = false;
}

void TfMain::Timer1Timer() {
    // The timeout reaches the transfer code only through this flag.
    m_flags.waitExpired = true;
}

void TfMain::setMainWindowEnabled(bool enabled) {
    // Disabling the window also makes closeEvent refuse to close it.
    setEnabled(enabled);
}

void TfMain::processEvents() {
    // Timer1's timeout, and with it waitExpired, is delivered only while events are processed;
    // this call lets them run during a transfer started from a button handler.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TfMain::startTimer1() {
    Timer1->start();
}

void TfMain::stopTimer1() {
    Timer1->stop();
}

void TfMain::changeEvent(QEvent* event) {
    // Another font, or another screen's rendering of it, measures anew.
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && m_built) {
        arrange();
    }
    QWidget::changeEvent(event);
}

bool TfMain::event(QEvent* event) {
    // A change of screen also redoes the layout, but only once the window is built.
    if (event->type() == QEvent::ScreenChangeInternal && m_built) {
        arrange();
    }
    return QWidget::event(event);
}

void TfMain::closeEvent(QCloseEvent* event) {
    // While a transfer runs the window is disabled and cannot be closed; otherwise it
    // closes without a question.
    if (isEnabled()) {
        keepRecovery(); // closing asks nothing, and loses nothing
        event->accept();
    } else {
        // The close is ignored while the window is disabled; endSession's later quit goes through
        // quitIfEnding once the transfer has returned.
        event->ignore();
    }
}

} // namespace rtw::ui
