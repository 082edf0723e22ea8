/*
 * Checks UTF-8 to Windows-1252 conversion both ways: characters outside the code page and a cut
 * sequence become '?'.
 */
#include "text/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace rtw {
namespace {

TEST(Cp1252, ConvertsBothWaysAndReplacesWhatItCannotHold) {
    EXPECT_EQ(text::cp1252FromUtf8("Wählgerät €"), "W\xE4hlger\xE4t \x80");
    EXPECT_EQ(text::utf8FromCp1252("\x80\x9F\xDF"), "€Ÿß");
    EXPECT_EQ(text::cp1252FromUtf8("日本"), "??");
    EXPECT_EQ(text::cp1252FromUtf8("a\xC3"), "a?"); // cut sequence
    // Every one of the 256 byte values must come back unchanged.
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(text::cp1252FromUtf8(text::utf8FromCp1252(one)), one) << b;
    }
}

} // namespace
} // namespace rtw
