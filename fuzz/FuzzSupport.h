#pragma once
// What every fuzz target shares: stopping on a broken promise, and picking the inputs that
// also get the expensive checks.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace rtw::fuzzing {

inline void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

// FNV-1a of the input: the same inputs are sampled in every run, so a finding replays.
inline std::uint32_t hashOf(std::string_view input) {
    std::uint32_t h = 2166136261u;
    for (const char c : input) {
        h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    return h;
}

} // namespace rtw::fuzzing
