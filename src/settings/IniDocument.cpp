/*
 * Splits an INI text into lines, each keeping its exact bytes and its line end. The lines are
 * grouped into those before any section, then a header and body per section, so content() can join
 * them back unchanged. Section names are indexed at construction. Each section's key index is
 * built on its first look-up and then kept up to date by setValue. storedValue and setValue both
 * resolve names through these indexes and re-parse the found line with keyLine to locate its
 * value.
 */
#include "settings/IniDocument.h"

#include "settings/ProfileValues.h"

#include <algorithm>
#include <stdexcept>

namespace rtw::settings {
namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// "[name]" after optional blanks; the name ends at the first "]" (or the line's end, when
// the bracket is missing) and is trimmed.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    line.remove_prefix(1);
    return trimmed(line.substr(0, line.find(']')));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
    std::size_t valueOffset; // where the value starts in the line
};

// "key = value": not a comment (";" first), not a section header, and holding "=".
std::optional<KeyLine> keyLine(std::string_view line) {
    // The checks use the trimmed text, but the offsets come from the untouched line: in "  Port =
    // COM3 " the "=" is at 7, valueOffset is 10 and the value is "COM3".
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() == ';' || text.front() == '[') {
        return std::nullopt;
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t valueOffset = equals + 1;
    while (valueOffset < line.size() && isBlank(line[valueOffset])) {
        ++valueOffset;
    }
    return KeyLine{trimmed(line.substr(0, equals)), trimmed(line.substr(valueOffset)), valueOffset};
}

bool holdsLineBreak(std::string_view s) {
    return s.find('\r') != std::string_view::npos || s.find('\n') != std::string_view::npos;
}

// The next CR and the next LF, each searched for again only once passed: one pass over the
// text, where find_first_of would search its set once per byte.
class LineBreaks {
public:
    explicit LineBreaks(std::string_view text)
        : m_text(text), m_cr(text.find('\r')), m_lf(text.find('\n')) {}
    // Positions only grow between calls, so a cached break is searched for again only once it lies
    // behind pos; npos is the largest size_t, so min picks whichever break is still found.
    [[nodiscard]] std::size_t from(std::size_t pos) {
        if (m_cr != std::string_view::npos && m_cr < pos) {
            m_cr = m_text.find('\r', pos);
        }
        if (m_lf != std::string_view::npos && m_lf < pos) {
            m_lf = m_text.find('\n', pos);
        }
        return std::min(m_cr, m_lf);
    }

private:
    std::string_view m_text;
    std::size_t m_cr;
    std::size_t m_lf;
};

} // namespace

IniDocument::IniDocument(std::string_view content) {
    std::vector<Line>* target = &m_preamble;
    std::vector<std::pair<std::string_view, std::size_t>> names;
    LineBreaks breaks(content);
    std::size_t pos = 0;
    while (pos < content.size()) {
        const auto brk = breaks.from(pos);
        // The text as a view of the content: the index keeps views of the section names.
        std::string_view text;
        LineEnd end = LineEnd::None;
        if (brk == std::string_view::npos) {
            text = content.substr(pos);
            pos = content.size();
        } else {
            text = content.substr(pos, brk - pos);
            // A CR directly followed by LF is one CrLf end: "a\r\nb\rc\n" gives a (CrLf), b (Cr)
            // and c (Lf), and a text ending in a break adds no empty last line.
            if (content[brk] == '\n') {
                end = LineEnd::Lf;
                pos = brk + 1;
            } else if (brk + 1 < content.size() && content[brk + 1] == '\n') {
                end = LineEnd::CrLf;
                pos = brk + 2;
            } else {
                end = LineEnd::Cr;
                pos = brk + 1;
            }
        }
        if (const auto name = sectionName(text)) {
            names.emplace_back(*name, m_sections.size());
            m_sections.push_back(Section{Line{std::string(text), end}, {}, nullptr});
            // Re-pointed after every push_back, because growing m_sections may move the bodies
            // already stored.
            target = &m_sections.back().body;
        } else {
            target->push_back(Line{std::string(text), end});
        }
    }
    // FoldedIndex copies the names into its own strings, so the views into content need not
    // outlive this constructor; a later section with an already-seen name stays in the text but is
    // never found.
    m_firstSection = FoldedIndex(names);
}

std::optional<std::size_t> IniDocument::findSection(std::string_view name) const {
    return m_firstSection.find(name);
}

IniDocument::KeyIndex& IniDocument::keyIndex(const Section& section) const {
    if (!section.keys) {
        auto index = std::make_unique<KeyIndex>();
        std::vector<std::pair<std::string_view, std::size_t>> keys;
        // Non-key lines after the last key stay beyond end: the body "a=1", "; x", "b=2", "" gives
        // a at 0, b at 2 and end 3.
        for (std::size_t i = 0; i < section.body.size(); ++i) {
            if (const auto key = keyLine(section.body[i].text)) {
                keys.emplace_back(key->key, i);
                index->end = i + 1;
            }
        }
        index->lines = FoldedIndex(keys);
        section.keys = std::move(index);
    }
    return *section.keys;
}

std::optional<std::string_view> IniDocument::storedValue(std::string_view section,
                                                         std::string_view key) const {
    const auto found = findSection(section);
    if (!found) {
        return std::nullopt;
    }
    const Section& s = m_sections[*found];
    const KeyIndex& index = keyIndex(s);
    const auto line = index.lines.find(key);
    if (!line) {
        return std::nullopt;
    }
    // The found line is a key line, so keyLine succeeds; the view points into that line, so a
    // later setValue on this document may invalidate it.
    return keyLine(s.body[*line].text)->value;
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    if (holdsLineBreak(value)) {
        throw std::invalid_argument("IniDocument.setValue: the value holds a line break");
    }
    // The section must read back as the same name: no "]" to end it early, and no blanks that
    // sectionName would trim.
    if (holdsLineBreak(section) || section.find(']') != std::string_view::npos ||
        trimmed(section) != section) {
        throw std::invalid_argument("IniDocument.setValue: no such section name is possible");
    }
    // The key must read back through keyLine: no "=" inside it, not empty, no blanks to trim, and
    // no ";" or "[" in front.
    if (holdsLineBreak(key) || key.find('=') != std::string_view::npos || trimmed(key).empty() ||
        trimmed(key) != key || key.front() == ';' || key.front() == '[') {
        throw std::invalid_argument("IniDocument.setValue: no such key name is possible");
    }

    const auto found = findSection(section);
    if (!found) {
        // A last line with no end gets CR LF so the new header starts its own line: "a=1" becomes
        // "a=1\r\n[S]\r\nk=v\r\n".
        if (Line* last = lastLine(); last != nullptr && last->end == LineEnd::None) {
            last->end = LineEnd::CrLf;
        }
        Section added{Line{"[" + std::string(section) + "]", LineEnd::CrLf}, {}, nullptr};
        added.body.push_back(Line{std::string(key) + "=" + std::string(value), LineEnd::CrLf});
        m_firstSection.add(section, m_sections.size());
        m_sections.push_back(std::move(added));
        return;
    }

    Section& s = m_sections[*found];
    KeyIndex& index = keyIndex(s);
    if (const auto present = index.lines.find(key)) {
        Line& line = s.body[*present];
        const std::size_t offset = keyLine(line.text)->valueOffset;
        // Everything from the value's start to the line's end is replaced: "Port = COM3" set to
        // COM5 becomes "Port = COM5", which keeps the key's case and the blanks before the value.
        line.text.replace(offset, std::string::npos, value);
        return;
    }
    // With no key yet the new key goes right after the header, otherwise right after the last key;
    // that line gets CR LF if it was the file's unterminated last line.
    Line& before = index.end == 0 ? s.header : s.body[index.end - 1];
    if (before.end == LineEnd::None) {
        before.end = LineEnd::CrLf;
    }
    s.body.insert(s.body.begin() + static_cast<std::ptrdiff_t>(index.end),
                  Line{std::string(key) + "=" + std::string(value), LineEnd::CrLf});
    // No line after end is a key line, so the insertion shifts no indexed position and only end
    // moves on.
    index.lines.add(key, index.end);
    ++index.end;
}

IniDocument::Line* IniDocument::lastLine() {
    if (!m_sections.empty()) {
        Section& s = m_sections.back();
        return s.body.empty() ? &s.header : &s.body.back();
    }
    return m_preamble.empty() ? nullptr : &m_preamble.back();
}

std::string_view IniDocument::lineEndText(LineEnd end) {
    switch (end) {
    case LineEnd::CrLf:
        return "\r\n";
    case LineEnd::Lf:
        return "\n";
    case LineEnd::Cr:
        return "\r";
    case LineEnd::None:
        break;
    }
    return {};
}

std::string IniDocument::content() const {
    std::string out;
    const auto append = [&out](const Line& line) {
        out += line.text;
        out += lineEndText(line.end);
    };
    // Preamble first, then each header and its body, each line with its own end, so an unchanged
    // document gives back its input byte for byte.
    for (const Line& line : m_preamble) {
        append(line);
    }
    for (const Section& s : m_sections) {
        append(s.header);
        for (const Line& line : s.body) {
            append(line);
        }
    }
    return out;
}

} // namespace rtw::settings
