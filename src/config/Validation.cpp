#include "config/Validation.h"

#include "config/NumberField.h"
#include "text/Cp1252.h"

namespace rtw::config {
namespace {

std::string problem(const FieldInfo& f, std::string_view reasonUtf8) {
    // The window does not show a hidden field, so its label alone leads nowhere; the
    // settings file's key does.
    const std::string where = f.hidden ? " (in der Datei: " + f.name + ")" : "";
    return displayName(f) + where + ": " + text::cp1252FromUtf8(reasonUtf8);
}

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
                problems.push_back(problem(f, "Es ist keine Zahl eingetragen."));
            } else if (!allDigits(text)) {
                problems.push_back(
                    problem(f, "\"" + text::utf8FromCp1252(text) + "\" ist keine ganze Zahl."));
            } else if (const long long v = *numberValue(text); v < f.minimum || v > f.maximum) {
                problems.push_back(problem(
                    f, "Der Wert " + text::utf8FromCp1252(text) + " liegt nicht zwischen " +
                           std::to_string(f.minimum) + " und " + std::to_string(f.maximum) + "."));
            }
        } else if (static_cast<int>(text.size()) > f.typedLimit) {
            problems.push_back(problem(f, "Der Text ist " + std::to_string(text.size()) +
                                              " Zeichen lang, höchstens " +
                                              std::to_string(f.typedLimit) + " sind möglich."));
        } else if (phoneCharacters && f.list &&
                   text.find_first_not_of("+0123456789") != std::string::npos) {
            // Open and Read take a file's text as it stands; the unit dials digits only.
            problems.push_back(problem(f, "\"" + text::utf8FromCp1252(text) +
                                              "\" ist keine Telefonnummer: erlaubt sind nur "
                                              "Ziffern und +."));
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
