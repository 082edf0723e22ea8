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

// The sheet shows what the window shows: the credit value and the DTMF codes, which the
// window never shows, are left out (the codes come when asked for); numbers carry their
// units, and the hour of the status SMS reads as a time.
TEST(ConfigSheet, OnlyWhatTheWindowShowsAndNumbersReadAsValues) {
    config::DeviceConfig config;
    config.setText("MemoDTMFZAP1", "4711");
    config.setText("spinKREDIT", "2");
    config.setText("spinINTERVAL", "7");
    config.setText("spinCAS", "12");
    config.setText("memoSMSZAP1", text::cp1252FromUtf8("Tor auf\r\nÄußeres €"));
    for (const bool show : {false, true}) {
        config::SheetOptions options;
        options.showCodes = show;
        const std::string text = allText(config::makeSheet(config, options));
        EXPECT_EQ(text.find("DTMF-Code einschalten: 4711") != std::string::npos, show) << text;
        EXPECT_EQ(text.find("DTMF") != std::string::npos, show) << text;
        EXPECT_EQ(text.find("Kredit"), std::string::npos) << text;
        EXPECT_EQ(text.find("€)"), std::string::npos) << text;
        EXPECT_NE(text.find("Senden Alle:: 7 Tage"), std::string::npos) << text;
        EXPECT_NE(text.find("Zeitpunkt:: 12:00 Uhr\n"), std::string::npos) << text;
        EXPECT_NE(text.find("Tor auf\r\nÄußeres €"), std::string::npos) << text;
    }
}

// The head names the configuration by its file's name alone, whichever system's path it
// came as, and leaves lines to fill in; the serial number stands in its line when known.
// The footer names the configuration by name, date and fingerprint; the lines to sign
// close the sheet.
TEST(ConfigSheet, HeadFooterAndSignaturesNameTheConfigurationWithoutItsFolders) {
    const char* const paths[] = {"/home/errichter/kunden/anlage.pff",
                                 "C:\\Users\\errichter\\kunden\\anlage.pff", "kunden/anlage.pff",
                                 "anlage.pff"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        config::SheetOptions options;
        options.fileName = path;
        options.date = "14.12.2026 09:30";
        options.fingerprint = "A1B2-C3D4";
        options.unitSerial = "FT5XQ2A7";
        const config::ConfigSheet sheet = config::makeSheet(config::DeviceConfig(), options);
        const std::string html = config::sheetHtml(sheet);
        EXPECT_EQ(html.find("kunden"), std::string::npos) << html;
        EXPECT_NE(html.find("<td>anlage.pff</td>"), std::string::npos) << html;
        EXPECT_NE(html.find("Fingerabdruck:</th><td>A1B2-C3D4</td>"), std::string::npos);
        for (const char* line : {"Kunde:", "Anlage/Standort:", "Errichter:"}) {
            EXPECT_NE(html.find(line + std::string("</th><td class=\"line\" "
                                                   "valign=\"bottom\">&nbsp;</td>")),
                      std::string::npos)
                << line;
        }
        EXPECT_NE(html.find("Seriennummer des Wählgeräts:</th><td class=\"line\" "
                            "valign=\"bottom\">FT5XQ2A7</td>"),
                  std::string::npos);
        EXPECT_EQ(sheet.footer, "anlage.pff · 14.12.2026 09:30 · Fingerabdruck: A1B2-C3D4");
        const std::size_t signatures = html.find("Unterschrift Errichter");
        EXPECT_NE(html.find("Ort, Datum"), std::string::npos);
        EXPECT_NE(html.find("Unterschrift Kunde"), std::string::npos);
        EXPECT_LT(html.rfind("</h2>"), signatures);
        EXPECT_LT(signatures, html.find("<p class=\"footer\">" + sheet.footer + "</p>"));
    }
}

// A list's entries run down the grid's columns, as the window numbers them: a full list of
// 64 has 1, 17, 33 and 49 in its first row; five entries stand in two rows.
TEST(ConfigSheet, EntriesAreNumberedDownTheColumns) {
    config::DeviceConfig config;
    for (int k = 1; k <= 64; ++k) {
        config.setText(config::entryField(config::ListId::POV1, k), "0" + std::to_string(k));
    }
    for (int k = 1; k <= 5; ++k) {
        config.setText(config::entryField(config::ListId::TCV1, k), "1" + std::to_string(k));
    }
    const std::string html = config::sheetHtml(config::makeSheet(config, {}));
    const auto cell = [](const std::string& label, const std::string& value) {
        return "<th width=\"9%\">" + label + "</th><td width=\"16%\">" + value + "</td>";
    };
    const std::string empty = "<th width=\"9%\"></th><td width=\"16%\"></td>";
    EXPECT_NE(html.find("<tr>" + cell("1.Num.", "01") + cell("17.Num.", "017") +
                        cell("33.Num.", "033") + cell("49.Num.", "049") + "</tr>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<tr>" + cell("16.Num.", "016") + cell("32.Num.", "032") +
                        cell("48.Num.", "048") + cell("64.Num.", "064") + "</tr>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr>" + cell("1.Nummer", "11") + cell("3.Nummer", "13") +
                        cell("5.Nummer", "15") + empty + "</tr>\n<tr>" + cell("2.Nummer", "12") +
                        cell("4.Nummer", "14") + empty + empty + "</tr>"),
              std::string::npos)
        << html;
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
