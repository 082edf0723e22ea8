/*
 * Tests the conversions between UTF-8 and wide strings. A mixed string must survive a round trip
 * through wide text and through a path, and bytes that are not UTF-8 must turn into U+FFFD. Where
 * wchar_t is 16 bits, unpaired surrogates must also survive the trip to UTF-8 and back.
 */
#include "text/WideText.h"

#include <gtest/gtest.h>

#include <string>

namespace rtw {
namespace {

// Chooses the expected wide form: two units for a character beyond the BMP where wchar_t is 16
// bits, one unit otherwise.
constexpr bool kUtf16 = sizeof(wchar_t) == 2;

TEST(WideText, RoundTripsEveryPlane) {
    // ASCII, Latin-1, the BMP beyond it and a character outside the BMP.
    const std::string utf8 = "W\xC3\xA4hlger\xC3\xA4te \xE2\x82\xAC \xF0\x9F\x93\x9E";
    const std::wstring wide = text::wideFromUtf8(utf8);
    // In UTF-16 the last code point 0x1F4DE becomes a surrogate pair. Subtracting 0x10000 gives
    // 0xF4DE; its high ten bits 0x3D give 0xD800 + 0x3D = 0xD83D, and its low ten bits 0xDE give
    // 0xDC00 + 0xDE = 0xDCDE.
    const std::wstring expected =
        kUtf16 ? std::wstring(L"W\u00E4hlger\u00E4te \u20AC ") + wchar_t(0xD83D) + wchar_t(0xDCDE)
               : std::wstring(L"W\u00E4hlger\u00E4te \u20AC ") + wchar_t(0x1F4DE);
    EXPECT_EQ(wide, expected);
    EXPECT_EQ(text::utf8FromWide(wide), utf8);
    EXPECT_EQ(text::utf8FromPath(text::pathFromUtf8(utf8)), utf8);
}

TEST(WideText, BytesThatAreNoUtf8BecomeTheReplacementCharacter) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"CP1252 byte", "W\xE4hl"},      {"cut sequence", "x\xC3"},
        {"overlong slash", "\xC0\xAF"},  {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
        {"stray continuation", "\x80y"},
    };
    for (const auto& c : cases) {
        const std::wstring wide = text::wideFromUtf8(c.bytes);
        EXPECT_NE(wide.find(wchar_t(0xFFFD)), std::wstring::npos) << c.what;
    }
    // The bad byte becomes exactly one replacement character and decoding resumes at the next
    // byte, so the letters around it are kept.
    EXPECT_EQ(text::wideFromUtf8("W\xE4hl"), std::wstring(L"W") + wchar_t(0xFFFD) + L"hl");
}

TEST(WideText, LoneSurrogatesOfWindowsNamesSurviveTheRoundTrip) {
    if (!kUtf16) {
        GTEST_SKIP() << "only UTF-16 has surrogates";
    }
    const std::wstring name = std::wstring(L"a") + wchar_t(0xD800) + L"b" + wchar_t(0xDC01);
    const std::string utf8 = text::utf8FromWide(name);
    // Each lone surrogate is written with the three-byte pattern of its own value, so 0xD800 gives
    // 0xED 0xA0 0x80. Decoding turns these bytes back into the same unit rather than into U+FFFD.
    EXPECT_EQ(utf8, "a\xED\xA0\x80"
                    "b\xED\xB0\x81");
    EXPECT_EQ(text::wideFromUtf8(utf8), name);
}

} // namespace
} // namespace rtw
