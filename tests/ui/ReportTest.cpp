// Hilfe → Fehlerbericht speichern: the window's report keeps its messages with every number
// masked, and holds the configuration's numbers and codes only when the user asks for them.
#include "UiTestSupport.h"

#include "config/FieldTable.h"
#include "ui/report/ReportCommands.h"
#include "ui/window/uMain.h"

#include <QFile>
#include <QPushButton>
#include <QtTest>

using namespace rtw::ui;
using rtw::ui::test::BoxAnswerer;
using rtw::ui::test::Window;

// Checks the error report: messages kept with numbers masked, trace lines present, and
// configuration values included only when asked for.
class ReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numbersAndCodesOnlyWhenAskedFor();
    void theSavedReportIsTheUsersAlone();
};

// Fills every field, shows one message carrying a phone number, and sends once so the trace gets a
// write line; the plain report must show the number as ### and leave out each phone entry and DTMF
// code value, while the full report contains each one.
void ReportTest::numbersAndCodesOnlyWhenAskedFor() {
    Window w;
    rtw::ui::test::fillFullConfiguration(w.config());
    {
        BoxAnswerer answerer;
        w.main().messages().showMessage("Die Nummer +49 30 1234567 fehlt.");
        QTRY_COMPARE(answerer.seen.size(), std::size_t{1});
        // A Send leaves a log of the line, its bytes only counted.
        w.main().btnSendClick();
    }
    ReportCommands& report = w.commands().report();
    QVERIFY(report.messages().size() >= 1);
    QCOMPARE(report.messages().front(), QStringLiteral("Die Nummer +49 30 1234567 fehlt."));

    const std::string plain = report.reportText(false);
    QVERIFY2(plain.find("Die Nummer ### fehlt.") != std::string::npos, plain.c_str());
    QVERIFY2(plain.find("# rtwprog trace, started") != std::string::npos, plain.c_str());
    QVERIFY2(plain.find("write 18/18  (18 bytes)") != std::string::npos, plain.c_str());
    QVERIFY2(plain.find("emulierte") != std::string::npos ||
                 plain.find("\"problems\"") != std::string::npos,
             plain.c_str());
    const std::string full = report.reportText(true);
    int secrets = 0;
    for (const rtw::config::FieldInfo& f : rtw::config::allFields()) {
        if (f.kind != rtw::config::FieldKind::PhoneEntry &&
            f.kind != rtw::config::FieldKind::DtmfCode) {
            continue;
        }
        const std::string value = w.config().text(f.id);
        ++secrets;
        QVERIFY2(plain.find(value) == std::string::npos, f.name.c_str());
        QVERIFY2(full.find(value) != std::string::npos, f.name.c_str());
    }
    // More than 100 values were checked, so the loop cannot pass with hardly any fields.
    QVERIFY(secrets > 100);
}

// Saves the report with the file dialog answered in advance and the question answered by its
// default button; the file must exist, hold the trace marker and, outside Windows, be unreadable
// by group and others.
void ReportTest::theSavedReportIsTheUsersAlone() {
    Window w;
    const QString file = QDir::temp().filePath(QStringLiteral("rtw-report-test.txt"));
    QFile::remove(file);
    rtw::ui::test::answerNextFileDialog(file);
    // singleShot(0) runs once the event loop turns inside the modal question, so the box is found
    // there as the active modal widget.
    QTimer::singleShot(0, [] {
        // The question first: without the configuration, as its default button says.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->defaultButton()->click();
        }
    });
    w.commands().report().saveReportClick();
    QTRY_VERIFY(QFile::exists(file));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("rtwprog"));
#ifndef _WIN32
    QCOMPARE(saved.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
#endif
    QFile::remove(file);
}

QTEST_MAIN(ReportTest)
#include "ReportTest.moc"
