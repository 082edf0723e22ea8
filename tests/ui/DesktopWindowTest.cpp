// The main window as a desktop program: undo and redo through the window, Datei →
// Speichern, the recent files, the status line and the names screen readers find.
#include "UiTestSupport.h"

#include "ui/app/CorePath.h"

#include "config/FieldTable.h"
#include "settings/Recovery.h"
#include "settings/SettingsFile.h"
#include "ui/widgets/QtText.h"
#include "ui/window/MainMenu.h"
#include "ui/window/StatusLine.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace rtw;
using namespace rtw::ui;
using namespace rtw::ui::test;

namespace {

// Only line edits and plain text edits are asked, the two kinds the caret test uses.
int caretOf(QWidget* control) {
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        return line->cursorPosition();
    }
    return qobject_cast<QPlainTextEdit*>(control)->textCursor().position();
}

// What a control shows, in the model's form.
QString shownText(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        return line->text();
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        // A memo's line breaks become CR LF, as the model stores them.
        return memo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    }
    // A spin box gives its shown text.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
        return spin->text();
    }
    // Radio buttons and any other kind give an empty string. The caller compares choices by their
    // checked state instead.
    return {};
}

// Every control shows what the model holds.
QStringList controlsOutOfStep(Window& w) {
    // Collects the names of the fields whose control disagrees with the model. An empty list means
    // all agree.
    QStringList faults;
    for (const config::FieldInfo& f : config::allFields()) {
        QWidget* control = w.control(f.name);
        if (f.kind == config::FieldKind::Choice) {
            if (qobject_cast<QRadioButton*>(control)->isChecked() != w.config().isSelected(f.id)) {
                faults << QString::fromStdString(f.name);
            }
        } else if (shownText(control) != qStringFromCp1252(w.config().text(f.id))) {
            faults << QString::fromStdString(f.name);
        }
    }
    return faults;
}

} // namespace

class DesktopWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        // Clears the stored recent files, so every test starts with an empty list.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("rtwprog"),
                  QStringLiteral("rtwprog"))
            .remove(QStringLiteral("recentFiles"));
        m_window = std::make_unique<Window>();
        m_window->main().show();
        // The window must be active for the keys below to reach it.
        QVERIFY(QTest::qWaitForWindowActive(&m_window->main()));
    }
    void cleanup() { m_window.reset(); }

    void clearThenCtrlZGivesEveryFieldBack();
    void redoPutsTheCaretAfterTheText_data();
    void redoPutsTheCaretAfterTheText();
    void aPasteFillIsUndoneInOneStep();
    void typingIsOneStepPerFieldEvenInsideTheField();
    void speichernWritesTheCurrentFileWithoutAsking();
    void recentFilesKeepTheNewestAndDropMissingOnes();
    void aRecentFileThatBecameAFolderSaysSo();
    void statusLineShowsFileAndModifiedMark();
    void everyFieldHasAUniqueAccessibleName();
    void menuAccessKeysLeaveTheButtonsAlone();
    void aTypedNumberSurvivesTheWindowAndGoesToTheUnit();
    void aDeclinedRecoveryIsKeptAside();
    void anUnwritableRecoveryFolderIsSaidOnceInTheStatusLine();
    void aDamagedRecoveryFileOpensByOpensRules();
    void aRecoveryFileGoneBeforeItsRestoreChangesNothing();

private:
    std::unique_ptr<Window> m_window;
};

void DesktopWindowTest::clearThenCtrlZGivesEveryFieldBack() {
    Window& w = *m_window;
    fillFullConfiguration(w.config());
    const config::DeviceConfig filled(w.config());

    // The focus is in an entry, so the shortcut below must act on the window, not the entry.
    w.control("editPOV1_5")->setFocus();
    // Alt+C clears the window. QTRY polls because the clear may take effect only after events are
    // processed.
    QTest::keyClick(&w.main(), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(w.config().sameValues(config::DeviceConfig()));

    // The key goes to the window, not to the focused entry's own undo.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    // A single Ctrl+Z restores every field of the full configuration.
    QVERIFY(w.config().sameValues(filled));
    QCOMPARE(controlsOutOfStep(w), QStringList());

    // Ctrl+Y redoes the clear.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(w.config().sameValues(config::DeviceConfig()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(w.config().sameValues(config::DeviceConfig())); // nothing left to redo
    QCOMPARE(controlsOutOfStep(w), QStringList());
}

void DesktopWindowTest::redoPutsTheCaretAfterTheText_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("entry") << "editTCZSSMS_1";
    QTest::newRow("SMS text") << "memoSMSZAP1";
}

void DesktopWindowTest::redoPutsTheCaretAfterTheText() {
    QFETCH(QString, field);
    Window& w = *m_window;
    QWidget* control = w.control(field.toStdString());
    control->setFocus();
    // Four characters, so the caret ends at 4 after the redo.
    QTest::keyClicks(control, QStringLiteral("0301"));
    QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.config().text(field.toStdString()), std::string());
    QTest::keyClick(control, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.config().text(field.toStdString()), std::string("0301"));
    // Typing on goes on after the text, as before the undo.
    QCOMPARE(caretOf(control), 4);
}

void DesktopWindowTest::aPasteFillIsUndoneInOneStep() {
    Window& w = *m_window;
    auto* first = w.control<QLineEdit>("editTCZSSMS_1");
    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("0301"));
    // Three lines pasted into entry 2 fill entries 2 to 4, which with entry 1 makes four used
    // entries.
    QApplication::clipboard()->setText(QStringLiteral("0171 1\n0171 2\n0171 3\n"));
    w.control("editTCZSSMS_2")->setFocus();
    QTest::keyClick(w.control("editTCZSSMS_2"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.config().usedEntries(config::ListId::TCZSSMS), 4);

    // A single undo removes all three pasted entries and leaves entry 1 alone.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.config().usedEntries(config::ListId::TCZSSMS), 1);
    QCOMPARE(w.config().text("editTCZSSMS_1"), std::string("0301"));
    // An entry is enabled once the entry before it is filled: entry 1 is filled, entry 2 is empty.
    QVERIFY(w.control("editTCZSSMS_2")->isEnabled()); // entry 2 follows entry 1
    QVERIFY(!w.control("editTCZSSMS_3")->isEnabled());
    QCOMPARE(controlsOutOfStep(w), QStringList());
}

void DesktopWindowTest::typingIsOneStepPerFieldEvenInsideTheField() {
    Window& w = *m_window;
    auto* a = w.control<QLineEdit>("editPOV1_1");
    a->setFocus();
    QTest::keyClicks(a, QStringLiteral("0911"));
    auto* b = w.control<QLineEdit>("editPOV1_2");
    b->setFocus();
    QTest::keyClicks(b, QStringLiteral("0922"));
    // Two steps for eight keys: typing in one field makes one step.
    QCOMPARE(w.main().undoHistory().undoSteps(), std::size_t{2});

    QTest::keyClick(b, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.config().text("editPOV1_2"), std::string());
    QCOMPARE(w.config().text("editPOV1_1"), std::string("0911"));
    // After the undo there is a step to redo.
    QVERIFY(w.main().Menu->findChild<QAction*>(QStringLiteral("actRedo"))->isEnabled());
}

void DesktopWindowTest::speichernWritesTheCurrentFileWithoutAsking() {
    Window& w = *m_window;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("anlage.pff"));

    // No file yet: Speichern asks for a name.
    answerNextFileDialog(path);
    w.main().Menu->findChild<QAction*>(QStringLiteral("actSave"))->trigger();
    QVERIFY(QFile::exists(path));
    // The saved file becomes the current file, held as an absolute path.
    QCOMPARE(w.commands().files().currentFile(), QFileInfo(path).absoluteFilePath());

    // A change to the model alone makes the window modified.
    w.config().setText("spinCAS", "17");
    QVERIFY(w.main().undoHistory().isModified());
    w.main().activateWindow(); // after the file dialog
    QTRY_COMPARE(QApplication::activeWindow(), &w.main());
    w.control("spinCAS")->setFocus();
    // With a current file, Ctrl+S writes it without opening a dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); // asks nothing
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!w.main().undoHistory().isModified());
    config::DeviceConfig read;
    // Reading the file back shows the changed value was written.
    settings::OpenSettingsFile(read, corePath(path));
    QCOMPARE(read.text("spinCAS"), std::string("17"));
}

void DesktopWindowTest::recentFilesKeepTheNewestAndDropMissingOnes() {
    Window& w = *m_window;
    QTemporaryDir dir;
    QStringList made;
    // Ten files are opened in turn. Prepending keeps `made` newest first, with u10 at the front.
    for (int i = 1; i <= 10; ++i) {
        const QString path = dir.filePath(QStringLiteral("u%1.pff").arg(i));
        settings::SaveSettingsFile(w.config(), corePath(path));
        w.commands().files().openSettingsFile(path);
        made.prepend(QFileInfo(path).absoluteFilePath());
    }
    // Only the eight newest are kept, u10 down to u3, and the menu holds one action for each.
    QCOMPARE(w.commands().files().recentFiles(), made.mid(0, 8));
    QCOMPARE(w.main().Menu->findChild<QMenu*>(QStringLiteral("mnuRecent"))->actions().size(), 8);

    // Removes u9, the second newest.
    QFile::remove(made.at(1));
    BoxAnswerer boxes;
    // Opening the missing file says so and drops it from the list, which leaves seven.
    w.commands().files().openRecentFile(made.at(1));
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QVERIFY(boxes.seen.front().text.contains(QStringLiteral("gibt es nicht mehr")));
    QVERIFY(!w.commands().files().recentFiles().contains(made.at(1)));
    QCOMPARE(w.commands().files().recentFiles().size(), 7);
}

void DesktopWindowTest::aRecentFileThatBecameAFolderSaysSo() {
    Window& w = *m_window;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.pff"));
    settings::SaveSettingsFile(w.config(), corePath(path));
    w.commands().files().openSettingsFile(path);
    QFile::remove(path);
    // A folder now stands where the file was.
    QVERIFY(QDir().mkdir(path));
    BoxAnswerer boxes;
    w.commands().files().openRecentFile(QFileInfo(path).absoluteFilePath());
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QVERIFY(boxes.seen.front().text.contains(QStringLiteral("Ordner")));
}

void DesktopWindowTest::statusLineShowsFileAndModifiedMark() {
    Window& w = *m_window;
    StatusLine& status = *w.main().StatusBar;
    // A new window is shown as "Unbenannt" with no modified mark.
    QVERIFY(status.text().startsWith(QStringLiteral("Unbenannt")));
    QVERIFY(status.lblModified->text().isEmpty());
    auto* entry = w.control<QLineEdit>("editPOO1_1");
    entry->setFocus();
    QTest::keyClicks(entry, QStringLiteral("5"));
    QVERIFY(!status.lblModified->text().isEmpty());
    // Undoing back to the start clears the mark again.
    QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(status.lblModified->text().isEmpty()); // back at the start

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("büro.pff"));
    settings::SaveSettingsFile(w.config(), corePath(path));
    w.commands().files().openSettingsFile(path);
    // The opened file's name, umlaut included, leads the status line.
    QVERIFY(status.text().startsWith(QStringLiteral("büro.pff")));
}

void DesktopWindowTest::everyFieldHasAUniqueAccessibleName() {
    Window& w = *m_window;
    QSet<QString> names;
    for (const config::FieldInfo& f : config::allFields()) {
        QWidget* control = w.control(f.name);
        const QString name = control->accessibleName();
        // The accessible name is the field's display name. The set catches any name used twice.
        QCOMPARE(name, QString::fromStdString(config::displayName(f)));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        // A field never shown is not described.
        QCOMPARE(control->accessibleDescription(), f.hidden ? QString() : control->toolTip());
    }
    // Every field added a new name, so this is also the number of fields.
    QCOMPARE(names.size(), 207);
    QVERIFY(names.contains(QStringLiteral("Tel. Nr. für Status-SMS / 1.Nummer")));
}

void DesktopWindowTest::menuAccessKeysLeaveTheButtonsAlone() {
    Window& w = *m_window;
    QSet<QChar> buttons;
    for (QPushButton* b : w.main().findChildren<QPushButton*>()) {
        // The character after the first '&' is the access key, compared in upper case.
        const qsizetype at = b->text().indexOf(QLatin1Char('&'));
        if (at >= 0) {
            buttons.insert(b->text().at(at + 1).toUpper());
        }
    }
    // Five distinct access keys among the window's buttons.
    QCOMPARE(buttons.size(), 5);
    // Every menu has an access key, and none of them is one the buttons already use.
    for (QAction* menu : w.main().Menu->actions()) {
        const qsizetype at = menu->text().indexOf(QLatin1Char('&'));
        QVERIFY(at >= 0);
        QVERIFY2(!buttons.contains(menu->text().at(at + 1).toUpper()), qPrintable(menu->text()));
    }
}

namespace {

// Answers false for every number it is given.
const settings::RecoveryStore::AliveCheck kNoneAlive = [](int) { return false; };

// The store takes the same native path strings as the settings code.
std::string nativePath(const QString& path) {
    return corePath(path);
}

} // namespace

// The first window is dropped without closing, as a killed process leaves it.
void DesktopWindowTest::aTypedNumberSurvivesTheWindowAndGoesToTheUnit() {
    QTemporaryDir state;
    // Alive to the end, but never closed: nothing more is written, as after SIGKILL.
    auto first = std::make_unique<Window>();
    // This store writes its own file, firstFile, in the shared state folder.
    const settings::RecoveryStore firstStore(nativePath(state.path()), 101, kNoneAlive);
    const QString firstFile = qtPath(firstStore.ownFile());
    {
        first->commands().recovery().enableRecovery(firstStore);
        first->main().show();
        auto* entry = first->control<QLineEdit>("editPOV1_1");
        entry->setFocus();
        QTest::keyClicks(entry, QStringLiteral("0911234"));
        // Waits up to three seconds for the typed number to reach the recovery file.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(firstFile), 3000);
        // Hidden, not closed, so nothing more is written or removed.
        first->main().hide();
    }

    // The window from init() goes first. The first window stays alive until the end.
    m_window.reset();
    m_window = std::make_unique<Window>();
    Window& w = *m_window;
    // A second store in the same folder, which finds the first store's file left behind.
    const settings::RecoveryStore secondStore(nativePath(state.path()), 102, kNoneAlive);
    const QString secondFile = qtPath(secondStore.ownFile());
    w.commands().recovery().enableRecovery(secondStore);
    {
        BoxAnswerer boxes; // Ja
        // Starting offers the first file, and the answerer says Ja.
        w.programmer->start();
        QCOMPARE(boxes.seen.size(), std::size_t{1});
        QVERIFY(boxes.seen.front().text.startsWith(QStringLiteral("Die Konfiguration vom ")));
        QVERIFY(boxes.seen.front().text.endsWith(
            QStringLiteral(" wurde nicht gespeichert. Wiederherstellen?")));
    }
    QCOMPARE(w.config().text("editPOV1_1"), std::string("0911234"));
    QVERIFY(w.main().undoHistory().isModified());
    // The restored file is taken over, and the window, still modified, keeps its own recovery
    // file.
    QVERIFY(!QFile::exists(firstFile));
    QVERIFY(QFile::exists(secondFile));

    BoxAnswerer boxes;
    // The Send asks nothing.
    w.main().btnSend->click();
    QVERIFY(boxes.seen.empty());
    // What the unit holds comes back into a cleared window.
    w.main().btnClearClick();
    w.main().btnRead->click();
    QCOMPARE(w.config().text("editPOV1_1"), std::string("0911234"));
    // Sent, so nothing is left to recover.
    QVERIFY(!QFile::exists(secondFile));
}

void DesktopWindowTest::aDeclinedRecoveryIsKeptAside() {
    QTemporaryDir state;
    config::DeviceConfig left;
    left.setText("editPOV1_1", "0300");
    // Leaves another store's file in the folder before this window offers it.
    QVERIFY(!settings::RecoveryStore(nativePath(state.path()), 201, kNoneAlive).write(left));
    Window& w = *m_window;
    w.commands().recovery().enableRecovery(
        settings::RecoveryStore(nativePath(state.path()), 202, kNoneAlive));
    // Runs once the box's own event loop turns, and answers Nein.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr) {
            box->button(QMessageBox::No)->click();
        }
    });
    w.commands().recovery().offerRecovery();
    // Declining leaves the window as new.
    QVERIFY(w.config().sameValues(config::DeviceConfig()));
    // The declined file is kept under a .bak.pff name. No other file is left in the folder.
    const QStringList kept = QDir(state.path()).entryList(QDir::Files);
    QCOMPARE(kept.size(), 1);
    QVERIFY(kept.front().endsWith(QStringLiteral(".bak.pff")));
}

void DesktopWindowTest::anUnwritableRecoveryFolderIsSaidOnceInTheStatusLine() {
    QTemporaryDir dir;
    // A file where the recovery folder's parent would have to be, so the folder cannot be made.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Window& w = *m_window;
    // The folder path leads through the file, so every write fails.
    w.commands().recovery().enableRecovery(settings::RecoveryStore(
        nativePath(blocker.fileName() + QStringLiteral("/x")), 301, kNoneAlive));
    w.config().setText("spinCAS", "9");
    // Writing fails here, and the window must say so without stopping the user.
    w.commands().recovery().keepRecovery();
    // The failure shows in the status line only: no modal box, and the window stays enabled.
    QVERIFY(
        w.main().StatusBar->lblNote->text().startsWith(QStringLiteral("Wiederherstellungsdatei")));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(w.main().isEnabled());
}

void DesktopWindowTest::aDamagedRecoveryFileOpensByOpensRules() {
    QTemporaryDir state;
    // The explicit length of 25 keeps the embedded NUL bytes. The last file is 2 MiB of one
    // letter.
    const std::vector<QByteArray> damaged = {
        QByteArray("\x00\xff\xfe[TCV1]\nedit\x00TCV1_1=12\r\n[[[", 25),
        QByteArray("[Tel. Nr. fuer SMS 1]\r\neditTCV1_1=0171\r\neditTCV1_3=0172\r\n"),
        QByteArray(2 * 1024 * 1024, 'x'), // larger than any settings file
    };
    // The pid counts up, so the files are recovery-401.pff, recovery-402.pff and recovery-403.pff,
    // one for each case.
    int pid = 400;
    for (const QByteArray& bytes : damaged) {
        QFile file(state.filePath(QStringLiteral("recovery-%1.pff").arg(++pid)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // A fresh window for each damaged file.
        m_window = std::make_unique<Window>();
        m_window->commands().recovery().enableRecovery(
            settings::RecoveryStore(nativePath(state.path()), 999, kNoneAlive));
        BoxAnswerer boxes; // Ja, and OK to whatever is said
        m_window->commands().recovery().offerRecovery();
        // Each damaged file leads to at least one box, and the window stays usable.
        QVERIFY(!boxes.seen.empty());
        QVERIFY(m_window->main().isEnabled());
        QVERIFY2(!file.exists(), "taken over or kept aside, never offered again");
    }
}

// Two windows were offered one file: the other said "Nein" and put it aside before this
// one's "Ja". What is typed here stays, and an empty configuration is not kept as recovery.
void DesktopWindowTest::aRecoveryFileGoneBeforeItsRestoreChangesNothing() {
    QTemporaryDir state;
    config::DeviceConfig left;
    left.setText("editPOV1_1", "0300");
    // The file of store 501, offered to this window.
    QVERIFY(!settings::RecoveryStore(nativePath(state.path()), 501, kNoneAlive).write(left));
    // The other window's store, which sets the file aside while this window's offer is open.
    const settings::RecoveryStore other(nativePath(state.path()), 502, kNoneAlive);
    Window& w = *m_window;
    // Typed before the offer, and it must survive it.
    w.config().setText("editPOV1_1", "0911");
    w.commands().recovery().enableRecovery(
        settings::RecoveryStore(nativePath(state.path()), 503, kNoneAlive));
    QStringList said;
    // At the offer, the other store first sets the file aside and then Ja is pressed. Any later
    // box is recorded and closed with OK.
    const OnEveryPass answer([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return false;
        }
        if (box->objectName() == QStringLiteral("recoveryOffer")) {
            const auto files = other.leftBehind();
            if (!files.empty()) {
                other.setAside(files.front());
            }
            box->button(QMessageBox::Yes)->click();
            // Returning false keeps the answerer running for the box that follows.
            return false;
        }
        said.append(box->text());
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    w.commands().recovery().offerRecovery();
    // The restore found no file, so the typed number stays.
    QCOMPARE(w.config().text("editPOV1_1"), std::string("0911"));
    // Exactly one box reported the missing file.
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.front().startsWith(QStringLiteral("Die Wiederherstellungsdatei ")),
             qPrintable(said.front()));
    const QStringList kept = QDir(state.path()).entryList(QDir::Files);
    // Only the file set aside by the other store is left. This window wrote no recovery of its
    // own.
    QCOMPARE(kept.size(), 1);
    QVERIFY(kept.front().endsWith(QStringLiteral(".bak.pff")));
}

// Builds the application object and runs every slot of the test class.
QTEST_MAIN(DesktopWindowTest)
#include "DesktopWindowTest.moc"
