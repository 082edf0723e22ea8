// Comparing two configurations field by field, named as the window shows them.
#include "config/ConfigDiff.h"
#include "config/WindowOrder.h"
#include "text/Cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rtw {
namespace {

// Runs compareConfigs and turns each difference into its text with describeDifference, keeping
// compareConfigs's order, so a test can check the whole report as one vector of strings.
std::vector<std::string> describe(const config::DeviceConfig& a, const config::DeviceConfig& b) {
    std::vector<std::string> lines;
    for (const config::FieldDifference& d : compareConfigs(a, b)) {
        lines.push_back(describeDifference(d));
    }
    return lines;
}

// Two default-constructed configurations hold the same defaults, so the list of differences must
// be empty.
TEST(ConfigDiff, EqualConfigurationsHaveNoDifference) {
    const config::DeviceConfig a;
    const config::DeviceConfig b;
    EXPECT_TRUE(config::compareConfigs(a, b).empty());
}

// A field equal on both sides gives no line, as editTCV1_1 shows. A field left at its default
// still counts as a value: spinKREDIT compares "5" with "0", and spinDELAY2 compares "1" with
// "30".
TEST(ConfigDiff, EveryKindOfFieldIsNamedWithBothValuesInTheWindowsOrder) {
    config::DeviceConfig a;
    config::DeviceConfig b;
    // Set in file order; they must come out in the window's order, left to right.
    b.setText("editPOV2_1", "0301");
    a.setText("editTCV1_1", "0301");
    a.setText("editTCV1_2", "0302");
    b.setText("editTCV1_1", "0301");
    b.setText("editTCV1_2", "0309");
    a.setText("memoSMSV1", "Alarm\r\nTor 1");
    b.setText("memoSMSV1", "Alarm\r\nTor 2");
    b.setText("MemoDTMFZAP2", "1234");
    a.setText("spinKREDIT", "5");
    b.setText("spinDELAY2", "30");
    b.setSelected("rbVST1_2", true);
    b.setText("editTCZSSMS_1", "0049\"1\\");

    // Selecting rbVST1_2 in b clears rbVST1_1, so the contact type gives two lines. The SMS line
    // names character 12: "Alarm\r\n" is 7 characters and "Tor " is 4 more, so the digit that
    // differs is the 12th, counting from 1. Quotes, backslashes and CR LF in values are shown
    // escaped.
    EXPECT_EQ(describe(a, b),
              (std::vector<std::string>{
                  "Tel. Nr. für SMS-Versand / 1. Eingang / 2.Nummer: \"0302\" | \"0309\"",
                  "1. Eingang / Text SMS bei Eingang Auslösen: "
                  "\"Alarm\\r\\nTor 1\" | \"Alarm\\r\\nTor 2\" (ab Zeichen 12)",
                  "1. Eingang / Art der Eingang / NO: ausgewählt | nicht ausgewählt",
                  "1. Eingang / Art der Eingang / NC: nicht ausgewählt | ausgewählt",
                  "2. Eingang / Verzögerung (sek.): \"1\" | \"30\"",
                  "Tel. Nr. für Status-SMS / 1.Nummer: \"\" | \"0049\\\"1\\\\\"",
                  "Tel. Nr. für Status-SMS / Kredit (€): \"5\" | \"0\"",
                  "SMS für Ausgang Fernsteuerung / 2.Ausgang / DTMF-Code einschalten: \"\" | "
                  "\"1234\"",
                  "Telefon Nummern für Ausgang Fernsteuerung / 2.Ausgang - Empfang / 1.Num.: "
                  "\"\" | \"0301\"",
              }));
}

// Positions count from 1. For a prefix, the position is one past the shorter text: "EIN" against
// "EIN 1" gives 4. When one side is empty, the position is 1.
TEST(ConfigDiff, AnSmsTextNamesItsFirstDifferingCharacter) {
    struct Case {
        const char* left;
        const char* right;
        std::size_t position;
    };
    for (const Case c :
         {Case{"AUS", "AN", 2}, Case{"", "EIN", 1}, Case{"EIN", "EIN 1", 4}, Case{"x", "", 1}}) {
        config::DeviceConfig a;
        config::DeviceConfig b;
        a.setText("memoSMSZAP1", c.left);
        b.setText("memoSMSZAP1", c.right);
        const auto d = config::compareConfigs(a, b);
        ASSERT_EQ(d.size(), 1u) << c.left;
        EXPECT_EQ(d[0].firstDifference, c.position) << c.left << " / " << c.right;
    }
}

// Checks only that the window order has as many fields as the table, and which fields come first
// and last.
TEST(ConfigDiff, TheWindowsOrderNamesEveryFieldOnce) {
    const auto order = config::windowOrder();
    ASSERT_EQ(order.size(), config::allFields().size());
    EXPECT_EQ(config::fieldInfo(order.front()).name, "editTCV1_1");
    EXPECT_EQ(config::fieldInfo(order.back()).name, "editPOO2_8");
}

} // namespace
} // namespace rtw
