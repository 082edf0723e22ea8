#pragma once
// The catalogue lookup of everything below the window. The German text is the key: it is
// what the code says, what the German user reads, and what the catalogues translate.
// Texts and results are UTF-8.
#include <initializer_list>
#include <string>
#include <string_view>

namespace rtw::text {

// The text in the current language (see Language.h), or the German text itself where the
// catalogue has no translation. The result lives as long as the program.
[[nodiscard]] const char* translate(const char* context, const char* german);

// A translated text with its placeholders %1 ... %9 replaced, so that a translation can put
// the values in its own order. "%%" stands for "%".
[[nodiscard]] std::string fillIn(std::string_view text,
                                 std::initializer_list<std::string_view> values);

} // namespace rtw::text

// Marks a German text for the catalogues where it is only stored (a table of captions); the
// place that shows it calls translate() with the same context.
#define RTW_TRANSLATE_NOOP(context, german) german
