// Nothing typed is lost: the recovery file while the configuration is modified, and the
// offer of what a window that is gone left behind.
#include "settings/SettingsFile.h"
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
        // One Open refuses is kept aside, said, and not offered at every start again.
        try {
            if (const auto note = settings::OpenSettingsFile(m_config, file.path)) {
                m_messages.showMessage(*note);
            }
        } catch (const std::exception& error) {
            m_recovery->setAside(file);
            showErrorBox(*this, error.what());
            continue;
        }
        m_recovery->adopt(file, m_config);
        keepRecovery();
        return;
    }
}

} // namespace rtw::ui
