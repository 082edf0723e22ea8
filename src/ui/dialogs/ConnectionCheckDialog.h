#pragma once
// "Verbindung prüfen": why the unit cannot be reached and what to do, the same findings as
// `rtwctl doctor`, with a copy for support. The diagnosis itself lives below the window;
// the dialog only shows it.
#include "link/Diagnosis.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace rtw::ui {

class ConnectionCheckDialog : public QDialog {
    Q_OBJECT
public:
    // Looks at the computer; with `probe` it also opens the unit and waits for its greeting.
    using Diagnoser = std::function<link::Diagnosis(bool probe)>;

    ConnectionCheckDialog(Diagnoser diagnoser, QWidget* parent = nullptr);

    // Looks again (and shows the result); the buttons call this.
    void check(bool probe);
    // The report as plain text, which "Kopieren" puts on the clipboard.
    [[nodiscard]] QString reportText() const;
    [[nodiscard]] const link::Diagnosis& diagnosis() const { return m_diagnosis; }

    QLabel* verdict = nullptr;
    QTextBrowser* findings = nullptr;
    QPushButton* btnCheck = nullptr;
    QPushButton* btnProbe = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void present(const link::Diagnosis& diagnosis);

    Diagnoser m_diagnoser;
    link::Diagnosis m_diagnosis;
};

} // namespace rtw::ui
