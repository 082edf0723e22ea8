/*
 * Maps names to positions ignoring ASCII letter case. Each name is hashed after folding A to Z to
 * lower case, and entries stay sorted by that hash. A look-up binary-searches the hash, then
 * compares the names in the run of equal hashes. The constructor and add both keep only the first
 * of names that fold equal, so find yields the earliest one's position.
 */
#include "settings/FoldedIndex.h"

#include <algorithm>

namespace rtw::settings {
namespace {

// A lambda, so the searches and the sort inline it.
constexpr auto byHash = [](const auto& a, const auto& b) { return a.hash < b.hash; };

// Only A to Z fold; the bytes of UTF-8 letters stay as they are, so "Ä" and "ä" differ.
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Hashes the folded bytes, so names that foldedEqual calls equal get equal hashes, which lookup
// relies on.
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
    // By hash, equal hashes in order of appearance (a name's place in m_names).
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        return a.hash != b.hash ? a.hash < b.hash : a.name < b.name;
    });
    // Of equal names only the first stays; equal names share their hash.
    std::size_t kept = 0;
    // Equal hashes sit together in order of appearance, so walking back over the kept part of the
    // run finds any earlier equal name: "Port" at 0 and "PORT" at 3 share a hash, the second is
    // dropped, and find("port") yields 0.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        bool seen = false;
        for (std::size_t k = kept; k > 0 && m_entries[k - 1].hash == m_entries[i].hash; --k) {
            seen = seen || foldedEqual(m_names[m_entries[k - 1].name], m_names[m_entries[i].name]);
        }
        if (!seen) {
            m_entries[kept++] = m_entries[i];
        }
    }
    m_entries.resize(kept);
}

std::vector<FoldedIndex::Entry>::const_iterator FoldedIndex::lookup(std::uint64_t hash,
                                                                    std::string_view name) const {
    // The comparator reads only the hash, so the probe's other fields don't matter; different
    // names can share a hash, hence the scan that compares names.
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
    // upper_bound puts the new entry after every entry of its hash, which keeps equal hashes in
    // order of appearance.
    m_entries.insert(std::upper_bound(m_entries.begin(), m_entries.end(), entry, byHash), entry);
}

std::optional<std::size_t> FoldedIndex::find(std::string_view name) const {
    const auto it = lookup(foldedHash(name), name);
    if (it == m_entries.end()) {
        return std::nullopt;
    }
    return it->position;
}

} // namespace rtw::settings
