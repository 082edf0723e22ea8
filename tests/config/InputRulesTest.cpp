/*
 * Tests the rules for what a configuration field takes while typing, when it loses focus and
 * before Send. The key filters are called with the typed character and set it to zero to refuse
 * it. Number fields are clamped to each field's range on focus loss and on stepping, looked up by
 * file name through fieldId and fieldInfo. validateForSend turns each field that cannot go into
 * the unit into one German message naming the field.
 */
#include "config/DeviceConfig.h"
#include "config/KeyFilters.h"
#include "config/NumberField.h"
#include "config/Validation.h"
#include "text/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace rtw {
namespace {

// What typing a sequence of characters through a filter leaves in an empty field.
template <typename Filter> std::string typeThrough(Filter filter, std::string_view keys) {
    // A refused key comes back as 0 and is dropped, so the result holds only the keys the filter
    // let through.
    std::string out;
    for (char k : keys) {
        filter(k);
        if (k != 0) {
            out += k;
        }
    }
    return out;
}

TEST(KeyFilters, OnlyNumbersPassesDigitsPlusAndControls) {
    // Only digits and '+' pass: "+1 23" loses its space and becomes "+123".
    EXPECT_EQ(typeThrough(config::onlyNumbers, "+1 23"), "+123");
    EXPECT_EQ(typeThrough(config::onlyNumbers, "-*#()a\xE4"), "");
    for (int code : {3, 8, 13, 22, 24, 31}) { // Ctrl+C, backspace, Enter, Ctrl+V, Ctrl+X
        char k = static_cast<char>(code);
        config::onlyNumbers(k);
        EXPECT_EQ(k, static_cast<char>(code)) << code;
    }
}

// 0x7F still passes, so the printable range checked here runs up to and including that byte.
TEST(KeyFilters, OnlyTextPassesBackspaceAndPrintableAscii) {
    EXPECT_EQ(typeThrough(config::onlyText, "Tor auf 1!~\x7F"), "Tor auf 1!~\x7F");
    EXPECT_EQ(typeThrough(config::onlyText, text::cp1252FromUtf8("äßé€")), "");
    // Every control code except backspace is refused, including Enter and the clipboard shortcuts
    // that onlyNumbers lets through.
    for (int code : {0, 3, 9, 13, 22, 24, 31}) {
        char k = static_cast<char>(code);
        config::onlyText(k);
        EXPECT_EQ(k, 0) << code;
    }
    char backspace = 8;
    config::onlyText(backspace);
    EXPECT_EQ(backspace, 8);
}

// Unlike onlyNumbers, a number field refuses Enter (13) and takes no '+' or '-'.
TEST(KeyFilters, NumberFieldsTakeDigitsAndControlsButEnter) {
    EXPECT_TRUE(config::numberFieldAccepts('0'));
    EXPECT_TRUE(config::numberFieldAccepts('9'));
    EXPECT_TRUE(config::numberFieldAccepts(8));
    EXPECT_FALSE(config::numberFieldAccepts(13));
    EXPECT_FALSE(config::numberFieldAccepts('-'));
    EXPECT_FALSE(config::numberFieldAccepts('a'));
}

// An out-of-range number is clamped to the nearer limit. Text that is in range, empty or not a
// number is left exactly as typed, so "007" keeps its zeros. Example: spinINTERVAL "999" becomes
// its maximum "180". A number too long for any integer still clamps to the maximum, here "255".
TEST(NumberField, LosingFocusClampsOutOfRangeAndKeepsTheRest) {
    struct Row {
        const char* field;
        const char* typed;
        const char* after;
    };
    const Row rows[] = {
        {"spinDELAY1", "0", "1"},  {"spinINTERVAL", "999", "180"},
        {"spinCAS", "24", "23"},   {"spinCAS", "007", "007"},
        {"spinKREDIT", "", ""},    {"spinKREDIT", "x1", "x1"},
        {"spinDELAY2", "-4", "1"}, {"SpinCASRELE1", "99999999999999999999999", "255"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(
            config::numberAfterFocusLoss(config::fieldInfo(config::fieldId(r.field)), r.typed),
            r.after)
            << r.field << " " << r.typed;
    }
}

// Empty or non-numeric text counts as the minimum before the step, so spinDELAY2 "" stepped up
// gives 2. A result past a limit is held at it. The stepped result is written without leading
// zeros: "007" up gives "8".
TEST(NumberField, SteppingClampsAndTreatsNoNumberAsTheMinimum) {
    struct Row {
        const char* field;
        const char* text;
        config::StepDirection dir;
        const char* after;
    };
    const Row rows[] = {
        {"SpinCASRELE1", "255", config::StepDirection::Up, "255"},
        {"spinDELAY2", "1", config::StepDirection::Down, "1"},
        {"spinDELAY2", "", config::StepDirection::Up, "2"},
        {"spinDELAY2", "abc", config::StepDirection::Down, "1"},
        {"spinCAS", "", config::StepDirection::Up, "1"},
        {"spinINTERVAL", "999", config::StepDirection::Up, "180"},
        {"spinINTERVAL", "007", config::StepDirection::Up, "8"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(config::stepNumber(config::fieldInfo(config::fieldId(r.field)), r.text, r.dir),
                  r.after)
            << r.field << " " << r.text;
    }
}

TEST(Validation, ADefaultConfigurationCanBeSent) {
    EXPECT_TRUE(config::validateForSend(config::DeviceConfig()).empty());
}

// Fields at their limit (14 DTMF characters, 127 SMS characters) and a number with leading zeros
// raise nothing. Each of the six faulty fields gives exactly one message, in the order the
// validator lists them.
TEST(Validation, NamesEveryFieldThatCannotBeSent) {
    config::DeviceConfig c;
    c.setText("editPOV1_1", std::string(15, '1'));
    c.setText("MemoDTMFVYP1", std::string(14, '1')); // at the limit: fine
    c.setText("MemoDTMFZAP2", std::string(15, '1'));
    c.setText("memoSMSZAP1", std::string(128, 'a'));
    c.setText("memoSMSZAP2", std::string(127, 'a'));
    c.setText("spinCAS", "24");
    c.setText("spinKREDIT", "");
    c.setText("spinINTERVAL", "1a");
    c.setText("spinDELAY1", "0255"); // leading zeros are fine
    const auto problems = config::validateForSend(c);
    const char* expected[] = {
        "SMS für Ausgang Fernsteuerung / 1.Ausgang / Text SMS - einschalten: Der Text ist 128 "
        "Zeichen lang, höchstens 127 sind möglich.",
        "SMS für Ausgang Fernsteuerung / 2.Ausgang / DTMF-Code einschalten (in der Datei: "
        "MemoDTMFZAP2): Der Text ist 15 Zeichen lang, höchstens 14 sind möglich.",
        "Telefon Nummern für Ausgang Fernsteuerung / 1.Ausgang - Empfang / 1.Num.: Der Text ist "
        "15 Zeichen lang, höchstens 14 sind möglich.",
        "Tel. Nr. für Status-SMS / Senden Alle: (Tage): \"1a\" ist keine ganze Zahl.",
        "Tel. Nr. für Status-SMS / Zeitpunkt: (00:Uhr): Der Wert 24 liegt nicht zwischen 0 und "
        "23.",
        "Tel. Nr. für Status-SMS / Kredit (€) (in der Datei: spinKREDIT): Es ist keine Zahl "
        "eingetragen.",
    };
    // The sizes are checked first so that the loop below cannot index past the expected messages.
    ASSERT_EQ(problems.size(), std::size(expected));
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i], expected[i]);
    }
}

// A file may bring anything into a phone entry (Open does not filter); what the entry's filter
// would not let through cannot be dialled, and Send must not write it into the unit.
TEST(Validation, APhoneEntryHoldsDigitsAndPlusOnly) {
    struct Case {
        const char* entry;
        bool sendable;
    };
    // Spaces, separators, letters and control bytes are each refused, giving exactly one problem
    // per entry.
    for (const Case c :
         {Case{"+421905123456", true}, Case{"0301234", true}, Case{"030 1234", false},
          Case{"0301;0302", false}, Case{"file:///tmp/x", false}, Case{"0301a", false},
          Case{"0301\x1B", false}}) {
        SCOPED_TRACE(c.entry);
        config::DeviceConfig config;
        config.setText("editTCV2_1", c.entry);
        const auto problems = config::validateForSend(config);
        EXPECT_EQ(problems.empty(), c.sendable);
        if (!c.sendable) {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems.front().find("ist keine Telefonnummer"), std::string::npos);
        }
    }
}

} // namespace
} // namespace rtw
