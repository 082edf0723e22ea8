/*
 * Keeps the program's language in one process-wide variable and derives a language from POSIX
 * locale variables. LC_ALL, LC_MESSAGES and LANG, in that order, choose the locale; the
 * colon-separated LANGUAGE list wins over it unless the locale is unset, C or POSIX. The
 * languages() table maps codes to languages, and German is the fallback.
 */
#include "text/Language.h"

#include "text/Languages.h"

#include <cstddef>

namespace rtw::text {
namespace {

Language g_current = Language::German;

// The value of a variable that is set and not empty.
std::optional<std::string_view> setValue(EnvironmentLookup lookup, const char* name) {
    const char* value = lookup(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string_view(value);
}

bool namesNoLanguage(std::string_view locale) {
    // "C.UTF-8" and other codeset forms of the C locale name no language either.
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

} // namespace

std::string_view languageCode(Language language) {
    for (const LanguageInfo& entry : languages()) {
        if (entry.language == language) {
            return entry.code;
        }
    }
    // A language missing from the table falls back to German's code.
    return "de";
}

std::optional<Language> languageFromCode(std::string_view code) {
    for (const LanguageInfo& entry : languages()) {
        if (entry.code == code) {
            return entry.language;
        }
    }
    return std::nullopt;
}

std::optional<Language> languageFromLocaleName(std::string_view name) {
    if (namesNoLanguage(name)) {
        return std::nullopt;
    }
    // language[_territory][.codeset][@modifier]
    const std::size_t end = name.find_first_of("_.@");
    // For "sk_SK.UTF-8" the code is "sk"; for a name with no separator, npos keeps the whole name.
    return languageFromCode(name.substr(0, end));
}

Language languageFromEnvironment(EnvironmentLookup lookup) {
    std::optional<std::string_view> locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty decides; an empty LC_ALL does not hide
        // LANG.
        if ((locale = setValue(lookup, name))) {
            break;
        }
    }
    const bool cLocale = !locale || namesNoLanguage(*locale);
    if (const auto list = setValue(lookup, "LANGUAGE"); list && !cLocale) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            // Entries are tried in order: in "xx:sk", an unknown xx is skipped and sk decides if
            // the table knows it.
            if (const auto language = languageFromLocaleName(rest.substr(0, colon))) {
                return *language;
            }
            // After the last entry, with no colon left, the rest becomes empty and the loop ends;
            // an empty entry, as in "a::b", matches nothing and is skipped.
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    if (locale) {
        if (const auto language = languageFromLocaleName(*locale)) {
            return *language;
        }
    }
    return Language::German;
}

void setLanguage(Language language) {
    g_current = language;
}

Language currentLanguage() {
    return g_current;
}

} // namespace rtw::text
