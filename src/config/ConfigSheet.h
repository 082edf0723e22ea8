#pragma once
// The configuration sheet: what an installer hands to the customer. A header names the
// configuration (its file name, the date, its fingerprint) and leaves lines to fill in by
// hand; then the values the window shows, in its order and with its captions; then lines
// to sign. The content is built here; rtwctl writes it as HTML, the window prints the same
// HTML or makes a PDF of it.
#include "config/DeviceConfig.h"

#include <string>
#include <string_view>
#include <vector>

namespace rtw::config {

struct SheetOptions {
    std::string fileName;    // UTF-8, a path or a name: only the name is shown; empty: none
    std::string unitSerial;  // written into its line; empty where no unit is known
    std::string date;        // as the reader wants to see it, e.g. "13.12.2026 14:05"
    std::string fingerprint; // image::fingerprintText; empty where the configuration has none
    bool showCodes = false;  // the DTMF codes too, which the window never shows
};

// All texts UTF-8.
struct SheetItem {
    std::string label;
    std::string value;
};

// A run of items under one heading; a phone list's filled entries stand in a grid,
// numbered down its columns as the window numbers them.
struct SheetBlock {
    std::string heading;
    bool grid = false;
    std::vector<SheetItem> items;
};

// One page of a group box (or a group without pages), titled "Group / Page".
struct SheetSection {
    std::string title;
    std::vector<SheetBlock> blocks;
};

struct ConfigSheet {
    std::string title;
    std::vector<SheetItem> facts;   // file name, date, fingerprint
    std::vector<SheetItem> fillIns; // lines to write on; a value where one is known
    std::vector<SheetSection> sections;
    std::vector<std::string> signatures; // the captions under the lines to sign
    std::string footer; // what names the configuration on every page: name, date, fingerprint
};

// Phone lists show only their filled entries (with their numbers); SMS texts whole;
// numbers with their units; the contact type chosen. What the window never shows is left
// out: the credit value always, the DTMF codes unless asked for.
[[nodiscard]] ConfigSheet makeSheet(const DeviceConfig& config, const SheetOptions& options);

// "Fingerabdruck: A1B2-C3D4", as the sheet's footer and rtwctl check write it.
[[nodiscard]] std::string fingerprintLine(std::string_view fingerprint);

// A whole HTML document (UTF-8) of the sheet, every text escaped, the footer once at its end.
[[nodiscard]] std::string sheetHtml(const ConfigSheet& sheet);
// Its parts, for a printer that keeps each part on one page and puts the footer on every
// page: the title with the facts and the lines to fill in, one section, the lines to sign.
// All use kSheetStyle.
[[nodiscard]] std::string sheetHeadHtml(const ConfigSheet& sheet);
[[nodiscard]] std::string sheetSectionHtml(const SheetSection& section);
[[nodiscard]] std::string sheetSignaturesHtml(const ConfigSheet& sheet);

inline constexpr std::string_view kSheetStyle =
    "<style>\n"
    "body { font-family: 'Liberation Sans', Arial, sans-serif; font-size: 9pt; }\n"
    "h1 { font-size: 14pt; margin: 0 0 4pt 0; }\n"
    "h2 { font-size: 11pt; margin: 8pt 0 2pt 0; }\n"
    "h3 { font-size: 9pt; margin: 4pt 0 1pt 0; }\n"
    "table { border-collapse: collapse; }\n"
    "th { text-align: left; font-weight: normal; color: #444444; vertical-align: top; }\n"
    "td { vertical-align: top; }\n"
    "td.line { border-bottom: 1px solid #000000; }\n"
    "td.sign { border-top: 1px solid #000000; color: #444444; }\n"
    "p.footer { font-size: 8pt; color: #444444; margin-top: 12pt; }\n"
    "</style>\n";

} // namespace rtw::config
