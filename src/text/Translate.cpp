/*
 * Looks texts up in the current language's catalogue and fills values into them. find
 * binary-searches a table ordered by the pair (context, German text); translate returns the German
 * pointer itself when no row matches; fillIn replaces %1 to %9 in one left-to-right pass.
 */
#include "text/Translate.h"

#include "text/CatalogueTable.h"
#include "text/Language.h"

#include <algorithm>
#include <tuple>

namespace rtw::text {

namespace catalogue {

const char* find(std::span<const Entry> table, std::string_view context, std::string_view german) {
    using Key = std::tuple<std::string_view, std::string_view>;
    const auto key = [](const Entry& e) {
        return Key(std::string_view(e.context), std::string_view(e.german));
    };
    const Key wanted(context, german);
    // lower_bound needs the table sorted by context and then by German text; in an unsorted table
    // rows that are present can be missed.
    const auto it = std::lower_bound(table.begin(), table.end(), wanted,
                                     [&key](const Entry& e, const Key& k) { return key(e) < k; });
    return it != table.end() && key(*it) == wanted ? it->translation : nullptr;
}

} // namespace catalogue

const char* translate(const char* context, const char* german) {
    const char* translation =
        catalogue::find(catalogue::entries(languageCode(currentLanguage())), context, german);
    return translation != nullptr ? translation : german;
}

std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values) {
    const std::string_view* args = values.begin();
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            // A placeholder beyond the values given, or %0, stays as written: "%3" with two values
            // is copied as "%3".
            if (next >= '1' && next <= '9' &&
                static_cast<std::size_t>(next - '1') < values.size()) {
                // The inserted value is not scanned again, so a value that contains "%1" appears
                // as it is.
                out += args[static_cast<std::size_t>(next - '1')];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace rtw::text
