/*
 * Turns numbers pasted or read from a CSV table into the entries of one phone list. phoneColumn
 * picks a column (given, named by its header, or holding the most phone-like cells) and yields its
 * cells with their line numbers. importNumbers normalises each cell through normalisePhoneNumber,
 * drops duplicates, writes the rest into consecutive entries inside one ChangeGroup and records a
 * LineResult for every non-blank cell. describeLine turns each result into a report line. Numbers
 * stay CP1252 throughout and become UTF-8 only where they enter a translated message.
 */
#include "config/PhoneImport.h"

#include "text/Cp1252.h"
#include "text/Translate.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace rtw::config {
namespace {

// Bytes of a cell a report line keeps before the ellipsis byte is appended.
constexpr std::size_t kShownCharacters = 40;
// Fewer could be a count, a position or a postal code; and a number that is dialled starts
// with the trunk 0 or an international + (or 00).
constexpr int kPhoneLikeDigits = 6;

// Lowers byte by byte, passing each through unsigned char, since std::tolower needs a value
// representable as unsigned char.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\xA0'; // 0xA0: the no-break space of CP1252
}

// Returns a view into its argument, so that argument must outlive the result.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool hasDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int digitCount(std::string_view text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// Example: "030 1234" normalises to "0301234", seven digits starting with 0, and counts; "12345"
// does not, lacking both six digits and a leading 0 or +.
bool phoneLike(std::string_view cell) {
    const NormalisedNumber n = normalisePhoneNumber(cell);
    return n.verdict == NumberVerdict::Taken && digitCount(n.number) >= kPhoneLikeDigits &&
           (n.number.starts_with('0') || n.number.starts_with('+'));
}

// Words of a header that name phone numbers, German and English; a word that starts with
// one counts ("Telefonnummer", "Mobilnummer", "Phone").
constexpr std::string_view kPhoneWords[] = {
    "telefon", "tel",    "fon",    "mobil", "handy",      "rufnummer", "nummer",
    "phone",   "number", "mobile", "cell",  "fernsprech", "festnetz",  "durchwahl",
};
// Words that make it some other number: "Fax-Nummer", "Hausnummer", "Kundennummer".
constexpr std::string_view kOtherNumbers[] = {"fax",  "telefax", "haus",    "kunden", "plz",
                                              "post", "zip",     "artikel", "konto",  "steuer"};

// Scans the lowered cell word by word; a word is a run of letters or of bytes from 0xC0 up, so
// CP1252 umlauts stay inside a word. A word starting with an other-number prefix rejects the whole
// cell at once, even after a phone word ("Telefon / Fax" is false); "telefax" is caught here
// before "tel" could count it.
bool headerNamesPhones(std::string_view cell) {
    const std::string text = lowered(cell);
    bool phone = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto isLetter = [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) != 0 ||
                   static_cast<unsigned char>(c) >= 0xC0;
        };
        if (!isLetter(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && isLetter(text[end])) {
            ++end;
        }
        const std::string_view word = std::string_view(text).substr(at, end - at);
        const auto startsWord = [&](std::string_view w) { return word.starts_with(w); };
        if (std::any_of(std::begin(kOtherNumbers), std::end(kOtherNumbers), startsWord)) {
            return false;
        }
        phone = phone || std::any_of(std::begin(kPhoneWords), std::end(kPhoneWords), startsWord);
        at = end;
    }
    return phone;
}

// A record shorter than the column yields an empty cell, so ragged rows read as blank there.
std::string cellOf(const CsvRecord& record, std::size_t column) {
    return column < record.cells.size() ? record.cells[column] : std::string();
}

// A cell as a report line shows it: on one line, and not endless.
std::string shownText(std::string_view text) {
    // Control characters, such as a line break inside a quoted cell, become spaces; the trimmed
    // text is cut after kShownCharacters bytes.
    std::string out;
    for (const char c : trimmed(text)) {
        out += static_cast<unsigned char>(c) < 32 ? ' ' : c;
    }
    if (out.size() > kShownCharacters) {
        out.resize(kShownCharacters);
        out += '\x85'; // the ellipsis of CP1252
    }
    return out;
}

} // namespace

// Compares lowered names against each list in ListId order: its alias, its key prefix, or that
// prefix without its last character; the first match wins.
std::optional<ListId> findList(std::string_view name) {
    const std::string wanted = lowered(name);
    for (int i = 0; i < kListCount; ++i) {
        const auto list = static_cast<ListId>(i);
        const std::string prefix = lowered(listKeyPrefix(list));
        if (wanted == lowered(listAlias(list)) || wanted == prefix ||
            wanted == prefix.substr(0, prefix.size() - 1)) {
            return list;
        }
    }
    return std::nullopt;
}

std::string listKeyPrefix(ListId list) {
    // Entry 1's canonical name without its final character, the entry digit.
    const std::string& first = fieldInfo(entryField(list, 1)).name; // "editPOV1_1"
    return first.substr(0, first.size() - 1);
}

std::string listAlias(ListId list) {
    // Drops the first four characters, then a trailing underscore: "editPOV1_" gives "POV1".
    std::string alias = listKeyPrefix(list).substr(4); // without "edit"
    if (alias.ends_with('_')) {
        alias.pop_back();
    }
    return alias;
}

std::string listTitle(ListId list) {
    return fieldPlace(fieldInfo(entryField(list, 1)));
}

// Steps in order: trim, unwrap ="...", drop a "tel:" scheme in any letter case, drop separators,
// drop "(0)" in an international number, drop the remaining parentheses, then check. Text that is
// empty after unwrapping yields Empty.
NormalisedNumber normalisePhoneNumber(std::string_view cp1252) {
    std::string_view text = trimmed(cp1252);
    // A spreadsheet's way to keep the leading zero: ="0301234".
    if (text.size() >= 3 && text.starts_with("=\"") && text.ends_with('"')) {
        text = trimmed(text.substr(2, text.size() - 3));
    }
    if (lowered(text.substr(0, 4)) == "tel:") {
        text = trimmed(text.substr(4));
    }
    NormalisedNumber result;
    if (text.empty()) {
        return result;
    }
    std::string number;
    for (const char c : text) {
        if (!isBlank(c) && c != '/' && c != '-' && c != '.') {
            number += c;
        }
    }
    // "(0)" is the trunk zero dialled inside the country only; abroad it is left out.
    if (number.starts_with('+') || number.starts_with("00")) {
        // Each erase rescans from the start, so every "(0)" goes: "+49(0)30" becomes "+4930". A
        // domestic number keeps it until the next step takes only its parentheses, leaving the
        // zero.
        for (auto at = number.find("(0)"); at != std::string::npos; at = number.find("(0)")) {
            number.erase(at, 3);
        }
    }
    std::erase_if(number, [](char c) { return c == '(' || c == ')'; });

    // Refused is set first and only the last branch turns it into Taken. The checks run in order:
    // no digit, then the first byte that is neither '+' nor a digit, then a length over
    // kNumberLimit; a refused result keeps number empty.
    result.verdict = NumberVerdict::Refused;
    const auto bad = std::find_if(number.begin(), number.end(),
                                  [](char c) { return !(c == '+' || (c >= '0' && c <= '9')); });
    if (!hasDigit(number)) {
        result.reason = text::translate("Import", "enthält keine Ziffern");
    } else if (bad != number.end()) {
        result.reason = text::fillIn(
            text::translate("Import",
                            "enthält das Zeichen „%1“, das in keiner Telefonnummer steht"),
            {text::utf8FromCp1252(std::string(1, *bad))});
    } else if (number.size() > static_cast<std::size_t>(kNumberLimit)) {
        result.reason = text::fillIn(
            text::translate("Import", "ist mit %1 Zeichen zu lang, ein Eintrag fasst %2"),
            {std::to_string(number.size()), std::to_string(kNumberLimit)});
    } else {
        result.verdict = NumberVerdict::Taken;
        result.number = std::move(number);
        return result;
    }
    return result;
}

// The column count is that of the widest record, so a column present only in some rows is still
// considered.
PhoneColumn phoneColumn(const CsvTable& table, std::optional<int> column, bool header) {
    PhoneColumn result;
    std::size_t columns = 0;
    for (const CsvRecord& r : table.records) {
        columns = std::max(columns, r.cells.size());
    }
    // A header cell such as "Telefon" is refused by normalising, so it never counts as a phone
    // number here.
    const auto phonesIn = [&](std::size_t c) {
        int phones = 0;
        for (const CsvRecord& record : table.records) {
            phones += phoneLike(cellOf(record, c)) ? 1 : 0;
        }
        return phones;
    };
    // A table of one record has no header line even with header set: its single line is data.
    const bool headerLine = header && table.records.size() > 1;
    if (column) {
        // A given column below 1 is raised to 1; one beyond every record just yields blank cells.
        result.column = std::max(1, *column);
    } else {
        // The header says it first; a column named for phones but empty says nothing.
        std::optional<std::size_t> chosen;
        // The first column from the left whose header holds no digit, names phones and has at
        // least one phone-like cell below wins, and the loop stops there.
        for (std::size_t c = 0; headerLine && c < columns && !chosen; ++c) {
            const std::string name = cellOf(table.records.front(), c);
            if (!hasDigit(name) && headerNamesPhones(name) && phonesIn(c) > 0) {
                chosen = c;
                result.choice = ColumnChoice::Header;
            }
        }
        // Else the column with the most phone numbers; the first of equals.
        int most = 0;
        // Skipped once the header chose. The strict > keeps the earliest of equal counts; when no
        // column holds a phone-like cell, column keeps its default 1.
        for (std::size_t c = 0; c < columns && !chosen.has_value(); ++c) {
            if (const int phones = phonesIn(c); phones > most) {
                most = phones;
                result.column = static_cast<int>(c) + 1;
            }
        }
        // The choice is Content whenever no header chose, even when no column held a phone number.
        if (chosen) {
            result.column = static_cast<int>(*chosen) + 1;
        } else {
            result.choice = ColumnChoice::Content;
        }
    }
    // column is at least 1 on every path, so index does not wrap.
    const auto index = static_cast<std::size_t>(result.column - 1);
    for (std::size_t i = 0; i < table.records.size(); ++i) {
        const std::string cell = cellOf(table.records[i], index);
        // Only the chosen column's cell decides: the first record is skipped as a header when it
        // is not the only record and that cell is non-blank and holds no digit, so a first cell
        // "0301234" stays data.
        if (header && i == 0 && table.records.size() > 1 && !trimmed(cell).empty() &&
            !hasDigit(cell)) {
            result.headerLine = table.records[i].line;
            result.header = std::string(trimmed(cell));
            continue;
        }
        // Blank cells are kept here; importNumbers passes over them.
        result.cells.push_back({table.records[i].line, cell});
    }
    return result;
}

int ImportReport::count(LineOutcome outcome) const {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const LineResult& l) { return l.outcome == outcome; }));
}

ImportReport importNumbers(DeviceConfig& config, ListId list, const std::vector<PhoneCell>& cells,
                           FillMode mode, int firstEntry) {
    const ChangeGroup group(config); // one change: one step to undo
    ImportReport report;
    report.list = list;
    // Start entry: Replace from 1, Append right after the used entries, Overwrite at firstEntry
    // clamped to 1..used+1. Example: used 3 and firstEntry 7 give entry 4.
    const int size = listSize(list);
    const int used = config.usedEntries(list);
    int entry = 1;
    if (mode == FillMode::Append) {
        entry = used + 1;
    } else if (mode == FillMode::Overwrite) {
        // An entry behind the first empty one is greyed; nothing can be written there.
        entry = std::clamp(firstEntry, 1, used + 1);
    }
    // number -> why it is a duplicate, where it stands already (UTF-8)
    std::map<std::string, std::string> seen;
    // The entries before the start are kept, so their numbers count as present already; entries
    // from the start on are about to be overwritten and are not checked. For Replace this loop
    // runs no times.
    for (int k = 1; k < entry; ++k) {
        seen.emplace(config.text(entryField(list, k)),
                     text::fillIn(text::translate("Import", "steht schon in Eintrag %1"),
                                  {std::to_string(k)}));
    }
    for (const PhoneCell& cell : cells) {
        const NormalisedNumber n = normalisePhoneNumber(cell.text);
        // Blank cells get no report line.
        if (n.verdict == NumberVerdict::Empty) {
            continue;
        }
        // Begins as Refused with the normaliser's reason; the branches below overwrite outcome and
        // reason.
        LineResult line{cell.line, LineOutcome::Refused, cell.text, n.number, n.reason, 0};
        if (n.verdict == NumberVerdict::Refused) {
            report.lines.push_back(std::move(line));
            continue;
        }
        // The duplicate check comes before the full check, so a repeat is reported as Duplicate
        // even once the list is full.
        if (const auto it = seen.find(n.number); it != seen.end()) {
            line.outcome = LineOutcome::Duplicate;
            line.reason = it->second;
        } else if (entry > size) {
            line.outcome = LineOutcome::LeftOut;
            line.reason.clear();
        } else {
            // Taken only when normalising removed nothing but blanks at the ends: " 0301234 " is
            // Taken, "030 1234" is Changed.
            line.outcome =
                n.number == trimmed(cell.text) ? LineOutcome::Taken : LineOutcome::Changed;
            line.reason.clear();
            line.entry = entry;
            config.setText(entryField(list, entry), n.number);
            // Later cells that repeat this number cite this line.
            seen.emplace(n.number,
                         text::fillIn(text::translate("Import", "steht schon in Zeile %1"),
                                      {std::to_string(cell.line)}));
            ++entry;
        }
        report.lines.push_back(std::move(line));
    }
    // After Replace, the entry after the last one written is emptied. Nothing is cleared when no
    // number was taken, so an import without a usable number leaves the list as it was; a list
    // filled to its size has nothing behind to clear.
    if (mode == FillMode::Replace && report.taken() > 0 && entry <= size) {
        config.setText(entryField(list, entry), ""); // the fill rule empties the rest
    }
    return report;
}

std::string describeUnreadableLine(int line) {
    return text::fillIn(text::translate("Import", "Zeile %1 kann nicht gelesen werden: ein "
                                                  "Anführungszeichen wird nicht geschlossen"),
                        {std::to_string(line)});
}

std::string describeLine(const LineResult& line, ListId list) {
    const std::string number = std::to_string(line.line);
    // The cell is trimmed, cut by shownText and converted from CP1252; reason is UTF-8 already and
    // goes in as it is.
    const std::string shown = text::utf8FromCp1252(shownText(line.text));
    switch (line.outcome) {
    case LineOutcome::Taken:
        return text::fillIn(text::translate("Import", "Zeile %1 „%2“ in Eintrag %3"),
                            {number, shown, std::to_string(line.entry)});
    case LineOutcome::Changed:
        return text::fillIn(
            text::translate("Import", "Zeile %1 „%2“ als „%3“ in Eintrag %4"),
            {number, shown, text::utf8FromCp1252(line.number), std::to_string(line.entry)});
    case LineOutcome::Refused:
    case LineOutcome::Duplicate:
        // The reason says what the line does: "enthält keine Ziffern".
        return text::fillIn(text::translate("Import", "Zeile %1 „%2“ %3"),
                            {number, shown, line.reason});
    case LineOutcome::LeftOut:
        return text::fillIn(
            text::translate("Import", "Zeile %1 „%2“ hat keinen Platz mehr, die Liste fasst %3 "
                                      "Nummern"),
            {number, shown, std::to_string(listSize(list))});
    }
    // Reached only for a value outside the enumerators.
    return {};
}

} // namespace rtw::config
