#pragma once
// Reading UTF-8 one code point at a time, for the places that must not pass on what is no
// UTF-8 (a document that declares it) or must carry it through (Windows' file names).
#include <cstddef>
#include <optional>
#include <string_view>

namespace rtw::text {

struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0; // bytes
};

// Windows' file names may hold lone surrogates, which the wide text carries through as
// they are; a document refuses them.
enum class Surrogates { Refused, Allowed };

// The code point that starts at utf8[i]; nothing where the bytes are no UTF-8 (a lone or
// cut sequence, an overlong form, beyond U+10FFFF, and a surrogate unless allowed).
[[nodiscard]] std::optional<CodePoint> codePointAt(std::string_view utf8, std::size_t i,
                                                   Surrogates surrogates = Surrogates::Refused);

} // namespace rtw::text
