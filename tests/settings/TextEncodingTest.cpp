/*
 * Checks that decodeFileText picks the encoding from a leading byte-order mark and turns the file
 * into the UTF-8 text the INI layer reads. It also checks that encodeFileText rebuilds the
 * original bytes exactly from that FileText. The cases cover code-page files, both UTF-16 byte
 * orders, surrogates, a stray last byte and a file holding only a mark.
 */
#include "settings/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace rtw::settings {
namespace {

TEST(TextEncoding, EveryFileComesBackByteForByte) {
    struct Case {
        const char* what;
        std::string bytes;
        FileEncoding encoding;
        std::string text; // what the INI layer sees
    };
    // The lone high surrogate appears in the text as three bytes so that it can be re-encoded. In
    // the odd-byte case the text holds only k, yet the round trip still gives back all five bytes.
    const Case cases[] = {
        {"code page, a UTF-8 mark included", "\xEF\xBB\xBF[A]\r\nk=\xE4\r\n", FileEncoding::Ansi,
         "\xEF\xBB\xBF[A]\r\nk=\xE4\r\n"},
        {"UTF-16 LE", std::string("\xFF\xFE[\0A\0]\0\xE4\0", 10), FileEncoding::Utf16Le,
         "[A]\xC3\xA4"},
        {"UTF-16 BE", std::string("\xFE\xFF\0[\0A\0]\0\xE4", 10), FileEncoding::Utf16Be,
         "[A]\xC3\xA4"},
        {"a surrogate pair", std::string("\xFF\xFE\x3D\xD8\xDE\xDC", 6), FileEncoding::Utf16Le,
         "\xF0\x9F\x93\x9E"},
        {"a lone surrogate", std::string("\xFF\xFE\x3D\xD8k\0", 6), FileEncoding::Utf16Le,
         "\xED\xA0\xBDk"},
        {"an odd last byte", std::string("\xFF\xFEk\0=", 5), FileEncoding::Utf16Le, "k"},
        {"a mark alone", "\xFE\xFF", FileEncoding::Utf16Be, ""},
    };
    for (const Case& c : cases) {
        const FileText file = decodeFileText(c.bytes);
        EXPECT_EQ(file.encoding, c.encoding) << c.what;
        EXPECT_EQ(file.text, c.text) << c.what;
        EXPECT_EQ(encodeFileText(file), c.bytes) << c.what;
    }
    // All three mark bytes must be present; two of them are not enough.
    EXPECT_TRUE(startsWithUtf8Mark("\xEF\xBB\xBF[A]"));
    EXPECT_FALSE(startsWithUtf8Mark("\xEF\xBB"));
}

} // namespace
} // namespace rtw::settings
