/*
 * Exercises DeviceConfig: its defaults, and the fill rule of its phone-number lists. Under that
 * rule entry 1 is always enabled, entry k+1 is enabled exactly when entry k holds text, and a
 * disabled entry holds no text. The tests also cover the change notifications observers receive,
 * the paired contact-type choices, line-break handling and copying. Last come clearConfiguration
 * and the order in which it changes fields. The helpers fill lists in entry order and check the
 * rule's invariants across every list after each scenario.
 */
#include "config/DeviceConfig.h"
#include "config/Clear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace rtw {
namespace {

// Turns a list and a 1-based entry number into the field's name, used in failure messages and as
// keys for text() and isEnabled().
std::string entryName(config::ListId list, int k) {
    return config::fieldInfo(entryField(list, k)).name;
}

// Writes "01", "02", … "010" and so on into entries 1..count in rising order. The order matters:
// an entry only takes text once the entry before it holds some, so writing 4 before 3 would leave
// 4 empty.
void fill(config::DeviceConfig& c, config::ListId list, int count) {
    for (int k = 1; k <= count; ++k) {
        c.setText(entryField(list, k), "0" + std::to_string(k));
    }
}

// The three invariants of every list.
void expectInvariants(const config::DeviceConfig& c) {
    // Walks every list by its numeric ListId from 0 to kListCount-1.
    for (int l = 0; l < config::kListCount; ++l) {
        const auto list = static_cast<config::ListId>(l);
        EXPECT_TRUE(c.isEnabled(config::entryField(list, 1)));
        // Compares each pair of neighbours, so k stops one short of the list's size; k+1 never
        // passes the last entry.
        for (int k = 1; k < config::listInfo(list).size; ++k) {
            const config::FieldId cur = entryField(list, k);
            const config::FieldId next = entryField(list, k + 1);
            EXPECT_EQ(c.isEnabled(next), !c.text(cur).empty()) << entryName(list, k + 1);
            if (!c.isEnabled(next)) {
                EXPECT_TRUE(c.text(next).empty()) << entryName(list, k + 1);
            }
        }
    }
}

TEST(DeviceConfig, StartsAtTheDefaults) {
    const config::DeviceConfig c;
    EXPECT_EQ(c.text("spinDELAY1"), "1");
    EXPECT_EQ(c.text("spinDELAY2"), "1");
    EXPECT_EQ(c.text("spinINTERVAL"), "0");
    EXPECT_EQ(c.text("memoSMSV1"), "");
    EXPECT_TRUE(c.isSelected("rbVST1_1"));
    EXPECT_FALSE(c.isSelected("rbVST1_2"));
    // isNC is false here because the NO choice, rbVST1_1, is selected by default.
    EXPECT_FALSE(c.isNC(1));
    EXPECT_TRUE(c.isEnabled("editPOV1_1"));
    EXPECT_FALSE(c.isEnabled("editPOV1_2"));
    expectInvariants(c);
}

// Any character enables the next entry, even "+" or a single blank; only an empty text keeps it
// disabled.
TEST(FillRule, TypingIntoTheEnabledEntryEnablesTheNext) {
    config::DeviceConfig c;
    c.setText("editTCZSSMS_1", "+");
    EXPECT_TRUE(c.isEnabled("editTCZSSMS_2"));
    EXPECT_FALSE(c.isEnabled("editTCZSSMS_3"));
    c.setText("editTCZSSMS_1", " "); // a blank is a character
    EXPECT_TRUE(c.isEnabled("editTCZSSMS_2"));
}

// entryToFillFirst gives the first empty entry before a disabled one, not its direct predecessor.
// With only POV1_1 filled, entry 8 names entry 2. It gives nothing for an enabled entry or for a
// field that is no list entry.
TEST(FillRule, AGreyEntryNamesTheEntryToFillFirst) {
    config::DeviceConfig c;
    c.setText("editPOV1_1", "0301");
    const struct {
        const char* entry;
        const char* first; // nullptr: the entry takes text now
    } cases[] = {
        {"editPOV1_2", nullptr},      {"editPOV1_3", "editPOV1_2"},
        {"editPOV1_8", "editPOV1_2"}, // the first empty one, not the one just before
        {"editPOV2_2", "editPOV2_1"}, {"editPOV2_1", nullptr},
        {"spinDELAY2", nullptr}, // no list entry
    };
    for (const auto& k : cases) {
        // fieldId takes the exact name here; an unknown name would throw rather than give an empty
        // optional.
        const std::optional<config::FieldId> first = c.entryToFillFirst(config::fieldId(k.entry));
        if (k.first == nullptr) {
            EXPECT_FALSE(first) << k.entry;
        } else {
            ASSERT_TRUE(first) << k.entry;
            EXPECT_EQ(config::fieldInfo(*first).name, k.first) << k.entry;
        }
    }
}

// Emptying entry 3 of a full list of 8 keeps 1 and 2. Entry 3 stays enabled because entry 2 still
// holds text. Entries 4 to 8 lose their text and are disabled.
TEST(FillRule, EmptyingAnEntryEmptiesEveryLaterOne) {
    config::DeviceConfig c;
    fill(c, config::ListId::POO2, 8);
    c.setText("editPOO2_3", "");
    EXPECT_EQ(c.text("editPOO2_1"), "01");
    EXPECT_EQ(c.text("editPOO2_2"), "02");
    EXPECT_TRUE(c.isEnabled("editPOO2_3"));
    for (int k = 3; k <= 8; ++k) {
        EXPECT_EQ(c.text(entryName(config::ListId::POO2, k)), "") << k;
    }
    for (int k = 4; k <= 8; ++k) {
        EXPECT_FALSE(c.isEnabled(entryName(config::ListId::POO2, k))) << k;
    }
    expectInvariants(c);
}

// Emptying entry 1 empties all 63 later entries in one call. Entry 1 itself stays enabled by the
// invariant.
TEST(FillRule, EmptyingEntryOneOfAFullLongListEmptiesTheList) {
    config::DeviceConfig c;
    fill(c, config::ListId::POV1, 64);
    fill(c, config::ListId::POV2, 3);
    EXPECT_EQ(c.usedEntries(config::ListId::POV1), 64);
    c.setText("editPOV1_1", "");
    EXPECT_EQ(c.usedEntries(config::ListId::POV1), 0);
    EXPECT_EQ(c.usedEntries(config::ListId::POV2), 3); // the other list is untouched
    EXPECT_TRUE(c.isEnabled("editPOV1_1"));
    EXPECT_FALSE(c.isEnabled("editPOV1_2"));
    expectInvariants(c);
}

// Entry 4 is disabled while entry 3 is empty, so its text is dropped rather than stored, and only
// two entries count as used.
TEST(FillRule, ATextBehindAnEmptyEntryDoesNotStay) {
    config::DeviceConfig c;
    c.setText("editTCV1_1", "1");
    c.setText("editTCV1_2", "2");
    c.setText("editTCV1_4", "4"); // entry 3 empty
    EXPECT_EQ(c.text("editTCV1_4"), "");
    EXPECT_TRUE(c.isEnabled("editTCV1_3"));
    EXPECT_FALSE(c.isEnabled("editTCV1_4"));
    EXPECT_EQ(c.usedEntries(config::ListId::TCV1), 2);
}

// One setText sends a Text change for the field written and for each entry the rule empties. It
// also sends Enabled changes for entries that turn grey: entry 4 is checked here.
TEST(FillRule, AnnouncesEveryChangeIncludingItsOwn) {
    config::DeviceConfig c;
    fill(c, config::ListId::PZS1, 4);
    std::vector<std::pair<std::string, config::ChangeKind>> seen;
    c.addObserver([&](const config::FieldChange& ch) { seen.emplace_back(ch.name(), ch.kind); });
    c.setText("editPZS1_2", "");
    // Entries 3 and 4 are emptied by the rule, and each announced with its name.
    int texts = 0;
    for (const auto& [name, kind] : seen) {
        if (kind == config::ChangeKind::Text) {
            ++texts;
            EXPECT_TRUE(name == "editPZS1_2" || name == "editPZS1_3" || name == "editPZS1_4");
        }
    }
    EXPECT_EQ(texts, 3);
    EXPECT_NE(std::find(seen.begin(), seen.end(),
                        std::make_pair(std::string("editPZS1_4"), config::ChangeKind::Enabled)),
              seen.end());
    // Setting a field to the text it already holds must announce nothing at all.
    seen.clear();
    c.setText("editPZS1_1", "01"); // the text it already holds
    EXPECT_TRUE(seen.empty());
}

// The fixed seed 7 makes the 5000 random edits the same on every run. About a third of them empty
// an entry, and the rest write a number from 0 to 99 as text, which is never empty.
TEST(FillRule, InvariantsHoldAfterArbitraryEdits) {
    config::DeviceConfig c;
    std::mt19937 rng(7);
    for (int i = 0; i < 5000; ++i) {
        const auto list = static_cast<config::ListId>(rng() % config::kListCount);
        const int k =
            1 + static_cast<int>(rng() % static_cast<unsigned>(config::listInfo(list).size));
        c.setText(config::entryField(list, k), rng() % 3 == 0 ? "" : std::to_string(rng() % 100));
    }
    expectInvariants(c);
}

// Each input has its own pair of choices. Selecting one deselects its partner, but deselecting
// leaves both unselected. With neither selected, isNC reports NO.
TEST(ContactType, SelectingOneClearsItsPartnerAndClearingSelectsNothing) {
    config::DeviceConfig c;
    c.setSelected("rbVST1_2", true);
    EXPECT_FALSE(c.isSelected("rbVST1_1"));
    EXPECT_TRUE(c.isNC(1));
    EXPECT_FALSE(c.isNC(2));
    c.setSelected("rbVST1_2", false);
    EXPECT_FALSE(c.isSelected("rbVST1_1"));
    EXPECT_FALSE(c.isSelected("rbVST1_2"));
    EXPECT_FALSE(c.isNC(1)); // neither selected counts as NO
    c.setSelected("rbVST2_1", true);
    EXPECT_FALSE(c.isSelected("rbVST2_2"));
    EXPECT_FALSE(c.isSelected("rbVST1_1")); // inputs are independent
}

// SMS texts and DTMF codes store every line break (LF, CR or CR LF) as CR LF; "a\nb\rc\r\nd"
// becomes three CR LF breaks. Phone entries keep their bytes unchanged.
TEST(DeviceConfig, MultiLineFieldsKeepLineBreaksAsCrLf) {
    config::DeviceConfig c;
    c.setText("memoSMSV1", "a\nb\rc\r\nd");
    EXPECT_EQ(c.text("memoSMSV1"), "a\r\nb\r\nc\r\nd");
    c.setText("MemoDTMFZAP1", "1\n2");
    EXPECT_EQ(c.text("MemoDTMFZAP1"), "1\r\n2");
    c.setText("editPOV1_1", "1\n2"); // phone entries take the bytes as they are
    EXPECT_EQ(c.text("editPOV1_1"), "1\n2");
}

// The copy constructor takes the values but not the observer, so editing b never calls a's
// observer. assign copies b's values into a and does notify a's existing observer.
TEST(DeviceConfig, CopiesCarryValuesNotObservers) {
    config::DeviceConfig a;
    int calls = 0;
    a.addObserver([&](const config::FieldChange&) { ++calls; });
    fill(a, config::ListId::TCV2, 3);
    const int before = calls;
    config::DeviceConfig b(a);
    b.setText("memoSMSZAP2", "x");
    EXPECT_EQ(calls, before);
    a.assign(b);
    EXPECT_TRUE(a.sameValues(b));
    EXPECT_GT(calls, before);
}

// Every list is filled completely, texts and numbers are changed, and input 2 has neither choice
// selected. After clearConfiguration the values equal a fresh DeviceConfig, and rbVST2_1 is
// selected again.
TEST(Clear, RestoresEveryDefaultWhateverTheStateBefore) {
    config::DeviceConfig c;
    for (int l = 0; l < config::kListCount; ++l) {
        fill(c, static_cast<config::ListId>(l),
             config::listInfo(static_cast<config::ListId>(l)).size);
    }
    for (const config::FieldInfo& f : config::allFields()) {
        if (f.kind == config::FieldKind::SmsText || f.kind == config::FieldKind::DtmfCode) {
            c.setText(f.id, "x");
        } else if (f.kind == config::FieldKind::Number) {
            c.setText(f.id, "77");
        }
    }
    c.setSelected("rbVST1_2", true);
    c.setSelected("rbVST2_2", false);
    c.setSelected("rbVST2_1", false);
    config::clearConfiguration(c);
    EXPECT_TRUE(c.sameValues(config::DeviceConfig()));
    EXPECT_FALSE(c.isNC(1));
    EXPECT_TRUE(c.isSelected("rbVST2_1"));
}

// The window mirrors Clear change by change, so the order of its steps is visible.
TEST(Clear, ChangesTheFieldsInItsOrder) {
    config::DeviceConfig c;
    for (int l = 0; l < config::kListCount; ++l) {
        fill(c, static_cast<config::ListId>(l),
             config::listInfo(static_cast<config::ListId>(l)).size);
    }
    for (const config::FieldInfo& f : config::allFields()) {
        if (f.kind == config::FieldKind::SmsText || f.kind == config::FieldKind::DtmfCode) {
            c.setText(f.id, "x");
        } else if (f.kind == config::FieldKind::Number) {
            c.setText(f.id, "77");
        }
    }
    c.setSelected("rbVST1_2", true);
    c.setSelected("rbVST2_2", true);

    // The expected order of changes: the SMS-sending and output lists, then the eight SMS texts
    // and four DTMF codes, then the status, reception and voice lists, then the numbers, and last
    // the four contact choices.
    std::vector<std::string> expected;
    const auto addList = [&](config::ListId list) {
        for (int k = 1; k <= config::listInfo(list).size; ++k) {
            expected.push_back(entryName(list, k));
        }
    };
    addList(config::ListId::TCV1);
    addList(config::ListId::TCV2);
    addList(config::ListId::POO1);
    addList(config::ListId::POO2);
    for (const char* name : {"memoSMSV1", "memoSMSV2", "memoSMSNV1", "memoSMSNV2", "memoSMSZAP1",
                             "memoSMSZAP2", "memoSMSVYP1", "memoSMSVYP2", "MemoDTMFZAP1",
                             "MemoDTMFZAP2", "MemoDTMFVYP1", "MemoDTMFVYP2"}) {
        expected.emplace_back(name);
    }
    addList(config::ListId::TCZSSMS);
    addList(config::ListId::POV1);
    addList(config::ListId::POV2);
    addList(config::ListId::PZS1);
    addList(config::ListId::PZS2);
    // All four contact choices change: input 1 goes from NC back to NO, and input 2 from NC back
    // to NO.
    for (const char* name :
         {"spinINTERVAL", "spinCAS", "SpinCASRELE1", "SpinCASRELE2", "spinKREDIT", "spinDELAY1",
          "spinDELAY2", "rbVST1_1", "rbVST1_2", "rbVST2_1", "rbVST2_2"}) {
        expected.emplace_back(name);
    }

    std::vector<std::string> seen;
    // Enabled changes are skipped because the fill rule sends them while lists are emptied; only
    // value changes are compared.
    c.addObserver([&](const config::FieldChange& ch) {
        if (ch.kind != config::ChangeKind::Enabled) {
            seen.push_back(ch.name());
        }
    });
    config::clearConfiguration(c);
    EXPECT_EQ(seen, expected);
}

} // namespace
} // namespace rtw
