#pragma once
// The table of the languages the programs speak, written at build time from
// src/text/languages.txt, which the build reads too (cmake/Languages.cmake). German, the
// source language, comes first.
#include "text/Language.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace rtw::text {

struct LanguageInfo {
    Language language;
    std::string_view code;    // "de": --lang, the user's settings, the catalogues' names
    std::string_view ownName; // "Deutsch": the name in the language itself (UTF-8)
    std::uint16_t windowsId;  // the primary language id Windows reports for it
};

// Every language, in the order of the Language enumerators.
[[nodiscard]] std::span<const LanguageInfo> languages();

} // namespace rtw::text
