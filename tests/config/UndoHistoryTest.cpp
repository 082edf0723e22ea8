/*
 * Tests UndoHistory, which watches a DeviceConfig and records its changes as steps that undo and
 * redo walk back and forth. Each kind of change, from typing to paste fill, import, Clear and
 * whole-configuration assignment, is checked in turn to be exactly one step. Consecutive typing in
 * one field merges into one step until another field is touched or endTyping is called. Commands
 * never merge. A ChangeGroup bundles changes, the step count is capped with the oldest steps
 * dropped, and isModified compares against the state last marked unmodified.
 */
#include "config/UndoHistory.h"

#include "config/Clear.h"
#include "config/NumberField.h"
#include "config/PhoneImport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace rtw {
namespace {

using config::DeviceConfig;
using config::ListId;
using config::UndoHistory;
namespace field = config::field;

// Entries 1 to count get the prefix plus their index, for example "01" to "05"; with prefix "07"
// they become "071" to "078".
void fill(DeviceConfig& c, ListId list, int count, const std::string& prefix = "0") {
    for (int k = 1; k <= count; ++k) {
        c.setText(entryField(list, k), prefix + std::to_string(k));
    }
}

// A configuration an installer has worked on: lists, texts, numbers and a choice.
void workedOn(DeviceConfig& c) {
    // The lists, texts and contact choice set here give every change kind below a different state
    // to move from.
    fill(c, ListId::TCV1, 5);
    fill(c, ListId::POO2, 3);
    fill(c, ListId::TCZSSMS, 8, "07");
    c.setText(field::memoSMSV(1), "Einbruch\r\nHalle");
    c.setText(field::spinCAS, "12");
    c.setSelected(field::rbVST(2, field::Contact::NC), true);
}

// Line numbers run from 1 in the order the texts are given.
std::vector<config::PhoneCell> cells(std::initializer_list<const char*> texts) {
    std::vector<config::PhoneCell> out;
    int line = 1;
    for (const char* t : texts) {
        out.push_back({line++, t});
    }
    return out;
}

struct ChangeKindCase {
    const char* name;
    std::function<void(DeviceConfig&)> change;
};

// A function-local static, so the parameter range and the test names can read the same list at
// registration time.
const std::vector<ChangeKindCase>& changeKinds() {
    static const std::vector<ChangeKindCase> kinds = {
        {"typing", [](DeviceConfig& c) { c.setText(entryField(ListId::TCV1, 6), "0911"); }},
        {"emptying an entry", [](DeviceConfig& c) { c.setText(entryField(ListId::TCV1, 2), ""); }},
        {"paste fill",
         [](DeviceConfig& c) {
             // TCV1 holds 5 numbers, so a paste at entry 4 overwrites entries 4 and 5 and fills
             // entry 6.
             importNumbers(c, ListId::TCV1, cells({"0301", "0302", "0303"}),
                           config::FillMode::Overwrite, 4);
         }},
        {"import",
         [](DeviceConfig& c) {
             importNumbers(c, ListId::POO2, cells({"0401", "0402"}), config::FillMode::Replace);
         }},
        {"Clear", [](DeviceConfig& c) { clearConfiguration(c); }},
        {"Open or Read",
         [](DeviceConfig& c) {
             DeviceConfig other;
             fill(other, ListId::PZS1, 2, "09");
             // assign replaces every value at once, as loading a configuration does; it must still
             // count as one step.
             c.assign(other);
         }},
        {"spin step",
         [](DeviceConfig& c) {
             c.setText(field::spinCAS,
                       stepNumber(config::fieldInfo(field::spinCAS), c.text(field::spinCAS),
                                  config::StepDirection::Up));
         }},
        {"contact choice",
         [](DeviceConfig& c) { c.setSelected(field::rbVST(2, field::Contact::NO), true); }},
        {"text", [](DeviceConfig& c) { c.setText(field::memoSMSV(1), "Feuer"); }},
    };
    return kinds;
}

class UndoEachChangeKind : public testing::TestWithParam<std::size_t> {};

TEST_P(UndoEachChangeKind, UndoRedoAndRedoAfterANewChange) {
    const ChangeKindCase& kind = changeKinds().at(GetParam());
    DeviceConfig c;
    workedOn(c);
    // The history starts after the setup, so undoing back to the start reaches the worked-on state
    // and never the empty default.
    UndoHistory history(c);
    const DeviceConfig before(c);
    kind.change(c);
    const DeviceConfig after(c);
    // Without a real difference, the undo and redo checks below would pass without proving
    // anything.
    ASSERT_FALSE(after.sameValues(before)) << kind.name;
    EXPECT_EQ(history.undoSteps(), 1U) << kind.name << " is one step";

    history.undo();
    EXPECT_TRUE(c.sameValues(before)) << kind.name;
    EXPECT_TRUE(history.canRedo());
    history.redo();
    EXPECT_TRUE(c.sameValues(after)) << kind.name;

    // A new change after an undo drops what could be redone.
    history.undo();
    // After this change redo has nothing left, so the redo below leaves "5" in place. The next
    // undo reverts only this change, which was taken after the first undo, so the state is back at
    // before.
    c.setText(field::spinINTERVAL, "5");
    EXPECT_FALSE(history.canRedo()) << kind.name;
    history.redo();
    EXPECT_EQ(c.text(field::spinINTERVAL), "5");
    history.undo();
    EXPECT_TRUE(c.sameValues(before)) << kind.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, UndoEachChangeKind,
                         testing::Range<std::size_t>(0, changeKinds().size()),
                         [](const testing::TestParamInfo<std::size_t>& p) {
                             std::string name = changeKinds().at(p.param).name;
                             // Test parameter names may only hold letters, digits and underscores,
                             // so "Open or Read" becomes "OpenorRead".
                             std::erase_if(name, [](char ch) { return !std::isalnum(ch); });
                             return name;
                         });

// Four keystrokes in the first entry make step 1, the second entry makes step 2, and returning to
// the first makes step 3. After endTyping the next keystroke is step 4. Undoing step 4 gives
// "01712", undoing steps 3 and 2 leaves "0171", and undoing step 1 reaches the default.
TEST(UndoHistory, TypingInOneFieldIsOneStepUntilAnotherFieldOrTheEditEnds) {
    DeviceConfig c;
    UndoHistory history(c);
    const config::FieldId first = entryField(ListId::POV1, 1);
    for (const char* typed : {"0", "01", "017", "0171"}) {
        c.setText(first, typed);
    }
    EXPECT_EQ(history.undoSteps(), 1U);

    c.setText(entryField(ListId::POV1, 2), "02");
    c.setText(first, "01712");
    EXPECT_EQ(history.undoSteps(), 3U) << "back in the first field is a new edit";

    history.endTyping();
    c.setText(first, "017123");
    EXPECT_EQ(history.undoSteps(), 4U);

    history.undo();
    EXPECT_EQ(c.text(first), "01712");
    history.undo();
    history.undo();
    EXPECT_EQ(c.text(first), "0171");
    history.undo();
    EXPECT_TRUE(c.sameValues(DeviceConfig()));
    EXPECT_FALSE(history.canUndo());
}

TEST(UndoHistory, ACommandNeverMergesWithTypingBeforeIt) {
    DeviceConfig c;
    UndoHistory history(c);
    c.setText(field::spinCAS, "1");
    // Although it follows typing in the same field, Clear is its own step, and each radio
    // selection after it is another.
    clearConfiguration(c); // touches the same field only
    EXPECT_EQ(history.undoSteps(), 2U);
    c.setSelected(field::rbVST(1, field::Contact::NC), true);
    c.setSelected(field::rbVST(1, field::Contact::NO), true);
    EXPECT_EQ(history.undoSteps(), 4U);
}

// Emptying an entry empties and disables every entry after it; its undo brings them back
// and a redo takes them again, with the enabled states following.
TEST(UndoHistory, TheFillRulesCascadeGoesWithItsCause) {
    DeviceConfig c;
    fill(c, ListId::TCZSSMS, 8);
    UndoHistory history(c);
    const DeviceConfig full(c);

    // Emptying entry 3 of 8 also empties entries 4 to 8, yet all of it is one step.
    c.setText(entryField(ListId::TCZSSMS, 3), "");
    EXPECT_EQ(c.usedEntries(ListId::TCZSSMS), 2);
    EXPECT_EQ(history.undoSteps(), 1U);

    history.undo();
    EXPECT_TRUE(c.sameValues(full)); // enabled states included
    history.redo();
    EXPECT_EQ(c.usedEntries(ListId::TCZSSMS), 2);
    EXPECT_FALSE(c.isEnabled(entryField(ListId::TCZSSMS, 4)));
    // After the redo, entry 3, the first empty one, stays enabled while entry 4 behind it is
    // disabled.
    EXPECT_TRUE(c.isEnabled(entryField(ListId::TCZSSMS, 3)));
}

TEST(UndoHistory, ObserversSeeUndoAsChangesButTheHistoryRecordsNoStep) {
    DeviceConfig c;
    UndoHistory history(c);
    fill(c, ListId::PZS2, 4);
    std::vector<std::string> seen;
    // Added after the fill, so only what undo does is seen.
    c.addObserver([&](const config::FieldChange& change) { seen.push_back(change.name()); });
    const auto steps = history.undoSteps();
    history.undo();
    EXPECT_FALSE(seen.empty());
    EXPECT_EQ(history.undoSteps(), steps - 1);
    EXPECT_EQ(history.redoSteps(), 1U);
}

// Every setText gives a value different from the one before, so each counts as a change. Each
// round is two steps, 500 in all, and a limit of 200 keeps the newest 100 rounds. Undoing all of
// them lands after round 150: spinCAS 150 % 24 = 6 and spinINTERVAL 150 % 7 + 1 = 4.
TEST(UndoHistory, KeepsTheLimitsNewestStepsAndDropsTheOldest) {
    DeviceConfig c;
    UndoHistory history(c, 200);
    for (int i = 1; i <= 250; ++i) {
        c.setText(field::spinCAS, std::to_string(i % 24));
        history.endTyping();
        c.setText(field::spinINTERVAL, std::to_string(i % 7 + 1));
        history.endTyping();
    }
    EXPECT_EQ(history.undoSteps(), 200U);
    int undone = 0;
    while (history.canUndo()) {
        history.undo();
        ++undone;
    }
    EXPECT_EQ(undone, 200);
    // 100 pairs back from the 250th: the state after the 150th pair.
    EXPECT_EQ(c.text(field::spinCAS), std::to_string(150 % 24));
    EXPECT_EQ(c.text(field::spinINTERVAL), std::to_string(150 % 7 + 1));
    EXPECT_EQ(history.redoSteps(), 200U);
}

TEST(UndoHistory, TheDefaultLimitHoldsAtLeastTwoHundredSteps) {
    EXPECT_GE(config::kUndoSteps, 200U);
}

// Undo back to the marked state clears the modified flag; one more undo, past the mark, sets it
// again.
TEST(UndoHistory, ModifiedMeansDifferentFromTheLastMarkNotHavingSteps) {
    DeviceConfig c;
    UndoHistory history(c);
    EXPECT_FALSE(history.isModified());
    c.setText(field::spinCAS, "7");
    EXPECT_TRUE(history.isModified());
    history.markUnmodified();
    EXPECT_FALSE(history.isModified());
    c.setText(field::spinCAS, "8");
    EXPECT_TRUE(history.isModified());
    history.undo();
    EXPECT_FALSE(history.isModified()) << "back at what was saved";
    history.undo();
    EXPECT_TRUE(history.isModified());
}

TEST(UndoHistory, AChangeUndoneInsideItsGroupIsNoStep) {
    DeviceConfig c;
    UndoHistory history(c);
    {
        // The field ends the group with the value it started from, so the group leaves no net
        // change and records no step.
        const config::ChangeGroup group(c);
        c.setText(field::spinCAS, "5");
        c.setText(field::spinCAS, "0");
    }
    EXPECT_FALSE(history.canUndo());
}

TEST(UndoHistory, UndoWithNothingToUndoDoesNothing) {
    DeviceConfig c;
    UndoHistory history(c);
    int told = 0;
    // The listener is not called when there is nothing to undo or redo.
    history.setListener([&] { ++told; });
    history.undo();
    history.redo();
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(c.sameValues(DeviceConfig()));
}

} // namespace
} // namespace rtw
