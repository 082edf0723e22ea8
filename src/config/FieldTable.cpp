/*
 * Expands the field rows into one record per field, once, on first use. It then answers lookups by
 * id, by row and by name, and builds the texts a window shows, translated at the time of the call.
 * Each record sits at the index its id names, so the table's order is the settings file's order.
 * Stored records keep the German group and page keys; shownTexts rebuilds the translated texts
 * from the rows on each call. fieldPlace and displayName join those texts into one readable name.
 */
#include "config/FieldTable.h"

#include "text/Translate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_map>

namespace rtw::config {
namespace {

// The cast to unsigned char keeps bytes above 127, such as UTF-8 letters, from reaching
// std::tolower as negative values; only ASCII letters change case.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The text with "{n}" and "{k}" replaced by the number and the entry.
std::string expand(std::string_view pattern, int number, int entry) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("{n}")) {
            out += std::to_string(number);
            // Skips the rest of the three-character placeholder, and the loop's ++i passes its
            // last character; with number 2, "{n}. Eingang" gives "2. Eingang". Other braces are
            // copied unchanged.
            i += 2;
        } else if (rest.starts_with("{k}")) {
            out += std::to_string(entry);
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// Nine rows are searched linearly; a field outside the lists, such as memoSMSV1, gets nullopt. The
// match uses the row and number only, so every entry of a list gets the same ListId.
std::optional<ListId> listAt(FieldRowId row, int number) {
    for (std::size_t l = 0; l < kListRows.size(); ++l) {
        if (kListRows[l].row == row && kListRows[l].number == number) {
            return static_cast<ListId>(l);
        }
    }
    return std::nullopt;
}

// Exceptions win over the pattern: TCV number 2 entry 5 reads "5 Nummer" instead of "5.Nummer".
std::string labelOf(const FieldRow& row, int number, int entry) {
    for (const LabelException& e : kLabelExceptions) {
        if (e.row == row.row && e.number == number && e.entry == entry) {
            return std::string(e.label);
        }
    }
    return expand(row.window.label, number, entry);
}

// The German of a group box's caption and of a page's, the keys FieldInfo keeps.
std::string germanGroupCaption(WindowGroup group) {
    return std::string(kGroupTexts.at(static_cast<std::size_t>(group)).caption);
}
std::string germanPageCaption(WindowPage page, int number) {
    return expand(kPageTexts.at(static_cast<std::size_t>(page)).caption, number, 0);
}

// Minimum, maximum and step are set for number fields only. A choice is selected by default only
// when its default is "1". Group, page and hint stay untranslated here.
FieldInfo expandField(const FieldRow& row, int number, int entry) {
    FieldInfo f;
    f.id = fieldOf(row.row, number, entry);
    f.row = row.row;
    f.name = expand(row.name, number, entry);
    f.section = expand(row.section, number, entry);
    f.kind = row.kind;
    f.typedLimit = row.limits.typed;
    if (row.kind == FieldKind::Number) {
        f.minimum = row.limits.minimum;
        f.maximum = row.limits.maximum;
        f.step = 1;
    }
    if (row.kind == FieldKind::Choice) {
        f.defaultSelected = row.defaultValue == "1";
    } else {
        f.defaultText = row.defaultValue;
    }
    f.number = number;
    f.list = listAt(row.row, number);
    f.entry = entry;
    f.hidden = row.hidden;
    f.windowGroup = row.window.group;
    f.windowPage = row.window.page;
    f.group = germanGroupCaption(row.window.group);
    f.page = germanPageCaption(row.window.page, number);
    f.heading = row.window.heading;
    f.label = labelOf(row, number, entry);
    f.unit = row.window.unit;
    f.hint = expand(row.window.hint, number, entry);
    return f;
}

struct Table {
    std::vector<FieldInfo> fields;
    std::array<std::vector<FieldId>, kFieldRowCount> byRow;
    std::unordered_map<std::string, FieldId> byLowerName;

    // The vector is sized up front and filled at f.id, so the row order in kFieldRows need not
    // match the file order. An unnumbered row runs once with n = 0. On a repeated lower-case name,
    // emplace keeps the first id.
    Table() : fields(kFieldCount) {
        for (const FieldRow& row : kFieldRows) {
            auto& ids = byRow.at(static_cast<std::size_t>(row.row));
            for (int n = row.numbers == 0 ? 0 : 1; n <= row.numbers; ++n) {
                for (int k = row.entries == 0 ? 0 : 1; k <= row.entries; ++k) {
                    FieldInfo f = expandField(row, n, k);
                    ids.push_back(f.id);
                    byLowerName.emplace(lower(f.name), f.id);
                    fields.at(f.id) = std::move(f);
                }
            }
        }
    }
};

// A function-local static is built on the first call, and C++ makes that first initialisation
// thread-safe.
const Table& table() {
    static const Table t;
    return t;
}

} // namespace

std::span<const FieldInfo> allFields() {
    return table().fields;
}

const FieldInfo& fieldInfo(FieldId id) {
    return table().fields.at(id);
}

std::span<const FieldId> rowFields(FieldRowId row) {
    return table().byRow.at(static_cast<std::size_t>(row));
}

// Letter case is ignored, so "SPINCAS" finds spinCAS.
std::optional<FieldId> findField(std::string_view name) {
    const auto& map = table().byLowerName;
    auto it = map.find(lower(name));
    if (it == map.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Unlike findField, an unknown name throws instead of giving nothing.
FieldId fieldId(std::string_view name) {
    if (auto id = findField(name)) {
        return *id;
    }
    throw std::invalid_argument("unknown field: " + std::string(name));
}

PhoneList listInfo(ListId list) {
    return {list, listSize(list)};
}

namespace {

// A window text in the current language. Every text of the rows is a literal, so its view
// ends in a NUL as translate() needs; the Slovak hints are in no catalogue and stay.
std::string_view shown(std::string_view german) {
    // An empty text is returned as it is, without a catalogue lookup.
    return german.empty() ? german : text::translate("Fields", german.data());
}

const FieldRow& rowOf(FieldRowId id) {
    const auto* row = std::find_if(kFieldRows.begin(), kFieldRows.end(),
                                   [id](const FieldRow& r) { return r.row == id; });
    return *row;
}

// This returns the untranslated pattern so the catalogue key still holds "{k}", which is expanded
// only after translation.
std::string_view labelPatternOf(const FieldRow& row, int number, int entry) {
    for (const LabelException& e : kLabelExceptions) {
        if (e.row == row.row && e.number == number && e.entry == entry) {
            return e.label;
        }
    }
    return row.window.label;
}

} // namespace

std::string groupCaption(WindowGroup group) {
    return std::string(shown(kGroupTexts.at(static_cast<std::size_t>(group)).caption));
}

std::string groupHint(WindowGroup group) {
    const GroupText& text = kGroupTexts.at(static_cast<std::size_t>(group));
    // A group without a hint of its own shows its caption as the hint.
    return std::string(shown(text.hint.empty() ? text.caption : text.hint));
}

std::string pageCaption(WindowPage page, int number) {
    // Translation comes before expansion because the catalogue keys hold "{n}".
    return expand(shown(kPageTexts.at(static_cast<std::size_t>(page)).caption), number, 0);
}

std::string pageHint(WindowPage page, int number) {
    return expand(shown(kPageTexts.at(static_cast<std::size_t>(page)).hint), number, 0);
}

FieldTexts shownTexts(const FieldInfo& field) {
    const FieldRow& row = rowOf(field.row);
    FieldTexts texts;
    texts.group = groupCaption(field.windowGroup);
    texts.page = pageCaption(field.windowPage, field.number);
    texts.heading = shown(row.window.heading);
    texts.label =
        expand(shown(labelPatternOf(row, field.number, field.entry)), field.number, field.entry);
    texts.unit = shown(row.window.unit);
    texts.hint = expand(shown(row.window.hint), field.number, field.entry);
    return texts;
}

std::vector<std::string> labelLines(const FieldInfo& field) {
    std::vector<std::string> lines;
    const std::string label = shownTexts(field).label;
    std::string_view rest = label;
    // The last piece is always added, so a label without a break gives one line and a trailing
    // break gives an empty last line.
    for (std::size_t cut = rest.find('\n'); cut != std::string_view::npos; cut = rest.find('\n')) {
        lines.emplace_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 1);
    }
    lines.emplace_back(rest);
    return lines;
}

std::string fieldPlace(const FieldInfo& field) {
    const FieldTexts texts = shownTexts(field);
    std::string out;
    // The Status caption ends in a space, which is trimmed so the joined name reads "Tel. Nr. für
    // Status-SMS / …".
    if (groupCaptionNames(field.row, field.windowGroup)) {
        out = texts.group;
        while (!out.empty() && out.back() == ' ') {
            out.pop_back();
        }
    }
    // Only non-empty parts are joined with " / ". For editTCZSSMS_3 the page and heading are
    // empty, so only the group caption remains.
    for (const std::string* part : {&texts.page, &texts.heading}) {
        if (!part->empty()) {
            out += (out.empty() ? "" : " / ") + *part;
        }
    }
    return out;
}

std::string displayName(const FieldInfo& field) {
    const FieldTexts texts = shownTexts(field);
    std::string label;
    // "Text SMS\nbei Eingang\nAuslösen" becomes "Text SMS bei Eingang Auslösen".
    for (const std::string& line : labelLines(field)) {
        label += (label.empty() ? "" : " ") + line;
    }
    // A unit the window shows bare is named in parentheses.
    if (!texts.unit.empty()) {
        // KREDIT's "(€)" is added after a space; spinINTERVAL's "Tage" gives "Senden Alle:
        // (Tage)", and with its place the full name is "Tel. Nr. für Status-SMS / Senden Alle:
        // (Tage)".
        label += texts.unit.starts_with('(') ? " " + texts.unit : " (" + texts.unit + ")";
    }
    const std::string place = fieldPlace(field);
    return place.empty() ? label : place + " / " + label;
}

} // namespace rtw::config
