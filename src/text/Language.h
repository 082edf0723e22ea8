#pragma once
// The language the programs speak to the user. German is the source language: every text
// is written in German and looked up in the catalogue of the chosen language, falling back
// to the German text where the catalogue has none.
#include <optional>
#include <string_view>

namespace rtw::text {

enum class Language { German, English, Slovak };

// "de", "en", "sk" (as --lang takes them and the user's settings keep them).
[[nodiscard]] std::string_view languageCode(Language language);
[[nodiscard]] std::optional<Language> languageFromCode(std::string_view code);

// The language a POSIX locale value names ("sk_SK.UTF-8", "en", "de_AT@euro", "C"), if
// one of ours. "C" and "POSIX" name none.
[[nodiscard]] std::optional<Language> languageFromLocaleName(std::string_view name);

// What the system asks for, by the rules of gettext on POSIX: LANGUAGE (a colon-separated
// list, first language we have wins; ignored when the locale is C), then LC_ALL,
// LC_MESSAGES, LANG, the first one set and not empty. German where none names a language
// we have. The lookup is passed in so that tests need not change the environment.
using EnvironmentLookup = const char* (*)(const char* name);
[[nodiscard]] Language languageFromEnvironment(EnvironmentLookup lookup);

// The system's language: the user's UI language on Windows, the environment elsewhere.
[[nodiscard]] Language systemLanguage();

// The language every later lookup uses; German until set. Set once at start-up, before
// any thread speaks.
void setLanguage(Language language);
[[nodiscard]] Language currentLanguage();

} // namespace rtw::text
