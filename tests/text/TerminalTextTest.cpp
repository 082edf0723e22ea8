#include "text/TerminalText.h"

#include <gtest/gtest.h>

#include <string>

namespace rtw::text {
namespace {

TEST(TerminalText, ControlCharactersShowEscapedAndTextStays) {
    const std::pair<std::string, std::string> cases[] = {
        {"Wählgerät € ok", "Wählgerät € ok"},
        {"a\x1B[31mb", "a\\x1B[31mb"},
        {std::string("nul\0bell\x07", 9), "nul\\x00bell\\x07"},
        {"del\x7F", "del\\x7F"},
        {"line\r\nbreak", "line\\x0D\\x0Abreak"},
        {"csi\xC2\x9B"
         "2J",
         "csi\\u009B2J"},                 // the C1 controls as UTF-8
        {"nbsp\xC2\xA0", "nbsp\xC2\xA0"}, // the letter after them is none
        {"cut\xC2", "cut\xC2"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(terminalTextOfUtf8(text), shown);
        // The escapes consist of printable characters, so escaping output again must leave it as
        // it is.
        EXPECT_EQ(terminalTextOfUtf8(shown), shown) << "escaping twice changes nothing";
    }
}

TEST(TerminalText, AMessageKeepsItsLinesAndEscapesWhatIsInThem) {
    EXPECT_EQ(terminalLinesOfUtf8("Nicht gesendet:\n\"\x1B]0;x\x07\" ist keine Zahl.\n"),
              "Nicht gesendet:\n\"\\x1B]0;x\\x07\" ist keine Zahl.\n");
    // Only the line feed stays a break; the carriage return before it is escaped.
    EXPECT_EQ(terminalLinesOfUtf8("one\r\ntwo"), "one\\x0D\ntwo");
    EXPECT_EQ(terminalLinesOfUtf8(""), "");
}

} // namespace
} // namespace rtw::text
