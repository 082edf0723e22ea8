/*
 * Holds the language table written at build time and checks at compile time that row i describes
 * enumerator i, with German in row 0.
 */
#include "text/Languages.h"

#include <array>
#include <cstddef>

namespace rtw::text {
namespace {

constexpr LanguageInfo kLanguages[] = {
#include "LanguageRows.inc"
};

// A row out of order fails the build here, so a code can never be paired with the wrong
// enumerator.
constexpr bool inEnumeratorOrder() {
    for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
        if (static_cast<std::size_t>(kLanguages[i].language) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inEnumeratorOrder(), "languages.txt lists the languages in the enumerators' order");
static_assert(kLanguages[0].language == Language::German, "German, the source, comes first");

} // namespace

std::span<const LanguageInfo> languages() {
    return kLanguages;
}

} // namespace rtw::text
