#pragma once
// Nothing typed is lost: the recovery file while the configuration is modified, and the
// offer of what a window that is gone left behind.
#include "settings/Recovery.h"

#include <QObject>

#include <optional>

class QTimer;

namespace rtw::ui {

class TfMain;

class RecoveryCommands : public QObject {
public:
    explicit RecoveryCommands(TfMain& window);

    // Keeps the configuration in a recovery file while it is modified.
    void enableRecovery(settings::RecoveryStore store);
    // Offers the recovery files of windows that are gone, newest first, until one is taken;
    // a declined one is kept aside under a dated name.
    void offerRecovery();
    // Writes the recovery file now if the configuration is modified, else removes it.
    void keepRecovery();

private:
    // After each change: the file goes with the last change undone, else is written soon.
    void followChange();

    TfMain& m_window;
    std::optional<settings::RecoveryStore> m_recovery;
    QTimer* m_timer = nullptr;
    bool m_noteShown = false; // a recovery file that cannot be written is told once
};

} // namespace rtw::ui
