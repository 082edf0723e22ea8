#pragma once
// Phone numbers from outside into a list: what users paste from contacts and spreadsheets
// is normalised, what the entry filter would refuse is refused, duplicates are dropped, and
// the list's length is the limit. The report says what happened to every line.
#include "config/CsvText.h"
#include "config/DeviceConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtw::config {

// --- The nine lists by name ---

// "POV1", "editPOV1_" (the settings file's keys without the entry number) or "editPOV1",
// in any letter case.
[[nodiscard]] std::optional<ListId> findList(std::string_view name);
[[nodiscard]] std::string listAlias(ListId list);     // "POV1", "TCZSSMS"
[[nodiscard]] std::string listKeyPrefix(ListId list); // "editPOV1_", "editTCZSSMS_"
// Where the window shows the list: "Group / Page[ / Heading]", UTF-8.
[[nodiscard]] std::string listTitle(ListId list);

// --- One number ---

enum class NumberVerdict : std::uint8_t { Empty, Taken, Refused };

struct NormalisedNumber {
    NumberVerdict verdict = NumberVerdict::Empty;
    std::string number; // when taken, CP1252
    std::string reason; // when refused: "enthält keine Ziffern", UTF-8, current language
};

// Blanks, '/', '-', '.' and parentheses go; "(0)" goes too in an international number
// ("+49 (0) 30" is "+4930"); a leading "+" or "00" stays as it is. What is left must be
// digits and '+' (what the entry filter lets through), hold a digit and fit the entry.
[[nodiscard]] NormalisedNumber normalisePhoneNumber(std::string_view cp1252);

// --- A column of numbers into a list ---

struct PhoneCell {
    int line = 0;
    std::string text; // CP1252, as it stood
};

enum class ColumnChoice : std::uint8_t { Given, Header, Content };

struct PhoneColumn {
    int column = 1; // 1-based
    ColumnChoice choice = ColumnChoice::Given;
    int headerLine = 0; // the line of a header that was skipped; 0 when there was none
    std::string header; // its text
    std::vector<PhoneCell> cells;
};

// The cells of one column. The given one; else, where the first line is a header, the
// first column whose header names phone numbers ("Telefon", "Mobil", "Tel.", "Phone", ...,
// not "Fax") and which holds one; else the column that holds the most phone numbers (a
// leading 0 or +, at least 6 digits: no postal code or count). With `header`, a first line
// whose cell holds no digit is a header and skipped.
[[nodiscard]] PhoneColumn phoneColumn(const CsvTable& table, std::optional<int> column = {},
                                      bool header = true);

enum class LineOutcome : std::uint8_t {
    Taken,     // as it stood
    Changed,   // taken after normalising
    Refused,   // not a number the entry takes
    Duplicate, // the same number is in the list already (or came on an earlier line)
    LeftOut,   // the list was full
};

struct LineResult {
    int line = 0;
    LineOutcome outcome = LineOutcome::Taken;
    std::string text; // CP1252, as it stood
    std::string
        number; // what went into the list (Taken, Changed), or would have (Duplicate, LeftOut)
    // Refused: why; Duplicate: the line or entry it repeats. UTF-8, in the current language.
    std::string reason;
    int entry = 0; // the entry it went into
};

struct ImportReport {
    ListId list = ListId::POV1;
    std::vector<LineResult> lines; // blank cells are not listed
    std::vector<int> unreadable;   // lines the CSV reader could not read (CsvTable::unreadable)
    [[nodiscard]] int count(LineOutcome outcome) const;
    [[nodiscard]] int taken() const {
        return count(LineOutcome::Taken) + count(LineOutcome::Changed);
    }
    // The lines a user has to look at: refused, left out or unreadable.
    [[nodiscard]] int notTaken() const {
        return count(LineOutcome::Refused) + count(LineOutcome::LeftOut) +
               static_cast<int>(unreadable.size());
    }
};

enum class FillMode : std::uint8_t {
    Replace,   // the cells become the list from entry 1; later entries are emptied
    Append,    // the cells follow the list's last number
    Overwrite, // the cells go into `firstEntry` and the entries after it; the rest stays
};

// Puts the numbers into the list in order, one entry after another, each through setText so
// the fill rule runs as if it were typed. Duplicates are checked against each other and the
// entries before the first one written.
ImportReport importNumbers(DeviceConfig& config, ListId list, const std::vector<PhoneCell>& cells,
                           FillMode mode, int firstEntry = 1);

// A line of the report (UTF-8, in the current language), e.g.
// Zeile 4 „Büro“ enthält keine Ziffern.
[[nodiscard]] std::string describeLine(const LineResult& line, ListId list);
// The report's line for a line the CSV reader could not read (UTF-8).
[[nodiscard]] std::string describeUnreadableLine(int line);

} // namespace rtw::config
