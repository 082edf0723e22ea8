#pragma once
// The core's catalogues, generated at build time from translations/core_*.ts by
// cmake/CatalogueTable.cmake. Texts are UTF-8.
#include <span>
#include <string_view>

namespace rtw::text::catalogue {

struct Entry {
    const char* context;
    const char* german;
    const char* translation;
};

// The finished translations of the language with this code ("en", "sk"), sorted by context,
// then German, byte by byte; empty for a language without a catalogue (German).
[[nodiscard]] std::span<const Entry> entries(std::string_view code);

// The translation of (context, german) in a table sorted as entries() are, or nullptr.
[[nodiscard]] const char* find(std::span<const Entry> table, std::string_view context,
                               std::string_view german);

} // namespace rtw::text::catalogue
