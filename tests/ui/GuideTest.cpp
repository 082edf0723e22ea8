// The guide and the window hold together: every section the window opens exists in every
// language, every link of the guide leads somewhere, every menu path and key the guide
// names is the window's in that language, and F1 opens the guide where the user is.
#include "UiTestSupport.h"

#include "link/Diagnosis.h"
#include "text/Languages.h"
#include "ui/app/WindowLanguage.h"
#include "ui/help/GuideSections.h"
#include "ui/help/GuideViewer.h"
#include "ui/window/MainMenu.h"
#include "ui/window/uMain.h"

#include <QAbstractSpinBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QtTest>

using namespace rtw::ui;
using rtw::ui::test::Window;

namespace {

// An unreadable or missing file yields an empty string, so callers check for emptiness to catch a
// guide that was not built. The content is decoded as UTF-8.
QString read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList languageCodes() {
    QStringList codes;
    for (const rtw::text::LanguageInfo& info : rtw::text::languages()) {
        // The language code is converted with its explicit length, so it need not be
        // null-terminated.
        codes.append(
            QString::fromLatin1(info.code.data(), static_cast<qsizetype>(info.code.size())));
    }
    return codes;
}

// Every match's first capture group is collected with its whitespace simplified, so the pattern
// must have exactly one group. Repeats collapse in the set, and a value broken across source lines
// still compares equal.
QSet<QString> matches(const QString& text, const QString& pattern) {
    QSet<QString> found;
    const QRegularExpression expression(pattern);
    for (auto it = expression.globalMatch(text); it.hasNext();) {
        found.insert(it.next().captured(1).simplified());
    }
    return found;
}

// A menu text as the user reads it: without the access key's marker.
QString shown(QString text) {
    // A doubled "&&" stands for a literal ampersand, so it is parked as \x01 while the single
    // markers are removed. For example, "Save && &Send" becomes "Save & Send".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The menu's own path is recorded, and so is each leaf command, joined by " --> ". For example,
// "File" and "File --> Open". A submenu is recorded through the recursion, and separators add
// nothing.
void collectPaths(const QMenu& menu, const QString& path, QSet<QString>& paths) {
    paths.insert(path);
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            continue;
        }
        const QString entry = path + QStringLiteral(" --> ") + shown(action->text());
        if (const QMenu* submenu = action->menu<QMenu*>(); submenu != nullptr) {
            collectPaths(*submenu, entry, paths);
        } else {
            paths.insert(entry);
        }
    }
}

// This takes only the direct, non-separator actions of the four top menus. Commands inside a
// submenu are not visited, but the submenu's own action is included.
QList<QAction*> commands(MainMenu& menu) {
    QList<QAction*> found;
    for (QMenu* top : {menu.mnuFile, menu.mnuEdit, menu.mnuUnit, menu.mnuHelp}) {
        for (QAction* action : top->actions()) {
            if (!action->isSeparator()) {
                found.append(action);
            }
        }
    }
    return found;
}

} // namespace

class GuideTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everySectionAndLinkLeadsSomewhereInEveryLanguage();
    void theGuideNamesOnlyTheWindowsMenusAndKeys_data();
    void theGuideNamesOnlyTheWindowsMenusAndKeys();
    void f1OpensTheGuideWhereTheUserIs();
};

void GuideTest::everySectionAndLinkLeadsSomewhereInEveryLanguage() {
    // Wanted section ids come from three sources: the named sections, one per problem code, and
    // one per top-level command. Every language's built page must contain all of them.
    QStringList wanted = guideSectionsNamed();
    // This walks the codes as consecutive integers from 0 up to Unexplained.
    for (int code = 0; code <= static_cast<int>(rtw::link::ProblemCode::Unexplained); ++code) {
        wanted.append(guideSectionOfProblem(static_cast<rtw::link::ProblemCode>(code)));
    }
    Window w;
    for (QAction* action : commands(*w.main().Menu)) {
        const QString section = guideSectionOfAction(*action);
        // A command without a section fails here, before any page is read.
        QVERIFY2(!section.isEmpty(), qPrintable(shown(action->text()) + u" has no section"_qs));
        wanted.append(section);
    }
    for (const QString& language : languageCodes()) {
        const QString page =
            read(QStringLiteral(RTW_GUIDE_DIR "/") + language + QStringLiteral("/index.html"));
        QVERIFY2(!page.isEmpty(), qPrintable(language + u": no guide built"_qs));
        const QSet<QString> ids = matches(page, QStringLiteral("\\sid=\"([^\"]+)\""));
        for (const QString& section : wanted) {
            QVERIFY2(ids.contains(section), qPrintable(language + u": no section "_qs + section));
        }
        // Only in-page links of the form href="#..." are checked against the ids.
        for (const QString& target : matches(page, QStringLiteral("href=\"#([^\"]+)\""))) {
            QVERIFY2(ids.contains(target), qPrintable(language + u": a link to #"_qs + target));
        }
        for (const QString& picture : matches(page, QStringLiteral("<img[^>]*src=\"([^\"]+)\""))) {
            // Picture paths are resolved relative to the language's own folder.
            QVERIFY2(QFile::exists(QStringLiteral(RTW_GUIDE_DIR "/") + language + u'/' + picture),
                     qPrintable(language + u": no picture "_qs + picture));
        }
    }
}

void GuideTest::theGuideNamesOnlyTheWindowsMenusAndKeys_data() {
    QTest::addColumn<QString>("code");
    for (const QString& code : languageCodes()) {
        // Each row is named by its language code, so a failure shows which language broke.
        QTest::newRow(qPrintable(code)) << code;
    }
}

void GuideTest::theGuideNamesOnlyTheWindowsMenusAndKeys() {
    QFETCH(QString, code);
    // The optional is dereferenced unchecked, so every code from languages() must be known to
    // languageFromCode.
    const rtw::text::Language language = *rtw::text::languageFromCode(code.toStdString());
    QString source;
    const QDir folder(QStringLiteral(RTW_GUIDE_SOURCE_DIR "/") + code);
    // All .rst sources of the language are joined into one string. Only set membership is checked
    // later, so the file order does not matter.
    for (const QString& name : folder.entryList({QStringLiteral("*.rst")}, QDir::Files)) {
        source += read(folder.filePath(name));
    }
    QVERIFY2(!source.isEmpty(), qPrintable(code + u": no guide source"_qs));

    // The window is built in the row's language, so menu titles and shortcut texts appear as that
    // guide should name them.
    Window w(language);
    MainMenu& menu = *w.main().Menu;
    QSet<QString> paths;
    for (QMenu* top : {menu.mnuFile, menu.mnuEdit, menu.mnuUnit, menu.mnuHelp}) {
        // Each path starts with the top menu's title, matching the guide's form such as "File -->
        // Open".
        collectPaths(*top, shown(top->title()), paths);
    }
    QSet<QString> keys;
    for (QAction* action : w.main().findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            keys.insert(key.toString(QKeySequence::NativeText));
        }
    }
    for (const ShortcutRow& row : shortcutRows()) {
        // Keys from shortcutRows are held as one comma-and-space separated string per row.
        for (const QString& key : row.keys.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            keys.insert(key);
        }
    }
    // Keys every field and list of the window knows, by the names Qt gives them here.
    for (const auto standard :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll}) {
        keys.insert(QKeySequence(standard).toString(QKeySequence::NativeText));
    }
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Space}) {
        keys.insert(QKeySequence(key).toString(QKeySequence::NativeText));
    }
    // This captures the backquoted argument of a reST role such as :kbd:`F1`.
    const QString roleEnd = QStringLiteral("`([^`]+)`");
    for (const QString& path : matches(source, QStringLiteral(":menuselection:") + roleEnd)) {
        QVERIFY2(paths.contains(path), qPrintable(code + u": no menu "_qs + path));
    }
    for (const QString& key : matches(source, QStringLiteral(":kbd:") + roleEnd)) {
        QVERIFY2(keys.contains(key), qPrintable(code + u": no key "_qs + key));
    }

    // rtwctl doctor and the connection check's report name the troubleshooting chapter by
    // the title it has in this language's guide.
    rtw::link::Diagnosis diagnosis;
    // A diagnosis with a single NoAccess problem makes the report contain a line tagged
    // "(no-access)". If several lines carry the tag, the last one is kept.
    rtw::link::Finding finding;
    finding.code = rtw::link::ProblemCode::NoAccess;
    diagnosis.problems.push_back(finding);
    QString named;
    for (const std::string& line : rtw::link::diagnosisReport(diagnosis)) {
        if (line.find("(no-access)") != std::string::npos) {
            named = QString::fromStdString(line);
        }
    }
    const QRegularExpressionMatch chapter =
        QRegularExpression(QStringLiteral("[„“]([^“”]+)[“”]")).match(named);
    QVERIFY2(chapter.hasMatch(), qPrintable(code + u": no chapter named in "_qs + named));
    const QString page =
        read(QStringLiteral(RTW_GUIDE_DIR "/") + code + QStringLiteral("/index.html"));
    QVERIFY2(page.contains(chapter.captured(1)),
             qPrintable(code + u": the guide has no chapter "_qs + chapter.captured(1)));
    // The language is switched back to German, which the F1 test expects: its guide path ends in
    // /de/index.html.
    useLanguage(rtw::text::Language::German);
}

void GuideTest::f1OpensTheGuideWhereTheUserIs() {
    Window w;
    TfMain& main = w.main();
    // Only direct children are searched, so this finds the viewer belonging to that window and not
    // one opened over another window.
    const auto viewerOf = [](QWidget& window) {
        return window.findChild<GuideViewer*>(QString(), Qt::FindDirectChildrenOnly);
    };
    // A field of the status group, then a number: the viewer follows.
    auto* field = w.control<QLineEdit>("editTCZSSMS_1");
    QVERIFY(field != nullptr);
    main.activateWindow();
    field->setFocus();
    QCOMPARE(main.focusWidget(), field);
    QTest::keyClick(field, Qt::Key_F1);
    // QTRY is used because the viewer appears only once events have been processed.
    QTRY_VERIFY(viewerOf(main) != nullptr && viewerOf(main)->isVisible());
    GuideBrowser& browser = viewerOf(main)->browser();
    QCOMPARE(browser.source().fragment(), QStringLiteral("group-status"));
    QVERIFY(browser.source().toLocalFile().endsWith(QStringLiteral("/de/index.html")));
    // Scrolling to the anchor happens after the page has loaded, hence the wait.
    QTRY_VERIFY(browser.verticalScrollBar()->value() > 0); // scrolled to the section
    auto* number = w.control<QAbstractSpinBox>("spinCAS");
    QVERIFY(number != nullptr);
    number->setFocus();
    // The same browser reference is checked afterwards, so the open viewer is reused and only its
    // fragment moves.
    w.commands().help().helpGuide();
    QCOMPARE(browser.source().fragment(), QStringLiteral("numbers"));
    viewerOf(main)->close();

    // In a dialog of its own, F1 opens the guide over the dialog, at its section.
    QString seen;
    // helpShortcuts runs a modal dialog and blocks until it closes. The zero timer runs inside
    // that dialog's event loop, so F1 is pressed while the dialog is open. A failing QVERIFY here
    // only leaves the lambda.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog != nullptr);
        QTest::keyClick(dialog, Qt::Key_F1);
        if (GuideViewer* viewer = viewerOf(*dialog); viewer != nullptr) {
            seen = viewer->browser().source().fragment();
        }
        dialog->close();
    });
    w.commands().help().helpShortcuts();
    QCOMPARE(seen, QStringLiteral("shortcuts"));

    // In an open menu, at the command under the keys.
    MainMenu& menu = *main.Menu;
    // The Unit menu pops up just below the menu bar. F1 then targets the highlighted actHistory,
    // closes the menu and moves the existing viewer to "history".
    menu.mnuUnit->popup(menu.mapToGlobal(QPoint(0, menu.height())));
    QTRY_VERIFY(menu.mnuUnit->isVisible());
    menu.mnuUnit->setActiveAction(main.findChild<QAction*>(QStringLiteral("actHistory")));
    QTest::keyClick(menu.mnuUnit, Qt::Key_F1);
    QTRY_VERIFY(!menu.mnuUnit->isVisible());
    QCOMPARE(browser.source().fragment(), QStringLiteral("history"));
}

QTEST_MAIN(GuideTest)
#include "GuideTest.moc"
