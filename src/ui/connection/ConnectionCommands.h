#pragma once
// "Verbindung prüfen" in the window (Wählgerät → Verbindung prüfen, Ctrl+Shift+P, and the
// status line after a failed Connect): the same diagnosis as `rtwctl doctor`, over the
// backend and the serial device this run uses, or the emulated unit, in a dialog of its own.
#include "ui/dialogs/ConnectionCheckDialog.h"

#include <QObject>

namespace rtw::ui {

class MainMenu;
class TfMain;

class ConnectionCommands : public QObject {
public:
    explicit ConnectionCommands(TfMain& window);

    void addCommands(MainMenu& menu);
    void showConnectionCheck();
    // What the check finds without opening a real unit, for the support report.
    [[nodiscard]] link::Diagnosis diagnosisWithoutProbe() {
        return m_diagnoser ? m_diagnoser(false) : diagnoseConnection(false);
    }
    // How the check looks at the computer; tests hand in a fake.
    void setConnectionDiagnoser(ConnectionCheckDialog::Diagnoser diagnoser) {
        m_diagnoser = std::move(diagnoser);
    }
    // The unit is the emulated one inside the program: the check asks it instead of looking
    // for USB devices.
    void setEmulatedUnit(bool emulated) { m_emulatedUnit = emulated; }

private:
    [[nodiscard]] link::Diagnosis diagnoseConnection(bool probe);

    TfMain& m_window;
    ConnectionCheckDialog::Diagnoser m_diagnoser;
    bool m_emulatedUnit = false;
    ConnectionCheckDialog* m_dialog = nullptr; // created on first use
};

} // namespace rtw::ui
