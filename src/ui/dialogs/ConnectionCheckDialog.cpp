/*
 * Shows a link::Diagnosis in a dialog: a bold verdict, then an HTML list of the problems with
 * their remedies and guide links, the probe's outcome, and the devices found. check runs the
 * Diagnoser handed to the constructor while the dialog is disabled, then present stores the result
 * and renders it. reportText turns the stored diagnosis into plain lines for the clipboard, so it
 * always matches what the dialog last showed.
 */
#include "ui/dialogs/ConnectionCheckDialog.h"

#include "ui/dialogs/DialogFrame.h"
#include "ui/help/GuideSections.h"
#include "ui/help/GuideViewer.h"
#include "ui/widgets/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace rtw::ui {
namespace {

// Device names, messages and remedies can contain <, & or quotes; escaping makes them show as text
// rather than be read as markup.
QString html(const std::string& utf8) {
    return QString::fromStdString(utf8).toHtmlEscaped();
}

// Four lowercase hex digits, zero-padded: 0x12 gives "0012" and 0xab gives "00ab".
QString hex4(std::uint16_t value) {
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

// One device as two HTML lines: backend in bold, USB ids, description, serial number and family,
// then after <br> the node, alias, driver, latency and access. Each optional part is appended only
// when the survey has it, e.g. with usbKnown false the ids are left out entirely.
QString deviceHtml(const link::FoundDevice& device) {
    QString line = QStringLiteral("<b>%1</b>").arg(html(device.backend));
    if (device.usbKnown) {
        line += QStringLiteral(" %1:%2").arg(hex4(device.vendorId), hex4(device.productId));
    }
    if (!device.description.empty()) {
        line += QLatin1Char(' ') + ConnectionCheckDialog::tr("„%1“").arg(html(device.description));
    }
    if (!device.serialNumber.empty()) {
        line += ConnectionCheckDialog::tr(", Seriennummer %1").arg(html(device.serialNumber));
    }
    // A device type that familyName cannot name is still reported, as "unbekannt".
    if (device.deviceType) {
        const auto family = link::familyName(*device.deviceType);
        line += ConnectionCheckDialog::tr(", Familie %1")
                    .arg(family ? html(*family) : ConnectionCheckDialog::tr("unbekannt"));
    }
    // An empty node means the survey found nothing this device can be opened through, and that is
    // said instead of leaving the line blank.
    line += QStringLiteral("<br>") + (device.node.empty()
                                          ? ConnectionCheckDialog::tr("kein Gerät zum Öffnen")
                                          : html(device.node));
    if (!device.alias.empty()) {
        line += QStringLiteral(" (%1)").arg(html(device.alias));
    }
    // driverKnown separates "no driver bound", shown as "keiner", from not knowing, where the part
    // is left out.
    if (device.driverKnown) {
        line += ConnectionCheckDialog::tr(", Treiber %1")
                    .arg(device.driver.empty() ? ConnectionCheckDialog::tr("keiner")
                                               : html(device.driver));
    }
    // Latency appears only when the survey measured one.
    if (device.latencyMs) {
        line += ConnectionCheckDialog::tr(", Latenz %1 ms").arg(*device.latencyMs);
    }
    line += device.access ? ConnectionCheckDialog::tr(", Zugriff ja")
                          : ConnectionCheckDialog::tr(", Zugriff nein");
    return line;
}

} // namespace

// No check runs here; the dialog stays empty until check is called, as ConnectionCommands does
// before each show.
ConnectionCheckDialog::ConnectionCheckDialog(Diagnoser diagnoser, QWidget* parent)
    : QDialog(parent), m_diagnoser(std::move(diagnoser)) {
    setObjectName(QStringLiteral("ConnectionCheck"));
    useCloseOnlyFrame(*this);
    setWindowTitle(tr("Verbindung prüfen"));
    verdict = new QLabel(this);
    verdict->setObjectName(QStringLiteral("verdict"));
    verdict->setWordWrap(true);
    QFont bold = verdict->font();
    bold.setBold(true);
    verdict->setFont(bold);
    findings = new QTextBrowser(this);
    findings->setObjectName(QStringLiteral("findings"));
    // The first focus of the dialog: a screen reader names it before reading it.
    findings->setAccessibleName(tr("Befunde der Prüfung"));
    // Without this, a click would make the browser navigate to the guide: URL itself. The
    // anchorClicked handler below takes the link instead.
    findings->setOpenLinks(false);
    // A finding's link opens the guide's section on it.
    connect(findings, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Only guide: links are handled, and url.path() is the section written after "guide:" by
        // present; any other link is ignored.
        if (url.scheme() == QLatin1String("guide")) {
            openGuide(*this, url.path());
        }
    });
    findings->setMinimumSize(560, 300);

    btnCheck = new QPushButton(tr("Erneut prüfen"), this);
    btnProbe = new QPushButton(tr("Mit Wählgerät prüfen"), this);
    btnProbe->setToolTip(tr("Öffnet das Wählgerät wie beim Senden und wartet auf seinen Gruß. "
                            "Das setzt es zurück."));
    btnCopy = new QPushButton(tr("Kopieren"), this);
    btnCopy->setToolTip(tr("Den Bericht in die Zwischenablage legen, für den Kundendienst."));
    btnClose = new QPushButton(tr("Schließen"), this);
    // Close is the default button, so Enter closes the dialog rather than starting a check, and
    // never a probe, which resets the unit.
    btnClose->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCheck);
    buttons->addWidget(btnProbe);
    buttons->addStretch(1);
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(verdict);
    layout->addWidget(findings, 1);
    layout->addLayout(buttons);

    connect(btnCheck, &QPushButton::clicked, this, [this] { check(false); });
    connect(btnProbe, &QPushButton::clicked, this, [this] { check(true); });
    connect(btnCopy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(reportText()); });
    // accept only hides the dialog; ConnectionCommands keeps the instance and shows it again with
    // a fresh check.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

// The diagnoser runs synchronously on the GUI thread. Disabling the dialog blocks a second click
// while it runs, and both the dialog and the cursor are restored before present, so the result
// appears in a usable dialog.
void ConnectionCheckDialog::check(bool probe) {
    // Looking takes a moment, and with the unit up to a few seconds: nothing else may start.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    const link::Diagnosis diagnosis = m_diagnoser(probe);
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    present(diagnosis);
}

void ConnectionCheckDialog::present(const link::Diagnosis& diagnosis) {
    // Stored before rendering, so diagnosis() and reportText give exactly what is on screen.
    m_diagnosis = diagnosis;
    verdict->setText(diagnosis.reachable ? tr("Das Wählgerät ist erreichbar.")
                                         : tr("Das Wählgerät ist nicht erreichbar."));
    QString text;
    if (diagnosis.problems.empty()) {
        text += QStringLiteral("<p>%1</p>").arg(tr("Kein Problem gefunden."));
    }
    for (const link::Finding& finding : diagnosis.problems) {
        // One paragraph per problem: its text, its remedy, and a guide:<section> link chosen by
        // the problem's code, which the anchorClicked handler opens.
        text += QStringLiteral("<p><b>%1</b><br>%2<br><a href=\"guide:%3\">%4</a></p>")
                    .arg(html(finding.text), tr("Abhilfe: %1").arg(html(finding.remedy)),
                         guideSectionOfProblem(finding.code), tr("Mehr dazu in der Anleitung"));
    }
    // A probe result exists only when the unit was opened. A failed open shows its message; a
    // greeting is reported only if bytes came back and the diagnosis counts the unit as reachable,
    // otherwise no line is added here.
    if (const auto& probe = diagnosis.probe) {
        if (!probe->connected) {
            text += QStringLiteral("<p>%1</p>")
                        .arg(tr("Öffnen wie beim Senden: %1").arg(html(probe->connectMessage)));
        } else if (!probe->received.empty() && diagnosis.reachable) {
            text += QStringLiteral("<p>%1</p>").arg(tr("Das Wählgerät hat sich gemeldet."));
        }
    }
    text += QStringLiteral("<h4>%1</h4>").arg(tr("Gefundene Geräte"));
    for (const link::FoundDevice& device : diagnosis.survey.devices) {
        text += QStringLiteral("<p>%1</p>").arg(deviceHtml(device));
    }
    // The emulated unit is named in place of any USB list; "keine" appears only when not emulated
    // and nothing was found.
    if (diagnosis.survey.emulated) {
        text +=
            QStringLiteral("<p>%1</p>").arg(tr("das emulierte Wählgerät im Programm, ohne USB"));
    } else if (diagnosis.survey.devices.empty()) {
        text += QStringLiteral("<p>%1</p>").arg(tr("keine"));
    }
    findings->setHtml(text);
}

// The diagnosis report's lines joined by newlines, with a final newline. Before any check this is
// the report of a default-constructed diagnosis.
QString ConnectionCheckDialog::reportText() const {
    QStringList lines;
    for (const std::string& line : link::diagnosisReport(m_diagnosis)) {
        lines << QString::fromStdString(line);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace rtw::ui
