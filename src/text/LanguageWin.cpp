/*
 * Picks the language whose table row carries the primary id of the user's Windows UI language,
 * German when no row matches.
 */
#include "text/Language.h"

#include "text/Languages.h"

#include <windows.h>

namespace rtw::text {

Language systemLanguage() {
    const auto asked = static_cast<std::uint16_t>(PRIMARYLANGID(GetUserDefaultUILanguage()));
    for (const LanguageInfo& entry : languages()) {
        if (entry.windowsId == asked) {
            return entry.language;
        }
    }
    return Language::German;
}

} // namespace rtw::text
