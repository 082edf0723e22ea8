// Comparing the window with a file, the unit and a history entry: the marks, the table of
// differences inside the window, what clears them, and the comparison before a Send.
#include "UiTestSupport.h"

#include "ui/app/CorePath.h"

#include "config/ConfigDiff.h"
#include "image/ConfigImage.h"
#include "settings/SettingsFile.h"
#include "ui/app/UserSettings.h"
#include "ui/app/WindowLanguage.h"
#include "ui/comparison/ComparisonMarks.h"
#include "ui/comparison/DifferencesPanel.h"
#include "ui/dialogs/HistoryDialog.h"
#include "ui/widgets/PageControl.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/QtText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <cstdlib>

using namespace rtw;
using namespace rtw::ui;
using namespace rtw::ui::test;

namespace {

// The frames the marks lay over the window: children of the window's widgets, each a
// widget that lets the mouse through.
int markCount(QWidget& window) {
    // Counts every visible descendant of the window that lets the mouse through, not just the
    // marks, so the tests only compare it with zero or with a lower bound.
    int count = 0;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents) && w->isVisible()) {
            ++count;
        }
    }
    return count;
}

// The table's rows, their cells joined by " | ".
QStringList rowTexts(const QTableWidget& table) {
    // Rows are read top to bottom and cells left to right. The list therefore follows the table's
    // order as shown, and every cell must hold an item.
    QStringList rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c) {
            cells << table.item(r, c)->text();
        }
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

// Compares the window with a file that holds `values` (choices: "1" selects).
void compareWithValues(Window& w, const QTemporaryDir& dir,
                       const std::vector<std::pair<std::string, std::string>>& values) {
    // The file is always named other.pff, which is why the tests expect that name as the third
    // column's header and at the start of a marked field's tooltip.
    const QString file = dir.filePath(QStringLiteral("other.pff"));
    // Starts from a fresh configuration, so every field not named in `values` keeps a new
    // configuration's value.
    config::DeviceConfig other;
    for (const auto& [name, value] : values) {
        // Names starting with "rb" are choices: "1" selects and any other value deselects. For
        // example, {"rbVST1_2", "1"} calls setSelected(true), and every other name is stored as
        // text.
        if (name.starts_with("rb")) {
            other.setSelected(name, value == "1");
        } else {
            other.setText(name, value);
        }
    }
    // corePath turns the Qt path into the path string the settings code takes.
    settings::SaveSettingsFile(other, corePath(file));
    // Compares the window's current configuration, as it stands at this call, with the file just
    // written.
    w.commands().comparison().compareWithFile(file);
}

} // namespace

class ComparisonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With compare-before-send off, a Send in any test goes straight to the unit.
    // sendAfterComparisonAsksFirst switches it on for its own window and off again.
    void initTestCase() { userSettings().setValue(QStringLiteral("compareBeforeSend"), false); }
    // A fresh window for every test function and every data row, so marks, table and configuration
    // never carry over.
    void init() { m_window = std::make_unique<Window>(); }
    // Dropping the window also drops its marks and table before the next row starts.
    void cleanup() { m_window.reset(); }

    void fieldsOfEveryKindAreMarkedAndListedAsDiffNamesThem_data();
    void fieldsOfEveryKindAreMarkedAndListedAsDiffNamesThem();
    void theTableLiesInTheWindowOnItsScreen_data();
    void theTableLiesInTheWindowOnItsScreen();
    void enterAndDoubleClickRevealTheField_data();
    void enterAndDoubleClickRevealTheField();
    void escapeAndReplacingClearMarksAndTable_data();
    void escapeAndReplacingClearMarksAndTable();
    void equalMeansNoMarksAndOpenClearsThem();
    void marksStandOutFromEveryFace();
    void comparingWithTheUnitChangesNothingInTheWindow();
    void historyEntriesAreListedNewestFirst();
    void sendAfterComparisonAsksFirst_data();
    void sendAfterComparisonAsksFirst();

private:
    std::unique_ptr<Window> m_window;
};

void ComparisonTest::fieldsOfEveryKindAreMarkedAndListedAsDiffNamesThem_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("windowValue"); // empty: as a new configuration has it
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("row"); // the table's row; "{name}": the field's display name
    // The field's display name followed by a second line that says it is not visible in the
    // window.
    const QString notShown = QStringLiteral("{name}\n(im Fenster nicht sichtbar)");
    // The window is empty and the file holds 0301, so the window's side reads "(leer)".
    QTest::newRow("phone entry") << "editPOV2_1"
                                 << ""
                                 << "0301"
                                 << "{name} | (leer) | 0301";
    // The file's CR LF line break is listed as a plain "\n" in the table cell.
    QTest::newRow("sms text") << "memoSMSV1"
                              << ""
                              << "Alarm\r\nTor 2"
                              << "{name} | (leer) | Alarm\nTor 2";
    // A new configuration holds 1 for this number, so that is the window's side.
    QTest::newRow("number") << "spinDELAY2"
                            << ""
                            << "9"
                            << "{name} | 1 | 9";
    // Both radio buttons change; the table says it in one row.
    QTest::newRow("choice") << "rbVST1_2"
                            << ""
                            << "1"
                            << "1. Eingang / Art der Eingang | NO | NC";
    // Fields the window never shows: in the table only, codes masked, and no frame on the
    // field their hidden controls stand over.
    QTest::newRow("hidden code") << "MemoDTMFZAP1"
                                 << ""
                                 << "1234" << notShown + QStringLiteral(" | (leer) | ••••");
    // Both sides hold a code, so both are masked, and the file's side adds that the code differs.
    QTest::newRow("hidden codes both set")
        << "MemoDTMFVYP2"
        << "1111"
        << "2222" << notShown + QStringLiteral(" | •••• | •••• (anderer Code)");
    // A new configuration's credit shows as 0 against the file's 5.
    QTest::newRow("hidden credit") << "spinKREDIT"
                                   << ""
                                   << "5" << notShown + QStringLiteral(" | 0 | 5");
}

void ComparisonTest::fieldsOfEveryKindAreMarkedAndListedAsDiffNamesThem() {
    QFETCH(QString, field);
    QFETCH(QString, windowValue);
    QFETCH(QString, value);
    QFETCH(QString, row);
    Window& w = *m_window;
    w.main().show();
    // An empty windowValue leaves the field as a new configuration has it. Only a non-empty value
    // is written into the window first.
    if (!windowValue.isEmpty()) {
        // The configuration stores CP-1252 bytes, so the text is converted before it is set.
        w.config().setText(field.toStdString(), cp1252FromQString(windowValue));
    }
    QTemporaryDir dir;
    // The file sets only this field, and the window is new otherwise, so exactly one row is
    // expected.
    compareWithValues(w, dir, {{field.toStdString(), cp1252FromQString(value)}});
    ComparisonMarks& marks = w.commands().comparison().marks();
    QVERIFY(marks.active());
    // The field's entry supplies both the display name for the expected row and the hidden flag
    // that picks the branch below.
    const config::FieldInfo& info = config::fieldInfo(config::fieldId(field.toStdString()));
    row.replace(QStringLiteral("{name}"), QString::fromStdString(config::displayName(info)));
    QCOMPARE(rowTexts(*marks.table()), QStringList{row});
    // The table stands in the window; the value columns are headed by both sides.
    QCOMPARE(marks.panel()->window(), &w.main());
    QCOMPARE(marks.panel()->objectName(), QStringLiteral("pnlComparison"));
    QStringList headers;
    for (int c = 0; c < marks.table()->columnCount(); ++c) {
        headers << marks.table()->horizontalHeaderItem(c)->text();
    }
    // The first column is headed "Feld", the second by the window's name ("Unbenannt" while
    // unsaved) and the third by the file's name.
    QCOMPARE(headers, (QStringList{QStringLiteral("Feld"), QStringLiteral("Unbenannt"),
                                   QStringLiteral("other.pff")}));
    // For a hidden field this is its hidden control, which the window never shows.
    QWidget* control = w.main().control(field.toStdString());
    if (info.hidden) {
        // A hidden field gets no frame at all.
        QCOMPARE(markCount(w.main()), 0);
        // The four SMS texts must not take over the file's value in their tooltips.
        for (const char* sms : {"memoSMSZAP1", "memoSMSZAP2", "memoSMSVYP1", "memoSMSVYP2"}) {
            QVERIFY(!w.main().control(sms)->toolTip().startsWith(QStringLiteral("other.pff")));
        }
    } else {
        // A shown field carries the other value in its tooltip and is framed with its tab
        // and group.
        QVERIFY(control->toolTip().startsWith(QStringLiteral("other.pff: ")));
        // At least two frames: the field itself and its tab or group.
        QVERIFY(markCount(w.main()) >= 2);
    }
    // Removing the marks gives the tooltips back.
    const QString before = control->toolTip();
    marks.clear();
    QCOMPARE(markCount(w.main()), 0);
    // A hidden control may have no tooltip at all, so the check only runs where there was one.
    if (!before.isEmpty()) {
        QVERIFY(!control->toolTip().startsWith(QStringLiteral("other.pff")));
    }
}

void ComparisonTest::theTableLiesInTheWindowOnItsScreen_data() {
    QTest::addColumn<text::Language>("language");
    // English and Slovak make a wider window than German.
    QTest::newRow("de") << text::Language::German;
    QTest::newRow("en") << text::Language::English;
    QTest::newRow("sk") << text::Language::Slovak;
}

void ComparisonTest::theTableLiesInTheWindowOnItsScreen() {
    QFETCH(text::Language, language);
    // Replaces the German window from init() with one in the row's language.
    m_window = std::make_unique<Window>(language);
    // Runs even when a check below fails and returns early, so the next tests find German again.
    const auto german = qScopeGuard([] { useLanguage(text::Language::German); });
    Window& w = *m_window;
    w.main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.main()));
    // Taken before any comparison, as the size the window must return to once the table goes.
    const QRect designed = w.main().frameGeometry();
    // A full window against a file holding a new configuration makes every field differ, which
    // gives the longest table.
    fillFullConfiguration(w.config());
    QTemporaryDir dir;
    // An empty list writes a file holding a new configuration.
    compareWithValues(w, dir, {});
    QWidget* panel = w.commands().comparison().marks().panel();
    QVERIFY(panel->isVisible());
    const QRect available = w.main().screen()->availableGeometry();
    // Once it has grown for the table, the window still fits the screen's available area. On
    // failure the message gives that area's size.
    QVERIFY2(available.contains(w.main().frameGeometry()),
             qPrintable(QStringLiteral("%1x%2").arg(available.width()).arg(available.height())));
    // Beside the fields, not over them.
    const QRect shown(panel->mapTo(&w.main(), QPoint(0, 0)), panel->size());
    // The panel starts at or right of GroupBox6's right edge.
    QVERIFY(shown.left() >=
            w.main().GroupBox6->mapTo(&w.main(), QPoint(0, 0)).x() + w.main().GroupBox6->width());
    QVERIFY(w.main().rect().contains(shown));
    // At least a quarter of the window's designed width, so the table is readable.
    QVERIFY(panel->width() >= designed.width() / 4);
    // Without the table the window is its design's size again.
    w.commands().comparison().clearComparison();
    QVERIFY(!panel->isVisible());
    // Only the size is compared, because the window's position may change.
    QCOMPARE(w.main().frameGeometry().size(), designed.size());
}

void ComparisonTest::enterAndDoubleClickRevealTheField_data() {
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("Enter") << false;
    QTest::newRow("double-click") << true;
}

void ComparisonTest::enterAndDoubleClickRevealTheField() {
    QFETCH(bool, doubleClick);
    Window& w = *m_window;
    w.main().show();
    // The window must be active for the focus checks to hold.
    QVERIFY(QTest::qWaitForWindowActive(&w.main()));
    QTemporaryDir dir;
    // On the second pages of their page controls, and a code that reveals nothing.
    compareWithValues(w, dir, {{"editPOV2_1", "0301"}, {"MemoDTMFZAP1", "1234"}});
    QTableWidget& table = *w.commands().comparison().marks().table();
    // The table takes the focus, a reader announces it.
    QCOMPARE(QApplication::focusWidget(), &table);
    QCOMPARE(table.rowCount(), 2);
    // The phone entry's page is not shown yet.
    QCOMPARE(w.main().PageControl4->currentIndex(), 0);
    // The row order is not assumed: the row whose name holds "DTMF" is the code. With two rows,
    // the other one is 1 - code.
    const int code = table.item(0, 0)->text().contains(QStringLiteral("DTMF")) ? 0 : 1;
    // Makes the row current, then either sends Return to the table or clicks and double-clicks at
    // the centre of the row's first cell.
    const auto activate = [&](int row) {
        table.setCurrentCell(row, 0);
        if (doubleClick) {
            const QPoint at = table.visualItemRect(table.item(row, 0)).center();
            QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::keyClick(&table, Qt::Key_Return);
        }
    };
    // Activating the masked code row leaves both the page and the focus where they were.
    activate(code); // nothing moves
    QCOMPARE(w.main().PageControl6->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), &table);
    activate(1 - code);
    // The phone entry's row switches its page control to the second page and moves the focus into
    // the entry.
    QCOMPARE(w.main().PageControl4->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), w.main().control("editPOV2_1"));
}

void ComparisonTest::escapeAndReplacingClearMarksAndTable_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Escape") << 0;
    QTest::newRow("close button") << 1;
    QTest::newRow("Clear") << 2;
}

void ComparisonTest::escapeAndReplacingClearMarksAndTable() {
    QFETCH(int, how);
    Window& w = *m_window;
    w.main().show();
    // Activating the window first lets the focus given to the field below take hold.
    w.main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.main()));
    // The focus is in this field before the comparison, so the test can check that it comes back
    // here.
    QWidget* field = w.control("editTCV1_1");
    field->setFocus();
    QTemporaryDir dir;
    compareWithValues(w, dir, {{"editPOV2_1", "0301"}});
    ComparisonMarks& marks = w.commands().comparison().marks();
    QVERIFY(markCount(w.main()) > 0);
    QCOMPARE(QApplication::focusWidget(), marks.table());
    // 0 sends Escape to the table, 1 presses the panel's close button found by its object name,
    // and 2 runs the window's Clear handler.
    switch (how) {
    case 0:
        QTest::keyClick(marks.table(), Qt::Key_Escape);
        break;
    case 1:
        marks.panel()->findChild<QAbstractButton*>(QStringLiteral("btnCloseComparison"))->click();
        break;
    default:
        w.main().btnClearClick();
    }
    QVERIFY(!marks.active());
    QCOMPARE(markCount(w.main()), 0);
    QVERIFY(!marks.panel()->isVisible());
    // With the table gone the window has no side pane left.
    QCOMPARE(w.main().sidePane(), nullptr);
    // The focus goes back to where the user was before the table took it.
    QCOMPARE(QApplication::focusWidget(), field);
}

void ComparisonTest::equalMeansNoMarksAndOpenClearsThem() {
    Window& w = *m_window;
    w.main().show();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("same.pff"));
    // The file holds exactly what the window holds, so the comparison finds nothing.
    settings::SaveSettingsFile(w.config(), corePath(file));
    {
        // Collects the message boxes shown while it is in scope. Exactly one is expected here.
        BoxAnswerer boxes;
        w.commands().comparison().compareWithFile(file);
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        // Both sides named: the window's (unsaved) and the file.
        QCOMPARE(boxes.seen.front().text,
                 QStringLiteral("Keine Unterschiede: Die Konfiguration im Fenster (Unbenannt) "
                                "und die Datei same.pff sind gleich."));
    }
    // An equal file leaves no marks and no table.
    QVERIFY(!w.commands().comparison().marks().active());

    // Every field differs: all marked, and Open, Read and Clear remove them.
    fillFullConfiguration(w.config());
    // The file still holds a new configuration, so the full window differs from it everywhere.
    w.commands().comparison().compareWithFile(file);
    QVERIFY(w.commands().comparison().marks().active());
    // One row per field, both radio buttons of an input in one.
    QCOMPARE(w.commands().comparison().marks().table()->rowCount(),
             static_cast<int>(config::compareConfigs(w.config(), config::DeviceConfig()).size()) -
                 1);
    // Opening a file replaces the window's configuration and clears the comparison.
    w.commands().files().openSettingsFile(file);
    QVERIFY(!w.commands().comparison().marks().active());
    QCOMPARE(markCount(w.main()), 0);

    // A file that cannot be read says so and marks nothing.
    BoxAnswerer boxes;
    // fehlt.pff is never written.
    w.commands().comparison().compareWithFile(dir.filePath(QStringLiteral("fehlt.pff")));
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QVERIFY(boxes.seen.front().text.contains(QStringLiteral("kann nicht gelesen werden")));
    QVERIFY(!w.commands().comparison().marks().active());
}

void ComparisonTest::comparingWithTheUnitChangesNothingInTheWindow() {
    Window& w = *m_window;
    fillFullConfiguration(w.config());
    // The copy the unit should hold after the Send below.
    const config::DeviceConfig sent(w.config());
    // Answers whatever boxes the Send shows.
    BoxAnswerer boxes;
    w.main().btnSendClick();
    // Changed after sending, so the window and the unit differ in exactly this one field.
    w.config().setText("editPOV1_1", "0999");
    const config::DeviceConfig edited(w.config());
    // Reads the unit and compares it. The window's configuration must stay exactly as edited.
    w.commands().comparison().compareWithUnitClick();
    QVERIFY(w.config().sameValues(edited));
    QVERIFY(w.commands().comparison().marks().active());
    QTableWidget& table = *w.commands().comparison().marks().table();
    QCOMPARE(table.rowCount(), 1);
    // The second column is the window's side and holds the edited number. The third is headed by
    // the unit.
    QCOMPARE(table.item(0, 1)->text(), QStringLiteral("0999"));
    QCOMPARE(table.horizontalHeaderItem(2)->text(), QStringLiteral("Wählgerät"));

    // Compared with the history's entry of that compare (what the unit held then), the
    // table names the entry, not the file the history keeps it in.
    OnEveryPass chooser([] {
        auto* dialog = qobject_cast<HistoryDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return false;
        }
        // Other tests' units share the history: any compare entry will do.
        const QTreeWidget& tree = dialog->tree();
        for (int unit = 0; unit < tree.topLevelItemCount(); ++unit) {
            // Only each unit's first child, its newest entry, is looked at.
            QTreeWidgetItem* entry = tree.topLevelItem(unit)->child(0);
            if (entry != nullptr &&
                entry->text(1) == QStringLiteral("Vergleich mit dem Wählgerät")) {
                // When several units qualify, the last match is the one left current.
                dialog->tree().setCurrentItem(entry);
            }
        }
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("&Vergleichen")) {
                button->click();
            }
        }
        return true;
    });
    // Opens the history dialog, which the chooser answers.
    w.main().findChild<QAction*>(QStringLiteral("actHistory"))->trigger();
    QVERIFY(w.commands().comparison().marks().active());
    const QString entry =
        w.commands().comparison().marks().table()->horizontalHeaderItem(2)->text();
    QVERIFY2(entry.endsWith(QStringLiteral("(Vergleich mit dem Wählgerät)")), qPrintable(entry));
}

void ComparisonTest::historyEntriesAreListedNewestFirst() {
    QTemporaryDir dir;
    // A history kept in its own temporary folder starts empty, unlike the shared history used
    // above.
    settings::UnitHistory history(corePath(dir.path()));
    config::DeviceConfig config;
    // A Read of a new configuration, recorded first and so expected last in the list.
    QVERIFY(history.record("A1B2", config, settings::HistoryKind::Read).kept);
    // The three later entries record a changed configuration.
    config.setText("editPOV1_1", "0301");
    for (const settings::HistoryKind kind :
         {settings::HistoryKind::Compare, settings::HistoryKind::Backup,
          settings::HistoryKind::Send}) {
        // Recorded as Compare, Backup, then Send, so the list must show them in reverse.
        QVERIFY(history.record("A1B2", config, kind).kept);
    }
    HistoryDialog dialog(history, nullptr);
    QTreeWidget& tree = dialog.tree();
    // All four entries belong to one unit, A1B2, so there is one top-level item with four
    // children.
    QCOMPARE(tree.topLevelItemCount(), 1);
    QCOMPARE(tree.topLevelItem(0)->text(0), QStringLiteral("A1B2"));
    QCOMPARE(tree.topLevelItem(0)->childCount(), 4);
    // Newest first: the Send recorded last heads the list and the first Read ends it.
    const QStringList kinds{QStringLiteral("Senden"), QStringLiteral("Sicherung vor dem Senden"),
                            QStringLiteral("Vergleich mit dem Wählgerät"), QStringLiteral("Lesen")};
    // The time as the window writes it elsewhere: local, "13.12.2026 20:40".
    const QRegularExpression shown(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"));
    for (int i = 0; i < kinds.size(); ++i) {
        QCOMPARE(tree.topLevelItem(0)->child(i)->text(1), kinds[i]);
        QVERIFY2(shown.match(tree.topLevelItem(0)->child(i)->text(0)).hasMatch(),
                 qPrintable(tree.topLevelItem(0)->child(i)->text(0)));
    }
}

void ComparisonTest::sendAfterComparisonAsksFirst_data() {
    QTest::addColumn<bool>("agree");
    QTest::newRow("Senden") << true;
    QTest::newRow("Abbrechen") << false;
}

void ComparisonTest::sendAfterComparisonAsksFirst() {
    QFETCH(bool, agree);
    Window& w = *m_window;
    // Switched on for this window only and switched off again right after the Send, so later tests
    // start without it.
    w.commands().comparison().setCompareBeforeSend(true);
    fillFullConfiguration(w.config());
    // What the unit holds before the Send, to tell afterwards whether anything was written.
    const auto memoryBefore = w.unit.image().memory();
    // Answers the question with the wanted button; other boxes with their default.
    OnEveryPass answer([agree] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            // Only the visible box whose text asks "Senden?" is answered.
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
        // Returning false keeps the answerer trying until the question appears.
        return false;
    });
    w.main().btnSendClick();
    w.commands().comparison().setCompareBeforeSend(false);
    // The unit's memory changes only when the user agreed to send. With Abbrechen it stays as it
    // was.
    QCOMPARE(w.unit.image().memory() != memoryBefore, agree);
    // Either way, the comparison shown before the question stays in the window.
    QVERIFY(w.commands().comparison().marks().active());
}

void ComparisonTest::marksStandOutFromEveryFace() {
    // 3:1 for marks that are no text, against each group's colour and the window's face.
    const QColor mark = ComparisonMarks::markColour();
    for (const QColor& face :
         {kInputsGroupColour, kStatusGroupColour, kOutputsGroupColour, clBtnFace()}) {
        // On failure the message gives the face's colour name and the ratio to two decimals.
        QVERIFY2(contrastRatio(mark, face) >= 3.0,
                 qPrintable(face.name() + QStringLiteral(": ") +
                            QString::number(contrastRatio(mark, face), 'f', 2)));
    }
    // Still an orange.
    QVERIFY(std::abs(mark.hsvHue() - QColor(0xE0, 0x6C, 0x00).hsvHue()) <= 2);
}

int main(int argc, char** argv) {
    // On the offscreen platform the window stands on a small laptop's screen, 1366×768.
    QTemporaryDir dir;
    // Only the offscreen platform is given a screen size. Other platforms keep their real screens.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen")) {
        const QString file = dir.filePath(QStringLiteral("screen.json"));
        QFile json(file);
        if (!json.open(QIODevice::WriteOnly) ||
            json.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366,
                          "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96,
                          "dpr": 1}]})") < 0) {
            // Without the screen file the tests would run on another size, so main ends with 1.
            return 1;
        }
        json.close();
        // Set before QApplication is built, so the offscreen platform reads the configuration file
        // when it starts.
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).toLocal8Bit());
    }
    QApplication app(argc, argv);
    // Fixes the logical DPI at 96, so sizes do not depend on the machine.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    ComparisonTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "ComparisonTest.moc"
