// Comparing the window with a file, the unit and a history entry: the marks, the list named
// as rtwctl diff names fields, what clears them, and the comparison before a Send.
#include "UiTestSupport.h"

#include "ui/CorePath.h"

#include "config/ConfigDiff.h"
#include "image/ConfigImage.h"
#include "settings/SettingsFile.h"
#include "ui/ComparisonMarks.h"
#include "ui/HistoryDialog.h"
#include "ui/QtText.h"
#include "ui/UserSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace rtw;
using namespace rtw::ui;
using namespace rtw::ui::test;

namespace {

// The frames the marks lay over the window: children of the window's widgets, each a
// widget that lets the mouse through.
int markCount(QWidget& window) {
    int count = 0;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents) && w->isVisible()) {
            ++count;
        }
    }
    return count;
}

QStringList listLines(ComparisonMarks& marks) {
    QStringList lines;
    for (int i = 0; i < marks.list()->count(); ++i) {
        lines << marks.list()->item(i)->text();
    }
    return lines;
}

} // namespace

class ComparisonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { userSettings().setValue(QStringLiteral("compareBeforeSend"), false); }
    void init() { m_window = std::make_unique<Window>(); }
    void cleanup() { m_window.reset(); }

    void fieldsOfEveryKindAreMarkedAndListedAsDiffNamesThem_data();
    void fieldsOfEveryKindAreMarkedAndListedAsDiffNamesThem();
    void equalMeansNoMarksAndOpenClearsThem();
    void comparingWithTheUnitChangesNothingInTheWindow();
    void historyEntriesAreListedNewestFirst();
    void sendAfterComparisonAsksFirst_data();
    void sendAfterComparisonAsksFirst();

private:
    std::unique_ptr<Window> m_window;
};

void ComparisonTest::fieldsOfEveryKindAreMarkedAndListedAsDiffNamesThem_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("phone entry") << "editPOV2_1"
                                 << "0301";
    QTest::newRow("sms text") << "memoSMSV1"
                              << "Alarm\r\nTor 2";
    QTest::newRow("number") << "spinDELAY2"
                            << "9";
    QTest::newRow("choice") << "rbVST1_2"
                            << "1";
    QTest::newRow("hidden code") << "MemoDTMFZAP2"
                                 << "1234";
}

void ComparisonTest::fieldsOfEveryKindAreMarkedAndListedAsDiffNamesThem() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    Window& w = *m_window;
    w.main().show();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("other.pff"));
    config::DeviceConfig other;
    if (field.startsWith(QStringLiteral("rb"))) {
        other.setSelected(field.toStdString(), true);
    } else {
        other.setText(field.toStdString(), cp1252FromQString(value));
    }
    settings::SaveSettingsFile(other, corePath(file));

    w.main().compareWithFile(file);
    ComparisonMarks& marks = w.main().comparison();
    QVERIFY(marks.active());
    QStringList expected;
    for (const config::FieldDifference& d : config::compareConfigs(w.config(), other)) {
        expected << QString::fromStdString(config::describeDifference(d));
    }
    QCOMPARE(listLines(marks), expected);
    QVERIFY(!expected.isEmpty());
    // A shown field carries the other value in its tooltip and is framed with its tab and
    // group; a hidden one is only listed.
    QWidget* control = w.main().control(field.toStdString());
    if (control != nullptr && !config::fieldInfo(config::fieldId(field.toStdString())).hidden) {
        QVERIFY(control->toolTip().startsWith(QStringLiteral("other.pff: ")));
        QVERIFY(markCount(w.main()) >= 2);
        // The list brings the field to view.
        marks.reveal(config::fieldId(field.toStdString()));
        QVERIFY(control->isVisibleTo(&w.main()));
    }
    // Removing the marks gives the tooltips back.
    const QString before = control ? control->toolTip() : QString();
    marks.clear();
    QCOMPARE(markCount(w.main()), 0);
    if (control != nullptr && !before.isEmpty()) {
        QVERIFY(!control->toolTip().startsWith(QStringLiteral("other.pff")));
    }
}

void ComparisonTest::equalMeansNoMarksAndOpenClearsThem() {
    Window& w = *m_window;
    w.main().show();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("same.pff"));
    settings::SaveSettingsFile(w.config(), corePath(file));
    {
        BoxAnswerer boxes;
        w.main().compareWithFile(file);
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        QCOMPARE(boxes.seen.front().text, QStringLiteral("Keine Unterschiede."));
    }
    QVERIFY(!w.main().comparison().active());

    // Every field differs: all marked, and Open, Read and Clear remove them.
    fillFullConfiguration(w.config());
    w.main().compareWithFile(file);
    QVERIFY(w.main().comparison().active());
    QCOMPARE(w.main().comparison().list()->count(),
             static_cast<int>(config::compareConfigs(w.config(), config::DeviceConfig()).size()));
    w.main().openSettingsFile(file);
    QVERIFY(!w.main().comparison().active());
    QCOMPARE(markCount(w.main()), 0);

    // A file that cannot be read says so and marks nothing.
    BoxAnswerer boxes;
    w.main().compareWithFile(dir.filePath(QStringLiteral("fehlt.pff")));
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QVERIFY(boxes.seen.front().text.contains(QStringLiteral("kann nicht gelesen werden")));
    QVERIFY(!w.main().comparison().active());
}

void ComparisonTest::comparingWithTheUnitChangesNothingInTheWindow() {
    Window& w = *m_window;
    fillFullConfiguration(w.config());
    const config::DeviceConfig sent(w.config());
    BoxAnswerer boxes;
    w.main().btnSendClick();
    w.config().setText("editPOV1_1", "0999");
    const config::DeviceConfig edited(w.config());
    w.main().compareWithUnitClick();
    QVERIFY(w.config().sameValues(edited));
    QVERIFY(w.main().comparison().active());
    QCOMPARE(w.main().comparison().list()->count(), 1);
    QVERIFY(w.main().comparison().list()->item(0)->text().contains(QStringLiteral("0999")));
}

void ComparisonTest::historyEntriesAreListedNewestFirst() {
    QTemporaryDir dir;
    settings::UnitHistory history(corePath(dir.path()));
    config::DeviceConfig config;
    QVERIFY(history.record("A1B2", config, settings::HistoryKind::Read).kept);
    config.setText("editPOV1_1", "0301");
    QVERIFY(history.record("A1B2", config, settings::HistoryKind::Send).kept);
    HistoryDialog dialog(history, nullptr);
    QTreeWidget& tree = dialog.tree();
    QCOMPARE(tree.topLevelItemCount(), 1);
    QCOMPARE(tree.topLevelItem(0)->text(0), QStringLiteral("A1B2"));
    QCOMPARE(tree.topLevelItem(0)->childCount(), 2);
    QCOMPARE(tree.topLevelItem(0)->child(0)->text(1), QStringLiteral("Senden"));
    QCOMPARE(tree.topLevelItem(0)->child(1)->text(1), QStringLiteral("Lesen"));
}

void ComparisonTest::sendAfterComparisonAsksFirst_data() {
    QTest::addColumn<bool>("agree");
    QTest::newRow("Senden") << true;
    QTest::newRow("Abbrechen") << false;
}

void ComparisonTest::sendAfterComparisonAsksFirst() {
    QFETCH(bool, agree);
    Window& w = *m_window;
    w.main().setCompareBeforeSend(true);
    fillFullConfiguration(w.config());
    const auto memoryBefore = w.unit.image().memory();
    // Answers the question with the wanted button; other boxes with their default.
    OnEveryPass answer([agree] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box != nullptr && box->isVisible() &&
                box->text().contains(QStringLiteral("Senden?"))) {
                for (QAbstractButton* b : box->buttons()) {
                    if (b->text() ==
                        (agree ? QStringLiteral("Senden") : QStringLiteral("Abbrechen"))) {
                        b->click();
                        return true;
                    }
                }
            }
        }
        return false;
    });
    w.main().btnSendClick();
    w.main().setCompareBeforeSend(false);
    QCOMPARE(w.unit.image().memory() != memoryBefore, agree);
    QVERIFY(w.main().comparison().active());
}

QTEST_MAIN(ComparisonTest)
#include "ComparisonTest.moc"
