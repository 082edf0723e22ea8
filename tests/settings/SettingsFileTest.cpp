/*
 * Tests opening and saving settings files. fillEverything sets every field from allFields to a
 * non-default value by its kind. reopened fills a config that way before OpenSettingsFile, so any
 * field Open does not set still shows the filled value. The tests compare a save after clearing
 * with the cleared.pff fixture, round-trip awkward texts and read files made by hand or by
 * Windows. They also check that saving over a file keeps lines the program does not own, and that
 * UTF-16 files keep their encoding; utf16 builds such files from CP1252 text. The last test checks
 * whyNotWritable's German reasons.
 */
#include "support/TempFolder.h"

#include "config/Clear.h"
#include "config/DeviceConfig.h"
#include "settings/CommandFiles.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLayout.h"
#include "text/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

namespace rtw {
namespace {

using test::fixture;
using test::readAll;
using test::TempFolder;
using test::writeAll;

// Every field off its default, the hidden ones included, and NC on both inputs.
void fillEverything(config::DeviceConfig& c) {
    for (const config::FieldInfo& f : config::allFields()) {
        switch (f.kind) {
        case config::FieldKind::PhoneEntry:
            // For ids below 9000000 the digits are 7 long, so "+49" + 7 digits + "0123" is 14
            // characters; id 5 gives "+4910000050123".
            c.setText(f.id, "+49" + std::to_string(1000000 + f.id) + "0123"); // 14 characters
            break;
        case config::FieldKind::SmsText:
            // 127 characters: 126 copies of a letter picked by id mod 26, then '!'.
            c.setText(f.id, std::string(126, static_cast<char>('A' + f.id % 26)) + "!");
            break;
        case config::FieldKind::DtmfCode:
            c.setText(f.id, "12345678901234");
            break;
        case config::FieldKind::Number:
            // Each number field gets its own maximum.
            c.setText(f.id, std::to_string(f.maximum));
            break;
        case config::FieldKind::Choice:
            // Choices whose name ends in '2' are selected and those ending in '1' are not, for
            // example rbVST1_2 and rbVST2_2.
            c.setSelected(f.id, f.name.back() == '2');
            break;
        }
    }
}

config::DeviceConfig reopened(const std::string& file) {
    config::DeviceConfig c;
    fillEverything(c); // Open must overwrite every field
    settings::OpenSettingsFile(c, file);
    return c;
}

TEST(SettingsFile, SaveAfterClearWritesTheGoldenFile) {
    const TempFolder dir;
    config::DeviceConfig c;
    fillEverything(c);
    // Clearing after filling every field shows the clear resets all of them, hidden ones included.
    config::clearConfiguration(c);
    settings::SaveSettingsFile(c, dir.file("new.pff"));
    // Byte for byte, line endings and section order included.
    EXPECT_EQ(readAll(dir.file("new.pff")), readAll(fixture("cleared.pff")));
}

TEST(SettingsFile, OpenGivesBackWhatSaveWrote) {
    const TempFolder dir;
    config::DeviceConfig saved;
    fillEverything(saved);
    // Overrides the value from fillEverything with one at 127 characters.
    saved.setText("memoSMSV1", std::string(127, 'x'));
    settings::SaveSettingsFile(saved, dir.file("full.pff"));

    config::DeviceConfig c; // at its defaults, so every key has something to change
    settings::OpenSettingsFile(c, dir.file("full.pff"));
    EXPECT_TRUE(c.sameValues(saved));
    EXPECT_EQ(c.text("memoSMSV1").size(), 127u);
    EXPECT_EQ(c.text("editPOV2_64").size(), 14u);
    EXPECT_EQ(c.text("MemoDTMFVYP2"), "12345678901234");
    // "9" is spinKREDIT's maximum, as fillEverything set it.
    EXPECT_EQ(c.text("spinKREDIT"), "9");
}

TEST(SettingsFile, AwkwardTextsRoundTripAndKeepOneLinePerKey) {
    // Each text mixes something a line-based key=value file could misread: surrounding spaces,
    // quotes, embedded CR LF, backslash escapes, bytes above 0x7F, comment and section markers,
    // '=' and 2047 characters.
    const std::string texts[] = {
        " leading",
        "trailing ",
        "\t tabs \t",
        "\"quoted\"",
        "'single'",
        "\"",
        "a \"b\" c",
        "Zeile 1\r\nZeile 2",
        "\r\n",
        "ends in a break\r\n",
        "C:\\pfad\\neu",
        " \\n ",
        "\\r\\n",
        "\"\\n\"",
        "\xC4nderung \x80 5",
        ";kein Kommentar",
        "[keine Sektion]",
        "a=b",
        "#",
        std::string(2047, 'z'),
    };
    const TempFolder dir;
    for (const std::string& text : texts) {
        config::DeviceConfig saved;
        // One multi-line SMS field and one phone entry, so both kinds of text go through each
        // case.
        saved.setText("memoSMSZAP2", text);
        saved.setText("editPOO2_1", text);
        settings::SaveSettingsFile(saved, dir.file("t.pff"));
        const std::string content = readAll(dir.file("t.pff"));
        // One line per section and one per key: the count stays the same whatever the text holds,
        // so embedded breaks must be written inside a single line.
        EXPECT_EQ(std::count(content.begin(), content.end(), '\n'),
                  settings::kSettingsSectionCount + settings::kSettingsKeyCount)
            << text;
        const config::DeviceConfig c = reopened(dir.file("t.pff"));
        EXPECT_EQ(c.text("memoSMSZAP2"), text);
        EXPECT_EQ(c.text("editPOO2_1"), text);
    }
}

TEST(SettingsFile, PhoneEntriesKeepLoneLineBreaks) {
    // Multi-line fields turn every break into CR LF; a phone entry read from the unit keeps
    // its bytes, and so does the file.
    const TempFolder dir;
    config::DeviceConfig saved;
    // Holds a lone LF, a lone CR and a trailing backslash, none of which may be changed into CR LF
    // or lost.
    saved.setText("editTCZSSMS_1", "1\n2\r3\\");
    settings::SaveSettingsFile(saved, dir.file("t.pff"));
    EXPECT_EQ(reopened(dir.file("t.pff")).text("editTCZSSMS_1"), "1\n2\r3\\");
}

// Files as written on Windows, and by hand.
struct OpenCase {
    const char* what;
    std::string content;
    // A nullptr text marks the long-value case, which is checked against 2047 'a's.
    std::vector<std::pair<const char*, const char*>> texts;
    std::vector<std::pair<const char*, bool>> choices;
};

TEST(SettingsFile, OpenAppliesEachKeyInTurn) {
    const std::string windowsFile = readAll(fixture("windows.pff"));
    const OpenCase cases[] = {
        {"a gap ends a list; the other list stays",
         "[TCV]\r\neditTCV1_1=\r\neditTCV1_2=0911\r\neditTCV2_1=1\r\neditTCV2_2=2\r\n",
         {{"editTCV1_1", ""}, {"editTCV1_2", ""}, {"editTCV2_1", "1"}, {"editTCV2_2", "2"}},
         {}},
        {"entries 1, 2 and 4: the list ends at 2",
         "[POV]\r\neditPOV1_1=1\r\neditPOV1_2=2\r\neditPOV1_4=4\r\n",
         {{"editPOV1_1", "1"}, {"editPOV1_2", "2"}, {"editPOV1_3", ""}, {"editPOV1_4", ""}},
         {}},
        {"no AKT-DEAKT: neither choice",
         "[TCV]\r\n",
         {},
         {{"rbVST1_1", false}, {"rbVST1_2", false}, {"rbVST2_1", false}, {"rbVST2_2", false}}},
        {"NC wins over NO",
         "[AKT-DEAKT]\r\nrbVST1_1=1\r\nrbVST1_2=1\r\nrbVST2_1=1\r\nrbVST2_2=0\r\n",
         {},
         {{"rbVST1_1", false}, {"rbVST1_2", true}, {"rbVST2_1", true}, {"rbVST2_2", false}}},
        {"whole numbers select, other values clear",
         "[AKT-DEAKT]\r\nrbVST1_1=0x1\r\nrbVST1_2=true\r\nrbVST2_1=abc\r\nrbVST2_2=2\r\n",
         {},
         {{"rbVST1_1", true}, {"rbVST1_2", false}, {"rbVST2_1", false}, {"rbVST2_2", true}}},
        {"a missing key empties a number field, others are taken unchecked",
         "[INTERVAL]\r\nspinINTERVAL=999\r\n[CAS]\r\nspinCAS= 7x \r\n",
         {{"spinINTERVAL", "999"}, {"spinCAS", "7x"}, {"spinDELAY1", ""}, {"SpinCASRELE1", ""}},
         {}},
        {"long values are cut",
         "[SMSV]\r\nmemoSMSV1=" + std::string(5000, 'a') + "\r\n",
         {{"memoSMSV1", nullptr}},
         {}},
        {"as the Windows program writes it",
         windowsFile,
         {{"editTCV1_1", "+421905123456"},
          {"editTCV1_2", "0905111222"},
          {"editTCV1_3", ""},
          {"editPOO1_1", "0911"},
          {"memoSMSV1", "Alarm Eingang 1 ausgel\xF6st"},
          {"memoSMSNV1", "Eingang 1 zur\xFC"
                         "ckgesetzt"},
          {"memoSMSZAP1", "EIN"},
          {"memoSMSVYP1", "AUS"},
          {"MemoDTMFZAP1", "1234"},
          {"MemoDTMFVYP1", "4321"},
          {"editTCZSSMS_1", "0903999888"},
          {"editPOV2_1", "0907"},
          {"editPZS2_8", ""},
          {"spinINTERVAL", "7"},
          {"spinCAS", "12"},
          {"SpinCASRELE1", "5"},
          {"SpinCASRELE2", "255"},
          {"spinDELAY1", "3"},
          {"spinDELAY2", "1"},
          {"spinKREDIT", "2"}},
         {{"rbVST1_1", false}, {"rbVST1_2", true}, {"rbVST2_1", true}, {"rbVST2_2", false}}},
    };
    const TempFolder dir;
    for (const OpenCase& c : cases) {
        writeAll(dir.file("open.pff"), c.content);
        // reopened fills every field first, so a field the file leaves out must come back empty or
        // cleared.
        const config::DeviceConfig config = reopened(dir.file("open.pff"));
        for (const auto& [name, text] : c.texts) {
            if (text == nullptr) {
                // The 5000 characters in the file are cut to 2047.
                EXPECT_EQ(config.text(name), std::string(2047, 'a')) << c.what;
            } else {
                EXPECT_EQ(config.text(name), text) << c.what << ": " << name;
            }
        }
        for (const auto& [name, selected] : c.choices) {
            EXPECT_EQ(config.isSelected(name), selected) << c.what << ": " << name;
        }
    }
}

TEST(SettingsFile, AnUnreadableFileOpensAsAnEmptyOne) {
    const TempFolder dir;
    writeAll(dir.file("plain.txt"), "nothing of ours\r\n");
    // A missing file, the folder itself, a text file without sections and a path below a regular
    // file.
    const std::string names[] = {dir.file("missing.pff"), dir.file(""), dir.file("plain.txt"),
                                 dir.file("plain.txt/below.pff")};
    for (const std::string& name : names) {
        const config::DeviceConfig c = reopened(name);
        // Every field must end up cleared, though reopened had first set each one off its default.
        for (const config::FieldInfo& f : config::allFields()) {
            if (f.kind == config::FieldKind::Choice) {
                EXPECT_FALSE(c.isSelected(f.id)) << name << ": " << f.name;
            } else {
                EXPECT_EQ(c.text(f.id), "") << name << ": " << f.name;
            }
        }
    }
}

TEST(SettingsFile, SaveOverAFileKeepsEverythingElseByteForByte) {
    // A comment line with a byte above 0x7F and a quoted value with spaces, in a section the
    // program does not own; both must survive unchanged.
    const std::string head = "; Anlage M\xFCller, Stand 2019\r\n"
                             "[Kunde]\r\n"
                             "Name = \"M\xFCller \" \r\n"
                             "\r\n";
    // The program's section in lower case, a key in another case with spaces around '=', LF
    // endings, a comment, a foreign key and no final line break.
    const std::string before = head + "[tcv]\n"
                                      "  EditTCV1_1 = 0911\n"
                                      "; zweite Nummer fehlt\n"
                                      "fremd=1\n"
                                      "\n"
                                      "[AKT-DEAKT]\r\n"
                                      "rbVST1_2=1";
    const std::string golden = readAll(fixture("cleared.pff"));
    // Sections missing from the old file are expected after it in the golden file's order: from
    // [POO1_] up to, but not including, [AKT-DEAKT].
    const auto from = golden.find("[POO1_]");
    const auto to = golden.find("[AKT-DEAKT]");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    std::string tcvKeys;
    // The [TCV] keys missing from the old file, each expected as an empty CR LF line after the
    // section's last line.
    for (const char* key : {"editTCV1_2", "editTCV1_3", "editTCV1_4", "editTCV1_5", "editTCV1_6",
                            "editTCV1_7", "editTCV1_8", "editTCV2_1", "editTCV2_2", "editTCV2_3",
                            "editTCV2_4", "editTCV2_5", "editTCV2_6", "editTCV2_7", "editTCV2_8"}) {
        tcvKeys += std::string(key) + "=\r\n";
    }
    // EditTCV1_1 keeps its spelling and spacing but loses its value. rbVST1_2 is rewritten in
    // place, and the other choices are added after it with CR LF.
    const std::string expected = head +
                                 "[tcv]\n"
                                 "  EditTCV1_1 = \n"
                                 "; zweite Nummer fehlt\n"
                                 "fremd=1\n" +
                                 tcvKeys +
                                 "\n"
                                 "[AKT-DEAKT]\r\n"
                                 "rbVST1_2=0\r\n"
                                 "rbVST1_1=1\r\n"
                                 "rbVST2_1=1\r\n"
                                 "rbVST2_2=0\r\n" +
                                 golden.substr(from, to - from);

    const TempFolder dir;
    writeAll(dir.file("old.pff"), before);
    settings::SaveSettingsFile(config::DeviceConfig(), dir.file("old.pff"));
    EXPECT_EQ(readAll(dir.file("old.pff")), expected);

    // A second save of the same values changes nothing more.
    settings::SaveSettingsFile(config::DeviceConfig(), dir.file("old.pff"));
    EXPECT_EQ(readAll(dir.file("old.pff")), expected);
}

// Notepad's "Unicode" and its big-endian twin: the Windows profile functions read and write
// such a file in UTF-16.
std::string utf16(std::string_view cp1252, bool bigEndian) {
    // The byte-order mark in the chosen order.
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // The CP1252 text goes to UTF-8 first, and the loop decodes that into code points.
    const std::string utf8 = text::utf8FromCp1252(cp1252);
    for (std::size_t i = 0; i < utf8.size();) {
        // Only what CP1252 holds, all in the Basic Multilingual Plane.
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t c = lead;
        std::size_t length = 1;
        // A lead byte of 0xE0 or above starts 3 bytes and keeps its low 4 bits; 0xC0 or above
        // starts 2 bytes and keeps its low 5. Each following byte adds 6 bits, so "\xC3\xBC" gives
        // (0x03 << 6) | 0x3C = 0xFC.
        if (lead >= 0xE0) {
            c = lead & 0x0F;
            length = 3;
        } else if (lead >= 0xC0) {
            c = lead & 0x1F;
            length = 2;
        }
        for (std::size_t k = 1; k < length; ++k) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += length;
        const char high = static_cast<char>(c >> 8);
        const char low = static_cast<char>(c & 0xFF);
        // Each code point fits in 16 bits and is written as two bytes, high byte first for
        // big-endian.
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

TEST(SettingsFile, Utf16FilesOpenAsTheCodePageFileAndKeepTheirEncoding) {
    const config::DeviceConfig ansi = reopened(fixture("windows.pff"));
    const std::string windowsFile = readAll(fixture("windows.pff"));
    const TempFolder dir;
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "UTF-16 BE" : "UTF-16 LE");
        const std::string name = bigEndian ? "windows-utf16be.pff" : "windows-utf16le.pff";
        // The stored fixtures must equal this encoding of the Windows fixture exactly.
        EXPECT_EQ(readAll(fixture(name)), utf16(windowsFile, bigEndian));
        EXPECT_TRUE(reopened(fixture(name)).sameValues(ansi));

        // A line the code page cannot hold stays as it was: a comment with alpha, beta and
        // a telephone (a surrogate pair).
        std::string file = utf16(windowsFile, bigEndian);
        // The explicit length of 18 bytes is needed because the string holds zero bytes, which
        // would end a plain C string.
        const std::string comment = bigEndian ? std::string("\x00;\x00 \x03\xB1\x03\xB2\x00 "
                                                            "\xD8\x3D\xDC\xDE\x00\r\x00\n",
                                                            18)
                                              : std::string(";\x00 \x00\xB1\x03\xB2\x03 \x00"
                                                            "\x3D\xD8\xDE\xDC\r\x00\n\x00",
                                                            18);
        file += comment;
        writeAll(dir.file("u.pff"), file);

        config::DeviceConfig changed = reopened(dir.file("u.pff"));
        EXPECT_TRUE(changed.sameValues(ansi));
        // A text with bytes above 0x7F, which must be written back in UTF-16.
        changed.setText("memoSMSV2", "T\xFCr \x80 offen");
        changed.setText("editPOV1_3", "0905999888");
        settings::SaveSettingsFile(changed, dir.file("u.pff"));
        const std::string saved = readAll(dir.file("u.pff"));
        // The byte-order mark stays, the length stays even and the comment line stays last and
        // unchanged.
        EXPECT_EQ(saved.substr(0, 2), bigEndian ? "\xFE\xFF" : "\xFF\xFE");
        EXPECT_EQ(saved.size() % 2, 0U);
        EXPECT_EQ(saved.substr(saved.size() - comment.size()), comment);
        EXPECT_TRUE(reopened(dir.file("u.pff")).sameValues(changed));
    }
}

TEST(SettingsFile, AUtf8MarkIsReadAsWindowsReadsItAndNoted) {
    const TempFolder dir;
    writeAll(dir.file("plain.pff"), "[TCV]\r\neditTCV1_1=112\r\n[CAS]\r\nspinCAS=7\r\n");
    writeAll(dir.file("marked.pff"),
             "\xEF\xBB\xBF[TCV]\r\neditTCV1_1=112\r\n[CAS]\r\nspinCAS=7\r\n");
    config::DeviceConfig plain;
    // A file without a mark gives no note.
    EXPECT_EQ(settings::OpenSettingsFile(plain, dir.file("plain.pff")), std::nullopt);
    config::DeviceConfig marked;
    const auto note = settings::OpenSettingsFile(marked, dir.file("marked.pff"));
    ASSERT_TRUE(note.has_value());
    EXPECT_EQ(*note, "Die Datei marked.pff beginnt mit einer UTF-8-Kennung; der "
                     "erste Abschnitt wird übergangen.");
    // The first section is lost to the mark, as on Windows; the rest reads.
    EXPECT_EQ(plain.text("editTCV1_1"), "112");
    // Its key lies in the first section, which the mark makes unreadable.
    EXPECT_EQ(marked.text("editTCV1_1"), "");
    EXPECT_EQ(marked.text("spinCAS"), "7");
}

// The write check's reason, in the words rtwctl puts after Save's own error.
TEST(SettingsFile, TheWriteCheckSaysWhySaveCouldNot) {
    const TempFolder dir;
    std::filesystem::create_directory(dir.path() / "ordner.pff");
    writeAll(dir.file("gross.pff"), "");
    // One byte over the bound, the size whyNotWritable reports as too large.
    std::filesystem::resize_file(dir.path() / "gross.pff", system::kMaxFileBytes + 1);
    // A new file in an existing folder has no reason against it.
    EXPECT_EQ(settings::whyNotWritable(dir.file("neu.pff")), std::nullopt);
    EXPECT_EQ(settings::whyNotWritable(dir.file("ordner.pff")), "das ist ein Ordner");
    EXPECT_EQ(settings::whyNotWritable(dir.file("fehlt/neu.pff")), "ihr Ordner existiert nicht");
    EXPECT_EQ(settings::whyNotWritable(dir.file("gross.pff")),
              "sie ist größer als 1048576 Bytes, zu groß für eine Einstellungsdatei");
}

} // namespace
} // namespace rtw
