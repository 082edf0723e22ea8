#include "config/ConfigSheet.h"

#include "config/WindowOrder.h"
#include "text/Cp1252.h"
#include "text/Language.h"
#include "text/Translate.h"
#include "text/Utf8.h"

#include <optional>
#include <tuple>
#include <utility>

namespace rtw::config {
namespace {

std::string trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return std::string(text);
}

std::string joinedLabel(const FieldInfo& field) {
    std::string label;
    for (const std::string& line : labelLines(field)) {
        label += (label.empty() ? "" : " ") + trimmed(line);
    }
    return label;
}

std::string sectionTitle(const FieldInfo& field) {
    const FieldTexts texts = shownTexts(field);
    std::string title = trimmed(texts.group);
    if (!texts.page.empty()) {
        title += " / " + trimmed(texts.page);
    }
    return title;
}

// Which section and block a field belongs to: a new block starts where the heading or the
// phone list changes.
auto sectionKey(const FieldInfo& field) {
    return std::tuple(field.windowGroup, field.windowPage, field.number);
}
// A choice names its heading in its own line ("Art der Eingang: NC"), so it heads no block.
std::string blockHeading(const FieldInfo& field) {
    return field.kind == FieldKind::Choice ? std::string() : trimmed(shownTexts(field).heading);
}
auto blockKey(const FieldInfo& field) {
    return std::tuple(blockHeading(field), field.kind == FieldKind::PhoneEntry, field.list);
}

// The name of a file without its folders, whichever system's separator a path uses: the
// sheet goes to a customer, who has no business with the installer's folders.
std::string shownName(std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
}

// Whether the sheet shows the field: what the window shows, and the codes when asked for.
bool shown(const FieldInfo& field, const SheetOptions& options) {
    return !field.hidden || (field.kind == FieldKind::DtmfCode && options.showCodes);
}

// A number with its unit; the hour of the status SMS reads as a time ("12:00 Uhr"), where
// the window's caption after its field is "00:Uhr".
std::string numberText(const FieldInfo& field, const std::string& value) {
    if (field.id == field::spinCAS && !value.empty()) {
        return text::fillIn(text::translate("Sheet", "%1:00 Uhr"), {value});
    }
    const std::string unit = shownTexts(field).unit;
    return unit.empty() ? value : value + " " + unit;
}

// The item a field adds, or none (an empty entry, a choice not taken).
std::optional<SheetItem> itemOf(const DeviceConfig& config, const FieldInfo& field) {
    const std::string value = text::utf8FromCp1252(config.text(field.id));
    switch (field.kind) {
    case FieldKind::PhoneEntry:
        if (value.empty()) {
            return std::nullopt;
        }
        return SheetItem{joinedLabel(field), value};
    case FieldKind::SmsText:
    case FieldKind::DtmfCode:
        return SheetItem{joinedLabel(field), value};
    case FieldKind::Number:
        return SheetItem{joinedLabel(field), numberText(field, value)};
    case FieldKind::Choice: {
        if (!config.isSelected(field.id)) {
            return std::nullopt;
        }
        const std::string heading = shownTexts(field).heading;
        return SheetItem{heading.empty() ? joinedLabel(field) : trimmed(heading),
                         joinedLabel(field)};
    }
    }
    return std::nullopt;
}

// The document declares UTF-8, so it holds nothing else: bytes that are no UTF-8 (a file
// name from the command line) stand as U+FFFD. Control characters have no glyph on paper
// and would make the document invalid: a tab is a space, a line break a <br>, the others
// are left out (the PDF is laid out from this same text).
void appendEscaped(std::string& out, std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto decoded = text::codePointAt(text, i);
        if (!decoded) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        const auto [cp, length] = *decoded;
        switch (cp) {
        case U'&':
            out += "&amp;";
            break;
        case U'<':
            out += "&lt;";
            break;
        case U'>':
            out += "&gt;";
            break;
        case U'"':
            out += "&quot;";
            break;
        case U'\n':
            out += "<br>";
            break;
        case U'\t':
            out += ' ';
            break;
        default:
            if (cp >= 0x20 && (cp < 0x7F || cp > 0x9F)) {
                out += text.substr(i, length);
            }
        }
        i += length;
    }
}

std::string escaped(std::string_view text) {
    std::string out;
    appendEscaped(out, text);
    return out;
}

constexpr std::size_t kGridColumns = 4;

} // namespace

ConfigSheet makeSheet(const DeviceConfig& config, const SheetOptions& options) {
    ConfigSheet sheet;
    sheet.title = text::translate("Sheet", "Konfiguration des Wählgeräts");
    const std::string name = shownName(options.fileName);
    std::string footer = name;
    const auto addToFooter = [&footer](const std::string& part) {
        footer += (footer.empty() ? "" : " · ") + part;
    };
    if (!name.empty()) {
        sheet.facts.push_back({text::translate("Sheet", "Datei"), name});
    }
    if (!options.date.empty()) {
        sheet.facts.push_back({text::translate("Sheet", "Datum"), options.date});
        addToFooter(options.date);
    }
    if (!options.fingerprint.empty()) {
        sheet.facts.push_back({text::translate("Sheet", "Fingerabdruck"), options.fingerprint});
        addToFooter(fingerprintLine(options.fingerprint));
    }
    sheet.footer = footer.empty() ? sheet.title : footer;
    sheet.fillIns = {
        {text::translate("Sheet", "Kunde"), ""},
        {text::translate("Sheet", "Anlage/Standort"), ""},
        {text::translate("Sheet", "Errichter"), ""},
        {text::translate("Sheet", "Seriennummer des Wählgeräts"), options.unitSerial},
    };
    sheet.signatures = {text::translate("Sheet", "Ort, Datum"),
                        text::translate("Sheet", "Unterschrift Errichter"),
                        text::translate("Sheet", "Unterschrift Kunde")};

    const FieldInfo* previous = nullptr;
    for (const FieldId id : windowOrder()) {
        const FieldInfo& field = fieldInfo(id);
        if (!shown(field, options)) {
            continue;
        }
        if (previous == nullptr || sectionKey(field) != sectionKey(*previous)) {
            sheet.sections.push_back({sectionTitle(field), {}});
            previous = nullptr;
        }
        std::vector<SheetBlock>& blocks = sheet.sections.back().blocks;
        if (previous == nullptr || blockKey(field) != blockKey(*previous)) {
            blocks.push_back({blockHeading(field), field.kind == FieldKind::PhoneEntry, {}});
        }
        previous = &field;
        if (std::optional<SheetItem> item = itemOf(config, field)) {
            blocks.back().items.push_back(std::move(*item));
        }
    }
    // What has nothing to show goes: an empty phone list, a page of empty lists.
    for (SheetSection& section : sheet.sections) {
        std::erase_if(section.blocks, [](const SheetBlock& b) { return b.items.empty(); });
    }
    std::erase_if(sheet.sections, [](const SheetSection& s) { return s.blocks.empty(); });
    return sheet;
}

std::string fingerprintLine(std::string_view fingerprint) {
    return text::fillIn(text::translate("Sheet", "Fingerabdruck: %1"), {fingerprint});
}

std::string sheetHeadHtml(const ConfigSheet& sheet) {
    std::string out = "<h1>" + escaped(sheet.title) + "</h1>\n";
    out += "<table cellspacing=\"0\" cellpadding=\"2\">\n";
    for (const SheetItem& fact : sheet.facts) {
        out +=
            "<tr><th>" + escaped(fact.label) + ":</th><td>" + escaped(fact.value) + "</td></tr>\n";
    }
    out += "</table>\n";
    // Rows high enough to write on by hand (a blank line above each; a printer's rich text
    // knows no cell heights), each label on its line.
    out += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">\n";
    for (const SheetItem& line : sheet.fillIns) {
        out += "<tr><th width=\"30%\" valign=\"bottom\"><br>" + escaped(line.label) +
               ":</th><td class=\"line\" valign=\"bottom\">" +
               (line.value.empty() ? std::string("&nbsp;") : escaped(line.value)) + "</td></tr>\n";
    }
    return out + "</table>\n";
}

std::string sheetSectionHtml(const SheetSection& section) {
    std::string out = "<h2>" + escaped(section.title) + "</h2>\n";
    for (const SheetBlock& block : section.blocks) {
        if (!block.heading.empty()) {
            out += "<h3>" + escaped(block.heading) + "</h3>\n";
        }
        out += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">\n";
        if (block.grid) {
            // Entries side by side, so a full list of 64 takes 16 lines; numbered down the
            // columns, as the window numbers them.
            const std::size_t count = block.items.size();
            const std::size_t rows = (count + kGridColumns - 1) / kGridColumns;
            for (std::size_t row = 0; row < rows; ++row) {
                out += "<tr>";
                for (std::size_t column = 0; column < kGridColumns; ++column) {
                    const std::size_t i = column * rows + row;
                    out += i < count ? "<th width=\"9%\">" + escaped(block.items[i].label) +
                                           "</th><td width=\"16%\">" +
                                           escaped(block.items[i].value) + "</td>"
                                     : std::string("<th width=\"9%\"></th><td width=\"16%\"></td>");
                }
                out += "</tr>\n";
            }
        } else {
            for (const SheetItem& item : block.items) {
                out += "<tr><th width=\"30%\">" + escaped(item.label) + "</th><td>" +
                       escaped(item.value) + "</td></tr>\n";
            }
        }
        out += "</table>\n";
    }
    return out;
}

std::string sheetSignaturesHtml(const ConfigSheet& sheet) {
    // Room to sign above each line (blank lines), the lines apart by a gap.
    std::string room;
    std::string captions;
    for (std::size_t i = 0; i < sheet.signatures.size(); ++i) {
        const std::string gap = i == 0 ? "" : "<td width=\"5%\"></td>";
        room += gap + "<td width=\"30%\"><br><br><br></td>";
        captions += gap + "<td class=\"sign\">" + escaped(sheet.signatures[i]) + "</td>";
    }
    return "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">\n<tr>" + room +
           "</tr>\n<tr>" + captions + "</tr>\n</table>\n";
}

std::string sheetHtml(const ConfigSheet& sheet) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"" +
                      std::string(text::languageCode(text::currentLanguage())) +
                      "\">\n<head>\n<meta charset=\"utf-8\">\n";
    out += "<title>" + escaped(sheet.title) + "</title>\n";
    out += std::string(kSheetStyle) + "</head>\n<body>\n" + sheetHeadHtml(sheet);
    for (const SheetSection& section : sheet.sections) {
        out += sheetSectionHtml(section);
    }
    out += sheetSignaturesHtml(sheet);
    out += "<p class=\"footer\">" + escaped(sheet.footer) + "</p>\n";
    return out + "</body>\n</html>\n";
}

} // namespace rtw::config
