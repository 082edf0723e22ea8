/*
 * Gives the window the core's UTF-8 texts for fields, groups and pages as QString. Each function
 * fetches one text from the config catalogue and converts it, so an empty text stays empty.
 */
#include "ui/widgets/FieldTexts.h"

#include <string_view>

namespace rtw::ui {
namespace {

QString u8(std::string_view utf8) {
    // The size is passed along, so the view need not end in a null character.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

QString fieldLabel(const config::FieldInfo& field) {
    return u8(config::shownTexts(field).label);
}

QString fieldHeading(const config::FieldInfo& field) {
    return u8(config::shownTexts(field).heading);
}

QString fieldUnit(const config::FieldInfo& field) {
    return u8(config::shownTexts(field).unit);
}

QString fieldHint(const config::FieldInfo& field) {
    return u8(config::shownTexts(field).hint);
}

QString windowGroupCaption(config::WindowGroup group) {
    return u8(config::groupCaption(group));
}

QString windowGroupHint(config::WindowGroup group) {
    return u8(config::groupHint(group));
}

QString windowPageCaption(config::WindowPage page, int number) {
    return u8(config::pageCaption(page, number));
}

QString windowPageHint(config::WindowPage page, int number) {
    return u8(config::pageHint(page, number));
}

} // namespace rtw::ui
