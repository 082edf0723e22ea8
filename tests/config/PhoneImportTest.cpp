// Phone numbers from spreadsheets and address books into a list: the CSV dialects, the
// normalising rules, and the report line by line.
#include "config/PhoneImport.h"
#include "config/CsvText.h"
#include "support/TempFolder.h"
#include "text/Cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rtw {
namespace {

std::string fixtureBytes(const std::string& name) {
    return test::readAll(test::fixture("csv/" + name));
}

// The report as UTF-8 lines: every line, also the ones taken as they stood.
std::vector<std::string> reportLines(const config::ImportReport& report) {
    std::vector<std::string> lines;
    for (const config::LineResult& line : report.lines) {
        lines.push_back(describeLine(line, report.list));
    }
    return lines;
}

std::vector<std::string> listNumbers(const config::DeviceConfig& config, config::ListId list) {
    std::vector<std::string> numbers;
    for (int k = 1; k <= config::listSize(list); ++k) {
        numbers.push_back(config.text(config::entryField(list, k)));
    }
    while (!numbers.empty() && numbers.back().empty()) {
        numbers.pop_back();
    }
    return numbers;
}

TEST(PhoneNumberText, NormalisesWhatContactsHoldAndRefusesWhatTheFilterRefuses) {
    struct Case {
        const char* in; // UTF-8
        config::NumberVerdict verdict;
        const char* out; // the number, or the reason
    };
    const Case cases[] = {
        {"0301234567", config::NumberVerdict::Taken, "0301234567"},
        {"  030 123 45 67\t", config::NumberVerdict::Taken, "0301234567"},
        {"030/123-45.67", config::NumberVerdict::Taken, "0301234567"},
        {"+49 (0) 30 1234567", config::NumberVerdict::Taken, "+49301234567"},
        {"0049(0)301234567", config::NumberVerdict::Taken, "0049301234567"},
        {"(030) 1234567", config::NumberVerdict::Taken,
         "0301234567"}, // a national number keeps its 0
        {"(0)30 1234567", config::NumberVerdict::Taken, "0301234567"},
        {"00421 905 123 456", config::NumberVerdict::Taken, "00421905123456"},
        {"=\"0171 2345678\"", config::NumberVerdict::Taken, "01712345678"},
        {"tel:+4930123", config::NumberVerdict::Taken, "+4930123"},
        {"030\xC2\xA0"
         "1234",
         config::NumberVerdict::Taken, "0301234"}, // a no-break space
        {"", config::NumberVerdict::Empty, ""},
        {"   ", config::NumberVerdict::Empty, ""},
        {"Büro", config::NumberVerdict::Refused, "enthält keine Ziffern"},
        {"+", config::NumberVerdict::Refused, "enthält keine Ziffern"},
        {"030 12x45", config::NumberVerdict::Refused,
         "enthält das Zeichen „x“, das in keiner Telefonnummer steht"},
        {"030 1234 #5", config::NumberVerdict::Refused,
         "enthält das Zeichen „#“, das in keiner Telefonnummer steht"},
        {"+49 151 1234567890", config::NumberVerdict::Refused,
         "ist mit 16 Zeichen zu lang, ein Eintrag fasst 14"},
        {"01234567890123", config::NumberVerdict::Taken, "01234567890123"}, // exactly 14
    };
    for (const Case& c : cases) {
        const config::NormalisedNumber n = config::normalisePhoneNumber(text::cp1252FromUtf8(c.in));
        EXPECT_EQ(n.verdict, c.verdict) << c.in;
        EXPECT_EQ(n.verdict == config::NumberVerdict::Refused ? n.reason
                                                              : text::utf8FromCp1252(n.number),
                  c.out)
            << c.in;
    }
}

TEST(PhoneListNames, AliasesAndSettingsKeysNameTheNineLists) {
    EXPECT_EQ(config::findList("POV1"), config::ListId::POV1);
    EXPECT_EQ(config::findList("pov2"), config::ListId::POV2);
    EXPECT_EQ(config::findList("editPOO1_"), config::ListId::POO1);
    EXPECT_EQ(config::findList("EDITTCZSSMS_"), config::ListId::TCZSSMS);
    EXPECT_EQ(config::findList("TCZSSMS"), config::ListId::TCZSSMS);
    EXPECT_EQ(config::findList("editPZS2"), config::ListId::PZS2);
    EXPECT_EQ(config::findList("POV"), std::nullopt);
    EXPECT_EQ(config::findList("editPOV1_1"), std::nullopt);
    EXPECT_EQ(config::listAlias(config::ListId::TCV2), "TCV2");
    EXPECT_EQ(config::listKeyPrefix(config::ListId::POV1), "editPOV1_");
    EXPECT_EQ(config::listTitle(config::ListId::POV1),
              "Telefon Nummern für Ausgang Fernsteuerung / 1.Ausgang - Empfang");
    EXPECT_EQ(config::listTitle(config::ListId::PZS2),
              "2. Eingang / Tel. Nr. für Sprachnachrichten");
    EXPECT_EQ(config::listTitle(config::ListId::TCV1), "Tel. Nr. für SMS-Versand / 1. Eingang");
    EXPECT_EQ(config::listTitle(config::ListId::TCZSSMS), "Tel. Nr. für Status-SMS");
}

TEST(CsvText, ReadsTheDialectsSpreadsheetsWrite) {
    // Quoted cells with the delimiter, a doubled quote and a line break inside; CR LF.
    const config::CsvTable quoted =
        config::parseCsv("a,\"b,1\",\"say \"\"hi\"\"\"\r\n\r\n\"x\r\ny\",2\r\n");
    EXPECT_EQ(quoted.delimiter, ',');
    ASSERT_EQ(quoted.records.size(), 2u);
    EXPECT_EQ(quoted.records[0].line, 1);
    EXPECT_EQ(quoted.records[0].cells, (std::vector<std::string>{"a", "b,1", "say \"hi\""}));
    EXPECT_EQ(quoted.records[1].line, 3);
    EXPECT_EQ(quoted.records[1].cells, (std::vector<std::string>{"x\r\ny", "2"}));

    // Semicolons win over the commas inside numbers' cells; no delimiter at all is one column.
    EXPECT_EQ(config::parseCsv("Name;Nr\nA, B;1\nC;2\n").delimiter, ';');
    const config::CsvTable column = config::parseCsv("1\r2\r\r3");
    EXPECT_EQ(column.delimiter, 0);
    ASSERT_EQ(column.records.size(), 3u);
    EXPECT_EQ(column.records[2].line, 4);

    // Encodings: marks decide; valid UTF-8 is UTF-8, anything else CP1252 already.
    EXPECT_EQ(config::cp1252FromFileText("\xEF\xBB\xBF"
                                         "B\xC3\xBC"
                                         "ro"),
              "B\xFCro");
    EXPECT_EQ(config::cp1252FromFileText("B\xC3\xBCro"), "B\xFCro");
    EXPECT_EQ(config::cp1252FromFileText("B\xFCro"), "B\xFCro");
    EXPECT_EQ(config::cp1252FromFileText(std::string("\xFF\xFE"
                                                     "B\0\xFC\0\xAC\x20",
                                                     8)),
              "B\xFC\x80");
    EXPECT_EQ(config::cp1252FromFileText(std::string("\xFE\xFF\0B\x20\xAC", 6)), "B\x80");
}

// A quote that is never closed costs its own line only: the reader reports that line's
// number and reads on from the next.
TEST(CsvText, AnUnclosedQuoteLosesItsLineNotTheRest) {
    const config::CsvTable table = config::parseCsv(
        "Name;Telefon\r\n\"Meier;0301111\r\nSchulz;0302222\r\n\r\nLang;0303333\r\n");
    EXPECT_EQ(table.unreadable, std::vector<int>{2});
    ASSERT_EQ(table.records.size(), 3u);
    EXPECT_EQ(table.records[1].line, 3);
    EXPECT_EQ(table.records[1].cells, (std::vector<std::string>{"Schulz", "0302222"}));
    EXPECT_EQ(table.records[2].line, 5);
    // At the very end, and in a column without delimiters.
    EXPECT_EQ(config::parseCsv("0301\n\"0302").unreadable, std::vector<int>{2});
    const config::CsvTable column = config::parseCsv("0301\n\"0302\n0303\n");
    EXPECT_EQ(column.unreadable, std::vector<int>{2});
    ASSERT_EQ(column.records.size(), 2u);
    EXPECT_EQ(column.records[1].cells.front(), "0303");
    EXPECT_EQ(config::describeUnreadableLine(2),
              "Zeile 2 kann nicht gelesen werden: ein Anführungszeichen wird "
              "nicht geschlossen");
}

// The header names the phone column first; without one, the column with the most cells
// that look like dialled numbers (0 or + in front, 6 digits or more) wins over postal codes,
// customer numbers and counts.
TEST(PhoneImport, TheColumnIsChosenByItsHeaderThenByItsNumbers) {
    struct Case {
        const char* csv;
        int column;
        config::ColumnChoice choice;
    };
    const Case cases[] = {
        {"PLZ;Ort;Telefon\n10115;Berlin;030 1234567\n80331;München;089 7654321\n", 3,
         config::ColumnChoice::Header},
        {"Kundennummer;Fax-Nummer;Mobil\n4711001;0301111111;0171222222\n", 3,
         config::ColumnChoice::Header},
        {"Name;Tel.;Handy\nA;;0171222222\nB;;0171333333\n", 3, config::ColumnChoice::Header},
        {"Name,Phone Number\nA,+1 555 123 4567\n", 2, config::ColumnChoice::Header},
        {"Name;Rufnummer\nA;030 111111\n", 2, config::ColumnChoice::Header},
        {"10115;Berlin;030 1234567\n80331;München;089 7654321\n", 3, config::ColumnChoice::Content},
        {"1;0301111111;0171222222\n2;;0171333333\n", 3, config::ColumnChoice::Content},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv);
        const config::PhoneColumn chosen =
            config::phoneColumn(config::parseCsv(text::cp1252FromUtf8(c.csv)));
        EXPECT_EQ(chosen.column, c.column);
        EXPECT_EQ(chosen.choice, c.choice);
    }
}

// An exported cell must come back as the same cell, and a spreadsheet must never take one
// for a formula; the numbers an entry takes stay exactly as they are.
TEST(CsvText, ExportedCellsAreQuotedAndNeverFormulas) {
    struct Case {
        const char* cell;
        const char* written;
    };
    const Case cases[] = {
        {"+421905123456", "+421905123456"},
        {"0301234567", "0301234567"},
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"+1+2", "'+1+2"},
        {"-2+3", "'-2+3"},
        {"+49 30 123", "'+49 30 123"},
        {"\t=1", "\"'\t=1\""},
        {"a,b", "\"a,b\""},
        {"a;b", "\"a;b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"Büro", "Büro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(config::csvCell(c.cell), c.written);
        // Read back, the cell is whole (with the apostrophe a spreadsheet hides).
        const config::CsvTable back =
            config::parseCsv("Nummer\r\n" + config::csvCell(c.cell) + "\r\n");
        ASSERT_EQ(back.records.size(), 2u);
        ASSERT_EQ(back.records[1].cells.size(), 1u);
        const std::string& read = back.records[1].cells.front();
        EXPECT_EQ(read.substr(read.starts_with('\'') ? 1 : 0), c.cell);
    }
}

struct DialectCase {
    const char* file;
    config::ListId list;
    int column;
    int headerLine;
    std::vector<std::string> report;
    std::vector<std::string> numbers;
};

TEST(PhoneImport, FixturesInEveryDialectGiveTheirReportLineByLine) {
    const DialectCase cases[] = {
        {"contacts-utf8-bom.csv",
         config::ListId::POV1,
         2,
         1,
         {"Zeile 2 „+49 (0) 30 / 123-45“ als „+493012345“ in Eintrag 1",
          "Zeile 3 „Büro“ enthält keine Ziffern", "Zeile 4 „0301234567“ in Eintrag 2",
          "Zeile 5 „030 1234567“ steht schon in Zeile 4",
          "Zeile 6 „+421 905 123 456“ als „+421905123456“ in Eintrag 3"},
         {"+493012345", "0301234567", "+421905123456"}},
        {"excel-semicolon-1252.csv",
         config::ListId::POO2,
         3,
         1,
         {"Zeile 2 „0171/2345678“ als „01712345678“ in Eintrag 1",
          "Zeile 3 „=\"0049 89 1234567\"“ als „0049891234567“ in Eintrag 2",
          "Zeile 4 „0049 (0) 89 7654321“ als „0049897654321“ in Eintrag 3",
          "Zeile 5 „089 12x45“ enthält das Zeichen „x“, das in keiner Telefonnummer steht"},
         {"01712345678", "0049891234567", "0049897654321"}},
        {"column-plain.csv",
         config::ListId::TCZSSMS,
         1,
         0,
         {"Zeile 1 „0301111111“ in Eintrag 1", "Zeile 3 „0302222222“ in Eintrag 2",
          "Zeile 4 „+4915112345678901“ ist mit 17 Zeichen zu lang, ein Eintrag fasst 14",
          "Zeile 5 „0303333333“ in Eintrag 3"},
         {"0301111111", "0302222222", "0303333333"}},
        {"unicode-text-utf16.csv",
         config::ListId::PZS1,
         2,
         1,
         {"Zeile 2 „0664 1234567“ als „06641234567“ in Eintrag 1"},
         {"06641234567"}},
    };
    for (const DialectCase& c : cases) {
        SCOPED_TRACE(c.file);
        const config::PhoneColumn column =
            config::phoneColumn(config::parseCsv(config::cp1252FromFileText(fixtureBytes(c.file))));
        EXPECT_EQ(column.column, c.column);
        EXPECT_EQ(column.headerLine, c.headerLine);
        config::DeviceConfig config;
        config.setText(config::entryField(c.list, 1), "099"); // replaced
        const config::ImportReport report =
            importNumbers(config, c.list, column.cells, config::FillMode::Replace);
        EXPECT_EQ(reportLines(report), c.report);
        EXPECT_EQ(listNumbers(config, c.list), c.numbers);
    }
}

TEST(PhoneImport, AGivenColumnAndAHeaderWithoutDigits) {
    const config::CsvTable table = config::parseCsv("Telefon;Fax\n0301;0302\n0303;0304\n");
    const config::PhoneColumn second = phoneColumn(table, 2);
    EXPECT_EQ(second.column, 2);
    EXPECT_EQ(second.header, "Fax");
    ASSERT_EQ(second.cells.size(), 2u);
    EXPECT_EQ(second.cells[1].text, "0304");
    // A single line is never a header: it is what the user wanted to take.
    EXPECT_EQ(config::phoneColumn(config::parseCsv("Büro")).cells.size(), 1u);
}

TEST(PhoneImport, StopsAtTheListsLengthAndReplacesOrAppends) {
    std::vector<config::PhoneCell> cells;
    for (int i = 1; i <= 10; ++i) {
        cells.push_back({i, "0301000" + std::to_string(i)});
    }
    config::DeviceConfig config;
    const config::ImportReport full =
        importNumbers(config, config::ListId::POO1, cells, config::FillMode::Replace);
    EXPECT_EQ(full.taken(), 8);
    EXPECT_EQ(full.count(config::LineOutcome::LeftOut), 2);
    EXPECT_EQ(full.notTaken(), 2);
    EXPECT_EQ(config::describeLine(full.lines[9], config::ListId::POO1),
              "Zeile 10 „030100010“ hat keinen Platz mehr, die Liste fasst 8 Nummern");
    EXPECT_EQ(config.usedEntries(config::ListId::POO1), 8);

    // Replace: two numbers leave entries 3 to 8 empty, as the fill rule would.
    const config::ImportReport two = importNumbers(
        config, config::ListId::POO1, {{1, "0302"}, {2, "0303"}}, config::FillMode::Replace);
    EXPECT_EQ(two.taken(), 2);
    EXPECT_EQ(listNumbers(config, config::ListId::POO1),
              (std::vector<std::string>{"0302", "0303"}));
    EXPECT_FALSE(config.isEnabled(config::entryField(config::ListId::POO1, 4)));

    // Append: after the last number; one already in the list is a duplicate of its entry.
    const config::ImportReport more = importNumbers(
        config, config::ListId::POO1, {{1, "0303"}, {2, "0304"}}, config::FillMode::Append);
    EXPECT_EQ(reportLines(more),
              (std::vector<std::string>{"Zeile 1 „0303“ steht schon in Eintrag 2",
                                        "Zeile 2 „0304“ in Eintrag 3"}));
    EXPECT_EQ(more.notTaken(), 0);

    // Nothing taken: the list stays as it was.
    const config::ImportReport none =
        importNumbers(config, config::ListId::POO1, {{1, "Büro"}}, config::FillMode::Replace);
    EXPECT_EQ(none.taken(), 0);
    EXPECT_EQ(config.usedEntries(config::ListId::POO1), 3);
}

// A paste into entry k of a list: entries k onwards take the lines, those before stay,
// as do those behind the pasted ones.
TEST(PhoneImport, PasteIntoTheFirstAMiddleAndTheLastEntryOfListsOf8And64) {
    struct Case {
        config::ListId list;
        int entry;
    };
    for (const Case c : {Case{config::ListId::TCV1, 1}, Case{config::ListId::TCV1, 4},
                         Case{config::ListId::TCV1, 8}, Case{config::ListId::POV2, 1},
                         Case{config::ListId::POV2, 33}, Case{config::ListId::POV2, 64}}) {
        const int size = listSize(c.list);
        SCOPED_TRACE(std::to_string(size) + " entries, into " + std::to_string(c.entry));
        config::DeviceConfig config;
        for (int k = 1; k <= size; ++k) {
            config.setText(entryField(c.list, k), "0" + std::to_string(100 + k));
        }
        const std::vector<config::PhoneCell> pasted = {
            {1, "+49 (0) 30 111"}, {2, "Büro"}, {3, "030 222"}, {4, "030-333"}};
        const config::ImportReport report =
            importNumbers(config, c.list, pasted, config::FillMode::Overwrite, c.entry);
        const int room = size - c.entry + 1;
        EXPECT_EQ(report.taken(), std::min(room, 3));
        EXPECT_EQ(report.count(config::LineOutcome::Refused), 1);
        EXPECT_EQ(report.count(config::LineOutcome::LeftOut), std::max(0, 3 - room));
        const std::vector<std::string> wanted = {"+4930111", "030222", "030333"};
        for (int k = 1; k <= size; ++k) {
            const int i = k - c.entry;
            const std::string expected = i >= 0 && i < 3 ? wanted.at(static_cast<std::size_t>(i))
                                                         : "0" + std::to_string(100 + k);
            EXPECT_EQ(config.text(entryField(c.list, k)), expected) << k;
        }
    }

    // Into the first empty entry of a part-filled list: the fill rule enables each next one.
    config::DeviceConfig config;
    config.setText(config::entryField(config::ListId::PZS1, 1), "0301");
    const config::ImportReport report = importNumbers(
        config, config::ListId::PZS1, {{1, "0302"}, {2, "0301"}}, config::FillMode::Overwrite, 2);
    EXPECT_EQ(report.taken(), 1);
    EXPECT_EQ(report.count(config::LineOutcome::Duplicate), 1);
    EXPECT_TRUE(config.isEnabled(entryField(config::ListId::PZS1, 3)));
    // An entry behind the first empty one cannot be pasted into: the paste starts there.
    const config::ImportReport behind =
        importNumbers(config, config::ListId::PZS1, {{1, "0309"}}, config::FillMode::Overwrite, 7);
    EXPECT_EQ(behind.lines.at(0).entry, 3);
}

} // namespace
} // namespace rtw
