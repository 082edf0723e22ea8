#include "ui/recovery/RecoveryCommands.h"

#include "settings/SettingsFile.h"
#include "text/TerminalText.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/widgets/QtText.h"
#include "ui/window/StatusLine.h"
#include "ui/window/uMain.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace rtw::ui {
namespace {

constexpr int kRecoveryDelayMs = 2000;

} // namespace

RecoveryCommands::RecoveryCommands(TfMain& window) : m_window(window) {
    connect(&window, &TfMain::configurationChanged, this, [this] { followChange(); });
    connect(&window, &TfMain::leaving, this, [this] { keepRecovery(); });
}

void RecoveryCommands::enableRecovery(settings::RecoveryStore store) {
    m_recovery.emplace(std::move(store));
    if (m_timer == nullptr) {
        m_timer = new QTimer(this);
        m_timer->setObjectName(QStringLiteral("RecoveryTimer"));
        m_timer->setSingleShot(true);
        m_timer->setInterval(kRecoveryDelayMs);
        connect(m_timer, &QTimer::timeout, this, [this] { keepRecovery(); });
    }
}

void RecoveryCommands::followChange() {
    if (!m_recovery) {
        return;
    }
    if (!m_window.undoHistory().isModified()) {
        m_timer->stop();
        m_recovery->discardOwn();
    } else if (!m_timer->isActive()) {
        m_timer->start(); // not restarted: at most 2 s behind any change
    }
}

void RecoveryCommands::keepRecovery() {
    if (!m_recovery) {
        return;
    }
    m_timer->stop();
    if (!m_window.undoHistory().isModified()) {
        m_recovery->discardOwn();
        return;
    }
    const auto error = m_recovery->write(m_window.config());
    if (error && !m_noteShown) {
        // Worth a note, never a box: the work goes on without the copy.
        m_noteShown = true;
        m_window.StatusBar->setNote(TfMain::tr("Wiederherstellungsdatei nicht schreibbar: %1")
                                        .arg(QString::fromStdString(*error)));
    } else if (!error && m_noteShown) {
        m_window.StatusBar->setNote({});
        m_noteShown = false;
    }
}

void RecoveryCommands::offerRecovery() {
    if (!m_recovery) {
        return;
    }
    for (const settings::RecoveryFile& file : m_recovery->leftBehind()) {
        QMessageBox box(QMessageBox::Question, m_window.windowTitle(),
                        QString::fromStdString(settings::recoveryQuestion(file.written)),
                        QMessageBox::Yes | QMessageBox::No, &m_window);
        box.setObjectName(QStringLiteral("recoveryOffer"));
        box.setTextFormat(Qt::PlainText);
        box.button(QMessageBox::Yes)->setText(TfMain::tr("&Ja"));
        box.button(QMessageBox::No)->setText(TfMain::tr("&Nein"));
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
            restored = m_recovery->restore(file, m_window.config());
        } catch (const std::exception& error) {
            m_recovery->setAside(file);
            showErrorBox(m_window, error.what());
            continue;
        }
        const QString shownPath = QString::fromStdString(text::terminalTextOfUtf8(file.path));
        if (restored.state == settings::RestoreState::Gone) {
            m_window.messages().showMessage(
                TfMain::tr("Die Wiederherstellungsdatei %1 ist nicht mehr da: ein "
                           "anderes Fenster hat sie schon übernommen oder "
                           "beiseitegelegt. Es wurde nichts geändert.")
                    .arg(shownPath)
                    .toStdString());
            continue;
        }
        if (restored.state == settings::RestoreState::Unreadable) {
            m_recovery->setAside(file);
            m_window.messages().showMessage(
                TfMain::tr("Die Wiederherstellungsdatei %1 kann nicht ganz gelesen "
                           "werden. Es wurde nichts geändert.")
                    .arg(shownPath)
                    .toStdString());
            continue;
        }
        if (restored.note) {
            m_window.messages().showMessage(*restored.note);
        }
        m_recovery->adopt(file, m_window.config());
        keepRecovery();
        return;
    }
}

} // namespace rtw::ui
