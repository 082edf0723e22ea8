// "Verbindung prüfen": the dialog shows a diagnosis (faked here) with each remedy, copies
// the report for support, probes only when asked, and the main window opens it.
#include "UiTestSupport.h"

#include "../support/UnitDevices.h"

#include "link/FTDItypes.h"
#include "text/Cp1252.h"
#include "ui/app/Accessibility.h"
#include "ui/app/CorePath.h"
#include "ui/app/Programmer.h"
#include "ui/connection/ConnectionCommands.h"
#include "ui/dialogs/ConnectionCheckDialog.h"
#include "ui/widgets/QtText.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

using namespace rtw;
using namespace rtw::ui;

namespace {

// The unit's chip, which this user may not open and ModemManager holds.
link::FoundDevice unitTty() {
    // Starts from the shared test device and then sets only the alias, the access and the holders.
    link::FoundDevice device = rtw::test::unitTty();
    device.alias = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    device.access = false;
    // The holder's process id is the same one the survey gives as ModemManager's, so the diagnosis
    // can name ModemManager as the holder.
    device.holders = {{812, "ModemManager"}};
    return device;
}

// Without the probe: a chip this user may not open, which ModemManager holds. With it:
// the unit greets.
struct FakeDiagnoser {
    // Each call's probe argument, in order, so tests can check when the probe ran.
    std::vector<bool> calls;
    link::Diagnosis operator()(bool probe) {
        calls.push_back(probe);
        link::Survey survey;
        survey.devices = {unitTty()};
        survey.modemManagerPid = 812;
        // Without the probe the diagnosis rests on the survey alone, with the blocked chip.
        if (!probe) {
            return link::diagnose(survey);
        }
        // With the probe the chip is open and free, and a successful greeting is added.
        survey.devices[0].access = true;
        survey.devices[0].holders.clear();
        return link::diagnose(survey, link::GreetingOutcome{true, "", "RTW53zem"});
    }
};

} // namespace

class ConnectionCheckTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsFindingsWithRemedies() {
        // Shared, so the copy of the lambda kept by the dialog and this test see the same list of
        // calls.
        auto fake = std::make_shared<FakeDiagnoser>();
        // Runs the check without the probe.
        ConnectionCheckDialog dialog([fake](bool probe) { return (*fake)(probe); });
        dialog.check(false);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Verbindung prüfen"));
        QCOMPARE(dialog.verdict->text(), QStringLiteral("Das Wählgerät ist nicht erreichbar."));
        const QString shown = dialog.findings->toPlainText();
        // Every problem is shown with its text and with its remedy after "Abhilfe: ".
        for (const link::Finding& finding : dialog.diagnosis().problems) {
            QVERIFY2(shown.contains(QString::fromStdString(finding.text)), qPrintable(shown));
            QVERIFY2(shown.contains(QStringLiteral("Abhilfe: ") +
                                    QString::fromStdString(finding.remedy)),
                     qPrintable(shown));
        }
        QVERIFY(shown.contains(QStringLiteral("Dieser Benutzer darf /dev/ttyUSB0 nicht öffnen.")));
        QVERIFY(shown.contains(QStringLiteral("sudo systemctl stop ModemManager")));
        QVERIFY(shown.contains(QStringLiteral("tty 0403:6001 „FT232R USB UART“, Seriennummer "
                                              "A50285BI, Familie 232R")));
        QVERIFY(shown.contains(QStringLiteral("Zugriff nein")));
        QCOMPARE(fake->calls, std::vector<bool>{false}); // nothing opened unless asked

        // Saves a picture only when RTW_SCREENSHOTS is set.
        saveScreenshot(dialog, QStringLiteral("connection-check.png"));
    }

    void copiesTheReportForSupport() {
        FakeDiagnoser fake;
        // std::ref makes the dialog call this very fake. The fake is declared first, so it
        // outlives the dialog.
        ConnectionCheckDialog dialog(std::ref(fake));
        dialog.check(false);
        // Cleared first, so text left over on the clipboard cannot pass the check.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(dialog.btnCopy, Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, dialog.reportText());
        QString expected;
        // The report is its lines, each one ending with a newline.
        for (const std::string& line : link::diagnosisReport(dialog.diagnosis())) {
            expected += QString::fromStdString(line) + QLatin1Char('\n');
        }
        QCOMPARE(copied, expected);
        QVERIFY(copied.contains(QStringLiteral("no-access (A50285BI)")));
        QVERIFY(copied.contains(QStringLiteral("Ergebnis: Das Wählgerät ist nicht erreichbar.")));
    }

    void theFindingsAreNamedAndAloneInTheFocus() {
        // The accessibility setup must be in place before the interfaces are queried.
        rtw::ui::installAccessibility();
        FakeDiagnoser fake;
        ConnectionCheckDialog dialog(std::ref(fake));
        dialog.check(false);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The test puts the focus on the findings itself and then checks what the accessible
        // interface reports.
        dialog.findings->setFocus();
        QVERIFY(dialog.findings->hasFocus());
        QAccessibleInterface* findings = QAccessible::queryAccessibleInterface(dialog.findings);
        QCOMPARE(findings->text(QAccessible::Name), QStringLiteral("Befunde der Prüfung"));
        QVERIFY(findings->state().focused);
        // Its viewport passes the focus on and does not claim it as well.
        QVERIFY(
            !QAccessible::queryAccessibleInterface(dialog.findings->viewport())->state().focused);
    }

    void probesOnlyWhenAsked() {
        FakeDiagnoser fake;
        ConnectionCheckDialog dialog(std::ref(fake));
        dialog.check(false);
        // The probe button runs the check again, this time with the probe.
        QTest::mouseClick(dialog.btnProbe, Qt::LeftButton);
        QCOMPARE(fake.calls, (std::vector<bool>{false, true}));
        QCOMPARE(dialog.verdict->text(), QStringLiteral("Das Wählgerät ist erreichbar."));
        QVERIFY(dialog.findings->toPlainText().contains(QStringLiteral("Kein Problem gefunden.")));
        // The dialog is usable again after the probe.
        QVERIFY(dialog.isEnabled());
        saveScreenshot(dialog, QStringLiteral("connection-check-probed.png"));
        // The check button runs without the probe, even after a probe.
        QTest::mouseClick(dialog.btnCheck, Qt::LeftButton);
        QCOMPARE(fake.calls, (std::vector<bool>{false, true, false}));
    }

    void theMainWindowOpensIt() {
        rtw::ui::test::Window window;
        auto fake = std::make_shared<FakeDiagnoser>();
        // Replaces the window's diagnoser, so no real survey of the computer runs.
        window.commands().connection().setConnectionDiagnoser(
            [fake](bool probe) { return (*fake)(probe); });
        window.main().show();
        auto* action = window.main().findChild<QAction*>(QStringLiteral("actConnectionCheck"));
        QVERIFY(action != nullptr);
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
        action->trigger();
        // The dialog is a child of the main window, found there after the action runs.
        auto* dialog = window.main().findChild<ConnectionCheckDialog*>();
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->verdict->text(), QStringLiteral("Das Wählgerät ist nicht erreichbar."));
        // Asked again, the same dialog looks again.
        window.commands().connection().showConnectionCheck();
        // Still one dialog, and the second request ran a second check without the probe.
        QCOMPARE(window.main().findChildren<ConnectionCheckDialog*>().size(), 1);
        QCOMPARE(fake->calls, (std::vector<bool>{false, false}));
        // Closed so it does not stay open when the window is destroyed.
        dialog->close();
    }

    // The check looks at the way this window reaches the unit, not at the whole computer.
    void checksTheWayTheWindowIsConnected() {
        // An ordinary file in the temporary folder, standing in the place of a serial port.
        const QString notSerial = QDir::temp().filePath(QStringLiteral("rtw-check-not-a-port"));
        QFile file(notSerial);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The emulated unit inside the program, answering without delay.
        ProgrammerOptions emulated;
        emulated.link = LinkChoice::Simulated;
        emulated.pacedSimulation = false;
#ifdef _WIN32
        // Windows names its ports (COM3), not paths: a file there is a port that is not.
        const QString notAPort = QStringLiteral("gibt es nicht");
#else
        const QString notAPort = QStringLiteral("ist kein serielles Gerät");
#endif
        ProgrammerOptions namedFile;
        namedFile.link = LinkChoice::SerialPort;
        namedFile.serialPath = corePath(notSerial);
        // Each case gives the expected verdict, the texts the findings must contain and the texts
        // they must not contain.
        const struct {
            const char* name;
            ProgrammerOptions options;
            QString verdict;
            QStringList shown;
            QStringList absent;
        } cases[] = {
            {"the emulated unit answers, whatever USB holds",
             emulated,
             QStringLiteral("Das Wählgerät ist erreichbar."),
             {QStringLiteral("Das Wählgerät hat sich gemeldet."),
              QStringLiteral("das emulierte Wählgerät im Programm, ohne USB")},
             {QStringLiteral("Kein USB-Seriell-Chip")}},
            {"a named port that is a file",
             namedFile,
             QStringLiteral("Das Wählgerät ist nicht erreichbar."),
             {notAPort},
             {QStringLiteral("Kein USB-Seriell-Chip")}},
        };
        for (const auto& c : cases) {
            // A separate Programmer for each case, built with that case's connection options.
            Programmer programmer(c.options);
            programmer.commands().connection().showConnectionCheck();
            auto* dialog = programmer.fMain().findChild<ConnectionCheckDialog*>();
            QVERIFY2(dialog != nullptr, c.name);
            QCOMPARE(dialog->verdict->text(), c.verdict);
            const QString shown = dialog->findings->toPlainText();
            for (const QString& part : c.shown) {
                QVERIFY2(shown.contains(part),
                         qPrintable(QString::fromUtf8(c.name) + ": " + shown));
            }
            for (const QString& part : c.absent) {
                QVERIFY2(!shown.contains(part),
                         qPrintable(QString::fromUtf8(c.name) + ": " + shown));
            }
            // A verdict of "not reachable" must come with at least one problem.
            QVERIFY2(dialog->diagnosis().reachable || !dialog->diagnosis().problems.empty(),
                     c.name);
            dialog->close();
        }
        // The file is removed by hand because it does not live in a temporary folder.
        QFile::remove(notSerial);
    }

private:
    // Where RTW_SCREENSHOTS names a folder, the dialog as it looks goes there too.
    static void saveScreenshot(QWidget& dialog, const QString& name) {
        const QString folder = qEnvironmentVariable("RTW_SCREENSHOTS");
        if (folder.isEmpty()) {
            return;
        }
        // At least 640×420 pixels, so the picture shows the whole report.
        dialog.resize(dialog.sizeHint().expandedTo(QSize(640, 420)));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(QDir().mkpath(folder));
        // The folder is created if needed and the picture is saved there under the given name.
        QVERIFY(dialog.grab().save(QDir(folder).filePath(name)));
    }
};

// Builds the application object and runs every slot of the test class.
QTEST_MAIN(ConnectionCheckTest)
#include "ConnectionCheckTest.moc"
