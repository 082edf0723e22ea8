/*
 * Compares two configurations field by field in the window's order and turns each difference into
 * one readable line. compareConfigs reads every field of both sides as a string (a choice as "1"
 * or "0", any other field as its stored CP1252 text), keeps only the fields whose strings differ,
 * and for SMS texts also records where they first differ. describeDifference then shows both
 * values (choices as translated words, texts quoted and converted to UTF-8) after the field's
 * display name.
 */
#include "config/ConfigDiff.h"

#include "config/WindowOrder.h"
#include "text/Cp1252.h"
#include "text/Translate.h"

#include <algorithm>

namespace rtw::config {
namespace {

std::string valueOf(const DeviceConfig& config, const FieldInfo& field) {
    if (field.kind == FieldKind::Choice) {
        return config.isSelected(field.id) ? "1" : "0";
    }
    return config.text(field.id);
}

// Escapes are added to the CP1252 bytes before conversion; they are all ASCII, so the later
// conversion leaves them as they are.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += c;
            break;
        default:
            out += c;
        }
    }
    return out + '"';
}

std::string shown(const FieldInfo& field, const std::string& value) {
    if (field.kind == FieldKind::Choice) {
        return value == "1" ? text::translate("Differences", "ausgewählt")
                            : text::translate("Differences", "nicht ausgewählt");
    }
    return text::utf8FromCp1252(quoted(value));
}

} // namespace

std::vector<FieldDifference> compareConfigs(const DeviceConfig& left, const DeviceConfig& right) {
    std::vector<FieldDifference> differences;
    for (const FieldId id : windowOrder()) {
        const FieldInfo& field = fieldInfo(id);
        FieldDifference d{id, valueOf(left, field), valueOf(right, field), std::nullopt};
        if (d.left == d.right) {
            continue;
        }
        // Only SMS texts get a position; other kinds leave firstDifference empty, which is what
        // makes describeDifference pick the shorter line.
        if (field.kind == FieldKind::SmsText) {
            const auto [l, r] =
                std::mismatch(d.left.begin(), d.left.end(), d.right.begin(), d.right.end());
            // When one text is a prefix of the other, mismatch stops at the shorter one's end:
            // "abc" against "abcd" gives l at index 3, so position 4, one past the shorter text.
            d.firstDifference = static_cast<std::size_t>(l - d.left.begin()) + 1;
        }
        differences.push_back(std::move(d));
    }
    return differences;
}

std::string describeDifference(const FieldDifference& difference) {
    const FieldInfo& field = fieldInfo(difference.field);
    const std::string left = shown(field, difference.left);
    const std::string right = shown(field, difference.right);
    if (difference.firstDifference) {
        return text::fillIn(
            text::translate("Differences", "%1: %2 | %3 (ab Zeichen %4)"),
            {displayName(field), left, right, std::to_string(*difference.firstDifference)});
    }
    return displayName(field) + ": " + left + " | " + right;
}

} // namespace rtw::config
