// The window as assistive technology meets it, through Qt's accessibility interfaces (what
// the AT-SPI bridge and UI Automation publish): roles, names, values, the one focus, the
// progress of a Send and what its end announces.
#include "UiTestSupport.h"
#include "config/FieldTable.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/widgets/Gauge.h"
#include "ui/widgets/NumberEdit.h"
#include "ui/widgets/PageControl.h"
#include "ui/window/StatusLine.h"
#include "ui/window/uMain.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <set>
#include <vector>

using rtw::ui::TfMain;
using rtw::ui::test::OnEveryPass;
using rtw::ui::test::Window;

namespace {

// One update as the handler saw it; value is filled only for ValueChanged events and stays an
// empty QVariant for every other type.
struct SeenEvent {
    QObject* object;
    QAccessible::Event type;
    QVariant value;
};

// Global because the update handler is a plain function; init and each check clear it, so only
// events from the action under test are searched.
std::vector<SeenEvent> g_events;

void recordEvent(QAccessibleEvent* event) {
    QVariant value;
    if (event->type() == QAccessible::ValueChanged) {
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    }
    g_events.push_back({event->object(), event->type(), value});
}

// Callers use the result without a null check, so every widget passed here must have an interface.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Qt hands events on only while a bridge listens (a desktop's screen reader, or UI
// Automation asked); the offscreen platform has none, so there only states are checked.
bool eventsArrive() {
    return QAccessible::isActive();
}

int spinValue(QWidget* spin) {
    return accessible(spin)->valueInterface()->currentValue().toInt();
}

// Every object below `root` (itself included) that reports the focus.
void collectFocused(QAccessibleInterface* root, QStringList& focused, int depth = 0) {
    if (root == nullptr || depth > 40) {
        return;
    }
    if (root->state().focused) {
        const QObject* object = root->object();
        focused << (object != nullptr ? object->objectName() + QLatin1Char(':') +
                                            QString::fromLatin1(object->metaObject()->className())
                                      : root->text(QAccessible::Name));
    }
    for (int i = 0; i < root->childCount(); ++i) {
        collectFocused(root->child(i), focused, depth + 1);
    }
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The handler is installed once for the whole run; each test then reads g_events.
    void initTestCase() {
        QAccessible::installUpdateHandler(recordEvent);
        QAccessible::setActive(true);
    }
    // A fresh window for each test; events raised while building it are dropped.
    void init() {
        m_window = std::make_unique<Window>();
        g_events.clear();
    }
    void cleanup() { m_window.reset(); }

    void mainWindowIsAFrame();
    void pageControlsAreTabListsWithNamedTabs();
    void switchingPagesIsAnnounced();
    void numberFieldsReportTheirNumber();
    void contactChoicesAreOneRadioGroup();
    void everyFieldHasAUniqueName();
    void onlyOneObjectHasTheFocus();
    void sendShowsItsProgressAndAnnouncesItsEnd();
    void aTransferHoldsTheWindowWithoutChangingEachControl();
    void fieldsShowTheirFocus_data();
    void fieldsShowTheirFocus();

private:
    std::unique_ptr<Window> m_window;
};

void AccessibilityTest::mainWindowIsAFrame() {
    QCOMPARE(accessible(&m_window->main())->role(), QAccessible::Window);
}

void AccessibilityTest::pageControlsAreTabListsWithNamedTabs() {
    TfMain& main = m_window->main();
    // Each tab bar must list exactly one PageTab per page, in order, each named like its tab and
    // selected only when it is current.
    for (rtw::ui::PageControl* pages : {main.PageControl1, main.PageControl4, main.PageControl6}) {
        QAccessibleInterface* list = accessible(pages->tabBar());
        QCOMPARE(list->role(), QAccessible::PageTabList);
        QCOMPARE(list->childCount(), pages->count());
        for (int i = 0; i < pages->count(); ++i) {
            QAccessibleInterface* tab = list->child(i);
            QVERIFY(tab != nullptr);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->text(QAccessible::Name), pages->tabText(i));
            QCOMPARE(bool(tab->state().selected), i == pages->currentIndex());
            // Parent and index are checked too, so a reader can walk from the tab back up the tree
            // and down again to the same place.
            QCOMPARE(tab->parent()->object(), pages->tabBar());
            QCOMPARE(list->indexOfChild(tab), i);
            // The page itself carries its tab's name.
            QCOMPARE(accessible(pages->widget(i))->text(QAccessible::Name), pages->tabText(i));
        }
    }
}

void AccessibilityTest::switchingPagesIsAnnounced() {
    rtw::ui::PageControl* pages = m_window->main().PageControl4;
    // The tab bar must hold the focus for Right to move the selection instead of a field's cursor.
    pages->tabBar()->setFocus();
    QVERIFY(pages->tabBar()->hasFocus());
    g_events.clear();
    QTest::keyClick(pages->tabBar(), Qt::Key_Right);
    // A new window starts on the first page, so one Right lands on index 1.
    QCOMPARE(pages->currentIndex(), 1);
    if (eventsArrive()) {
        const auto announced =
            std::find_if(g_events.begin(), g_events.end(), [&](const SeenEvent& e) {
                return e.object == pages->tabBar() && e.type == QAccessible::Focus;
            });
        QVERIFY2(announced != g_events.end(), "no focus event for the newly selected tab");
    }
    // Checked whether or not events arrive: the state alone must show the new tab focused.
    QVERIFY(accessible(pages->tabBar())->child(1)->state().focused);
}

void AccessibilityTest::numberFieldsReportTheirNumber() {
    Window& w = *m_window;
    const QList<rtw::ui::NumberEdit*> numbers = w.main().findChildren<rtw::ui::NumberEdit*>();
    // The window is expected to hold at least seven number fields.
    QVERIFY(numbers.size() >= 7);
    for (rtw::ui::NumberEdit* number : numbers) {
        QAccessibleInterface* spin = accessible(number);
        QCOMPARE(spin->role(), QAccessible::SpinBox);
        const rtw::config::FieldInfo& info = rtw::config::fieldInfo(number->fieldId());
        QAccessibleValueInterface* value = spin->valueInterface();
        QVERIFY(value != nullptr);
        // The accessible value must equal the stored text parsed as a number, and the range must
        // match the field table.
        QCOMPARE(value->currentValue().toInt(), std::stoi(w.config().text(number->fieldId())));
        QCOMPARE(value->minimumValue().toInt(), info.minimum);
        QCOMPARE(value->maximumValue().toInt(), info.maximum);
    }
    auto* delay = w.control<rtw::ui::NumberEdit>("spinDELAY1");
    delay->setFocus();
    const int before = std::stoi(w.config().text(delay->fieldId()));
    g_events.clear();
    QTest::keyClick(delay, Qt::Key_Up);
    // One Up key is expected to step the value by exactly one.
    QCOMPARE(spinValue(delay), before + 1);
    if (!eventsArrive()) {
        return;
    }
    // Searched from the end so the last value event is taken, the one that must carry the final
    // number.
    const auto changed = std::find_if(g_events.rbegin(), g_events.rend(), [&](const SeenEvent& e) {
        return e.object == delay && e.type == QAccessible::ValueChanged;
    });
    QVERIFY2(changed != g_events.rend(), "no value event");
    QCOMPARE(changed->value.toInt(), before + 1);
}

void AccessibilityTest::contactChoicesAreOneRadioGroup() {
    Window& w = *m_window;
    // Inputs 1 and 2 each have two buttons, suffixed _1 and _2.
    for (int input = 1; input <= 2; ++input) {
        QWidget* no = w.control(QStringLiteral("rbVST%1_1").arg(input).toStdString());
        QWidget* nc = w.control(QStringLiteral("rbVST%1_2").arg(input).toStdString());
        QCOMPARE(accessible(no)->role(), QAccessible::RadioButton);
        QCOMPARE(accessible(nc)->role(), QAccessible::RadioButton);
        // Both in one named group of their own, so the either/or is heard.
        QAccessibleInterface* group = accessible(no)->parent();
        QCOMPARE(group->role(), QAccessible::Grouping);
        // Both buttons must share one grouping parent that holds only them and has a name.
        QCOMPARE(accessible(nc)->parent()->object(), group->object());
        QCOMPARE(group->childCount(), 2);
        QVERIFY(!group->text(QAccessible::Name).isEmpty());
    }
}

void AccessibilityTest::everyFieldHasAUniqueName() {
    Window& w = *m_window;
    std::set<QString> names;
    // Each field of the table is looked up by its name; a duplicate accessible name makes insert
    // return false and fails with that name.
    for (const rtw::config::FieldInfo& info : rtw::config::allFields()) {
        QWidget* control = w.control(info.name);
        QVERIFY(control != nullptr);
        const QString name = accessible(control)->text(QAccessible::Name);
        QVERIFY2(names.insert(name).second, qPrintable(name));
    }
}

void AccessibilityTest::onlyOneObjectHasTheFocus() {
    Window& w = *m_window;
    QAccessibleInterface* root = accessible(&w.main());
    // Four controls of different kinds and pages; after each setFocus the whole tree must report
    // exactly one focused object, and the message lists all that do.
    for (QWidget* focus :
         {static_cast<QWidget*>(w.main().PageControl1->tabBar()), w.control("spinCAS"),
          w.control("memoSMSZAP1"), w.control("editTCV1_1")}) {
        focus->setFocus();
        QStringList focused;
        collectFocused(root, focused);
        QVERIFY2(focused.size() == 1, qPrintable(focused.join(QStringLiteral(", "))));
    }
}

void AccessibilityTest::sendShowsItsProgressAndAnnouncesItsEnd() {
    Window& w = *m_window;
    QWidget* field = w.control("editTCZSSMS_1");
    field->setFocus();
    QVERIFY(field->hasFocus());
    rtw::ui::ProgressDialog* dialog = nullptr;
    int highest = -1;
    int maximum = -1;
    QStringList problems;
    // Watches for a visible ProgressDialog and returns true only when its gauge is not a progress
    // bar with a value.
    OnEveryPass watch([&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* shown = qobject_cast<rtw::ui::ProgressDialog*>(top);
            if (shown == nullptr || !shown->isVisible()) {
                continue;
            }
            dialog = shown;
            QAccessibleInterface* gauge = accessible(shown->Gauge1);
            if (gauge->role() != QAccessible::ProgressBar || gauge->valueInterface() == nullptr) {
                problems << QStringLiteral("the gauge is no progress bar with a value");
                return true;
            }
            // highest keeps the largest value seen, so a bar that moved is told apart from one
            // that stayed at zero; maximum comes from the last pass.
            highest = std::max(highest, gauge->valueInterface()->currentValue().toInt());
            maximum = gauge->valueInterface()->maximumValue().toInt();
            QWidget* focus = shown->focusWidget();
            // A focus on a hidden or zero-sized widget would leave a reader on nothing.
            if (focus != nullptr && (!focus->isVisible() || focus->size().isEmpty())) {
                problems << QStringLiteral("the focus is on the hidden ") + focus->objectName();
            }
        }
        return false;
    });
    // The checks below rely on click() returning only once the Send has ended.
    w.main().btnSend->click();
    QVERIFY(dialog != nullptr);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    // The gauge's accessible maximum must be 100.
    QCOMPARE(maximum, 100);
    QVERIFY2(highest > 0, "the progress value never moved");
    QVERIFY2(w.main().StatusBar->text().contains(QStringLiteral("Senden gelungen")),
             qPrintable(w.main().StatusBar->text()));
    // The end is announced on the status bar, not only as the renaming of a label in it.
    QCOMPARE(accessible(w.main().StatusBar)->role(), QAccessible::StatusBar);
    if (eventsArrive()) {
        const auto alert = std::find_if(g_events.begin(), g_events.end(), [&](const SeenEvent& e) {
            return e.object == w.main().StatusBar && e.type == QAccessible::Alert;
        });
        QVERIFY2(alert != g_events.end(), "the end of the Send was not announced");
    }
    // The status bar's description must carry the text too, not only its visible label.
    QVERIFY(accessible(w.main().StatusBar)
                ->text(QAccessible::Description)
                .contains(QStringLiteral("Senden gelungen")));
    // The focus is back where the user left it.
    QCOMPARE(w.main().focusWidget(), field);
    // QTRY_ because the application's focus widget may settle only after the dialog has closed.
    QTRY_COMPARE(QApplication::focusWidget(), field);
}

// A reader hears every state change of every control (Qt tells one for each change of a
// widget's enabled state). A transfer keeps the window from input by its modal dialog;
// disabling the window made each of its hundreds of controls change its state twice.
void AccessibilityTest::aTransferHoldsTheWindowWithoutChangingEachControl() {
    Window& w = *m_window;
    // Counts EnabledChange events of the main window and every widget inside it; returning false
    // lets each event go on unchanged.
    struct EnabledChanges : QObject {
        QWidget* window = nullptr;
        QStringList changed;
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::EnabledChange && widget != nullptr &&
                (widget == window || window->isAncestorOf(widget))) {
                changed << widget->objectName();
            }
            return false;
        }
    } changes;
    // Set before the filter is installed, since eventFilter calls window->isAncestorOf.
    changes.window = &w.main();
    qApp->installEventFilter(&changes);
    bool held = false;
    OnEveryPass watch([&] {
        const QWidget* modal = QApplication::activeModalWidget();
        // Sticky: one pass with the window disabled or a modal window outside it is enough.
        held = held || !w.main().isEnabled() || (modal != nullptr && !w.main().isAncestorOf(modal));
        return false;
    });
    w.main().btnSend->click();
    qApp->removeEventFilter(&changes);
    QVERIFY2(w.main().StatusBar->text().contains(QStringLiteral("Senden gelungen")),
             qPrintable(w.main().StatusBar->text()));
    QVERIFY2(held, "the window took input during the Send");
    // At most two enabled changes are allowed during the whole Send; the message shows the count
    // and the first five names.
    QVERIFY2(changes.changed.size() <= 2,
             qPrintable(QStringLiteral("%1 controls changed their state: %2 ...")
                            .arg(changes.changed.size())
                            .arg(changes.changed.mid(0, 5).join(u' '))));
}

// One row for a single-line entry and one for an SMS text field.
void AccessibilityTest::fieldsShowTheirFocus_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("entry") << "editTCV1_1";
    QTest::newRow("SMS text") << "memoSMSV1";
}

void AccessibilityTest::fieldsShowTheirFocus() {
    QFETCH(QString, field);
    Window& w = *m_window;
    QWidget* control = w.control(field.toStdString());
    // The focus goes elsewhere first so the first grab shows the field unfocused.
    w.control("spinCAS")->setFocus();
    const QImage unfocused = control->grab().toImage();
    control->setFocus();
    QVERIFY(control->hasFocus());
    const QImage focused = control->grab().toImage();
    // The frame: the left edge, half way down.
    QStringList same;
    // Columns 0 and 1 at half height are compared; the test fails only when both look the same, so
    // a frame that changes in one column passes.
    for (int x = 0; x < 2; ++x) {
        const QPoint at(x, unfocused.height() / 2);
        if (unfocused.pixelColor(at) == focused.pixelColor(at)) {
            same << QString::number(x);
        }
    }
    QVERIFY2(same.size() < 2, "the frame looks the same with the focus");
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
