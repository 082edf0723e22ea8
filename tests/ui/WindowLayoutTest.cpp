// The window on the desktops it meets: in each of its languages, with each common sans-serif
// family, at the window's size and at a usual desktop size, every caption, tab title, button
// caption and entry text shows whole, no two controls overlap, every tab can be reached, and
// at 100 % the window fits a 1366 x 768 screen. ctest runs this at several QT_SCALE_FACTORs;
// one process goes through the languages (Wine starts a process slowly).
// With RTW_SCREENSHOT_DIR set, each case leaves a picture of the window there.
#include "UiTestSupport.h"

#include "ui/dialogs/ProgressDialog.h"
#include "ui/widgets/Gauge.h"
#include "ui/widgets/PageControl.h"
#include "ui/window/ScaledLayout.h"
#include "ui/window/WindowLook.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>

using namespace rtw;
using namespace rtw::ui;
using namespace rtw::ui::test;

namespace {

constexpr int kWindowFontPixels = 11;
constexpr int kDesktopFontPixels = 13; // 10 point, a usual desktop default
// What a 1366 x 768 screen leaves a window: a panel of 32 pixels and a frame of 4 pixels
// with a title bar of 32.
constexpr QSize kSmallScreenRoom{1366 - 8, 768 - 32 - 36};
constexpr text::Language kLanguages[] = {text::Language::German, text::Language::English,
                                         text::Language::Slovak};
constexpr const char* kFamilies[] = {"", "DejaVu Sans", "Noto Sans", "Cantarell",
                                     "Liberation Sans"};

QByteArray codeOf(text::Language language) {
    const std::string_view code = text::languageCode(language);
    return {code.data(), static_cast<qsizetype>(code.size())};
}

QString describe(const QWidget* w) {
    QString path;
    for (const QWidget* p = w; p != nullptr; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
            path = p->objectName() + (path.isEmpty() ? QString() : QStringLiteral("/") + path);
        }
    }
    return QStringLiteral("%1 \"%2\"").arg(path, w->property("text").toString());
}

// Shown with its page: not hidden on purpose, and no page or group between it and the
// window hides it.
bool shownWithItsPage(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w; p != window; p = p->parentWidget()) {
        if (p->isHidden() && qobject_cast<const QStackedWidget*>(p->parentWidget()) == nullptr) {
            return false;
        }
    }
    return true;
}

// The widget's rect, in window coordinates, must lie inside each enclosing control's.
bool insideEveryParent(const QWidget* w, const QWidget* window) {
    const QRect own(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
        const QRect parent(p->mapTo(window, QPoint(0, 0)), p->size());
        if (!parent.contains(own)) {
            return false;
        }
        if (p == window) {
            break;
        }
    }
    return true;
}

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { m_window = std::make_unique<Window>(); }
    void cleanupTestCase() { m_window.reset(); }

    void everyTextShowsWholeAndNothingOverlaps_data();
    void everyTextShowsWholeAndNothingOverlaps();
    void everyTabIsVisibleAndReachable();
    void tabsWrapOntoRowsWhenNarrow();
    void ctrlTabTurnsThePageFromInsideItsFields();

private:
    void everyTabIsVisibleAndReachableWithEachFont();
    // The window in the language, made anew when it speaks another: its texts are made once.
    void useLanguage(text::Language language);
    // Sets the family and size on the window; false when the family is not installed.
    bool useFont(const QString& family, int pixels);
    void saveScreenshot(const QString& family, int pixels);

    std::unique_ptr<Window> m_window;
};

void WindowLayoutTest::useLanguage(text::Language language) {
    if (text::currentLanguage() != language) {
        m_window.reset();
        m_window = std::make_unique<Window>(language);
    }
}

bool WindowLayoutTest::useFont(const QString& family, int pixels) {
    if (!family.isEmpty() && !QFontDatabase::hasFamily(family)) {
        return false;
    }
    QFont font = family.isEmpty() ? windowFont() : QFont(family);
    font.setPixelSize(pixels);
    m_window->main().setFont(font);
    return true;
}

void WindowLayoutTest::saveScreenshot(const QString& family, int pixels) {
    const QString dir = qEnvironmentVariable("RTW_SCREENSHOT_DIR");
    if (dir.isEmpty()) {
        return;
    }
    QDir().mkpath(dir);
    const int percent = qRound(m_window->main().devicePixelRatioF() * 100);
    const QString name = QStringLiteral("%1/%2-%3-%4px-%5.png")
                             .arg(dir, QString::fromLatin1(codeOf(text::currentLanguage())),
                                  family.isEmpty() ? QStringLiteral("window") : family)
                             .arg(pixels)
                             .arg(percent);
    QVERIFY(m_window->main().grab().save(
        name.simplified().replace(QLatin1Char(' '), QLatin1Char('_'))));
}

void WindowLayoutTest::everyTextShowsWholeAndNothingOverlaps_data() {
    QTest::addColumn<text::Language>("language");
    QTest::addColumn<QString>("family"); // empty: the window's own font
    QTest::addColumn<int>("pixels");
    // By language first: the window is made anew for each.
    for (const text::Language language : kLanguages) {
        for (const char* family : kFamilies) {
            for (int pixels : {kWindowFontPixels, kDesktopFontPixels}) {
                const QByteArray name = codeOf(language) + ' ' +
                                        QByteArray(*family ? family : "window font") + ' ' +
                                        QByteArray::number(pixels) + "px";
                QTest::newRow(name.constData())
                    << language << QString::fromLatin1(family) << pixels;
            }
        }
    }
}

void WindowLayoutTest::everyTextShowsWholeAndNothingOverlaps() {
    QFETCH(text::Language, language);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    useLanguage(language);
    if (!useFont(family, pixels)) {
        QSKIP("font family not installed");
    }
    TfMain& main = m_window->main();
    QStringList faults;

    for (auto* label : main.findChildren<QLabel*>()) {
        if (!shownWithItsPage(label, &main)) {
            continue;
        }
        const QSize text = label->fontMetrics().size(0, label->text());
        if (text.width() > label->contentsRect().width() ||
            text.height() > label->contentsRect().height()) {
            faults << QStringLiteral("caption cut: %1").arg(describe(label));
        }
    }
    for (auto* button : main.findChildren<QAbstractButton*>()) {
        // The menu bar's own buttons (its overflow arrow) have no caption to cut.
        if (!button->isVisibleTo(&main) || button->text().isEmpty()) {
            continue;
        }
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        const QRect room = textRoom(*button);
        // A push button's caption may use the height inside its frame.
        const int height =
            qobject_cast<QPushButton*>(button) ? button->height() - 2 : room.height();
        if (text.width() > room.width() || text.height() > height) {
            faults << QStringLiteral("button caption cut: %1").arg(describe(button));
        }
    }
    for (auto* group : main.findChildren<QGroupBox*>()) {
        const QRect title = titleRoom(*group);
        const int textWidth =
            group->fontMetrics().size(Qt::TextShowMnemonic, group->title().trimmed()).width();
        if (!group->rect().contains(title) || textWidth > title.width()) {
            faults << QStringLiteral("group title cut: %1 %2 in %3 (text %4)")
                          .arg(group->objectName())
                          .arg(QDebug::toString(title), QDebug::toString(group->rect()))
                          .arg(textWidth);
        }
        for (auto* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isHidden() && child->geometry().intersects(title)) {
                faults << QStringLiteral("covers the title of %1: %2")
                              .arg(group->objectName(), describe(child));
            }
        }
    }
    // Entries and number fields show their longest number whole.
    for (const rtw::config::FieldInfo& f : rtw::config::allFields()) {
        QWidget* control = main.control(f.name);
        if (f.hidden || (f.kind != rtw::config::FieldKind::PhoneEntry &&
                         f.kind != rtw::config::FieldKind::Number)) {
            continue;
        }
        const QString widest(f.typedLimit, QLatin1Char('0'));
        if (control->fontMetrics().horizontalAdvance(widest) > textRoom(*control).width()) {
            faults << QStringLiteral("number cut: %1").arg(describe(control));
        }
    }
    // Every control lies inside its page, group and window, and no two on one overlap. A
    // page is laid out when it is shown, so each is looked at in front.
    for (int shownPage = 0; shownPage < 4; ++shownPage) {
        QList<QWidget*> containers{&main};
        for (QGroupBox* group : main.findChildren<QGroupBox*>()) {
            containers << group;
        }
        for (PageControl* pages : {main.PageControl1, main.PageControl4, main.PageControl6}) {
            pages->setCurrentIndex(std::min(shownPage, pages->count() - 1));
            containers << pages->currentWidget();
        }
        for (QWidget* container : containers) {
            QList<QWidget*> shown;
            for (auto* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!child->isWindow() && !child->isHidden()) {
                    shown << child;
                }
            }
            for (qsizetype i = 0; i < shown.size(); ++i) {
                if (!insideEveryParent(shown[i], &main)) {
                    faults << QStringLiteral("outside its parent: %1").arg(describe(shown[i]));
                }
                for (qsizetype j = i + 1; j < shown.size(); ++j) {
                    if (shown[i]->geometry().intersects(shown[j]->geometry())) {
                        faults << QStringLiteral("overlap: %1 and %2")
                                      .arg(describe(shown[i]), describe(shown[j]));
                    }
                }
            }
        }
    }
    for (PageControl* pages : {main.PageControl1, main.PageControl4, main.PageControl6}) {
        pages->setCurrentIndex(0);
    }

    // The progress dialogs' message line and Cancel button, in the same font.
    const QString sendLine = TfSend::tr("Sende daten.Bitte warten....");
    const QString readLine = TfRead::tr("Laden daten.Bitte warten...");
    for (ProgressDialog* dialog : {static_cast<ProgressDialog*>(&m_window->programmer->fSend()),
                                   static_cast<ProgressDialog*>(&m_window->programmer->fRead())}) {
        dialog->setFont(main.font());
        // Its own line in the window's language, and lines a transfer shows.
        for (const QString& message :
             {dialog == &m_window->programmer->fSend() ? sendLine : readLine,
              QStringLiteral("Enwarte ich Antwort..."),
              QStringLiteral("Laden Daten.Bitte warten...")}) {
            dialog->Label1->setText(message);
            dialog->Label1->adjustSize();
            if (!QRect(QPoint(0, 0), dialog->size()).contains(dialog->Label1->geometry()) ||
                dialog->Label1->geometry().intersects(dialog->Gauge1->geometry())) {
                faults << QStringLiteral("message cut: %1").arg(describe(dialog->Label1));
            }
        }
        const QSize cancel =
            dialog->btnCancel->fontMetrics().size(Qt::TextShowMnemonic, dialog->btnCancel->text());
        if (cancel.width() > textRoom(*dialog->btnCancel).width()) {
            faults << QStringLiteral("button caption cut: %1").arg(describe(dialog->btnCancel));
        }
    }

    const QSize size = main.size();
    qInfo("%s %dpx at %.0f %%: window %d x %d, scaled %.3f x %.3f",
          qPrintable(main.font().family()), pixels, main.devicePixelRatioF() * 100, size.width(),
          size.height(), main.layoutScale().x, main.layoutScale().y);
    // The window picks its face itself (windowFont()): the faces it can pick must fit a small
    // screen; a face it never picks (Noto Sans, Cantarell) is tested for whole captions only.
    const bool ownFace = main.font().family() == windowFont().family() ||
                         main.font().family() == QStringLiteral("DejaVu Sans");
    if (ownFace && pixels == kWindowFontPixels && qFuzzyCompare(main.devicePixelRatioF(), 1.0)) {
        QVERIFY2(size.width() <= kSmallScreenRoom.width() &&
                     size.height() <= kSmallScreenRoom.height(),
                 "the window does not fit a 1366 x 768 screen");
    }
    saveScreenshot(family, pixels);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void WindowLayoutTest::everyTabIsVisibleAndReachable() {
    for (const text::Language language : kLanguages) {
        useLanguage(language);
        everyTabIsVisibleAndReachableWithEachFont();
    }
}

void WindowLayoutTest::everyTabIsVisibleAndReachableWithEachFont() {
    for (const char* family : kFamilies) {
        if (!useFont(QString::fromLatin1(family), kWindowFontPixels)) {
            continue;
        }
        TfMain& main = m_window->main();
        for (PageControl* pages : {main.PageControl1, main.PageControl4, main.PageControl6}) {
            PageTabs& tabs = *pages->tabBar();
            for (int i = 0; i < pages->count(); ++i) {
                const QRect tab = tabs.tabRect(i);
                QVERIFY2(tabs.rect().contains(tab), qPrintable(pages->tabText(i)));
                QVERIFY2(tabs.fontMetrics().horizontalAdvance(pages->tabText(i)) <=
                             tabs.textRect(i).width(),
                         qPrintable(pages->tabText(i)));
                for (int j = i + 1; j < pages->count(); ++j) {
                    QVERIFY(!tab.intersects(tabs.tabRect(j)));
                }
                QTest::mouseClick(&tabs, Qt::LeftButton, {}, tab.center());
                QCOMPARE(pages->currentIndex(), i);
            }
            // Ctrl+Tab from inside a page goes on to the next page and round.
            pages->setCurrentIndex(0);
            for (int i = 1; i <= pages->count(); ++i) {
                QTest::keyClick(pages->currentWidget(), Qt::Key_Tab, Qt::ControlModifier);
                QCOMPARE(pages->currentIndex(), i % pages->count());
            }
            QTest::keyClick(pages->currentWidget(), Qt::Key_Backtab,
                            Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(pages->currentIndex(), pages->count() - 1);
            pages->setCurrentIndex(0);
        }
    }
}

void WindowLayoutTest::tabsWrapOntoRowsWhenNarrow() {
    QWidget host;
    PageControl pages(&host);
    const QStringList titles = {"1.Ausgang - Empfang", "2.Ausgang - Empfang", "1.Ausgang - SMS",
                                "2.Ausgang - SMS"};
    for (const QString& title : titles) {
        pages.addTab(new QWidget, title);
    }
    int widest = 0; // the digits of the titles need not be equally wide
    for (int i = 0; i < pages.count(); ++i) {
        widest = std::max(widest, pages.tabBar()->tabSizeHint(i).width());
    }
    pages.setGeometry(0, 0, widest + 10, pages.heightFor(widest + 10, 100));
    host.show();
    PageTabs& tabs = *pages.tabBar();
    QCOMPARE(tabs.rowCount(), 4);
    QVERIFY(pages.currentWidget()->mapTo(&pages, QPoint(0, 0)).y() > tabs.geometry().bottom());
    for (int i = 0; i < pages.count(); ++i) {
        QVERIFY(tabs.rect().contains(tabs.tabRect(i)));
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(i).center());
        QCOMPARE(pages.currentIndex(), i);
    }
    if (const QString dir = qEnvironmentVariable("RTW_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QVERIFY(pages.grab().save(dir + QStringLiteral("/tabs-on-rows.png")));
    }
    // Twice as wide, two tabs share each row.
    pages.resize(2 * widest, pages.height());
    QCOMPARE(tabs.rowCount(), 2);
}

void WindowLayoutTest::ctrlTabTurnsThePageFromInsideItsFields() {
    TfMain& main = m_window->main();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    for (const char* name : {"memoSMSZAP1", "editPOV1_1", "editTCV1_1", "spinDELAY1"}) {
        QWidget* field = main.control(std::string_view(name));
        auto* pages =
            qobject_cast<PageControl*>(field->parentWidget()->parentWidget()->parentWidget());
        QVERIFY2(pages != nullptr, name);
        pages->setCurrentIndex(0);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY2(pages->currentIndex() == 1, name);
        pages->setCurrentIndex(0);
    }
}

QTEST_MAIN(WindowLayoutTest)
#include "WindowLayoutTest.moc"
