/*
 * Supplies systemLanguage on POSIX by handing std::getenv to languageFromEnvironment.
 */
#include "text/Language.h"

#include <cstdlib>

namespace rtw::text {

Language systemLanguage() {
    return languageFromEnvironment(
        [](const char* name) -> const char* { return std::getenv(name); });
}

} // namespace rtw::text
