/*
 * Reads text files as CP1252 and splits them into CSV records, and writes single cells for export.
 * cp1252FromFileText settles the encoding from a byte order mark or from whether the bytes are
 * valid UTF-8. parseCsv first guesses the delimiter from the first 50 lines, then reads records
 * cell by cell with double-quote quoting, keeping the 1-based line each record starts on so that
 * records and unreadable lines can be reported by line. csvCell is the writing side, guarding
 * cells a spreadsheet would evaluate and quoting those that hold delimiters, quotes or line
 * breaks.
 */
#include "config/CsvText.h"

#include "text/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace rtw::config {
namespace {

// Checks only the lead byte's range (0xC0, 0xC1 and anything above 0xF4 fail at once) and that the
// right number of continuation bytes of the form 10xxxxxx follow.
bool validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int more = 0;
        if (c < 0x80) {
            more = 0;
        } else if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
        } else {
            return false;
        }
        // Fails when the sequence runs past the end: with two bytes left, i = 0 and more = 2, the
        // last byte would be at index 2, and 2 >= 2 rejects it.
        if (i + static_cast<std::size_t>(more) >= text.size() && more > 0) {
            return false;
        }
        for (int k = 1; k <= more; ++k) {
            if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) !=
                0x80) {
                return false;
            }
        }
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

std::string cp1252FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    // A trailing odd byte has no partner and is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        const char32_t unit =
            bigEndian ? static_cast<char32_t>((a << 8) | b) : static_cast<char32_t>((b << 8) | a);
        // Letters outside the basic plane have no place in CP1252 either way.
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            continue;
        }
        out += unit >= 0xD800 && unit <= 0xDBFF ? '?' : text::cp1252FromUnicode(unit);
    }
    return out;
}

constexpr std::array<char, 3> kDelimiters = {'\t', ';', ','};
constexpr std::size_t kLinesToSniff = 50;

// On how many of the first lines each delimiter stands outside quotes.
char sniffDelimiter(std::string_view text) {
    // lines counts, per delimiter, the lines it stood on outside quotes; onLine collects that for
    // the line being read.
    std::array<std::size_t, kDelimiters.size()> lines{};
    std::array<bool, kDelimiters.size()> onLine{};
    bool quoted = false;
    std::size_t seen = 0;
    // Running to i == size with a made-up '\n' counts the last line even without a line break;
    // each CR and each LF counts towards the 50, so a CR LF pair counts twice.
    for (std::size_t i = 0; i <= text.size() && seen < kLinesToSniff; ++i) {
        const char c = i < text.size() ? text[i] : '\n';
        // Quotes toggle across line breaks, so a line break inside a quoted cell neither ends a
        // line nor lets its delimiters count.
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            for (std::size_t d = 0; d < kDelimiters.size(); ++d) {
                lines.at(d) += onLine.at(d) ? 1 : 0;
            }
            onLine.fill(false);
            ++seen;
        } else if (!quoted) {
            for (std::size_t d = 0; d < kDelimiters.size(); ++d) {
                onLine.at(d) = onLine.at(d) || c == kDelimiters.at(d);
            }
        }
    }
    // On a tie max_element takes the first, so tab wins over ';' and ';' over ','; no delimiter on
    // any line gives 0, one column.
    const auto best = std::max_element(lines.begin(), lines.end());
    return *best == 0 ? 0 : kDelimiters.at(static_cast<std::size_t>(best - lines.begin()));
}

} // namespace

std::string cp1252FromFileText(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return text::cp1252FromUtf8(bytes.substr(3));
    }
    if (bytes.starts_with("\xFF\xFE")) {
        return cp1252FromUtf16(bytes.substr(2), false);
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return cp1252FromUtf16(bytes.substr(2), true);
    }
    // Bytes that are not valid UTF-8 are taken to be CP1252 already and returned unchanged.
    return validUtf8(bytes) ? text::cp1252FromUtf8(bytes) : std::string(bytes);
}

CsvTable parseCsv(std::string_view text) {
    CsvTable table;
    table.delimiter = sniffDelimiter(text);
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t recordStart = i;
        CsvRecord record;
        record.line = line;
        bool unclosed = false;
        std::string cell;
        bool anything = false; // a blank line makes no record
        bool endOfRecord = false;
        while (!endOfRecord) {
            // Text that ends without a line break ends the last record here.
            if (i >= text.size()) {
                break;
            }
            const char c = text[i];
            // A quote opens a quoted cell only while the cell holds nothing but blanks; after
            // other characters it is an ordinary character of the cell.
            if (c == '"' && cell.find_first_not_of(" \t") == std::string::npos) {
                // A quoted cell: blanks before the quote are dropped, as spreadsheets do.
                cell.clear();
                anything = true;
                unclosed = true;
                for (++i; i < text.size(); ++i) {
                    if (text[i] == '"') {
                        // Inside quotes "" stands for one quote and does not close the cell.
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            cell += '"';
                            ++i;
                            continue;
                        }
                        ++i;
                        unclosed = false;
                        break;
                    }
                    // Counts LF, and CR only when no LF follows, so a CR LF inside a quoted cell
                    // adds one line.
                    if (text[i] == '\n' ||
                        (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
                        ++line;
                    }
                    cell += text[i];
                }
                if (unclosed) {
                    break;
                }
                // After the closing quote reading goes on in the same cell, so "ab"c gives the
                // cell abc.
                continue;
            }
            ++i;
            if (c == '\r' || c == '\n') {
                if (c == '\r' && i < text.size() && text[i] == '\n') {
                    ++i;
                }
                ++line;
                endOfRecord = true;
            } else if (table.delimiter != 0 && c == table.delimiter) {
                record.cells.push_back(std::move(cell));
                cell.clear();
                // A delimiter makes a record even when every cell is empty; only a line of nothing
                // but blanks is skipped.
                anything = true;
            } else {
                cell += c;
                anything = anything || (c != ' ' && c != '\t');
            }
        }
        if (unclosed) {
            // The record's line is lost; the lines after it are read afresh.
            table.unreadable.push_back(record.line);
            // The unclosed quote swallowed the rest of the text, so reading restarts from the
            // record's first line break, skipping CR LF as one, and line is set from the record's
            // own line.
            i = text.find_first_of("\r\n", recordStart);
            if (i == std::string_view::npos) {
                break;
            }
            i += text.compare(i, 2, "\r\n") == 0 ? 2 : 1;
            line = record.line + 1;
            continue;
        }
        // The last cell is always added, so a record with n delimiters has n + 1 cells.
        record.cells.push_back(std::move(cell));
        if (anything) {
            table.records.push_back(std::move(record));
        }
    }
    return table;
}

std::string csvCell(std::string_view cp1252) {
    // A '+' in front, then digits: what is dialled. A spreadsheet reads it as a number at
    // worst, never as a formula.
    const std::string_view digits = cp1252.starts_with('+') ? cp1252.substr(1) : cp1252;
    // "+" alone has no digits and is not taken as a phone number: it gets the apostrophe below.
    const bool phoneNumber =
        !digits.empty() &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (phoneNumber) {
        return std::string(cp1252);
    }
    std::string cell;
    // "-5" becomes '-5; a cell beginning with a tab gets the apostrophe and is then quoted as
    // well, since it holds a tab.
    if (!cp1252.empty() &&
        std::string_view("=@+-\t\r").find(cp1252.front()) != std::string_view::npos) {
        cell += '\''; // shown as text, never evaluated
    }
    cell += cp1252;
    if (cell.find_first_of(",;\t\"\r\n") == std::string::npos) {
        return cell;
    }
    // The apostrophe, when added, stands inside the quotes: =a,b becomes "'=a,b".
    std::string quoted = "\"";
    for (const char c : cell) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

} // namespace rtw::config
