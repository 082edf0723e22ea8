#include "config/ConfigDiff.h"

#include "config/WindowOrder.h"
#include "text/Cp1252.h"

#include <algorithm>

namespace rtw::config {
namespace {

std::string valueOf(const DeviceConfig& config, const FieldInfo& field) {
    if (field.kind == FieldKind::Choice) {
        return config.isSelected(field.id) ? "1" : "0";
    }
    return config.text(field.id);
}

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
        return text::cp1252FromUtf8(value == "1" ? "ausgewählt" : "nicht ausgewählt");
    }
    return quoted(value);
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
        if (field.kind == FieldKind::SmsText) {
            const auto [l, r] =
                std::mismatch(d.left.begin(), d.left.end(), d.right.begin(), d.right.end());
            d.firstDifference = static_cast<std::size_t>(l - d.left.begin()) + 1;
        }
        differences.push_back(std::move(d));
    }
    return differences;
}

std::string describeDifference(const FieldDifference& difference) {
    const FieldInfo& field = fieldInfo(difference.field);
    std::string line = displayName(field) + ": " + shown(field, difference.left) + " | " +
                       shown(field, difference.right);
    if (difference.firstDifference) {
        line += " (ab Zeichen " + std::to_string(*difference.firstDifference) + ")";
    }
    return line;
}

} // namespace rtw::config
