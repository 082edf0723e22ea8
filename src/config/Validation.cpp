/*
 * Checks every text and number field of a configuration and collects one readable problem line per
 * faulty field. The two public entry points share findProblems and differ only in whether phone
 * entries must hold dialable characters. Each line names its field through problem, which adds the
 * settings file's key for fields the window hides. Choice fields are never checked, since they
 * carry no typed text.
 */
#include "config/Validation.h"

#include "config/NumberField.h"
#include "text/Cp1252.h"
#include "text/Translate.h"

namespace rtw::config {
namespace {

// Shown fields read "label: reason"; the hidden form goes through a translated pattern, so the
// word order can follow the language.
std::string problem(const FieldInfo& f, std::string_view reason) {
    // The window does not show a hidden field, so its label alone leads nowhere; the
    // settings file's key does.
    if (f.hidden) {
        return text::fillIn(text::translate("Validation", "%1 (in der Datei: %2): %3"),
                            {displayName(f), f.name, reason});
    }
    return displayName(f) + ": " + std::string(reason);
}

// Only ASCII digits pass, so a sign, a space or a decimal point makes the number invalid; an empty
// text fails here too, though findProblems reports that case earlier with its own message.
bool allDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

} // namespace

namespace {

std::vector<std::string> findProblems(const DeviceConfig& config, bool phoneCharacters) {
    std::vector<std::string> problems;
    for (const FieldInfo& f : allFields()) {
        if (f.kind == FieldKind::Choice) {
            continue;
        }
        const std::string& text = config.text(f.id);
        if (f.kind == FieldKind::Number) {
            if (text.empty()) {
                problems.push_back(
                    problem(f, text::translate("Validation", "Es ist keine Zahl eingetragen.")));
            } else if (!allDigits(text)) {
                problems.push_back(problem(
                    f, text::fillIn(text::translate("Validation", "\"%1\" ist keine ganze Zahl."),
                                    {text::utf8FromCp1252(text)})));
            } else if (const long long v = *numberValue(text); v < f.minimum || v > f.maximum) {
                problems.push_back(problem(
                    f, text::fillIn(text::translate("Validation",
                                                    "Der Wert %1 liegt nicht zwischen %2 und %3."),
                                    {text::utf8FromCp1252(text), std::to_string(f.minimum),
                                     std::to_string(f.maximum)})));
            }
        } else if (static_cast<int>(text.size()) > f.typedLimit) {
            problems.push_back(problem(
                f, text::fillIn(text::translate("Validation", "Der Text ist %1 Zeichen lang, "
                                                              "höchstens %2 sind möglich."),
                                {std::to_string(text.size()), std::to_string(f.typedLimit)})));
        } else if (phoneCharacters && f.list &&
                   text.find_first_not_of("+0123456789") != std::string::npos) {
            // Open and Read take a file's text as it stands; the unit dials digits only.
            problems.push_back(problem(
                f, text::fillIn(text::translate("Validation",
                                                "\"%1\" ist keine Telefonnummer: erlaubt sind nur "
                                                "Ziffern und +."),
                                {text::utf8FromCp1252(text)})));
        }
    }
    return problems;
}

} // namespace

std::vector<std::string> validateForEncoding(const DeviceConfig& config) {
    return findProblems(config, false);
}

std::vector<std::string> validateForSend(const DeviceConfig& config) {
    return findProblems(config, true);
}

} // namespace rtw::config
