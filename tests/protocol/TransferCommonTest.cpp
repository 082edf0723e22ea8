// What Send and Read share: Connect, the greeting wait, the handshake and Cancel.
#include "support/TransferFakes.h"

#include "protocol/TransferSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace rtw::test {
namespace {

// Which transfer a parameterised test runs; each BothTransfers test runs once for each value.
enum class Kind { Send, Read };

// Lets gtest print the parameter by name in failure output.
void PrintTo(Kind kind, std::ostream* out) {
    *out << (kind == Kind::Send ? "Send" : "Read");
}

// A rig that runs either transfer: Send sends the sample configuration, and Read reads into a
// target preset with a known text. The target's observer counts every change, so a failed Read can
// be shown to have written nothing.
struct KindRig : TransferRig {
    explicit KindRig(Kind k) : kind(k) {
        target.setText("editPOV1_1", "777");
        target.addObserver([this](const config::FieldChange&) { ++targetChanges; });
    }
    protocol::TransferResult run() { return kind == Kind::Send ? send(sendable) : read(target); }
    // The text shown when the unit stops answering, naming the transfer that failed.
    [[nodiscard]] std::string noAnswerText() const {
        return kind == Kind::Send ? std::string("Das Wählgerät antwortet nicht. Die Konfiguration "
                                                "wurde nicht vollständig gesendet!")
                                  : std::string("Das Wählgerät antwortet nicht. Die Konfiguration "
                                                "wurde nicht gelesen!");
    }
    // A Read that did not complete must not have touched the configuration at all.
    void expectTargetUntouched() const {
        EXPECT_EQ(targetChanges, 0);
        EXPECT_EQ(target.text("editPOV1_1"), "777");
    }

    Kind kind;
    config::DeviceConfig sendable = sampleConfig();
    config::DeviceConfig target;
    int targetChanges = 0;
};

class BothTransfers : public ::testing::TestWithParam<Kind> {
protected:
    // Built from the test's parameter, so the same body drives Send in one instance and Read in
    // the other.
    KindRig rig{GetParam()};
};

// Names the instances by transfer, so a failure reads as Send or Read instead of an index.
std::string kindName(const ::testing::TestParamInfo<Kind>& info) {
    return info.param == Kind::Send ? "Send" : "Read";
}

INSTANTIATE_TEST_SUITE_P(Transfers, BothTransfers, ::testing::Values(Kind::Send, Kind::Read),
                         kindName);

struct ConnectCase {
    const char* name;
    // Sets up the simulated fault on the backend before the run.
    std::function<void(sim::Faults&)> fault;
    const char* message; // UTF-8
};

TEST_P(BothTransfers, ConnectFailureShowsOnlyConnectsMessage) {
    const ConnectCase cases[] = {
        {"no unit", [](sim::Faults& f) { f.noDevice = true; }, "Nicht verbunden Wählgerät!"},
        {"other chip", [](sim::Faults& f) { f.deviceType = link::FT_DEVICE_BM; },
         "Falsche USB-Gerät !"},
        {"no device info", [](sim::Faults& f) { f.deviceInfoFails = true; },
         "Beschädigt Schaltungen !"},
        // The presence test is the first open, so the second is the one that fails.
        {"cannot open", [](sim::Faults& f) { f.openFailsFrom = 2; }, "Verbindung vergeblich !"},
    };
    // A fresh rig for each case, so one case's fault and log never reach the next.
    for (const ConnectCase& c : cases) {
        SCOPED_TRACE(c.name);
        KindRig r(GetParam());
        c.fault(r.backend.faults());
        // Every Connect failure ends the transfer as NotConnected before anything else happens.
        EXPECT_EQ(r.run(), protocol::TransferResult::NotConnected);
        // Neither the dialog nor the window was touched: the message is all that happened.
        EXPECT_EQ(r.log, EventLog{"message " + std::string(c.message)});
        EXPECT_TRUE(r.endedClean());
        r.expectTargetUntouched();
    }
}

TEST_P(BothTransfers, FailedResetIsReportedAndTheTransferGoesOn) {
    // A failing reset is reported but does not stop the transfer: it still ends Done, with that
    // message as the only one shown.
    rig.backend.faults().resetFails = true;
    EXPECT_EQ(rig.run(), protocol::TransferResult::Done);
    ASSERT_FALSE(rig.log.empty());
    EXPECT_EQ(rig.log.front(), "message reset error?"); // before the dialog opens
    EXPECT_EQ(rig.messages.shown.size(), 1U);
    EXPECT_TRUE(rig.endedClean());
}

struct GreetingCase {
    const char* name;
    std::function<void(sim::Faults&)> fault;
};

TEST_P(BothTransfers, MissingWrongOrSplitGreetingIsTheWrongDevice) {
    // Five ways the greeting fails, each ending as WrongDevice; the late one comes 2600ms in, past
    // the 2000ms wait.
    const GreetingCase cases[] = {
        {"none", [](sim::Faults& f) { f.noGreeting = true; }},
        {"seven bytes then silence", [](sim::Faults& f) { f.greeting = "RTW53ze"; }},
        {"wrong text", [](sim::Faults& f) { f.greeting = "RTW53zeX"; }},
        {"split over two reads", [](sim::Faults& f) { f.splitGreeting = true; }},
        {"after the wait", [](sim::Faults& f) { f.lateGreeting = 2600ms; }},
    };
    for (const GreetingCase& c : cases) {
        SCOPED_TRACE(c.name);
        KindRig r(GetParam());
        c.fault(r.backend.faults());
        EXPECT_EQ(r.run(), protocol::TransferResult::WrongDevice);
        ASSERT_EQ(r.messages.shown.size(), 1U);
        const auto& m = r.messages.shown[0];
        EXPECT_EQ(m.text, std::string("Falsche USB-Gerät !"));
        // The dialog's Cancel action ran (dialog hidden, window enabled), then the end of the
        // transfer closed the port and did both again, then the message came.
        EXPECT_FALSE(m.portHeld);
        EXPECT_FALSE(m.dialogVisible);
        EXPECT_TRUE(m.mainEnabled);
        const EventLog ending = {"timer stopped", "hide",           "window enabled",
                                 "hide",          "window enabled", "message Falsche USB-Gerät !"};
        ASSERT_GE(r.log.size(), ending.size());
        EXPECT_EQ(EventLog(r.log.end() - static_cast<std::ptrdiff_t>(ending.size()), r.log.end()),
                  ending);
        EXPECT_FALSE(r.link.connected);
        EXPECT_TRUE(r.flags.stepDone) << "set by Cancel; nothing clears it afterwards";
        EXPECT_TRUE(r.endedClean());
        // No handshake was answered: the transfer ended before asking for one.
        EXPECT_EQ(r.unit.stats().handshakeAnswers, 0);
        // Bounded by Timer1 and one more read time-out.
        EXPECT_LE(r.elapsed(), 2000ms + 2 * 500ms);
        r.expectTargetUntouched();
    }
}

TEST_P(BothTransfers, GreetingLateButWithinTheWaitIsAccepted) {
    // At 1900ms the greeting is inside the 2000ms wait, so it is taken; the 2600ms case above is
    // not.
    rig.backend.faults().lateGreeting = 1900ms;
    EXPECT_EQ(rig.run(), protocol::TransferResult::Done);
    EXPECT_TRUE(rig.messages.shown.empty());
}

TEST_P(BothTransfers, EachTransferWaitsTheFullTimeForItsGreeting) {
    rig.backend.faults().noGreeting = true;
    ASSERT_EQ(rig.run(), protocol::TransferResult::WrongDevice);
    // The failed run stopped the wait timer. The second run must start it again and wait its full
    // 2000ms for a greeting that is 1900ms late.
    EXPECT_FALSE(rig.host.timerRunning);

    rig.backend.faults() = {};
    rig.backend.faults().lateGreeting = 1900ms;
    EXPECT_EQ(rig.run(), protocol::TransferResult::Done);
    EXPECT_EQ(rig.host.timerStarts, 2);
    // The one message is the first run's; the second run shows none.
    EXPECT_EQ(rig.messages.shown.size(), 1U);
}

// Drives the dialog's Cancel directly, outside a transfer, to pin down what it changes and what it
// leaves alone.
TEST(CancelAction, ClearsConnectedSetsStepDoneHidesAndEnablesInThatOrder) {
    TransferRig rig;
    link::Connect(rig.link, rig.messages);
    ASSERT_TRUE(rig.link.connected);
    rig.flags.stepDone = false;
    rig.view.show();
    rig.host.setMainWindowEnabled(false);
    EXPECT_FALSE(rig.view.FormCloseQuery()) << "no closing while connected";
    // Cleared so that only Cancel's events are compared below.
    rig.log.clear();
    // A marker value that Cancel must leave as it is.
    rig.flags.currentAddress = 0x0120;

    rig.view.btnCancelClick();
    EXPECT_FALSE(rig.link.connected);
    EXPECT_TRUE(rig.flags.stepDone);
    EXPECT_FALSE(rig.view.visible);
    EXPECT_TRUE(rig.host.mainEnabled);
    EXPECT_EQ(rig.log, (EventLog{"hide", "window enabled"}));
    EXPECT_EQ(rig.flags.currentAddress, 0x0120) << "nothing else is touched";
    EXPECT_FALSE(rig.flags.waitExpired);
    EXPECT_TRUE(rig.view.FormCloseQuery());
    // Cancel only clears the connected flag; the port stays open until the transfer's end, here
    // Disconnect, closes it.
    EXPECT_TRUE(rig.link.devicePort && rig.backend.isOpen()) << "the port is the transfer's";
    link::Disconnect(rig.link);
    EXPECT_FALSE(rig.backend.isOpen());
}

TEST_P(BothTransfers, CancelWhileWaitingForTheGreetingIsTheWrongDevice) {
    rig.backend.faults().lateGreeting = 1500ms;
    // Cancel is clicked at the second pump, while the greeting is still 1500ms away.
    rig.host.onPump = [this] {
        if (rig.host.pumps == 2) {
            rig.view.clickCancel();
        }
    };
    EXPECT_EQ(rig.run(), protocol::TransferResult::WrongDevice);
    ASSERT_EQ(rig.messages.shown.size(), 1U);
    EXPECT_EQ(rig.messages.shown[0].text, std::string("Falsche USB-Gerät !"));
    EXPECT_FALSE(rig.messages.shown[0].portHeld);
    EXPECT_TRUE(rig.endedClean());
    // The wait ended on Cancel before the late greeting could arrive.
    EXPECT_LT(rig.elapsed(), 1500ms);
    rig.expectTargetUntouched();
}

// The port's read time-out keeps its length on the wire, but the window's events run
// between slices of it: Cancel ends the wait after the slice under way, not the whole read.
TEST_P(BothTransfers, CancelWhileTheUnitIsAwaitedTakesEffectWithinOneSlice) {
    struct Case {
        const char* name;
        std::function<void(sim::Faults&)> fault;
    };
    const Case cases[] = {
        {"greeting", [](sim::Faults& f) { f.noGreeting = true; }},
        {"handshake", [](sim::Faults& f) { f.wrongHandshakeAnswers = 1'000'000; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KindRig r(GetParam());
        c.fault(r.backend.faults());
        std::optional<std::chrono::milliseconds> cancelledAt;
        // The handshake case waits until the unit has answered twice and the greeting case until
        // the seventh pump, so Cancel lands while a read is under way.
        const bool inHandshake = std::string_view(c.name) == "handshake";
        r.host.onPump = [&] {
            const bool ready =
                inHandshake ? r.unit.stats().handshakeAnswers >= 2 : r.host.pumps == 7;
            // Records the time of the first Cancel only, so later pumps do not move it.
            if (ready && !cancelledAt) {
                cancelledAt = std::chrono::duration_cast<std::chrono::milliseconds>(r.elapsed());
                r.view.clickCancel();
            }
        };
        r.run();
        ASSERT_TRUE(cancelledAt);
        // From the click to the end may take at most one read slice.
        EXPECT_LE(r.elapsed() - *cancelledAt, std::chrono::milliseconds(protocol::kReadSliceMs));
        EXPECT_TRUE(r.endedClean());
    }
}

TEST_P(BothTransfers, CancelDuringTheHandshakeEndsWithoutAMessage) {
    rig.backend.faults().wrongHandshakeAnswers = 1'000'000;
    rig.host.onPump = [this] {
        // Cancel comes once the third wrong answer has been counted.
        if (rig.unit.stats().handshakeAnswers == 3) {
            rig.view.clickCancel();
        }
    };
    EXPECT_EQ(rig.run(), protocol::TransferResult::Cancelled);
    EXPECT_TRUE(rig.messages.shown.empty());
    EXPECT_TRUE(rig.endedClean());
    // The attempt under way when Cancel came is finished, then the loop sees it.
    EXPECT_EQ(rig.unit.stats().handshakeAnswers, 4);
    // No block moved, because the handshake never succeeded.
    EXPECT_EQ(rig.unit.stats().framesReceived, 0);
    EXPECT_EQ(rig.unit.stats().acksReceived, 0);
    rig.expectTargetUntouched();
}

TEST_P(BothTransfers, AnEndOfTheProgramStopsAfterTheStepUnderWay) {
    rig.host.onPump = [this] {
        // Asks the program to end once the transfer reaches address 0x200.
        if (rig.flags.currentAddress >= 0x200) {
            rig.host.ending = true;
        }
    };
    EXPECT_EQ(rig.run(), protocol::TransferResult::Stopped);
    ASSERT_EQ(rig.messages.shown.size(), 1U);
    // The message names which transfer was left incomplete.
    EXPECT_EQ(rig.messages.shown[0].text,
              rig.kind == Kind::Send
                  ? std::string("Die Konfiguration wurde nicht vollständig gesendet!")
                  : std::string("Die Konfiguration wurde nicht gelesen!"));
    EXPECT_FALSE(rig.messages.shown[0].portHeld);
    EXPECT_TRUE(rig.endedClean());
    rig.expectTargetUntouched();
    if (rig.kind == Kind::Send) {
        // The block under way was finished; none followed it, and no clock.
        EXPECT_EQ(rig.unit.receivedFrames().back().address, 0x200);
        EXPECT_FALSE(rig.unit.clock().has_value());
    } else {
        // Read's acknowledgements may run at most two past the 16-byte blocks below 0x200: 512 /
        // 16 + 2 = 34.
        EXPECT_LE(rig.unit.stats().acksReceived, 0x200 / 16 + 2);
    }
}

TEST_P(BothTransfers, WrongOrShortHandshakeAnswersAreAskedAgain) {
    rig.backend.faults().wrongHandshakeAnswers = 2;
    rig.backend.faults().shortHandshakeAnswers = 2;
    EXPECT_EQ(rig.run(), protocol::TransferResult::Done);
    // Two wrong and two short answers, then the good one: five in all.
    EXPECT_EQ(rig.unit.stats().handshakeAnswers, 5);
    EXPECT_TRUE(rig.messages.shown.empty());
}

// The answer's first bytes, then the rest after more than one read time-out: the unit has
// taken the handshake, so a second request byte would be the first byte of a frame and
// every frame after it shifted. The rest is awaited instead.
TEST_P(BothTransfers, AHandshakeAnswerSplitByAStalledBusIsCompleted) {
    // Gaps of one read time-out and more, up to what the handshake waits for the rest.
    for (const sim::Micros gap : {sim::Micros{600'000}, sim::Micros{1'500'000}}) {
        SCOPED_TRACE(gap.count());
        KindRig r(GetParam());
        r.backend.faults().splitHandshakeAnswers = 1;
        r.backend.faults().splitGap = gap;
        EXPECT_EQ(r.run(), protocol::TransferResult::Done);
        // Only one answer: the rest of it was awaited, and no second request was sent.
        EXPECT_EQ(r.unit.stats().handshakeAnswers, 1);
        EXPECT_TRUE(r.messages.shown.empty());
    }
}

struct UnplugCase {
    const char* name;
    int atPump; // 1: the greeting wait, 2: the handshake, later: moving blocks
    protocol::TransferResult result;
};

// An unplug during the greeting wait is taken for the wrong device; during the handshake or while
// blocks move, it ends as no answer.
TEST_P(BothTransfers, UnpluggedPortEndsAtOnce) {
    const UnplugCase cases[] = {
        {"greeting", 1, protocol::TransferResult::WrongDevice},
        {"handshake", 2, protocol::TransferResult::NoAnswer},
        {"blocks", 60, protocol::TransferResult::NoAnswer},
    };
    for (const UnplugCase& c : cases) {
        SCOPED_TRACE(c.name);
        KindRig r(GetParam());
        int operationsAtUnplug = 0;
        sim::Micros timeAtUnplug{0};
        r.host.onPump = [&] {
            // At the chosen pump, the backend's operation count so far becomes the point after
            // which it acts unplugged, so the unplug falls in the phase the case names.
            if (r.host.pumps == c.atPump) {
                operationsAtUnplug = r.backend.operationCount();
                timeAtUnplug = r.clock.now();
                r.backend.faults().unplugAfterOperations = operationsAtUnplug;
            }
        };
        EXPECT_EQ(r.run(), c.result);
        ASSERT_EQ(r.messages.shown.size(), 1U);
        EXPECT_EQ(r.messages.shown[0].text, c.result == protocol::TransferResult::WrongDevice
                                                ? std::string("Falsche USB-Gerät !")
                                                : r.noAnswerText());
        EXPECT_FALSE(r.messages.shown[0].portHeld);
        EXPECT_TRUE(r.endedClean());
        // One failing call and the close: no attempt is waited out.
        EXPECT_LE(r.backend.operationCount() - operationsAtUnplug, 3);
        // The simulated clock has not moved since the unplug, so no time-out was waited out.
        EXPECT_EQ(r.clock.now(), timeAtUnplug);
        r.expectTargetUntouched();
    }
}

} // namespace
} // namespace rtw::test
