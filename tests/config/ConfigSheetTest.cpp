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
    EXPECT_NE(html.find("&lt;b&gt;A&amp;B&lt;/b&gt; &quot;x&quot;<br>zwei "), std::string::npos);
    EXPECT_NE(html.find("a&lt;b&gt;.pff"), std::string::npos);
    EXPECT_EQ(html.find("<b>A"), std::string::npos);
    EXPECT_EQ(html.find('\x1b'), std::string::npos);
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
