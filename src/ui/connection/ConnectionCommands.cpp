#include "ui/connection/ConnectionCommands.h"

#include "link/GreetingProbe.h"
#include "ui/window/MainMenu.h"
#include "ui/window/StatusLine.h"
#include "ui/window/uMain.h"
#include "wire/ProtocolConstants.h"

#include <QMenu>

#include <chrono>

namespace rtw::ui {

ConnectionCommands::ConnectionCommands(TfMain& window) : m_window(window) {
    connect(window.StatusBar, &StatusLine::connectionCheckRequested, this,
            [this] { showConnectionCheck(); });
}

void ConnectionCommands::addCommands(MainMenu& menu) {
    MainMenu::startGroup(menu.mnuUnit);
    menu.addCommand(menu.mnuUnit, "actConnectionCheck", MainMenu::tr("Verbindung &prüfen …"),
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
                    [this] { showConnectionCheck(); });
}

link::Diagnosis ConnectionCommands::diagnoseConnection(bool probe) {
    // The way this window reaches the unit is what is checked: the emulated unit, the port
    // named at start, or the search. USB devices say nothing about an emulated unit, and
    // asking it resets nothing real, so it is always asked.
    link::DeviceLink& link = m_window.link();
    link::Survey survey;
    if (m_emulatedUnit) {
        survey.emulated = true;
        probe = true;
    } else {
        survey = link::surveyThisComputer(link.portName);
    }
    std::optional<link::GreetingOutcome> greeting;
    if (probe) {
        greeting =
            link::probeGreeting(link.library, std::chrono::milliseconds(wire::kGreetingWaitMs));
    }
    return link::diagnose(std::move(survey), std::move(greeting));
}

void ConnectionCommands::showConnectionCheck() {
    if (m_dialog == nullptr) {
        m_dialog = new ConnectionCheckDialog(
            [this](bool probe) {
                return m_diagnoser ? m_diagnoser(probe) : diagnoseConnection(probe);
            },
            &m_window);
    }
    m_dialog->check(false);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

} // namespace rtw::ui
