// The window as the host of a transfer: Send and Read, what their end says in the status
// line, and the end of the session while one runs.
#include "text/TerminalText.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/window/StatusLine.h"
#include "ui/window/uMain.h"

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace rtw::ui {
namespace {

// A transfer moves the focus into its progress dialog; the user's place comes back with the
// window.
class KeptFocus {
public:
    explicit KeptFocus(QWidget& window) : m_window(window), m_focus(window.focusWidget()) {}
    ~KeptFocus() {
        if (m_focus != nullptr && m_focus->isVisible() && m_focus->isEnabled()) {
            m_focus->setFocus(Qt::OtherFocusReason);
        }
        // The progress dialog had the activation; no other window took it since.
        if (QApplication::activeWindow() == nullptr && m_window.isVisible()) {
            m_window.activateWindow();
        }
    }
    KeptFocus(const KeptFocus&) = delete;
    KeptFocus& operator=(const KeptFocus&) = delete;

private:
    QWidget& m_window;
    QPointer<QWidget> m_focus;
};

} // namespace

protocol::TransferContext TfMain::transferContext(ProgressDialog& dialog) {
    return protocol::TransferContext{m_link, m_flags, dialog, *this, m_transferMessages};
}

void TfMain::TransferSink::showMessage(std::string_view text) {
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
    Q_EMIT leaving();
    for (ProgressDialog* dialog : {m_send, m_read}) {
        if (dialog != nullptr && dialog->isVisible() && dialog->btnCancel->isVisibleTo(dialog)) {
            dialog->btnCancelClick();
        }
    }
    // Inside a transfer this takes effect once the transfer has ended and its handler
    // returns to the event loop.
    QCoreApplication::quit();
}

void TfMain::btnSendClick() {
    const KeptFocus focus(*this);
    if (m_hooks.mayStartSend && !m_hooks.mayStartSend()) {
        return;
    }
    protocol::TransferContext context = transferContext(*m_send);
    const protocol::TransferResult result = rtw::protocol::btnSendClick(context, m_config);
    tellTransfer(Transfer::Send, result);
    if (result == protocol::TransferResult::Done) {
        m_undo.markUnmodified();
        Q_EMIT unitTransferred(Transfer::Send, m_config);
    }
    quitIfEnding();
}

void TfMain::btnReadClick() {
    const KeptFocus focus(*this);
    protocol::TransferContext context = transferContext(*m_read);
    const protocol::TransferResult result = rtw::protocol::btnReadClick(context, m_config);
    tellTransfer(Transfer::Read, result);
    if (result == protocol::TransferResult::Done) {
        replacingConfiguration();
        m_undo.markUnmodified();
        Q_EMIT unitTransferred(Transfer::Read, m_config);
    }
    quitIfEnding();
}

bool TfMain::readUnitInto(config::DeviceConfig& other, Transfer why) {
    const KeptFocus focus(*this);
    protocol::TransferContext context = transferContext(*m_read);
    if (protocol::btnReadClick(context, other) != protocol::TransferResult::Done) {
        return false; // the Read has said why
    }
    Q_EMIT unitTransferred(why, other);
    return true;
}

void TfMain::quitIfEnding() {
    // The end of the session came while blocks moved: the window, held by the transfer, refused to
    // close, so the quit is asked again now that the transfer has ended cleanly.
    if (m_ending) {
        QCoreApplication::quit();
    }
}

void TfMain::tellTransfer(Transfer transfer, protocol::TransferResult result) {
    // Connect's own box has said what failed; the line offers to find out why.
    StatusBar->offerConnectionCheck(result == protocol::TransferResult::NotConnected ||
                                    result == protocol::TransferResult::WrongDevice);
    // Whole sentences, so that a translation can word each its own way.
    const bool send = transfer == Transfer::Send;
    QString outcome;
    switch (result) {
    case protocol::TransferResult::Done:
        outcome = send ? tr("Senden gelungen um %1") : tr("Lesen gelungen um %1");
        break;
    case protocol::TransferResult::Cancelled:
    case protocol::TransferResult::Stopped:
        outcome = send ? tr("Senden abgebrochen um %1") : tr("Lesen abgebrochen um %1");
        break;
    case protocol::TransferResult::Invalid:
        outcome = send ? tr("Senden nicht begonnen um %1") : tr("Lesen nicht begonnen um %1");
        break;
    case protocol::TransferResult::NotConnected:
    case protocol::TransferResult::WrongDevice:
    case protocol::TransferResult::NoAnswer:
        outcome = send ? tr("Senden fehlgeschlagen um %1") : tr("Lesen fehlgeschlagen um %1");
        break;
    }
    StatusBar->setTransfer(
        outcome.arg(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm"))));
}

void TfMain::Timer1Timer() {
    m_flags.waitExpired = true;
}

void TfMain::setMainWindowEnabled(bool enabled) {
    // The progress dialog, modal, keeps input from the window while it shows. Disabling the
    // window would change the state of each of its hundreds of controls, which a screen
    // reader is told one by one, twice per transfer.
    m_transferring = !enabled;
}

void TfMain::processEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TfMain::startTimer1() {
    Timer1->start();
}

void TfMain::stopTimer1() {
    Timer1->stop();
}

} // namespace rtw::ui
