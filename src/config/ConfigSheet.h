#pragma once
// The configuration sheet: what an installer prints or files for the customer, in the
// window's order and with its captions. The content is built here; rtwctl writes it as
// HTML, the window prints the same HTML or makes a PDF of it.
#include "config/DeviceConfig.h"

#include <string>
#include <string_view>
#include <vector>

namespace rtw::config {

struct SheetOptions {
    std::string fileName;   // UTF-8; empty: not shown
    std::string unitSerial; // empty where no unit is known
    std::string date;       // as the reader wants to see it, e.g. "13.12.2026 14:05"
    bool showCodes = false; // DTMF codes as they are instead of kMaskedCode
};

// All texts UTF-8.
struct SheetItem {
    std::string label;
    std::string value;
};

// A run of items under one heading; a phone list's filled entries stand in a grid.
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
    std::vector<SheetItem> facts; // file, unit, date
    std::vector<SheetSection> sections;
};

inline constexpr std::string_view kMaskedCode = "••••";

// Phone lists show only their filled entries (with their numbers); SMS texts whole;
// numbers with their units; the contact type chosen; DTMF codes masked unless asked.
[[nodiscard]] ConfigSheet makeSheet(const DeviceConfig& config, const SheetOptions& options);

// A whole HTML document (UTF-8) of the sheet, every text escaped.
[[nodiscard]] std::string sheetHtml(const ConfigSheet& sheet);
// Its parts, for a printer that keeps each section on one page: the title with the facts,
// and one section. Both use kSheetStyle.
[[nodiscard]] std::string sheetHeadHtml(const ConfigSheet& sheet);
[[nodiscard]] std::string sheetSectionHtml(const SheetSection& section);

inline constexpr std::string_view kSheetStyle =
    "<style>\n"
    "body { font-family: 'Liberation Sans', Arial, sans-serif; font-size: 9pt; }\n"
    "h1 { font-size: 14pt; margin: 0 0 4pt 0; }\n"
    "h2 { font-size: 11pt; margin: 8pt 0 2pt 0; }\n"
    "h3 { font-size: 9pt; margin: 4pt 0 1pt 0; }\n"
    "table { border-collapse: collapse; }\n"
    "th { text-align: left; font-weight: normal; color: #444444; vertical-align: top; }\n"
    "td { vertical-align: top; }\n"
    "</style>\n";

} // namespace rtw::config
