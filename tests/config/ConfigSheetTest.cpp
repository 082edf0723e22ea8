// The configuration sheet: what it shows of a configuration, and HTML that holds any text.
#include "config/ConfigSheet.h"
#include "config/FieldTable.h"
#include "text/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace rtw {
namespace {

std::string allText(const config::ConfigSheet& sheet) {
    std::string text;
    for (const config::SheetSection& section : sheet.sections) {
        text += section.title + "\n";
        for (const config::SheetBlock& block : section.blocks) {
            for (const config::SheetItem& item : block.items) {
                text += item.label + ": " + item.value + "\n";
            }
        }
    }
    return text;
}

TEST(ConfigSheet, FilledEntriesKeepTheirNumbersAndEmptyOnesAreLeftOut) {
    config::DeviceConfig config;
    config.setText("editPOV1_1", "0301");
    config.setText("editPOV1_2", "0302");
    config.setText("editPOV1_3", "0303");
    config.setText("editPOV1_2", ""); // the fill rule empties 3 as well
    config.setText("editPOV1_1", "0301");
    config.setText("editPOV1_2", "0309");
    const config::ConfigSheet sheet = config::makeSheet(config, {});
    const std::string text = allText(sheet);
    EXPECT_NE(text.find("1.Num.: 0301"), std::string::npos) << text;
    EXPECT_NE(text.find("2.Num.: 0309"), std::string::npos) << text;
    EXPECT_EQ(text.find("3.Num."), std::string::npos) << text;
    // Lists without a filled entry have no block at all.
    EXPECT_EQ(text.find("Status-SMS\n1.Nummer"), std::string::npos) << text;
}

TEST(ConfigSheet, CodesAreMaskedUnlessAskedForAndNumbersCarryTheirUnits) {
    config::DeviceConfig config;
    config.setText("MemoDTMFZAP1", "4711");
    config.setText("spinINTERVAL", "7");
    config.setText("memoSMSZAP1", text::cp1252FromUtf8("Tor auf\r\nÄußeres €"));
    for (const bool show : {false, true}) {
        config::SheetOptions options;
        options.showCodes = show;
        const std::string text = allText(config::makeSheet(config, options));
        EXPECT_EQ(text.find("4711") != std::string::npos, show) << text;
        EXPECT_EQ(text.find(std::string(config::kMaskedCode)) != std::string::npos, !show);
        EXPECT_NE(text.find("Senden Alle:: 7 Tage"), std::string::npos) << text;
        EXPECT_NE(text.find("Tor auf\r\nÄußeres €"), std::string::npos) << text;
    }
}

TEST(ConfigSheet, HtmlEscapesEveryTextAndBreaksLines) {
    config::DeviceConfig config;
    config.setText("memoSMSV1", "<b>A&B</b> \"x\"\r\nzwei\x1b");
    config::SheetOptions options;
    options.fileName = "a<b>.pff";
    const std::string html = config::sheetHtml(config::makeSheet(config, options));
    EXPECT_NE(html.find("&lt;b&gt;A&amp;B&lt;/b&gt; &quot;x&quot;<br>zwei</td>"),
              std::string::npos);
    EXPECT_NE(html.find("a&lt;b&gt;.pff"), std::string::npos);
    EXPECT_EQ(html.find("<b>A"), std::string::npos);
    EXPECT_EQ(html.find('\x1b'), std::string::npos);
}

// The document says it is UTF-8, so it is: a file name's bytes that are no UTF-8 stand as
// U+FFFD, and control characters (which no printer shows) are left out, in the HTML and in
// the PDF laid out from it.
TEST(ConfigSheet, HtmlIsValidUtf8WithoutControlCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::string fileName; // UTF-8, or what a command line gave
        std::string shown;
    };
    const Case cases[] = {
        {"valid text stays", "Wählgerät €.pff", "Wählgerät €.pff"},
        {"a Latin-1 byte", "B\xFCro.pff", "B" + replacement + "ro.pff"},
        {"a cut sequence", "a\xE2\x82", "a" + replacement + replacement},
        {"an overlong slash",
         "a\xC0\xAF"
         "b",
         "a" + replacement + replacement + "b"},
        {"a surrogate", "\xED\xA0\x80", replacement + replacement + replacement},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80",
         replacement + replacement + replacement + replacement},
        {"DEL, ESC and CSI",
         "a\x7F\x1B[1m\xC2\x9B"
         "b",
         "a[1mb"},
        {"a tab is a space", "a\tb", "a b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config::SheetOptions options;
        options.fileName = c.fileName;
        const std::string html =
            config::sheetHeadHtml(config::makeSheet(config::DeviceConfig(), options));
        EXPECT_NE(html.find("<td>" + c.shown + "</td>"), std::string::npos) << html;
    }
    // Texts of the configuration: DEL and the C1 controls CP1252 keeps for its gaps.
    config::DeviceConfig config;
    config.setText("memoSMSV1", "x\x7Fy\x81z\x9Dw");
    const std::string html = config::sheetHtml(config::makeSheet(config, {}));
    EXPECT_NE(html.find("<td>xyzw</td>"), std::string::npos) << html;
}

TEST(ConfigSheet, EveryShownFieldOfAFullConfigurationAppears) {
    config::DeviceConfig config;
    int n = 0;
    for (const config::FieldInfo& field : config::allFields()) {
        if (field.kind == config::FieldKind::PhoneEntry) {
            config.setText(field.id, "0" + std::to_string(100000 + n++));
        }
    }
    const std::string text = allText(config::makeSheet(config, {}));
    for (int i = 0; i < n; ++i) {
        EXPECT_NE(text.find("0" + std::to_string(100000 + i)), std::string::npos) << i;
    }
}

} // namespace
} // namespace rtw
