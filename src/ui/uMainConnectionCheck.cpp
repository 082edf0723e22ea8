// "Verbindung prüfen" in the window: the same diagnosis as `rtwctl doctor`, over the
// backend and the serial device this run uses, or the emulated unit.
#include "link/GreetingProbe.h"
#include "ui/uMain.h"
#include "wire/ProtocolConstants.h"

#include <QAction>
#include <QKeySequence>

#include <chrono>

namespace rtw::ui {

link::Diagnosis TfMain::diagnoseConnection(bool probe) {
    // The way this window reaches the unit is what is checked: the emulated unit, the port
    // named at start, or the search. USB devices say nothing about an emulated unit, and
    // asking it resets nothing real, so it is always asked.
    link::Survey survey;
    if (m_emulatedUnit) {
        survey.emulated = true;
        probe = true;
    } else {
        survey = link::surveyThisComputer(m_link.portName);
    }
    std::optional<link::GreetingOutcome> greeting;
    if (probe) {
        greeting =
            link::probeGreeting(m_link.library, std::chrono::milliseconds(wire::kGreetingWaitMs));
    }
    return link::diagnose(std::move(survey), std::move(greeting));
}

void TfMain::showConnectionCheck() {
    if (m_connectionCheck == nullptr) {
        m_connectionCheck = new ConnectionCheckDialog(
            [this](bool probe) {
                return m_diagnoser ? m_diagnoser(probe) : diagnoseConnection(probe);
            },
            this);
    }
    m_connectionCheck->check(false);
    m_connectionCheck->show();
    m_connectionCheck->raise();
    m_connectionCheck->activateWindow();
}

} // namespace rtw::ui
