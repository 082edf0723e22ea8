/*
 * Shows the result of a connection check of the unit and lets the user repeat it, with or without
 * opening the unit, or copy a plain-text report. Both check buttons run the diagnoser passed in,
 * synchronously, and present renders the Diagnosis as HTML in the text browser and keeps it in
 * m_diagnosis for reportText. Strings taken from the diagnosis pass through html() before they
 * enter the markup.
 */
#include "ui/ConnectionCheckDialog.h"

#include "ui/QtText.h"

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

// fromStdString reads UTF-8; toHtmlEscaped turns markup characters into entities, so a device name
// shows as text, not as tags.
QString html(const std::string& utf8) {
    return QString::fromStdString(utf8).toHtmlEscaped();
}

QString hex4(std::uint16_t value) {
    // Four lower-case hex digits, zero-padded: 0x1a becomes "001a".
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

// Builds one device's two lines: first the backend, the USB ids only when usbKnown, description,
// serial number and family, then the node, alias, driver, latency and access; empty optional parts
// are left out.
QString deviceHtml(const link::FoundDevice& device) {
    QString line = QStringLiteral("<b>%1</b>").arg(html(device.backend));
    if (device.usbKnown) {
        line += QStringLiteral(" %1:%2").arg(hex4(device.vendorId), hex4(device.productId));
    }
    if (!device.description.empty()) {
        line += QStringLiteral(" „%1“").arg(html(device.description));
    }
    if (!device.serialNumber.empty()) {
        line += QStringLiteral(", Seriennummer %1").arg(html(device.serialNumber));
    }
    if (device.deviceType) {
        const auto family = link::familyName(*device.deviceType);
        // A device type without a family name shows as unbekannt.
        line += QStringLiteral(", Familie %1")
                    .arg(family ? html(*family) : QStringLiteral("unbekannt"));
    }
    line += QStringLiteral("<br>") +
            (device.node.empty() ? QStringLiteral("kein Gerät zum Öffnen") : html(device.node));
    if (!device.alias.empty()) {
        line += QStringLiteral(" (%1)").arg(html(device.alias));
    }
    if (device.driverKnown) {
        // driverKnown with an empty name means no driver, shown as keiner; when the driver is not
        // known the part is left out.
        line += QStringLiteral(", Treiber %1")
                    .arg(device.driver.empty() ? QStringLiteral("keiner") : html(device.driver));
    }
    if (device.latencyMs) {
        line += QStringLiteral(", Latenz %1 ms").arg(*device.latencyMs);
    }
    line += device.access ? QStringLiteral(", Zugriff ja") : QStringLiteral(", Zugriff nein");
    return line;
}

} // namespace

ConnectionCheckDialog::ConnectionCheckDialog(Diagnoser diagnoser, QWidget* parent)
    : QDialog(parent), m_diagnoser(std::move(diagnoser)) {
    setObjectName(QStringLiteral("ConnectionCheck"));
    setWindowTitle(QStringLiteral("Verbindung prüfen"));
    verdict = new QLabel(this);
    verdict->setObjectName(QStringLiteral("verdict"));
    verdict->setWordWrap(true);
    QFont bold = verdict->font();
    bold.setBold(true);
    verdict->setFont(bold);
    findings = new QTextBrowser(this);
    findings->setObjectName(QStringLiteral("findings"));
    findings->setOpenLinks(false);
    findings->setMinimumSize(560, 300);

    btnCheck = new QPushButton(QStringLiteral("Erneut prüfen"), this);
    btnProbe = new QPushButton(QStringLiteral("Mit Wählgerät prüfen"), this);
    btnProbe->setToolTip(QStringLiteral("Öffnet das Wählgerät wie beim Senden und wartet auf "
                                        "seinen Gruß. Das setzt es zurück."));
    btnCopy = new QPushButton(QStringLiteral("Kopieren"), this);
    btnCopy->setToolTip(QStringLiteral("Den Bericht in die Zwischenablage legen, für den "
                                       "Kundendienst."));
    btnClose = new QPushButton(QStringLiteral("Schließen"), this);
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
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void ConnectionCheckDialog::check(bool probe) {
    // Looking takes a moment, and with the unit up to a few seconds: nothing else may start.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Disabling the dialog disables all its buttons, so no second check can start while the
    // diagnoser runs on this thread.
    setEnabled(false);
    // With probe true the unit is opened as for sending, which resets it, as the button's tooltip
    // warns.
    const link::Diagnosis diagnosis = m_diagnoser(probe);
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    present(diagnosis);
}

void ConnectionCheckDialog::present(const link::Diagnosis& diagnosis) {
    // Kept so that Kopieren copies the diagnosis on screen, not a fresh one.
    m_diagnosis = diagnosis;
    verdict->setText(diagnosis.reachable ? QStringLiteral("Das Wählgerät ist erreichbar.")
                                         : QStringLiteral("Das Wählgerät ist nicht erreichbar."));
    QString text;
    if (diagnosis.problems.empty()) {
        text += QStringLiteral("<p>Kein Problem gefunden.</p>");
    }
    for (const link::Finding& finding : diagnosis.problems) {
        text += QStringLiteral("<p><b>%1</b><br>Abhilfe: %2</p>")
                    .arg(html(finding.text), html(finding.remedy));
    }
    // Without a probe nothing is said about opening; a connected probe is reported only when it
    // received something and the unit counts as reachable.
    if (const auto& probe = diagnosis.probe) {
        if (!probe->connected) {
            text += QStringLiteral("<p>Öffnen wie beim Senden: %1</p>")
                        .arg(html(probe->connectMessage));
        } else if (!probe->received.empty() && diagnosis.reachable) {
            text += QStringLiteral("<p>Das Wählgerät hat sich gemeldet.</p>");
        }
    }
    text += QStringLiteral("<h4>Gefundene Geräte</h4>");
    for (const link::FoundDevice& device : diagnosis.survey.devices) {
        text += QStringLiteral("<p>%1</p>").arg(deviceHtml(device));
    }
    if (diagnosis.survey.devices.empty()) {
        text += QStringLiteral("<p>keine</p>");
    }
    findings->setHtml(text);
}

QString ConnectionCheckDialog::reportText() const {
    QStringList lines;
    for (const std::string& line : link::diagnosisReport(m_diagnosis)) {
        lines << QString::fromStdString(line);
    }
    // The trailing newline makes the pasted report end in a complete line.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace rtw::ui
