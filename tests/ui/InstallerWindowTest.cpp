// What the window does for installers beyond the buttons: every Read and Send kept in the
// unit's history, its folder among the file dialogs' places, several pasted lines filling
// a list, and a settings file dropped onto the window.
#include "UiTestSupport.h"

#include "settings/SettingsFile.h"
#include "ui/app/CorePath.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace rtw;
using namespace rtw::ui;
using namespace rtw::ui::test;

namespace {

// A constant stamp makes the history file names predictable; each one carries
// 2026-12-11T14-05-09Z.
rtw::settings::HistoryStamp fixedStamp() {
    return {2026, 12, 11, 14, 5, 9};
}

std::string native(const QString& path) {
    // The path is converted with corePath for the settings layer, which takes std::string.
    return corePath(path);
}

// Names are returned in the order that entries() gives for the unit.
std::vector<std::string> entryNames(const rtw::settings::UnitHistory& history,
                                    const std::string& unit) {
    std::vector<std::string> names;
    for (const rtw::settings::HistoryEntry& e : history.entries(unit)) {
        names.push_back(e.name);
    }
    return names;
}

} // namespace

class InstallerWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        // Each test gets a fresh window and a history stored under the "history" subfolder of the
        // shared temporary folder.
        m_window = std::make_unique<Window>();
        m_history = std::make_unique<rtw::settings::UnitHistory>(native(m_dir.path() + "/history"),
                                                                 fixedStamp);
        m_window->commands().history().setUnitHistory(*m_history);
    }
    // Only the window is destroyed here. m_history is replaced by the next init, and m_dir
    // persists for the whole run, so files from earlier tests remain.
    void cleanup() { m_window.reset(); }

    void sendAndReadAreKeptInTheUnitsHistory();
    void aReadToCompareIsKeptAsSuch();
    void aHistoryThatCannotBeWrittenIsOneNote();
    void theFileDialogsOfferTheHistoryFolder();
    void severalPastedLinesFillTheListFromTheEntry_data();
    void severalPastedLinesFillTheListFromTheEntry();
    void pasteFromTheEditMenuFillsTheListToo();
    void aDroppedSettingsFileOpensAsOpenDoes();
    void whatIsDroppedOntoAFieldPassesItsRules();

private:
    // A single temporary folder serves every test of the run and is removed with the test object.
    QTemporaryDir m_dir;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<rtw::settings::UnitHistory> m_history;
};

void InstallerWindowTest::sendAndReadAreKeptInTheUnitsHistory() {
    Window& w = *m_window;
    BoxAnswerer boxes;
    w.config().setText("editPOO1_1", "0905123");
    const rtw::config::DeviceConfig sent(w.config());
    // Clear runs between Send and Read, so the values Read brings back come from the unit. Each
    // kept file must then equal the configuration that was sent.
    w.main().btnSend->click();
    w.main().btnClear->click();
    w.main().btnRead->click();
    QVERIFY(boxes.seen.empty());
    QCOMPARE(w.programmer->link().serialNumber, std::string(sim::EmulatedBackend::kSerialNumber));
    const auto entries = m_history->entries("RTW00001");
    QCOMPARE(entryNames(*m_history, "RTW00001"),
             (std::vector<std::string>{"000001-2026-12-11T14-05-09Z-send.pff",
                                       "000002-2026-12-11T14-05-09Z-read.pff"}));
    for (const rtw::settings::HistoryEntry& entry : entries) {
        rtw::config::DeviceConfig kept;
        rtw::settings::OpenSettingsFile(kept, entry.path);
        QVERIFY(kept.sameValues(sent));
    }

    // A failed transfer keeps nothing.
    w.unit.faults().noGreeting = true;
    w.main().btnRead->click();
    QCOMPARE(boxes.seen.size(), std::size_t{1}); // "Falsche USB-Gerät !"
    QCOMPARE(m_history->entries("RTW00001").size(), std::size_t{2});
}

void InstallerWindowTest::aReadToCompareIsKeptAsSuch() {
    Window& w = *m_window;
    // A separate folder, "compared", restarts the numbering at 000001.
    const rtw::settings::UnitHistory history(native(m_dir.path() + "/compared"), fixedStamp);
    w.commands().history().setUnitHistory(history);
    // Every box answered with its default: "Keine Unterschiede." with OK, "… Trotzdem
    // senden?" with Senden.
    OnEveryPass answer([] {
        // Each visible message box is answered with its default button, or with OK if it has none.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box != nullptr && box->isVisible()) {
                QAbstractButton* chosen = box->defaultButton();
                (chosen != nullptr ? chosen : box->button(QMessageBox::Ok))->click();
            }
        }
        return false;
    });
    // The comparison keeps a "compare" entry. The following Send, with compare-before-send on,
    // keeps a "backup" entry before its own "send" entry, which gives the order expected below.
    w.commands().comparison().compareWithUnitClick();
    w.commands().comparison().setCompareBeforeSend(true);
    // The guard turns compare-before-send off even when a check below returns early.
    const auto off = qScopeGuard([&w] { w.commands().comparison().setCompareBeforeSend(false); });
    w.main().btnSend->click();
    QCOMPARE(entryNames(history, "RTW00001"),
             (std::vector<std::string>{"000001-2026-12-11T14-05-09Z-compare.pff",
                                       "000002-2026-12-11T14-05-09Z-backup.pff",
                                       "000003-2026-12-11T14-05-09Z-send.pff"}));
}

void InstallerWindowTest::aHistoryThatCannotBeWrittenIsOneNote() {
    Window& w = *m_window;
    // A plain file named "blocked" occupies the path the history would use as its folder, so
    // nothing can be written there.
    QFile blocker(m_dir.filePath("blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    w.commands().history().setUnitHistory(
        rtw::settings::UnitHistory(native(m_dir.filePath("blocked")), fixedStamp));
    BoxAnswerer boxes;
    w.main().btnSend->click();
    w.main().btnRead->click();
    // Two successful transfers still raise only a single Information note.
    QCOMPARE(boxes.seen.size(), std::size_t{1}); // once per run, not after every transfer
    QCOMPARE(boxes.seen.front().icon, QMessageBox::Information);
    QVERIFY2(boxes.seen.front().text.startsWith(
                 QStringLiteral("Die Übertragung ist gelungen, aber sie konnte nicht im Verlauf "
                                "des Geräts gesichert werden:\nDer Ordner für den Verlauf")),
             qPrintable(boxes.seen.front().text));
    // After the note, the window must still accept input.
    QVERIFY(w.main().isEnabled());
}

void InstallerWindowTest::theFileDialogsOfferTheHistoryFolder() {
    Window& w = *m_window;
    const QUrl place = QUrl::fromLocalFile(m_dir.path() + "/history");
    // The next file dialog is set up to be cancelled, so only its sidebar is inspected. Opening it
    // also creates the history folder.
    cancelNextFileDialog(QString());
    w.main().btnOpen->click();
    QVERIFY(w.commands().files().OpenDialog->sidebarUrls().contains(place));
    QVERIFY(QDir(m_dir.path() + "/history").exists());
    cancelNextFileDialog(QString());
    w.main().btnSave->click();
    QVERIFY(w.commands().files().SaveDialog->sidebarUrls().contains(place));
    // Offered once, however often the dialog comes up.
    cancelNextFileDialog(QString());
    w.main().btnOpen->click();
    // Across repeated dialogs the place must appear exactly once.
    QCOMPARE(w.commands().files().OpenDialog->sidebarUrls().count(place), 1);

    // Used once, then gone with the window: the user's Qt settings, which every Qt program's
    // file dialog shares, do not keep it.
    answerNextFileDialog(m_dir.path() + "/gesichert.pff");
    w.main().btnSave->click();
    m_window.reset();
    QSettings shared(QSettings::UserScope, QStringLiteral("QtProject"));
    shared.sync();
    const QStringList kept = shared.value(QStringLiteral("FileDialog/shortcuts")).toStringList();
    QVERIFY2(!kept.contains(place.toString()), qPrintable(kept.join(QLatin1Char(' '))));
}

void InstallerWindowTest::severalPastedLinesFillTheListFromTheEntry_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("entry");
    // The rows paste at the first, a middle, and the last entry of an 8-entry list and a 64-entry
    // list.
    QTest::newRow("8, first") << "editTCZSSMS_" << 8 << 1;
    QTest::newRow("8, middle") << "editTCZSSMS_" << 8 << 5;
    QTest::newRow("8, last") << "editTCZSSMS_" << 8 << 8;
    QTest::newRow("64, first") << "editPOV1_" << 64 << 1;
    QTest::newRow("64, middle") << "editPOV1_" << 64 << 30;
    QTest::newRow("64, last") << "editPOV1_" << 64 << 64;
}

void InstallerWindowTest::severalPastedLinesFillTheListFromTheEntry() {
    QFETCH(QString, list);
    QFETCH(int, size);
    QFETCH(int, entry);
    Window& w = *m_window;
    const auto name = [&](int k) { return (list + QString::number(k)).toStdString(); };
    std::vector<std::string> expected;
    // The entries before the pasted one are filled with "0101", "0102", and so on. For example,
    // entry 5 prefills entries 1 to 4.
    for (int k = 1; k < entry; ++k) {
        expected.push_back("0" + std::to_string(100 + k));
        w.config().setText(name(k), expected.back());
    }
    // A spreadsheet column: a header, numbers as contacts hold them, a name by mistake, and
    // a number twice.
    QApplication::clipboard()->setText(QStringLiteral(
        "Telefon\r\n+49 (0) 30 111\r\n030/222\r\nBüro\r\n0049 30-333\r\n030 222\r\n"));
    auto* edit = w.control<QLineEdit>(name(entry));
    QVERIFY(edit->isEnabled());
    edit->setFocus();
    BoxAnswerer boxes;
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);

    // room is the number of entries from the pasted one to the end of the list. For example, size
    // 8 and entry 8 give a room of 1.
    const int room = size - entry + 1;
    // Only min(3, room) numbers fit, since expected already holds entry-1 values. "030 222" is
    // left out as a duplicate of "030/222".
    for (const char* number : {"+4930111", "030222", "004930333"}) {
        if (static_cast<int>(expected.size()) < size) {
            expected.push_back(number);
        }
    }
    std::vector<std::string> shown;
    // The filled entries are read until the first empty one, and each widget must show the same
    // text as the configuration.
    for (int k = 1; k <= size && !w.config().text(name(k)).empty(); ++k) {
        shown.push_back(w.config().text(name(k)));
        QCOMPARE(w.control<QLineEdit>(name(k))->text(), QString::fromStdString(shown.back()));
    }
    const auto joined = [](const std::vector<std::string>& v) {
        QStringList out;
        for (const std::string& s : v) {
            out << QString::fromStdString(s);
        }
        return out.join(u' ');
    };
    QCOMPARE(joined(shown), joined(expected));
    // entry+3 is the entry right after the three pasted numbers.
    if (entry + 3 <= size) {
        QVERIFY(w.control(name(entry + 3))->isEnabled()); // the fill rule ran as if typed
    }

    // The duplicate is dropped, not refused; what found no room is named with the refused.
    QString text = QStringLiteral("%1 Nummern wurden nicht übernommen:\n"
                                  "Zeile 1 „Telefon“ enthält keine Ziffern")
                       .arg(2 + std::max(0, 3 - room) + (room < 2 ? 1 : 0));
    const auto leftOut = [&](const char* line) {
        text += QStringLiteral("\n%1 hat keinen Platz mehr, die Liste fasst %2 Nummern")
                    .arg(QString::fromUtf8(line))
                    .arg(size);
    };
    if (room < 2) {
        leftOut("Zeile 3 „030/222“");
    }
    text += QStringLiteral("\nZeile 4 „Büro“ enthält keine Ziffern");
    if (room < 3) {
        leftOut("Zeile 5 „0049 30-333“");
    }
    if (room < 2) {
        leftOut("Zeile 6 „030 222“"); // not a duplicate: line 3 found no room either
    }
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(boxes.seen.front().text, text);
}

void InstallerWindowTest::pasteFromTheEditMenuFillsTheListToo() {
    Window& w = *m_window;
    QApplication::clipboard()->setText(QStringLiteral("0301\n0302\n"));
    auto* edit = w.control<QLineEdit>("editPOO2_1");
    const QPoint at = edit->rect().center();
    // A synthetic context-menu event opens the entry's own menu. QTRY waits for it to become the
    // active popup.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &event);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        // The loop keeps the last action whose text starts with the German Paste label, including
        // its access marker.
        paste = action->text().startsWith(QStringLiteral("Einf&ügen")) ? action : paste;
    }
    QVERIFY(paste != nullptr);
    paste->trigger();
    menu->close();
    QCOMPARE(w.config().text("editPOO2_1"), std::string("0301"));
    QCOMPARE(w.config().text("editPOO2_2"), std::string("0302"));

    // One line still pastes into the entry itself, unfiltered, as before, but without the
    // line break a spreadsheet copies behind a cell.
    QApplication::clipboard()->setText(QStringLiteral("+49 x\n"));
    // selectAll makes the single line replace the entry's text. The trailing "\n" is dropped, but
    // "+49 x" is kept unfiltered.
    edit->selectAll();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(QString::fromStdString(w.config().text("editPOO2_1")), QStringLiteral("+49 x"));
}

void InstallerWindowTest::aDroppedSettingsFileOpensAsOpenDoes() {
    Window& w = *m_window;
    rtw::config::DeviceConfig stored;
    stored.setText("editPZS2_1", "0301234");
    stored.setText("memoSMSZAP2", "EIN");
    const QString file = m_dir.filePath("tor.pff");
    // The stored file holds two values, which the drop must bring into the window.
    rtw::settings::SaveSettingsFile(stored, native(file));

    const auto drop = [&](QWidget* target, const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        data.setText(path); // as file managers add it: an entry would take it as text
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // Accepting the drag-enter shows that the window claims the file even though it is dropped
        // onto a line edit.
        const bool taken = enter.isAccepted();
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return taken;
    };
    QVERIFY(drop(w.control("editTCV1_1"), file));
    // QTRY waits because the opened values may arrive only after the drop event returns.
    QTRY_COMPARE(w.config().text("editPZS2_1"), std::string("0301234"));
    QVERIFY(w.config().sameValues(stored));
    QCOMPARE(w.control<QLineEdit>("editTCV1_1")->text(), QString()); // no name typed in

    // Another kind of file is none of the window's business.
    w.main().btnClear->click();
    QFile other(m_dir.filePath("liste.csv"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    QVERIFY(!drop(&w.main(), other.fileName()));
    // The short wait lets any queued handling of the drop run before the check.
    QTest::qWait(10);
    QVERIFY(w.config().sameValues(rtw::config::DeviceConfig()));
}

// Text dropped onto a field goes in as typed (a list's several lines as the multi-line paste
// takes them), and a file that is no settings file is refused: nothing reaches the
// configuration that typing could not put there.
void InstallerWindowTest::whatIsDroppedOntoAFieldPassesItsRules() {
    Window& w = *m_window;
    BoxAnswerer boxes;
    const auto drop = [&](QWidget* target, QMimeData& data) {
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
    };
    const auto dropText = [&](const char* field, const QString& text) {
        QMimeData data;
        data.setText(text);
        drop(w.control(field), data);
        QTest::qWait(10);
    };
    // The non-digit characters are dropped as typing would drop them: "030 12x;34" becomes
    // "0301234".
    dropText("editPOV1_1", QStringLiteral("030 12x;34"));
    QCOMPARE(w.config().text("editPOV1_1"), std::string("0301234"));
    // "0302abc" is refused and reported in a box. "+49 30 5" moves up into the second entry as
    // "+49305".
    dropText("editPOV2_1", QStringLiteral("0301\n0302abc\n+49 30 5\n"));
    QCOMPARE(w.config().text("editPOV2_1"), std::string("0301"));
    QCOMPARE(w.config().text("editPOV2_2"), std::string("+49305"));
    QCOMPARE(boxes.seen.size(), std::size_t{1}); // the refused line, as the paste reports it
    // The BEL character and the ü are both removed, leaving "Tr auf".
    dropText("memoSMSV1", QString::fromUtf8("T\u00fcr\x07 auf"));
    QCOMPARE(w.config().text("memoSMSV1"), std::string("Tr auf"));

    QFile other(m_dir.filePath("liste.csv"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(other.fileName())});
    // The CSV drop carries both a URL and text. The field must stay empty, and a second box must
    // report that the file is not a settings file.
    file.setText(QUrl::fromLocalFile(other.fileName()).toString());
    drop(w.control("editTCV1_1"), file);
    QTest::qWait(10);
    QCOMPARE(w.config().text("editTCV1_1"), std::string());
    QCOMPARE(boxes.seen.size(), std::size_t{2});
    QVERIFY2(boxes.seen.back().text.contains(QStringLiteral("keine Einstellungsdatei")),
             qPrintable(boxes.seen.back().text));
}

QTEST_MAIN(InstallerWindowTest)
#include "InstallerWindowTest.moc"
