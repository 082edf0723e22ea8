#pragma once
// Names to positions, matched ignoring ASCII letter case, where the first of equal names
// counts: the sections of an INI text, or the keys of one section. One flat array sorted by
// hash, so building an index costs one allocation and a look-up no copy of the name.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rtw::settings {

class FoldedIndex {
public:
    FoldedIndex() = default;
    // Names in their order of appearance.
    explicit FoldedIndex(const std::vector<std::pair<std::string_view, std::size_t>>& names);

    // Adds a name unless an equal one is there already.
    void add(std::string_view name, std::size_t position);
    [[nodiscard]] std::optional<std::size_t> find(std::string_view name) const;

private:
    // Plain values, so inserting shifts no strings.
    struct Entry {
        std::uint64_t hash;
        std::size_t name; // in m_names
        std::size_t position;
    };
    [[nodiscard]] std::vector<Entry>::const_iterator lookup(std::uint64_t hash,
                                                            std::string_view name) const;

    std::vector<Entry> m_entries;     // by hash; equal hashes in order of appearance
    std::vector<std::string> m_names; // in order of adding
};

[[nodiscard]] bool foldedEqual(std::string_view a, std::string_view b) noexcept;

} // namespace rtw::settings
