// Nothing typed is lost: the recovery file while the configuration is modified, and the
// offer of what a window that is gone left behind.
#include "settings/SettingsFile.h"
#include "text/TerminalText.h"
#include "ui/MessageBoxes.h"
#include "ui/QtText.h"
#include "ui/StatusLine.h"
#include "ui/uMain.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace rtw::ui {
namespace {

constexpr int kRecoveryDelayMs = 2000;

} // namespace

void TfMain::enableRecovery(settings::RecoveryStore store) {
    m_recovery.emplace(std::move(store));
    if (m_recoveryTimer == nullptr) {
        m_recoveryTimer = new QTimer(this);
        m_recoveryTimer->setObjectName(QStringLiteral("RecoveryTimer"));
        m_recoveryTimer->setSingleShot(true);
        m_recoveryTimer->setInterval(kRecoveryDelayMs);
        connect(m_recoveryTimer, &QTimer::timeout, this, &TfMain::keepRecovery);
    }
}

void TfMain::keepRecovery() {
    if (!m_recovery) {
        return;
    }
    m_recoveryTimer->stop();
    if (!m_undo.isModified()) {
        m_recovery->discardOwn();
        return;
    }
    const auto error = m_recovery->write(m_config);
    if (error && !m_recoveryNoteShown) {
        // Worth a note, never a box: the work goes on without the copy.
        m_recoveryNoteShown = true;
        StatusBar->setNote(
            tr("Wiederherstellungsdatei nicht schreibbar: %1").arg(QString::fromStdString(*error)));
    } else if (!error && m_recoveryNoteShown) {
        StatusBar->setNote({});
        m_recoveryNoteShown = false;
    }
}

void TfMain::offerRecovery() {
    if (!m_recovery) {
        return;
    }
    for (const settings::RecoveryFile& file : m_recovery->leftBehind()) {
        QMessageBox box(QMessageBox::Question, windowTitle(),
                        QString::fromStdString(settings::recoveryQuestion(file.written)),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("recoveryOffer"));
        box.setTextFormat(Qt::PlainText);
        box.button(QMessageBox::Yes)->setText(tr("&Ja"));
        box.button(QMessageBox::No)->setText(tr("&Nein"));
        box.setDefaultButton(QMessageBox::Yes);
        if (box.exec() != QMessageBox::Yes) {
            m_recovery->setAside(file);
            continue;
        }
        // Read by Open's rules: whatever a damaged file holds, it is read as Open reads it.
        // One Open refuses is kept aside, said, and not offered at every start again. One
        // that is gone since it was offered (another window took it or put it aside) or
        // cannot be read whole changes nothing here: restoring it as empty would lose what
        // is typed and keep the emptiness as this window's recovery.
        settings::RecoveryRestore restored;
        try {
            restored = m_recovery->restore(file, m_config);
        } catch (const std::exception& error) {
            m_recovery->setAside(file);
            showErrorBox(*this, error.what());
            continue;
        }
        const QString shownPath = QString::fromStdString(text::terminalTextOfUtf8(file.path));
        if (restored.state == settings::RestoreState::Gone) {
            m_messages.showMessage(tr("Die Wiederherstellungsdatei %1 ist nicht mehr da: ein "
                                      "anderes Fenster hat sie schon übernommen oder "
                                      "beiseitegelegt. Es wurde nichts geändert.")
                                       .arg(shownPath)
                                       .toStdString());
            continue;
        }
        if (restored.state == settings::RestoreState::Unreadable) {
            m_recovery->setAside(file);
            m_messages.showMessage(tr("Die Wiederherstellungsdatei %1 kann nicht ganz gelesen "
                                      "werden. Es wurde nichts geändert.")
                                       .arg(shownPath)
                                       .toStdString());
            continue;
        }
        if (restored.note) {
            m_messages.showMessage(*restored.note);
        }
        m_recovery->adopt(file, m_config);
        keepRecovery();
        return;
    }
}

} // namespace rtw::ui
