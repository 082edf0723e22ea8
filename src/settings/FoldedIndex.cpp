#include "settings/FoldedIndex.h"

#include <algorithm>

namespace rtw::ini {
namespace {

// A lambda, so the searches and the sort inline it.
constexpr auto byHash = [](const auto& a, const auto& b) { return a.hash < b.hash; };

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::uint64_t foldedHash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(lowerAscii(c))) * 1099511628211ULL;
    }
    return hash;
}

} // namespace

bool foldedEqual(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

FoldedIndex::FoldedIndex(const std::vector<std::pair<std::string_view, std::size_t>>& names) {
    m_entries.reserve(names.size());
    m_names.reserve(names.size());
    for (const auto& [name, position] : names) {
        m_entries.push_back(Entry{foldedHash(name), m_names.size(), position});
        m_names.emplace_back(name);
    }
    std::stable_sort(m_entries.begin(), m_entries.end(), byHash);
    // Of equal names only the first stays; equal names share their hash.
    std::vector<Entry> kept;
    kept.reserve(m_entries.size());
    for (const Entry& e : m_entries) {
        bool seen = false;
        for (auto k = kept.rbegin(); k != kept.rend() && k->hash == e.hash; ++k) {
            seen = seen || foldedEqual(m_names[k->name], m_names[e.name]);
        }
        if (!seen) {
            kept.push_back(e);
        }
    }
    m_entries = std::move(kept);
}

std::vector<FoldedIndex::Entry>::const_iterator FoldedIndex::lookup(std::uint64_t hash,
                                                                    std::string_view name) const {
    const Entry probe{hash, 0, 0};
    for (auto it = std::lower_bound(m_entries.begin(), m_entries.end(), probe, byHash);
         it != m_entries.end() && it->hash == hash; ++it) {
        if (foldedEqual(m_names[it->name], name)) {
            return it;
        }
    }
    return m_entries.end();
}

void FoldedIndex::add(std::string_view name, std::size_t position) {
    const std::uint64_t hash = foldedHash(name);
    if (lookup(hash, name) != m_entries.end()) {
        return;
    }
    const Entry entry{hash, m_names.size(), position};
    m_names.emplace_back(name);
    m_entries.insert(std::upper_bound(m_entries.begin(), m_entries.end(), entry, byHash), entry);
}

std::optional<std::size_t> FoldedIndex::find(std::string_view name) const {
    const auto it = lookup(foldedHash(name), name);
    if (it == m_entries.end()) {
        return std::nullopt;
    }
    return it->position;
}

} // namespace rtw::ini
