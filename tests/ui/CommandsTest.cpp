// The commands behind the buttons: Save and Open through their dialogs, Send and Read
// against the emulated unit with the dialogs' phases, Cancel, the close guard, the error box.
#include "UiTestSupport.h"

#include "image/ConfigImage.h"
#include "image/Fingerprint.h"
#include "settings/SettingsFile.h"
#include "sim/EmulatedBackend.h"
#include "ui/app/DesktopPlatform.h"
#include "ui/app/EndSignals.h"
#include "ui/app/SessionEnd.h"
#include "ui/app/UserSettings.h"
#include "ui/dialogs/ConnectionCheckDialog.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/HistoryDialog.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/help/HelpCommands.h"
#include "ui/widgets/Gauge.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#ifdef _WIN32
#include <windows.h>
#endif

using namespace rtw;
using namespace rtw::ui;
using namespace rtw::ui::test;

namespace {

// What a progress dialog shows at one moment of a transfer.
struct Phase {
    // Compared as a whole by the defaulted ==, so PhaseRecorder can drop repeats.
    bool visible = false;
    QString caption;
    QString label;
    bool gauge = false;
    bool cancel = false;
    bool mainEnabled = true;
    bool operator==(const Phase&) const = default;
};

// Whether the user can reach the main window: it is enabled and no modal window holds it.
bool takesInput(const QWidget& main) {
    const QWidget* modal = QApplication::activeModalWidget();
    return main.isEnabled() && (modal == nullptr || main.isAncestorOf(modal));
}

// Gauge and Cancel use isVisibleTo(&dialog), which tells what the dialog will show even while the
// dialog itself is hidden.
Phase phaseOf(ProgressDialog& dialog, QWidget& main) {
    return {dialog.isVisible(),
            dialog.windowTitle(),
            dialog.Label1->text(),
            dialog.Gauge1->isVisibleTo(&dialog),
            dialog.btnCancel->isVisibleTo(&dialog),
            takesInput(main)};
}

// The distinct phases a dialog goes through while the transfer lets events run.
struct PhaseRecorder {
    // Keeps only visible phases and only when one differs from the last kept, so a dialog sitting
    // in one phase for many passes adds it once. phases is declared before pass, so it exists
    // before the callback can run.
    PhaseRecorder(ProgressDialog& dialog, QWidget& main)
        : pass([this, &dialog, &main] {
              const Phase now = phaseOf(dialog, main);
              if (now.visible && (phases.empty() || !(phases.back() == now))) {
                  phases.push_back(now);
              }
              return false;
          }) {}
    std::vector<Phase> phases;
    OnEveryPass pass;
};

// Expected texts hold umlauts; reading the literals as UTF-8 keeps them comparable with what the
// dialogs show.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A fresh window for each test, so no test sees another's fields or files.
    void init() { m_window = std::make_unique<Window>(); }
    void cleanup() { m_window.reset(); }

    void saveThenOpenGivesEveryFieldBack();
    void cancellingEitherDialogChangesNothing();
    void saveAsksBeforeOverwritingWhatAnotherProgramChanged();
    void saveFailureShowsTheErrorBox();
    void sendThenReadThroughTheDialogs();
    void cancelWhileWaitingForTheGreetingEnablesTheWindow();
    void closeIsRefusedWhileConnected();
    void gaugeClampsAndShowsTheWholePercentage_data();
    void gaugeClampsAndShowsTheWholePercentage();
    void errorTextEndsWithAFullStop_data();
    void errorTextEndsWithAFullStop();
    void commandLine_data();
    void commandLine();
    void theEndOfTheSessionEndsATransferCleanly_data();
    void theEndOfTheSessionEndsATransferCleanly();
#ifdef _WIN32
    void withoutATransferTheSessionMayEndAtOnce();
#endif
#ifndef _WIN32
    void theEndOfTheSessionQuitsOnceTheTransferHasEnded();
#endif
    void openNotesAUtf8Mark();
    void theSheetNamesTheFileShown();
    void thePdfNeverTakesTheShownFilesPlace();
    void sheetOnTheCommandLine_data();
    void sheetOnTheCommandLine();
    void aSheetWithTheCodesIsTheUsersAlone();
    void versionAndUsageNeedNoDisplay();
    void fileDialogSpeaksGerman();
    void progressDialogsOfferNeitherCloseNorMinimiseNorMaximise();
    void otherDialogsOfferNeitherMinimiseNorMaximise();
    void theAboutBoxSaysTheLicenceAndWhereHelpIs();
    void windowsShowTheProgramIcon();

private:
    std::unique_ptr<Window> m_window;
};

void CommandsTest::saveThenOpenGivesEveryFieldBack() {
    Window& w = *m_window;
    QTemporaryDir dir;
    const QString typed = dir.filePath(QStringLiteral("anlage"));
    // The dialog is answered with no extension; the saved file must carry .pff.
    const QString saved = typed + QStringLiteral(".pff");
    fillFullConfiguration(w.config());
    // A copy of the filled configuration to compare the opened one against.
    const rtw::config::DeviceConfig full(w.config());

    // Collects the message boxes shown in seen; none may appear on a first save or an Open.
    BoxAnswerer boxes;
    answerNextFileDialog(typed);
    w.main().btnSave->click();
    QVERIFY(QFile::exists(saved)); // the default extension was added

    w.main().btnClear->click();
    QVERIFY(w.config().sameValues(rtw::config::DeviceConfig()));

    answerNextFileDialog(typed);
    w.main().btnOpen->click();
    QVERIFY(w.config().sameValues(full));
    QCOMPARE(w.control<QLineEdit>("editPOV2_64")->text(),
             QString::fromLatin1(full.text("editPOV2_64")));
    QVERIFY(boxes.seen.empty());

    // Save again: the dialog offers the last name, and replacing the file is asked first.
    w.config().setText("MemoDTMFZAP1", "123");
    // The change gives the second save something new to write; offered receives the name the
    // dialog proposes.
    QString offered;
    answerNextFileDialog(saved, &offered);
    w.main().btnSave->click();
    QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("anlage.pff"));
    // Exactly one box: the question before replacing anlage.pff, naming the file.
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QVERIFY(boxes.seen.front().text.contains(QStringLiteral("anlage.pff")));

    // A file named at start opens as Open would.
    w.main().btnClear->click();
    // Opening at start must load the file like Open: the changed DTMF memo, an unchanged number
    // and the contact choice.
    w.programmer->start(saved);
    QCOMPARE(w.config().text("MemoDTMFZAP1"), std::string("123"));
    QCOMPARE(w.config().text("spinKREDIT"), full.text("spinKREDIT"));
    QVERIFY(w.config().isNC(1));
}

void CommandsTest::cancellingEitherDialogChangesNothing() {
    Window& w = *m_window;
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("anlage.pff"));
    fillFullConfiguration(w.config());
    const rtw::config::DeviceConfig before(w.config());
    BoxAnswerer boxes;

    // A name is typed but the dialog cancelled: nothing is written.
    cancelNextFileDialog(name);
    w.main().btnSave->click();
    QVERIFY(!QFile::exists(name));

    cancelNextFileDialog(name); // a missing file would empty every field if it were opened
    w.main().btnOpen->click();
    QVERIFY(w.config().sameValues(before));
    QVERIFY(boxes.seen.empty());
    // The folder stays empty: no file, no backup and nothing else left behind.
    QVERIFY(QDir(dir.path()).isEmpty());
}

void CommandsTest::saveFailureShowsTheErrorBox() {
    Window& w = *m_window;
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString impossible = dir.filePath(QStringLiteral("plain/x.pff")); // under a file

    BoxAnswerer boxes;
    answerNextFileDialog(impossible);
    w.main().btnSave->click();
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(boxes.seen.front().icon, QMessageBox::Critical);
    // The error box text is exactly the prefix, the path and one full stop.
    QCOMPARE(boxes.seen.front().text, QStringLiteral("Unable to write to ") + impossible + ".");
    QVERIFY(w.main().isEnabled()); // the program goes on
}

void CommandsTest::sendThenReadThroughTheDialogs() {
    Window& w = *m_window;
    fillFullConfiguration(w.config());
    const rtw::config::DeviceConfig sent(w.config());
    BoxAnswerer boxes;
    {
        // Scoped so the recorder stops before Read starts. Both phases hold the main window from
        // input: first waiting for the unit with Cancel and no gauge, then moving blocks with the
        // gauge and no Cancel.
        PhaseRecorder send(w.programmer->fSend(), w.main());
        w.main().btnSend->click();
        const std::vector<Phase> expected = {
            {true, u("Sende Daten"), u("Enwarte ich Antwort..."), false, true, false},
            {true, u("Sende Daten"), u("Sende Daten.Bitte warten..."), true, false, false}};
        QCOMPARE(send.phases, expected);
        QCOMPARE(w.programmer->fSend().Gauge1->progress(), Gauge::kMaximum); // full at the end
    }
    QVERIFY(boxes.seen.empty());
    QVERIFY(!w.programmer->fSend().isVisible());
    QVERIFY(takesInput(w.main()));
    QVERIFY(!w.programmer->link().connected);
    QVERIFY(!w.backend->isOpen());
    // The expected memory is built by storing each encoded block of the sent configuration, so the
    // unit's memory must match what the encoder produces.
    rtw::image::ConfigImage expectedMemory;
    for (const rtw::image::ImageBlock& block : rtw::image::EncodeImage(sent)) {
        expectedMemory.store(block);
    }
    QVERIFY(w.unit.image().memory() == expectedMemory.memory());
    // A successful Send also sets the unit's clock.
    QVERIFY(w.unit.clock().has_value());
    // The sheet made now carries the unit's serial number and the fingerprint of what it
    // holds; once the window shows something else, the serial number is no longer its.
    const auto sheetValue = [&w](const std::vector<rtw::config::SheetItem>& items,
                                 const std::string& label) {
        for (const rtw::config::SheetItem& item : items) {
            if (item.label == label) {
                return item.value;
            }
        }
        return std::string("(none)");
    };
    const auto serialOnSheet = [&] {
        return sheetValue(w.commands().sheet().sheet(QString()).fillIns,
                          "Seriennummer des Wählgeräts");
    };
    const std::string fingerprint = rtw::image::fingerprintTextOf(sent);
    QCOMPARE(sheetValue(w.commands().sheet().sheet(QString()).facts, "Fingerabdruck"), fingerprint);
    QCOMPARE(serialOnSheet(), std::string(rtw::sim::EmulatedBackend::kSerialNumber));

    // Cleared first, so only the Read can bring the sent values back.
    w.main().btnClear->click();
    {
        PhaseRecorder read(w.programmer->fRead(), w.main());
        w.main().btnRead->click();
        const std::vector<Phase> expected = {
            {true, u("Laden Daten"), u("Enwarte ich Antwort..."), false, true, false},
            {true, u("Laden Daten"), u("Laden Daten.Bitte warten..."), true, false, false}};
        QCOMPARE(read.phases, expected);
        QCOMPARE(w.programmer->fRead().Gauge1->progress(), Gauge::kMaximum);
    }
    QVERIFY(boxes.seen.empty());
    QVERIFY(!w.programmer->fRead().isVisible());
    QVERIFY(takesInput(w.main()));
    QVERIFY(w.config().sameValues(sent));
    QCOMPARE(w.control<QLineEdit>("editTCZSSMS_8")->text(),
             QString::fromLatin1(sent.text("editTCZSSMS_8")));
    QCOMPARE(sheetValue(w.commands().sheet().sheet(QString()).facts, "Fingerabdruck"), fingerprint);
    QCOMPARE(serialOnSheet(), std::string(rtw::sim::EmulatedBackend::kSerialNumber));
    auto* entry = w.control("editTCV1_1");
    QTest::mouseClick(entry, Qt::LeftButton);
    // Ctrl+A selects the old text, so typing 9 replaces it rather than appending.
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(entry, QStringLiteral("9"));
    QCOMPARE(w.config().text("editTCV1_1"), std::string("9"));
    // The window now shows a configuration the unit does not hold, so the serial number line is
    // blank.
    QCOMPARE(serialOnSheet(), std::string());
}

void CommandsTest::cancelWhileWaitingForTheGreetingEnablesTheWindow() {
    Window& w = *m_window;
    // A silent unit keeps the Send waiting, the only phase in which Cancel is visible.
    w.unit.faults().noGreeting = true;
    TfSend& dialog = w.programmer->fSend();
    bool mainWasDisabled = false;
    // Records whether the window was held at the moment of cancelling, clicks Cancel once and
    // returns true.
    OnEveryPass cancel([&] {
        if (!dialog.isVisible() || !dialog.btnCancel->isVisible()) {
            return false;
        }
        mainWasDisabled = !takesInput(w.main());
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        return true;
    });
    BoxAnswerer boxes;
    w.main().btnSend->click();

    QVERIFY(mainWasDisabled);
    QVERIFY(!dialog.isVisible());
    QVERIFY(takesInput(w.main()));
    // After Cancel the timer is stopped, the link closed, the port released and the backend shut.
    QVERIFY(!w.main().Timer1->isActive());
    QVERIFY(!w.programmer->link().connected);
    QVERIFY(w.programmer->link().devicePort == nullptr);
    QVERIFY(!w.backend->isOpen());
    // One box only: the wrong-device notice, without an icon.
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(boxes.seen.front().icon, QMessageBox::NoIcon);
    QCOMPARE(boxes.seen.front().text, u("Falsche USB-Gerät !"));

    // Typing into a field proves the window takes input again.
    auto* entry = w.control("editTCV1_1");
    QTest::mouseClick(entry, Qt::LeftButton);
    QTest::keyClicks(entry, QStringLiteral("12"));
    QCOMPARE(w.config().text("editTCV1_1"), std::string("12"));
}

void CommandsTest::closeIsRefusedWhileConnected() {
    Window& w = *m_window;
    TfSend& dialog = w.programmer->fSend();
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));

    int refused = 0;
    bool mainClosed = false;
    // On every pass with the dialog visible it tries close() and Escape and counts the passes
    // where the dialog stays; it returns true once the gauge shows, so the waiting phase and the
    // first transfer pass are both counted, giving at least 2.
    OnEveryPass closeNow([&] {
        if (!dialog.isVisible()) {
            return false;
        }
        dialog.close();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        refused += dialog.isVisible() ? 1 : 0;
        mainClosed = mainClosed || w.main().close(); // disabled, it cannot be closed either
        return dialog.Gauge1->isVisible();
    });
    w.main().btnSend->click();
    QVERIFY(refused >= 2); // while waiting for the unit and while blocks moved
    QVERIFY(!mainClosed);
    QVERIFY(w.main().isVisible());
    QVERIFY(!dialog.isVisible());

    // Shown again with no transfer running, the same close request is granted.
    dialog.show(); // with no connection the close request is granted
    QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
}

// The rows show values clamped to 0..4080 and percentages cut down, not rounded: 4079 of 4080 is
// 99.97 and shows 99, 2040 shows 50, and -16 is kept as 0.
void CommandsTest::gaugeClampsAndShowsTheWholePercentage_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("percent");
    QTest::newRow("clock block address") << 32896 << 4080 << 100;
    QTest::newRow("half") << 2040 << 2040 << 50;
    QTest::newRow("just below full") << 4079 << 4079 << 99;
    QTest::newRow("below the range") << -16 << 0 << 0;
}

void CommandsTest::gaugeClampsAndShowsTheWholePercentage() {
    QFETCH(int, value);
    QFETCH(int, kept);
    QFETCH(int, percent);
    TfRead& dialog = m_window->programmer->fRead();
    dialog.setGaugeValue(value);
    QCOMPARE(dialog.Gauge1->progress(), kept);
    QCOMPARE(dialog.Gauge1->percentDone(), percent);
}

// The rows show a full stop added after a letter, an umlaut included, none after one already there
// or after " !", and an empty text staying empty.
void CommandsTest::errorTextEndsWithAFullStop_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << QByteArray("tftdichip.closeDevice: Not open")
                            << "tftdichip.closeDevice: Not open.";
    QTest::newRow("full stop") << QByteArray("Done.") << "Done.";
    QTest::newRow("blank and mark")
        << QByteArray("Falsche USB-Ger\xC3\xA4t !") << u("Falsche USB-Gerät !");
    QTest::newRow("umlaut last") << QByteArray("Ger\xC3\xA4") << u("Gerä.");
    QTest::newRow("empty") << QByteArray() << QString();
}

void CommandsTest::errorTextEndsWithAFullStop() {
    QFETCH(QByteArray, message);
    QFETCH(QString, shown);
    QCOMPARE(errorBoxText(std::string_view(message.constData(), message.size())), shown);
}

void CommandsTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("link");
    QTest::addColumn<QString>("file");
    // Link choices are compared as ints; rejected rows carry 0 and an empty file, which are not
    // read.
    const int automatic = static_cast<int>(LinkChoice::Automatic);
    const int port = static_cast<int>(LinkChoice::SerialPort);
    const int simulated = static_cast<int>(LinkChoice::Simulated);
    QTest::newRow("nothing") << QStringList{"rtwprog"} << true << automatic << "";
    QTest::newRow("simulate") << QStringList{"rtwprog", "--simulate"} << true << simulated << "";
    QTest::newRow("port and file")
        << QStringList{"rtwprog", "a.pff", "--port", "/dev/ttyUSB0"} << true << port << "a.pff";
    QTest::newRow("both links") << QStringList{"rtwprog", "--simulate", "--port", "x"} << false << 0
                                << "";
    QTest::newRow("two files") << QStringList{"rtwprog", "a.pff", "b.pff"} << false << 0 << "";
    QTest::newRow("unknown") << QStringList{"rtwprog", "--fast"} << false << 0 << "";
}

void CommandsTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, accepted);
    QFETCH(int, link);
    QFETCH(QString, file);
    const ParsedArguments parsed = parseArguments(arguments);
    // Options exist exactly when the arguments are accepted; a rejection must carry an error text.
    QCOMPARE(parsed.options.has_value(), accepted);
    if (accepted) {
        QCOMPARE(static_cast<int>(parsed.options->link), link);
        QCOMPARE(parsed.options->fileToOpen, file);
    } else {
        QVERIFY(!parsed.error.isEmpty());
    }
}

void CommandsTest::theEndOfTheSessionEndsATransferCleanly_data() {
    QTest::addColumn<bool>("send");
    QTest::addColumn<bool>("awaitingTheUnit");
    QTest::newRow("send, blocks moving") << true << false;
    QTest::newRow("read, blocks moving") << false << false;
    // Two rows cut in while blocks move, one while the unit is still awaited; a Read while
    // awaiting is not covered.
    QTest::newRow("send, unit awaited") << true << true;
}

void CommandsTest::theEndOfTheSessionEndsATransferCleanly() {
    QFETCH(bool, send);
    QFETCH(bool, awaitingTheUnit);
    Window& w = *m_window;
    fillFullConfiguration(w.config());
    const rtw::config::DeviceConfig before(w.config());
    if (awaitingTheUnit) {
        w.unit.faults().wrongHandshakeAnswers = 1'000'000; // the handshake never succeeds
    }
    // One set of checks serves both dialogs through their common base.
    ProgressDialog& dialog = send ? static_cast<ProgressDialog&>(w.programmer->fSend())
                                  : static_cast<ProgressDialog&>(w.programmer->fRead());
#ifdef _WIN32
    // The real way in: Windows asks the program's windows whether the session may end,
    // then tells them the answer of all.
    const SessionEnd sessionEnd(w.main(), w.programmer->link());
    const auto window = reinterpret_cast<HWND>(w.main().winId());
    // Starts at -1 so a query that was never sent cannot pass as the expected 0.
    LRESULT mayEnd = -1;
#else
    // The real way in: SIGTERM, as a desktop session sends it on logging out.
    const EndSignals endSignals([&] { w.main().endSession(); });
#endif
    bool raised = false;
    OnEveryPass terminate([&] {
        // The moment to end the session: with the unit awaited, once Cancel shows; otherwise once
        // the gauge is visible and has reached 512, so some blocks have moved.
        const bool phase = awaitingTheUnit
                               ? dialog.btnCancel->isVisible()
                               : dialog.Gauge1->isVisible() && dialog.Gauge1->progress() >= 512;
        if (!dialog.isVisible() || !phase) {
            return false;
        }
#ifdef _WIN32
        // Windows' order: first the question, then the answer of all sent back as WM_ENDSESSION.
        mayEnd = ::SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
        ::SendMessageW(window, WM_ENDSESSION, static_cast<WPARAM>(mayEnd), ENDSESSION_LOGOFF);
#else
        // Sent to this process; EndSignals turns it into endSession.
        std::raise(SIGTERM);
#endif
        raised = true;
        // Returns true once the end has been raised, so it is raised a single time.
        return true;
    });
    BoxAnswerer boxes;
    (send ? w.main().btnSend : w.main().btnRead)->click();

    QVERIFY(raised);
#ifdef _WIN32
    // Not yet: Windows would end the process in the middle of a block. The program ends by
    // itself once the transfer has stopped.
    QCOMPARE(mayEnd, LRESULT{0});
#endif
    QVERIFY(boxes.seen.empty()); // nobody is left to dismiss a box
    QVERIFY(!dialog.isVisible());
    QVERIFY(takesInput(w.main()));
    QVERIFY(!w.programmer->link().connected);
    QVERIFY(!w.backend->isOpen());
    QVERIFY(w.config().sameValues(before)); // a Read ended early changes nothing
    if (send) {
        // Stopped after the block under way: neither all blocks nor the clock went out.
        QVERIFY(w.unit.stats().framesReceived < 255);
        // The clock is set only after all blocks, so it must still be unset.
        QVERIFY(!w.unit.clock().has_value());
    }
}

#ifdef _WIN32
void CommandsTest::withoutATransferTheSessionMayEndAtOnce() {
    Window& w = *m_window;
    const SessionEnd sessionEnd(w.main(), w.programmer->link());
    const auto window = reinterpret_cast<HWND>(w.main().winId());
    // With no transfer running the answer is 1, yes at once, and the window notes the request.
    QCOMPARE(::SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), LRESULT{1});
    QVERIFY(w.main().endRequested());
}
#endif
#ifndef _WIN32
// SIGTERM while blocks move: the transfer ends after the block under way, and then the
// program quits, as the signal asks, instead of going on without a window to speak through.
void CommandsTest::theEndOfTheSessionQuitsOnceTheTransferHasEnded() {
    Window& w = *m_window;
    fillFullConfiguration(w.config());
    ProgressDialog& dialog = w.programmer->fSend();
    const EndSignals endSignals([&] { w.main().endSession(); });
    OnEveryPass terminate([&] {
        if (!dialog.isVisible() || !dialog.Gauge1->isVisible() || dialog.Gauge1->progress() < 512) {
            return false;
        }
        std::raise(SIGTERM);
        return true;
    });
    BoxAnswerer boxes;
    constexpr int kNeverQuit = 99;
    // Queued so the click runs inside exec(), which only the program's own quit may end.
    QTimer::singleShot(0, &w.main(), [&] { w.main().btnSend->click(); });
    QTimer neverQuit; // gone with this test, so no later event loop meets it
    neverQuit.setSingleShot(true);
    // A program that never quits would hang the test; after 20 s the timer exits with 99, which
    // fails the comparison with 0.
    QObject::connect(&neverQuit, &QTimer::timeout, [] { QCoreApplication::exit(kNeverQuit); });
    neverQuit.start(20'000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!w.programmer->link().connected);
    QVERIFY(!w.backend->isOpen());
    QVERIFY(w.unit.stats().framesReceived < 255);
}
#endif

void CommandsTest::openNotesAUtf8Mark() {
    Window& w = *m_window;
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("marked.pff"));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The mark before the first header hides [TCV], so editTCV1_1 stays empty while spinCAS from
    // the next section loads, and one notice names the file by its name alone.
    file.write("\xEF\xBB\xBF[TCV]\r\neditTCV1_1=112\r\n[CAS]\r\nspinCAS=7\r\n");
    file.close();
    BoxAnswerer boxes;
    w.commands().files().openSettingsFile(name);
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(boxes.seen.front().text, u("Die Datei marked.pff beginnt mit einer UTF-8-Kennung; der "
                                        "erste Abschnitt wird übergangen."));
    QCOMPARE(w.config().text("spinCAS"), std::string("7"));
    QCOMPARE(w.config().text("editTCV1_1"), std::string());
}

// The sheet names the file whose configuration the window shows, not the one saved last, by
// its name alone: the folders are the installer's, not the customer's.
void CommandsTest::theSheetNamesTheFileShown() {
    Window& w = *m_window;
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("b.pff"));
    const QString opened = dir.filePath(QStringLiteral("c.pff"));
    // c.pff is written beforehand so Open has a file to load.
    rtw::settings::SaveSettingsFile(rtw::config::DeviceConfig(),
                                    QFile::encodeName(opened).toStdString());
    const auto namedFile = [&w] {
        for (const rtw::config::SheetItem& fact : w.commands().sheet().sheet(QString()).facts) {
            if (fact.label == "Datei") {
                return QString::fromStdString(fact.value);
            }
        }
        return QString();
    };
    // namedFile returns an empty string both when the value is empty and when the line is missing.
    QCOMPARE(namedFile(), QString()); // nothing saved yet

    BoxAnswerer boxes;
    answerNextFileDialog(saved);
    w.main().btnSave->click();
    QCOMPARE(namedFile(), QStringLiteral("b.pff"));
    answerNextFileDialog(opened);
    w.main().btnOpen->click();
    QCOMPARE(namedFile(), QStringLiteral("c.pff"));
}

// Als PDF speichern onto the settings file the window shows, by whatever name, is refused
// with a box, and the file stays.
void CommandsTest::thePdfNeverTakesTheShownFilesPlace() {
#ifdef _WIN32
    // There the PDF's name is asked in Windows' own file dialog, which a test cannot answer;
    // the refusal is the one rtwprog --sheet gives, tested below on every platform.
    QSKIP("Windows' own file dialog");
#endif
    Window& w = *m_window;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("anlage.pff"));
    const QString other = dir.filePath(QStringLiteral("anlage.pdf"));
    rtw::settings::SaveSettingsFile(rtw::config::DeviceConfig(),
                                    QFile::encodeName(file).toStdString());
    // A hard link makes anlage.pdf the same file as anlage.pff under another name, so a comparison
    // of names alone would not refuse it.
    std::filesystem::create_hard_link(QFile::encodeName(file).toStdString(),
                                      QFile::encodeName(other).toStdString());
    w.commands().files().openSettingsFile(file);
    QFile original(file);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    BoxAnswerer boxes;
    answerNextFileDialog(other);
    w.commands().sheet().saveSheetPdfClick();
    QVERIFY(std::any_of(boxes.seen.begin(), boxes.seen.end(), [](const SeenBox& box) {
        return box.text.contains(
            QStringLiteral(" ist dieselbe Datei wie die Konfigurationsdatei "));
    }));
    // Both names must still hold the settings text read before, byte for byte.
    for (const QString& name : {file, other}) {
        QFile kept(name);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
    }

    // A file of its own is written.
    const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
    answerNextFileDialog(pdf);
    w.commands().sheet().saveSheetPdfClick();
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // A written PDF starts with the %PDF header.
    QVERIFY(written.readAll().startsWith("%PDF"));
}

// rtwprog --sheet says what rtwctl sheet says, in the same words and languages, with names
// escaped for the terminal; and it never writes the PDF over the settings file.
void CommandsTest::sheetOnTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    // {dir} stands for the temporary folder in both the arguments and the expected text. Refusals
    // end with status 2; the UTF-8 notice is only a note and ends with 0.
    const QString same = u(" ist dieselbe Datei wie FILE {dir}/a.pff; jede Ausgabe braucht "
                           "eine eigene Datei. Nichts wurde verändert.\n");
    QTest::newRow("the same name") << QStringList{"--sheet", "{dir}/a.pff", "{dir}/a.pff"} << 2
                                   << u("rtwprog: --sheet {dir}/a.pff") + same;
    QTest::newRow("through ..") << QStringList{"--sheet", "{dir}/sub/../a.pff", "{dir}/a.pff"} << 2
                                << u("rtwprog: --sheet {dir}/sub/../a.pff") + same;
    QTest::newRow("a hard link") << QStringList{"--sheet", "{dir}/hard.pdf", "{dir}/a.pff"} << 2
                                 << u("rtwprog: --sheet {dir}/hard.pdf") + same;
#ifndef _WIN32
    QTest::newRow("a symbolic link") << QStringList{"--sheet", "{dir}/link.pdf", "{dir}/a.pff"} << 2
                                     << u("rtwprog: --sheet {dir}/link.pdf") + same;
#endif
    QTest::newRow("a missing file") << QStringList{"--sheet", "{dir}/x.pdf", "{dir}/fehlt.pff"} << 2
                                    << u("rtwprog: {dir}/fehlt.pff gibt es nicht\n");
    QTest::newRow("a missing file in Slovak")
        << QStringList{"--lang", "sk", "--sheet", "{dir}/x.pdf", "{dir}/fehlt.pff"} << 2
        << u("rtwprog: {dir}/fehlt.pff neexistuje\n");
    QTest::newRow("a UTF-8 mark hides a section")
        << QStringList{"--sheet", "{dir}/x.pdf", "{dir}/bom.pff"} << 0
        << u("rtwprog: Hinweis: Die Datei bom.pff beginnt mit einer UTF-8-Kennung; der erste "
             "Abschnitt wird übergangen.\n");
    // The output lies in a folder that does not exist, so writing fails, and the ESC byte must be
    // shown escaped as \x1B.
    QTest::newRow("an ESC in a name")
        << QStringList{"--sheet", "{dir}/fehlt/\x1b[31m.pdf", "{dir}/a.pff"} << 2
        << u("rtwprog: Die Datei {dir}/fehlt/\\x1B[31m.pdf kann nicht geschrieben werden.\n");
}

void CommandsTest::sheetOnTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, said);
    QTemporaryDir dir;
    // encodeName gives the file system's byte form of the path, as std::filesystem and
    // SaveSettingsFile take it.
    const auto native = [&dir](const char* name) {
        return QFile::encodeName(dir.filePath(QString::fromLatin1(name))).toStdString();
    };
    rtw::settings::SaveSettingsFile(rtw::config::DeviceConfig(), native("a.pff"));
    std::filesystem::create_directory(native("sub"));
    std::filesystem::create_hard_link(native("a.pff"), native("hard.pdf"));
#ifndef _WIN32
    // The relative target resolves inside the folder.
    std::filesystem::create_symlink("a.pff", native("link.pdf"));
#endif
    QFile bom(dir.filePath(QStringLiteral("bom.pff")));
    QVERIFY(bom.open(QIODevice::WriteOnly));
    bom.write("\xEF\xBB\xBF[TCV]\r\neditTCV1_1=112\r\n");
    bom.close();
    QFile original(dir.filePath(QStringLiteral("a.pff")));
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    QStringList filled;
    for (const QString& a : arguments) {
        filled << QString(a).replace(QStringLiteral("{dir}"), dir.path());
    }
    QProcess rtwprog;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With LANGUAGE, LC_ALL and LC_MESSAGES gone, the language comes from the --lang arguments
    // alone.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        environment.remove(QString::fromLatin1(name));
    }
    rtwprog.setProcessEnvironment(environment);
    // German unless a row asks for another (the last --lang wins): Windows would speak the
    // user's display language.
    rtwprog.start(QStringLiteral(RTWPROG_PATH), QStringList{"--lang", "de"} + filled);
    QVERIFY(rtwprog.waitForFinished(30'000));
    QCOMPARE(rtwprog.exitCode(), status);
    QByteArray err = rtwprog.readAllStandardError().replace("\r\n", "\n");
    // Qt's own remarks about the environment are not ours.
    QList<QByteArray> lines = err.split('\n');
    lines.removeIf([](const QByteArray& line) { return line.startsWith("QStandardPaths:"); });
    err = lines.join('\n');
    QCOMPARE(QString::fromUtf8(err), QString(said).replace(QStringLiteral("{dir}"), dir.path()));
    // After every row, refused or not, a.pff is unchanged.
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), before);
}

#ifndef _WIN32
// A PDF with the DTMF codes is the user's alone when it is made; one it replaces keeps its
// permissions.
void CommandsTest::aSheetWithTheCodesIsTheUsersAlone() {
    QTemporaryDir dir;
    const auto native = [&dir](const char* name) {
        return QFile::encodeName(dir.filePath(QString::fromLatin1(name))).toStdString();
    };
    rtw::settings::SaveSettingsFile(rtw::config::DeviceConfig(), native("a.pff"));
    QFile shared(dir.filePath(QStringLiteral("shared.pdf")));
    QVERIFY(shared.open(QIODevice::WriteOnly));
    shared.close();
    std::filesystem::permissions(native("shared.pdf"), std::filesystem::perms(0640));
    // With umask 022 a file made without codes gets 0644; one with codes must be 0600 whatever the
    // umask; the existing 0640 file must keep its mode. The old mask is put back before QVERIFY,
    // which could return early and leave it changed.
    const mode_t mask = ::umask(022);
    const auto run = [&](const char* out, bool codes) {
        QStringList arguments{QStringLiteral("--sheet"), dir.filePath(QString::fromLatin1(out))};
        if (codes) {
            arguments << QStringLiteral("--show-codes");
        }
        arguments << dir.filePath(QStringLiteral("a.pff"));
        QProcess rtwprog;
        rtwprog.start(QStringLiteral(RTWPROG_PATH), arguments);
        return rtwprog.waitForFinished(30'000) && rtwprog.exitCode() == 0;
    };
    // && stops at the first failed run, so made is false if any run fails.
    const bool made = run("codes.pdf", true) && run("masked.pdf", false) && run("shared.pdf", true);
    ::umask(mask);
    QVERIFY(made);
    const auto mode = [&](const char* name) {
        return static_cast<unsigned>(std::filesystem::status(native(name)).permissions());
    };
    QCOMPARE(mode("codes.pdf"), 0600u);
    QCOMPARE(mode("masked.pdf"), 0644u);
    QCOMPARE(mode("shared.pdf"), 0640u);
}
#else
void CommandsTest::aSheetWithTheCodesIsTheUsersAlone() {
    QSKIP("A new file takes its folder's permissions on Windows.");
}
#endif

void CommandsTest::versionAndUsageNeedNoDisplay() {
    // German chosen under Hilfe > Sprache, which goes before the system's language (Windows
    // reports its display language, English under Wine); put back as it was afterwards.
    const std::optional<text::Language> chosenBefore = chosenLanguage();
    setChosenLanguage(text::Language::German);
    // The scope guard puts the language back even when a QVERIFY returns early.
    const auto restore = qScopeGuard([&] {
        if (chosenBefore) {
            setChosenLanguage(*chosenBefore);
        } else {
            userSettings().remove(QStringLiteral("language"));
        }
    });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display, and no language asked of the system: the answers are in German.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                             "LC_MESSAGES", "LANG"}) {
        environment.remove(QString::fromLatin1(name));
    }
    struct Case {
        QStringList arguments;
        int status;
        QByteArray out;
        QByteArray err;
    };
    // out and err are expected prefixes; an empty one means that stream must stay empty.
    const Case cases[] = {
        {{QStringLiteral("--version")}, 0, "rtwprog " RTW_VERSION "\n", ""},
        {{QStringLiteral("--help")}, 0, "Aufruf: ", ""},
        {{QStringLiteral("--bogus")}, 2, "", "Unbekannte Option 'bogus'.\n"},
        // What was typed is quoted back escaped, never raw onto the terminal.
        {{QStringLiteral("--bogus\x1B]0;x\x07\x1B[31m")},
         2,
         "",
         "Unbekannte Option 'bogus\\x1B]0;x\\x07\\x1B[31m'.\n"},
        {{QStringLiteral("--lang"), QStringLiteral("\x1B[2J")},
         2,
         "",
         "--lang nimmt de, en oder sk."},
        {{QStringLiteral("a.pff"), QStringLiteral("b.pff")},
         2,
         "",
         "Beim Start kann nur eine FILE"},
        {{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--port")},
         2,
         "",
         "Nach '--port' fehlt der Wert."},
    };
    for (const Case& c : cases) {
        QProcess rtwprog;
        rtwprog.setProcessEnvironment(environment);
        rtwprog.start(QStringLiteral(RTWPROG_PATH), c.arguments);
        QVERIFY(rtwprog.waitForFinished(30'000));
        QCOMPARE(rtwprog.exitStatus(), QProcess::NormalExit);
        QCOMPARE(rtwprog.exitCode(), c.status);
        // Windows' C runtime writes text with CR LF.
        const QByteArray out = rtwprog.readAllStandardOutput().replace("\r\n", "\n");
        const QByteArray err = rtwprog.readAllStandardError().replace("\r\n", "\n");
        QVERIFY2(c.out.isEmpty() ? out.isEmpty() : out.startsWith(c.out), out.constData());
        QVERIFY2(c.err.isEmpty() ? err.isEmpty() : err.startsWith(c.err), err.constData());
        // In no case may an ESC or BEL byte reach stderr.
        QVERIFY2(!err.contains('\x1B') && !err.contains('\x07'), err.constData());
    }
}

void CommandsTest::fileDialogSpeaksGerman() {
    Window& w = *m_window;
    FileDialogTexts dialog;
    // Collects the button and label texts of the next file dialog, here the one Save opens.
    readNextFileDialog(dialog);
    w.main().btnSave->click();
    const QStringList& buttons = dialog.buttons;
    const QStringList& labels = dialog.labels;
    QVERIFY2(buttons.contains(u("Speichern")), qPrintable(buttons.join(u(", "))));
    QVERIFY2(buttons.contains(u("Abbrechen")), qPrintable(buttons.join(u(", "))));
    QVERIFY2(labels.contains(u("Dateiname:")), qPrintable(labels.join(u(", "))));
}

void CommandsTest::progressDialogsOfferNeitherCloseNorMinimiseNorMaximise() {
    Window& w = *m_window;
    for (ProgressDialog* dialog : {static_cast<ProgressDialog*>(&w.programmer->fSend()),
                                   static_cast<ProgressDialog*>(&w.programmer->fRead())}) {
        const Qt::WindowFlags flags = dialog->windowFlags();
        // A title bar only: none of the system menu, minimise, maximise, close or help buttons.
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        for (Qt::WindowType refused :
             {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
              Qt::WindowCloseButtonHint, Qt::WindowContextHelpButtonHint}) {
            QVERIFY(!flags.testFlag(refused));
        }
    }
    // What an X11 window manager is told: the functions are named, so it offers no other.
    for (bool sizeable : {false, true}) {
        const MotifWmHints hints = titleOnlyFrameHints(sizeable);
        QCOMPARE(hints.flags, MotifWmHints::kFunctionsGiven | MotifWmHints::kDecorationsGiven);
        QCOMPARE(hints.functions,
                 MotifWmHints::kFunctionMove | (sizeable ? MotifWmHints::kFunctionResize : 0U));
        QCOMPARE(hints.decorations & (MotifWmHints::kDecorMenu | MotifWmHints::kDecorMinimize |
                                      MotifWmHints::kDecorMaximize),
                 0U);
        QVERIFY(hints.decorations & MotifWmHints::kDecorTitle);
    }
}

// The dialogs of the menus belong to the window: closed, never minimised or maximised.
void CommandsTest::otherDialogsOfferNeitherMinimiseNorMaximise() {
    Window& w = *m_window;
    QList<QPair<QString, Qt::WindowFlags>> seen;
    // The shortcuts dialog is modal, so it is caught when it shows: its flags are kept and it is
    // rejected so helpShortcuts returns.
    OnEveryPass shortcuts([&seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return false;
        }
        seen.append({QStringLiteral("shortcuts"), dialog->windowFlags()});
        dialog->reject();
        return true;
    });
    w.commands().help().helpShortcuts();
    const settings::UnitHistory history{std::string()};
    // The history and connection check dialogs are built directly and only read for their flags.
    const HistoryDialog historyDialog(history, &w.main());
    seen.append({QStringLiteral("history"), historyDialog.windowFlags()});
    const ConnectionCheckDialog check([](bool) { return link::Diagnosis(); }, &w.main());
    seen.append({QStringLiteral("connection check"), check.windowFlags()});
    // Three entries prove the shortcuts dialog did appear.
    QCOMPARE(seen.size(), 3);
    for (const auto& [name, flags] : seen) {
        QVERIFY2(flags.testFlag(Qt::CustomizeWindowHint), qPrintable(name));
        QVERIFY2(flags.testFlag(Qt::WindowCloseButtonHint), qPrintable(name));
        QVERIFY2(!flags.testFlag(Qt::WindowMinimizeButtonHint), qPrintable(name));
        QVERIFY2(!flags.testFlag(Qt::WindowMaximizeButtonHint), qPrintable(name));
    }
    // An X11 window manager is told the functions too: closing, moving and resizing alone.
    const MotifWmHints hints = closeOnlyFrameHints();
    QCOMPARE(hints.flags, MotifWmHints::kFunctionsGiven | MotifWmHints::kDecorationsGiven);
    QCOMPARE(hints.functions, MotifWmHints::kFunctionMove | MotifWmHints::kFunctionResize |
                                  MotifWmHints::kFunctionClose);
    QCOMPARE(hints.decorations & (MotifWmHints::kDecorMinimize | MotifWmHints::kDecorMaximize), 0U);
}

void CommandsTest::theAboutBoxSaysTheLicenceAndWhereHelpIs() {
    const QString about = aboutText();
    QVERIFY2(about.contains(QStringLiteral("GNU General Public License, Version 3 oder später")),
             qPrintable(about));
    QVERIFY2(about.contains(QStringLiteral("ohne jede Gewährleistung")), qPrintable(about));
    // Each platform names its own places: manual pages only where there are any.
    QVERIFY2(about.endsWith(helpPlaces()), qPrintable(about));
    QVERIFY(helpPlaces().contains(QStringLiteral("rtwctl --help")));
}

void CommandsTest::windowsShowTheProgramIcon() {
    Window& w = *m_window;
    for (QWidget* window :
         {static_cast<QWidget*>(&w.main()), static_cast<QWidget*>(&w.programmer->fSend())}) {
        const QImage icon = window->windowIcon().pixmap(32, 32).toImage();
        QVERIFY(!icon.isNull());
        // The centre or a point near the lower right corner must be non-transparent, so a blank
        // icon fails.
        QVERIFY(icon.pixelColor(16, 16).alpha() > 0 || icon.pixelColor(26, 30).alpha() > 0);
    }
}

// Another program saved the file after this window opened it: Save asks before it overwrites
// that change, and No keeps it.
void CommandsTest::saveAsksBeforeOverwritingWhatAnotherProgramChanged() {
    Window& w = *m_window;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("anlage.pff"));
    const std::string native = QFile::encodeName(file).toStdString();
    // Saved and then opened, so the window knows the file as it was at that moment.
    rtw::config::DeviceConfig start;
    start.setText("spinCAS", "5");
    rtw::settings::SaveSettingsFile(start, native);
    answerNextFileDialog(file);
    w.main().btnOpen->click();
    QCOMPARE(w.config().text("spinCAS"), std::string("5"));

    rtw::config::DeviceConfig theirs(start);
    // Another save after the Open changes the file behind the window's back.
    theirs.setText("editPOO1_1", "0777");
    rtw::settings::SaveSettingsFile(theirs, native);

    const QString asked = QStringLiteral("von einem anderen Programm geändert");
    std::vector<QString> seen;
    {
        // Answers No to the question about the other program's change and Yes to any other box;
        // scoped so it stops before BoxAnswerer takes over.
        OnEveryPass answer([&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box != nullptr && box->isVisible()) {
                    seen.push_back(box->text());
                    const bool ours = box->text().contains(asked);
                    box->button(ours ? QMessageBox::No : QMessageBox::Yes)->click();
                }
            }
            return false;
        });
        answerNextFileDialog(file);
        w.main().btnSave->click();
    }
    QVERIFY(std::any_of(seen.begin(), seen.end(),
                        [&](const QString& text) { return text.contains(asked); }));
    rtw::config::DeviceConfig kept;
    rtw::settings::OpenSettingsFile(kept, native);
    // The other program's value is still in the file, so No kept it.
    QCOMPARE(kept.text("editPOO1_1"), std::string("0777"));

    // Saved once, the window knows the file again: no question for its own save.
    BoxAnswerer boxes;
    answerNextFileDialog(file);
    w.main().btnSave->click(); // the other program's change is overwritten, as asked
    answerNextFileDialog(file);
    w.main().btnSave->click();
    // Only the first of the two saves asks; after it the window knows the file again.
    QCOMPARE(std::count_if(boxes.seen.begin(), boxes.seen.end(),
                           [&](const SeenBox& box) { return box.text.contains(asked); }),
             1);
}

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
