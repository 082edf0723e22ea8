// The main window as the user meets it: typing through the filters, the fill rule's colours
// and enabled states, the number fields, Clear by its access key, the focus order, hints.
#include "UiTestSupport.h"

#include "config/FieldTable.h"
#include "ui/widgets/KeyTyping.h"
#include "ui/widgets/Palette.h"

#include "ui/widgets/PageControl.h"
#include "ui/window/StatusLine.h"
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolTip>

using namespace rtw;
using namespace rtw::ui;
using namespace rtw::ui::test;

namespace {

// Counts refused-key sounds: init resets it to zero and routes the sound hook here, so each row
// can compare g_beeps with the number of keys the filters refused.
int g_beeps = 0;
void countBeep() {
    ++g_beeps;
}

// Picks the text by widget kind: line edits and plain-text memos are read directly, and anything
// else is read as a spin box, so callers pass only these three kinds.
QString shownText(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        return line->text();
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        return memo->toPlainText();
    }
    return qobject_cast<QAbstractSpinBox*>(w)->text();
}

// QTest types ASCII only; other characters arrive as a keyboard with that key would send them.
void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClicks(widget, QString(c));
        } else {
            // A character outside ASCII goes out as one key click whose key code is its upper-case
            // code point and whose text is the character itself; for example 'ä' is sent as key
            // 0xC4 with text "ä".
            QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(c.toUpper().unicode()),
                                QString(c), Qt::NoModifier);
        }
    }
}

// Clicks a spin box arrow where the widget's own style draws it, by building a style option that
// mirrors the spin box so that subControlRect returns the painted rectangle.
void clickSpinButton(QAbstractSpinBox* spin, QStyle::SubControl button) {
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.buttonSymbols = spin->buttonSymbols();
    // Both steps are marked as enabled so that the rectangle returned does not depend on whether
    // the value sits at a limit; a click at the maximum still reaches the arrow, and the widget
    // itself must refuse the step.
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = spin->hasFrame();
    const QRect r = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, button, spin);
    QTest::mouseClick(spin, Qt::LeftButton, {}, r.center());
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and before each data row, so a fresh Window and a zeroed beep
    // count keep rows from affecting one another.
    void init() {
        m_window = std::make_unique<Window>();
        g_beeps = 0;
        setRefusedKeySound(countBeep);
    }
    // Runs after each test or row: it puts back the default refused-key sound and destroys the
    // window.
    void cleanup() {
        setRefusedKeySound(nullptr);
        m_window.reset();
    }

    void startsWithTheDefaults();
    void typingPassesTheFilters_data();
    void typingPassesTheFilters();
    void pasteIsNotFilteredButCtrlKeysAreInSmsTexts();
    void smsEditMenuOffersNoRefusedShortcut();
    void groupsShowTheirColourInsideTheirFrames_data();
    void groupsShowTheirColourInsideTheirFrames();
    void entriesFollowTheFillRuleWithTheirColours();
    void clickIntoGreyEntryDoesNothing();
    void tabReachesTheNewlyEnabledEntry();
    void numberFieldsClampWhenLeft_data();
    void numberFieldsClampWhenLeft();
    void numberFieldsStepWithClamping();
    void contactChoicesAreCoupledButMayBothBeClear();
    void altCClearsEverything();
    void focusOrderRunsRightToLeftThenButtons();
    void hintsComeFromTheNearestControlThatHasOne_data();
    void hintsComeFromTheNearestControlThatHasOne();
    void restingMouseShowsTheHintOfAGreyEntry_data();
    void restingMouseShowsTheHintOfAGreyEntry();

private:
    // Created in init and destroyed in cleanup, so each test works on its own window.
    std::unique_ptr<Window> m_window;
};

// Checks the state at start: the title, a configuration equal to a default DeviceConfig, the send
// and read windows hidden, the first page of each tab control, the spin values, the first contact
// choice checked, and some controls hidden.
void MainWindowTest::startsWithTheDefaults() {
    Window& w = *m_window;
    QCOMPARE(w.main().windowTitle(), QStringLiteral("Programmer für RTW 53  zem - USB"));
    QVERIFY(w.config().sameValues(rtw::config::DeviceConfig()));
    QVERIFY(w.main().isVisible());
    QVERIFY(!w.programmer->fSend().isVisible());
    QVERIFY(!w.programmer->fRead().isVisible());
    QCOMPARE(w.main().PageControl1->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
    QCOMPARE(w.main().PageControl6->currentWidget()->objectName(), QStringLiteral("TabSheet3"));
    QCOMPARE(w.main().PageControl4->currentWidget()->objectName(), QStringLiteral("TabSheet9"));
    QCOMPARE(shownText(w.control("spinDELAY2")), QStringLiteral("1"));
    QCOMPARE(shownText(w.control("SpinCASRELE1")), QStringLiteral("0"));
    QVERIFY(w.control<QRadioButton>("rbVST1_1")->isChecked());
    QVERIFY(!w.control<QRadioButton>("rbVST1_2")->isChecked());
    for (const char* hidden : {"MemoDTMFZAP1", "MemoDTMFVYP2", "spinKREDIT"}) {
        QVERIFY2(!w.control(hidden)->isVisible(), hidden);
    }
}

// Each row names a control, the keys typed into it and the text that must remain both on screen
// and in the configuration; for example "0a-*#(9x" leaves only "09", 16 digits in a phone entry
// leave 14, and 130 characters in an SMS memo leave 127.
void MainWindowTest::typingPassesTheFilters_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("blank dropped") << "editTCV1_1"
                                   << "+1 23"
                                   << "+123";
    QTest::newRow("signs and letters dropped") << "editPOV1_1"
                                               << "0a-*#(9x"
                                               << "09";
    QTest::newRow("phone limit") << "editPZS1_1"
                                 << "1234567890123456"
                                 << "12345678901234";
    QTest::newRow("umlaut dropped in SMS") << "memoSMSV1"
                                           << "ä"
                                           << "";
    QTest::newRow("SMS keeps printable") << "memoSMSZAP1"
                                         << "Tor 1 auf!"
                                         << "Tor 1 auf!";
    QTest::newRow("SMS limit") << "memoSMSVYP1" << QString(130, QLatin1Char('x'))
                               << QString(127, QLatin1Char('x'));
}

void MainWindowTest::typingPassesTheFilters() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Window& w = *m_window;
    QWidget* control = w.control(field.toStdString());
    control->setFocus();
    typeText(control, typed);
    QTest::keyClick(control, Qt::Key_Return); // types nothing anywhere here
    QCOMPARE(shownText(control), shown);
    // Every expected text here is ASCII, so its Latin-1 bytes match the stored string read back as
    // UTF-8; shown and stored text must agree.
    QCOMPARE(QString::fromStdString(w.config().text(field.toStdString())), shown.toLatin1());
}

// Opens the SMS memo's context menu through its viewport, as a right click would, and lists its
// entries; QTRY_VERIFY polls until the menu is the active popup.
void MainWindowTest::smsEditMenuOffersNoRefusedShortcut() {
    QWidget* memo = m_window->control<QPlainTextEdit>("memoSMSV1")->viewport();
    const QPoint at = memo->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, memo->mapToGlobal(at));
    QApplication::sendEvent(memo, &event);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts << action->text();
    }
    menu->close();
    // Paste must be listed with no shortcut text after its caption, while Copy keeps "Strg+C"; an
    // exact match on "Einf&ügen" fails if a paste shortcut were shown.
    QVERIFY2(texts.contains(QStringLiteral("Einf&ügen")), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(QStringLiteral("&Kopieren\tStrg+C")), qPrintable(texts.join(u'|')));
}

// In the phone entry, Ctrl+V inserts the clipboard as it is, blank and plus included, unlike
// typing; in the SMS memo, Ctrl+V, Ctrl+A and Ctrl+X must all leave the typed text alone.
void MainWindowTest::pasteIsNotFilteredButCtrlKeysAreInSmsTexts() {
    Window& w = *m_window;
    // The clipboard text holds a blank, a plus and a letter outside CP1252, so one paste checks
    // all three.
    QApplication::clipboard()->setText(QStringLiteral("+49 Ł1"));
    auto* entry = w.control("editTCV1_1");
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    // Unfiltered; the letter CP1252 lacks becomes '?'.
    QCOMPARE(w.config().text("editTCV1_1"), std::string("+49 ?1"));
    QCOMPARE(shownText(entry), QStringLiteral("+49 ?1"));

    auto* sms = w.control("memoSMSV1");
    sms->setFocus();
    QTest::keyClicks(sms, QStringLiteral("ab"));
    QTest::keyClick(sms, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(sms, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(sms, Qt::Key_X, Qt::ControlModifier);
    // Ctrl+A followed by Ctrl+X would otherwise select and cut the text; the stored text staying
    // "ab" shows that all three keys are refused.
    QCOMPARE(w.config().text("memoSMSV1"), std::string("ab"));
}

// Each row names a group box, a point inside it and the colour that the grabbed picture must have
// at that point.
void MainWindowTest::groupsShowTheirColourInsideTheirFrames_data() {
    QTest::addColumn<QString>("group");
    // Inside the frame, clear of every control; a negative x counts from the right edge.
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("left") << "GroupBox1" << QPoint(3, 300) << QColor(255, 225, 230);
    QTest::newRow("status") << "GroupBox4" << QPoint(-7, 150) << QColor(255, 255, 223);
    QTest::newRow("output SMS") << "GroupBox5" << QPoint(3, 100) << QColor(223, 223, 255);
    QTest::newRow("output numbers") << "GroupBox6" << QPoint(2, 300) << QColor(223, 223, 255);
}

void MainWindowTest::groupsShowTheirColourInsideTheirFrames() {
    QFETCH(QString, group);
    QFETCH(QPoint, inside);
    QFETCH(QColor, colour);
    QWidget* box = m_window->main().findChild<QWidget*>(group);
    QVERIFY(box != nullptr);
    // A negative x becomes an offset from the right edge: in a box 200 pixels wide, x = -7 becomes
    // 193.
    if (inside.x() < 0) {
        inside.rx() += box->width();
    }
    // grab() renders the box together with its children, so the pixel is what the user sees inside
    // the frame.
    QCOMPARE(box->grab().toImage().pixelColor(inside), colour);
}

// Checks the fill rule on the editTCZSSMS_k list: entry k+1 is enabled only while entry k holds
// text, and a disabled entry shows the button-face background, not the window colour.
void MainWindowTest::entriesFollowTheFillRuleWithTheirColours() {
    Window& w = *m_window;
    auto entry = [&](int k) { return w.control<QLineEdit>("editTCZSSMS_" + std::to_string(k)); };
    const auto expectState = [&](int k, bool enabled, const QString& text) {
        const QByteArray what = "entry " + QByteArray::number(k);
        QVERIFY2(entry(k)->isEnabled() == enabled, what);
        QCOMPARE(entry(k)->text(), text);
        QCOMPARE(shownBackground(*entry(k)), enabled ? clWindow() : clBtnFace());
    };
    expectState(1, true, {});
    expectState(2, false, {});

    // Each entry gets its digit before the next one is focused, because entry k+1 takes focus and
    // keys only after entry k has become non-empty.
    for (int k = 1; k <= 3; ++k) {
        entry(k)->setFocus();
        QTest::keyClicks(entry(k), QString::number(k));
    }
    expectState(3, true, QStringLiteral("3"));
    expectState(4, true, {});
    expectState(5, false, {});

    // Erasing the only character of entry 1 disables every later entry, checked up to entry 8, and
    // empties them, including entries 2 and 3 that held text.
    entry(1)->setFocus();
    QTest::keyClick(entry(1), Qt::Key_End);
    QTest::keyClick(entry(1), Qt::Key_Backspace);
    expectState(1, true, {});
    for (int k = 2; k <= 8; ++k) {
        expectState(k, false, {});
    }
}

// A click on a disabled entry leaves focus where it was, and keys sent straight to that entry are
// neither shown nor stored.
void MainWindowTest::clickIntoGreyEntryDoesNothing() {
    Window& w = *m_window;
    auto* first = w.control<QLineEdit>("editTCZSSMS_1");
    auto* grey = w.control<QLineEdit>("editTCZSSMS_3");
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::mouseClick(grey, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QTest::keyClicks(grey, QStringLiteral("7"));
    QCOMPARE(first->text(), QStringLiteral("5"));
    QCOMPARE(grey->text(), QString());
    QVERIFY(w.config().text("editTCZSSMS_3").empty());
}

// Tab skips disabled entries: with entry 1 empty it goes past the list to spinINTERVAL, and once
// entry 1 holds "0", entry 2 is enabled and Tab lands on it.
void MainWindowTest::tabReachesTheNewlyEnabledEntry() {
    Window& w = *m_window;
    auto* first = w.control("editTCZSSMS_1");
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(owningControlName(QApplication::focusWidget()), QStringLiteral("spinINTERVAL"));

    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("0"));
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(owningControlName(QApplication::focusWidget()), QStringLiteral("editTCZSSMS_2"));
}

// Each row gives a field, an optional stored value, the keys typed, the text while focused, the
// text after leaving, and how many refused-key sounds are expected.
void MainWindowTest::numberFieldsClampWhenLeft_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");  // as Open would leave it; empty: keep the default
    QTest::addColumn<QString>("typed");   // replaces the whole text; empty: type nothing
    QTest::addColumn<QString>("whileIn"); // shown before leaving
    QTest::addColumn<QString>("left");    // shown after leaving
    QTest::addColumn<int>("beeps");
    // A value below the minimum is shown as typed while the field has focus and is clamped only on
    // leaving: "0" becomes "1".
    QTest::newRow("below") << "spinDELAY1"
                           << ""
                           << "0"
                           << "0"
                           << "1" << 0;
    QTest::newRow("above") << "spinINTERVAL"
                           << ""
                           << "999"
                           << "999"
                           << "180" << 0;
    // spinCAS takes only two digits, so "245" stops at "24", and leaving then clamps it to "23".
    QTest::newRow("two digits") << "spinCAS"
                                << ""
                                << "245"
                                << "24"
                                << "23" << 0;
    // A value within range keeps its leading zeros after leaving.
    QTest::newRow("as typed") << "SpinCASRELE1"
                              << ""
                              << "007"
                              << "007"
                              << "007" << 0;
    // The letter is refused with one beep, and the digits on either side of it are kept.
    QTest::newRow("letter beeps") << "spinINTERVAL"
                                  << ""
                                  << "1x2"
                                  << "12"
                                  << "12" << 1;
    // Return in an emptied spin box beeps once, and an empty field stays empty after leaving.
    QTest::newRow("enter beeps") << "spinINTERVAL"
                                 << ""
                                 << "\r"
                                 << ""
                                 << "" << 1;
    // A stored value beyond the range is shown unchanged until the field is left, and then it
    // becomes 255.
    QTest::newRow("opened out of range") << "spinDELAY1"
                                         << "400"
                                         << ""
                                         << "400"
                                         << "255" << 0;
}

// Reaches the field by mouse, optionally stores a starting value, then replaces the whole text
// with select-all plus Backspace before typing each character.
void MainWindowTest::numberFieldsClampWhenLeft() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, whileIn);
    QFETCH(QString, left);
    QFETCH(int, beeps);
    Window& w = *m_window;
    if (!before.isEmpty()) {
        w.config().setText(field.toStdString(), before.toStdString());
    }
    auto* spin = w.control<QAbstractSpinBox>(field.toStdString());
    QTest::mouseClick(spin, Qt::LeftButton);
    if (!typed.isEmpty()) {
        spin->selectAll();
        QTest::keyClick(spin, Qt::Key_Backspace);
        for (QChar c : typed) {
            if (c == QLatin1Char('\r')) {
                QTest::keyClick(spin, Qt::Key_Return);
            } else {
                QTest::keyClicks(spin, QString(c));
            }
        }
    }
    QCOMPARE(spin->text(), whileIn);
    // Leaving is done by clicking editTCZSSMS_1, which is enabled from the start, so focus really
    // moves and the clamp runs.
    QTest::mouseClick(w.control("editTCZSSMS_1"), Qt::LeftButton);
    QCOMPARE(spin->text(), left);
    QCOMPARE(QString::fromStdString(w.config().text(field.toStdString())), left);
    QCOMPARE(g_beeps, beeps);
}

// Arrow keys step from the stored text and stop at the limits: 255 stays 255 on Up, 1 stays 1 on
// Down, empty steps up to 1, "x" steps down to 0, and "007" stepped up twice gives "9".
void MainWindowTest::numberFieldsStepWithClamping() {
    Window& w = *m_window;
    const auto step = [&](const char* field, const char* start, Qt::Key key, int times) {
        w.config().setText(field, start);
        auto* spin = w.control<QAbstractSpinBox>(field);
        spin->setFocus();
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(spin, key);
        }
        return spin->text();
    };
    QCOMPARE(step("SpinCASRELE1", "255", Qt::Key_Up, 1), QStringLiteral("255"));
    QCOMPARE(step("spinDELAY2", "1", Qt::Key_Down, 1), QStringLiteral("1"));
    QCOMPARE(step("spinCAS", "", Qt::Key_Up, 1), QStringLiteral("1"));
    QCOMPARE(step("spinINTERVAL", "x", Qt::Key_Down, 1), QStringLiteral("0"));
    QCOMPARE(step("spinDELAY1", "007", Qt::Key_Up, 2), QStringLiteral("9"));

    // Clicks on the drawn arrows behave the same: at 180 Up leaves 180, Down gives 179, and the
    // new value is stored in the configuration at once, not only on leaving.
    auto* interval = w.control<QAbstractSpinBox>("spinINTERVAL");
    w.config().setText("spinINTERVAL", "180");
    clickSpinButton(interval, QStyle::SC_SpinBoxUp);
    QCOMPARE(interval->text(), QStringLiteral("180"));
    clickSpinButton(interval, QStyle::SC_SpinBoxDown);
    QCOMPARE(interval->text(), QStringLiteral("179"));
    QCOMPARE(w.config().text("spinINTERVAL"), std::string("179"));
}

// The two radio buttons of contact 2 form one choice: clicking one clears the other, clicking the
// checked one keeps it, and the configuration may hold neither.
void MainWindowTest::contactChoicesAreCoupledButMayBothBeClear() {
    Window& w = *m_window;
    auto* no = w.control<QRadioButton>("rbVST2_1");
    auto* nc = w.control<QRadioButton>("rbVST2_2");
    w.main().PageControl1->setCurrentIndex(1);
    const QPoint onCaption(8, nc->height() / 2);
    QTest::mouseClick(nc, Qt::LeftButton, {}, onCaption);
    QVERIFY(nc->isChecked() && !no->isChecked());
    QVERIFY(w.config().isNC(2));
    QTest::mouseClick(nc, Qt::LeftButton, {}, onCaption); // a click never clears a choice
    QVERIFY(nc->isChecked());
    QVERIFY(w.config().isNC(2));

    // With the NC choice cleared in the configuration, neither button is checked and isNC(2) is
    // false; a single click on the NO button then selects it.
    w.config().setSelected("rbVST2_2", false); // as Open of a file without the choices
    QVERIFY(!nc->isChecked() && !no->isChecked());
    QVERIFY(!w.config().isNC(2));
    QTest::mouseClick(no, Qt::LeftButton, {}, onCaption);
    QVERIFY(no->isChecked() && !nc->isChecked());
    QVERIFY(w.config().isSelected("rbVST2_1"));
}

// Fills every field, then Alt+C on the main window must bring back all defaults with no question
// box; every field of allFields is then checked on screen, and in each list only entry 1 stays
// enabled.
void MainWindowTest::altCClearsEverything() {
    Window& w = *m_window;
    fillFullConfiguration(w.config());
    QVERIFY(w.control<QLineEdit>("editPOV2_64")->isEnabled());
    // The filled state is checked first, so the later comparisons show a real change: entry 64 of
    // a list is enabled and MemoDTMFVYP2 holds 14 characters.
    QCOMPARE(shownText(w.control("MemoDTMFVYP2")).size(), 14);

    w.control("editPOV1_5")->setFocus();
    // Focus sits inside a list entry and the key goes to the main window, so the access key is
    // tested from inside an entry, not from the button.
    QTest::keyClick(&w.main(), Qt::Key_C, Qt::AltModifier);
    // QTRY_VERIFY polls, so the clear may finish after the key event has returned.
    QTRY_VERIFY(w.config().sameValues(rtw::config::DeviceConfig()));
    QVERIFY(QApplication::activeModalWidget() == nullptr); // it asks nothing

    for (const rtw::config::FieldInfo& f : rtw::config::allFields()) {
        QWidget* control = w.control(f.name);
        if (f.kind == rtw::config::FieldKind::Choice) {
            QCOMPARE(qobject_cast<QRadioButton*>(control)->isChecked(), f.defaultSelected);
        } else {
            QCOMPARE(shownText(control), QString::fromStdString(f.defaultText));
        }
        if (f.list) {
            QCOMPARE(control->isEnabled(), f.entry == 1);
        }
    }
}

// Tab from PageControl4's tab bar must visit these controls in order and wrap back to PageControl4
// after btnRead; each step records the named control that owns the focused widget, so an inner tab
// bar or edit counts under its control's name.
void MainWindowTest::focusOrderRunsRightToLeftThenButtons() {
    Window& w = *m_window;
    const QStringList expected = {"PageControl4", "editPOV1_1",   "PageControl6",  "memoSMSZAP1",
                                  "memoSMSVYP1",  "SpinCASRELE1", "editTCZSSMS_1", "spinINTERVAL",
                                  "spinCAS",      "PageControl1", "editTCV1_1",    "memoSMSV1",
                                  "memoSMSNV1",   "editPZS1_1",   "rbVST1_1",      "rbVST1_2",
                                  "spinDELAY1",   "btnClear",     "btnSave",       "btnOpen",
                                  "btnSend",      "btnRead",      "PageControl4"};
    w.main().PageControl4->tabBar()->setFocus();
    // The starting control is recorded too, so 22 Tabs fill the 23 expected names.
    QStringList visited = {owningControlName(QApplication::focusWidget())};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << owningControlName(QApplication::focusWidget());
    }
    QCOMPARE(visited, expected);
}

// Each row names a widget and the tooltip it must give; an empty hint means the help event is
// ignored, as expected for btnClear and btnRead.
void MainWindowTest::hintsComeFromTheNearestControlThatHasOne_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint"); // empty: none is shown
    QTest::newRow("reception entry") << "editPOV1_1"
                                     << "Telefon Nummern für 1.Ausgang Empfang-Fernsteuerung";
    QTest::newRow("status entry") << "editTCZSSMS_1"
                                  << "Text Nachricht mit Status-Meldungen an folgende Nummern";
    QTest::newRow("radio button") << "rbVST1_1"
                                  << "Tel. Nr. für SMS-Versand";
    QTest::newRow("own hint") << "editTCV1_1"
                              << "Telefon Nummer an welche Info bei Statusänderung der "
                                 "Eingänge versendet wird";
    QTest::newRow("disabled entry") << "editTCV1_2"
                                    << "Telefon Nummer an welche Info bei Statusänderung der "
                                       "Eingänge versendet wird";
    QTest::newRow("number field") << "spinCAS"
                                  << "Zeit, wann eine autom. Status-SMS versendet wird";
    QTest::newRow("save") << "btnSave"
                          << "Speichert die derzeitige Konfiguration auf der Festplatte (Alt+S)";
    QTest::newRow("clear") << "btnClear"
                           << "";
    QTest::newRow("read") << "btnRead"
                          << "";
}

// Sends a tooltip help event to the widget's centre; an accepted event means a hint was shown, and
// its text must match, while an ignored event means there was none.
void MainWindowTest::hintsComeFromTheNearestControlThatHasOne() {
    QFETCH(QString, control);
    QFETCH(QString, hint);
    Window& w = *m_window;
    QWidget* target = w.main().findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    const QPoint at = target->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    QCOMPARE(event.isAccepted(), !hint.isEmpty());
    if (!hint.isEmpty()) {
        QCOMPARE(QToolTip::text(), hint);
    }
}

// Each row gives a disabled entry, the entry that must be filled first to enable it, and the hint
// expected while the mouse rests on it.
void MainWindowTest::restingMouseShowsTheHintOfAGreyEntry_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("first"); // the entry to fill first
    QTest::addColumn<QString>("hint");
    QTest::newRow("own hint") << "editTCV1_2"
                              << "editTCV1_1"
                              << "Telefon Nummer an welche Info bei Statusänderung der "
                                 "Eingänge versendet wird";
    QTest::newRow("page's hint") << "editPOV1_7"
                                 << "editPOV1_1"
                                 << "Telefon Nummern für 1.Ausgang Empfang-Fernsteuerung";
    QTest::newRow("group's hint") << "editTCZSSMS_3"
                                  << "editTCZSSMS_1"
                                  << "Text Nachricht mit Status-Meldungen an folgende Nummern";
}

// The mouse rests on the grey entry as a user's would: the platform's own events, not a
// hint request sent to the entry. The tooltip is the design's hint; the status line says
// what to fill first.
void MainWindowTest::restingMouseShowsTheHintOfAGreyEntry() {
    QFETCH(QString, control);
    QFETCH(QString, first);
    QFETCH(QString, hint);
    Window& w = *m_window;
    // The window is shown so that the platform delivers real mouse and tooltip events to it.
    w.main().show();
    QWidget* entry = w.control(control.toStdString());
    QVERIFY(!entry->isEnabled());
    // The expected status note names the first entry by its display name from the field table, as
    // "Zuerst <display name> ausfüllen.".
    const QString reason = QStringLiteral("Zuerst %1 ausfüllen.")
                               .arg(QString::fromStdString(config::displayName(
                                   config::fieldInfo(config::fieldId(first.toStdString())))));
    QToolTip::hideText();
    // Two moves, the second 3 pixels further, make the mouse arrive and then rest; the 10-second
    // limit leaves room for the platform's hover delay.
    QTest::mouseMove(entry, entry->rect().center() - QPoint(3, 0));
    QTest::mouseMove(entry, entry->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 10000);
    QCOMPARE(QToolTip::text(), hint);
    QToolTip::hideText();
    QTRY_COMPARE(w.main().StatusBar->lblNote->text(), reason);
    // Gone once the mouse has left it, and from an entry that takes text.
    QTest::mouseMove(w.main().btnSend);
    QTRY_COMPARE(w.main().StatusBar->lblNote->text(), QString());
    // Enables the entry by filling every entry before it in the same list: for editPOV1_7 the
    // suffix is 7, so editPOV1_1 to editPOV1_6 get "0301".
    const qsizetype underscore = control.lastIndexOf(u'_');
    for (int k = 1; k < control.mid(underscore + 1).toInt(); ++k) {
        w.config().setText((control.left(underscore + 1) + QString::number(k)).toStdString(),
                           "0301");
    }
    QVERIFY(entry->isEnabled());
    QTest::mouseMove(entry, entry->rect().center());
    // Once enabled, the entry shows the same hint, and the status note stays empty because nothing
    // has to be filled first.
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), hint, 10000);
    QCOMPARE(w.main().StatusBar->lblNote->text(), QString());
    QToolTip::hideText();
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
