/*
 * Turns the German texts of the field, group and page tables into the current language. Every
 * lookup goes through shown, which translates first and then puts the number and entry into {n}
 * and {k}. A field's texts come from the row it belongs to, except for a label exception that
 * matches the field's row, number and entry exactly.
 */
#include "ui/FieldTexts.h"

#include "config/FieldRows.h"
#include "text/Translate.h"

#include <string>

namespace rtw::ui {
namespace {

// The text in the current language, its "{n}" and "{k}" replaced by the number and entry.
QString shown(std::string_view german, int number = 0, int entry = 0) {
    // An empty text stays empty and is never looked up; a field's empty hint is how it defers to
    // its page or group.
    if (german.empty()) {
        return {};
    }
    const QString text =
        QString::fromUtf8(text::translate(kFieldTextContext, std::string(german).c_str()));
    // With number 2 and entry 5, a translated "Input {n}/{k}" becomes "Input 2/5".
    return QString(text)
        .replace(QLatin1String("{n}"), QString::number(number))
        .replace(QLatin1String("{k}"), QString::number(entry));
}

const config::FieldRow& rowOf(const config::FieldInfo& field) {
    for (const config::FieldRow& row : config::kFieldRows) {
        if (row.row == field.row) {
            return row;
        }
    }
    // Falls back to the first row so that a reference is always returned.
    return config::kFieldRows.front(); // every field comes from a row
}

} // namespace

QString fieldLabel(const config::FieldInfo& field) {
    for (const config::LabelException& e : config::kLabelExceptions) {
        if (e.row == field.row && e.number == field.number && e.entry == field.entry) {
            // An exception's label is shown with no number, so any {n} or {k} in it would show 0.
            return shown(e.label);
        }
    }
    return shown(rowOf(field).window.label, field.number, field.entry);
}

QString fieldHeading(const config::FieldInfo& field) {
    return shown(rowOf(field).window.heading, field.number, field.entry);
}

QString fieldUnit(const config::FieldInfo& field) {
    return shown(rowOf(field).window.unit, field.number, field.entry);
}

QString fieldHint(const config::FieldInfo& field) {
    return shown(rowOf(field).window.hint, field.number, field.entry);
}

QString windowGroupCaption(config::WindowGroup group) {
    return shown(config::kGroupTexts.at(static_cast<std::size_t>(group)).caption);
}

QString windowGroupHint(config::WindowGroup group) {
    const config::GroupText& text = config::kGroupTexts.at(static_cast<std::size_t>(group));
    return shown(text.hint.empty() ? text.caption : text.hint);
}

QString windowPageCaption(config::WindowPage page, int number) {
    return shown(config::kPageTexts.at(static_cast<std::size_t>(page)).caption, number);
}

QString windowPageHint(config::WindowPage page, int number) {
    return shown(config::kPageTexts.at(static_cast<std::size_t>(page)).hint, number);
}

} // namespace rtw::ui
