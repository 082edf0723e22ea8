#pragma once
// Tables as spreadsheets and address books write them: CSV with a comma, semicolon or tab,
// quoted cells, in UTF-8 (with or without a byte order mark), UTF-16 with a mark, or
// Windows code page 1252. Also a column pasted from a spreadsheet, one cell per line.
#include <string>
#include <string_view>
#include <vector>

namespace rtw::config {

// The text of a file as CP1252 (the core's text): a UTF-8 or UTF-16 mark decides, else
// valid UTF-8 is taken as UTF-8 and anything else as CP1252 already. What CP1252 cannot
// hold becomes '?'.
[[nodiscard]] std::string cp1252FromFileText(std::string_view bytes);

struct CsvRecord {
    int line = 0; // the line it starts on, from 1
    std::vector<std::string> cells;
};

struct CsvTable {
    char delimiter = 0; // 0: one column, no delimiter found
    std::vector<CsvRecord> records;
    // Lines that start a record which cannot be read: a quote opened there is never closed.
    // Reading goes on with the next line, so one stray quote costs one line, not the rest.
    std::vector<int> unreadable;
};

// Splits text into records and cells. The delimiter is the one of ';', ',' and tab that
// separates cells on the most lines. A cell in double quotes may hold the delimiter, line
// breaks and "" for a quote. Blank lines make no record but count as lines.
[[nodiscard]] CsvTable parseCsv(std::string_view text);

// One cell as an export writes it for a spreadsheet. A phone number the entry's filter
// takes (digits, a '+' in front) stays exactly as it is. Anything else that a spreadsheet would
// take for a formula ('=', '@', '+' or '-', a tab or CR in front) gets a leading apostrophe, and a
// cell that holds a delimiter, a quote or a line break is quoted, its quotes doubled.
[[nodiscard]] std::string csvCell(std::string_view cp1252);

} // namespace rtw::config
