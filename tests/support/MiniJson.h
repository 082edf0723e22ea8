/*
 * Parses a JSON text by recursive descent into a tree of JsonValue, whose kind says which field
 * holds the data: boolean, number, text, items for arrays or members for objects. JsonReader walks
 * a string_view with one cursor, m_at, and each helper moves it past what it took only on success.
 * take() and string() skip blanks before matching; word() matches at the cursor, after value() has
 * skipped them. parse() is the only entry point and rejects anything left after the one value.
 */
#pragma once
// Just enough JSON reading for tests to take a program's JSON output apart again: objects
// keep their keys in order, numbers are doubles, \u escapes below U+0800 become UTF-8.
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rtw::test {

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;

    // Linear search in member order, so with a duplicate key the first one wins; the pointer stays
    // valid only while members is not changed.
    [[nodiscard]] const JsonValue* find(std::string_view key) const {
        for (const auto& [name, value] : members) {
            if (name == key) {
                return &value;
            }
        }
        return nullptr;
    }
    [[nodiscard]] std::vector<std::string> keys() const {
        std::vector<std::string> names;
        for (const auto& member : members) {
            names.push_back(member.first);
        }
        return names;
    }
};

class JsonReader {
public:
    // None when the text is not one JSON value (surrounding blanks allowed).
    static std::optional<JsonValue> parse(std::string_view text) {
        JsonReader reader(text);
        JsonValue value;
        if (!reader.value(value)) {
            return std::nullopt;
        }
        reader.blanks();
        // A value followed by anything but blanks, as in "1 2", is rejected here.
        if (reader.m_at != text.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    explicit JsonReader(std::string_view text) : m_text(text) {}

    void blanks() {
        while (m_at < m_text.size() &&
               std::string_view(" \t\r\n").find(m_text[m_at]) != std::string_view::npos) {
            ++m_at;
        }
    }
    bool take(char c) {
        blanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    // Matches at the cursor without skipping blanks; value() has skipped them already.
    bool word(std::string_view w) {
        if (m_text.substr(m_at, w.size()) == w) {
            m_at += w.size();
            return true;
        }
        return false;
    }
    bool string(std::string& out) {
        if (!take('"')) {
            return false;
        }
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (c == '"') {
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                return false; // control characters must be escaped
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_at >= m_text.size()) {
                return false;
            }
            const char e = m_text[m_at++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                if (m_at + 4 > m_text.size()) {
                    return false;
                }
                const std::string digits(m_text.substr(m_at, 4));
                m_at += 4;
                const unsigned long code = std::strtoul(digits.c_str(), nullptr, 16);
                if (code < 0x80) {
                    out += static_cast<char>(code);
                } else if (code < 0x800) {
                    out += static_cast<char>(0xc0 | (code >> 6));
                    out += static_cast<char>(0x80 | (code & 0x3f));
                } else {
                    return false;
                }
                break;
            }
            default:
                return false;
            }
        }
        // The text ended before a closing quote.
        return false;
    }
    bool value(JsonValue& out) {
        blanks();
        if (m_at >= m_text.size()) {
            return false;
        }
        const char c = m_text[m_at];
        if (c == '{') {
            ++m_at;
            out.kind = JsonValue::Kind::Object;
            // take('}') skips blanks, so "{ }" is an empty object too.
            if (take('}')) {
                return true;
            }
            do {
                std::string key;
                JsonValue member;
                // Keys must be strings; members keep the order of the text, duplicates included.
                if (!string(key) || !take(':') || !value(member)) {
                    return false;
                }
                out.members.emplace_back(std::move(key), std::move(member));
            } while (take(','));
            // A closing brace must follow the last member; after a trailing comma, string() finds
            // no key and the loop fails.
            return take('}');
        }
        if (c == '[') {
            ++m_at;
            out.kind = JsonValue::Kind::Array;
            if (take(']')) {
                return true;
            }
            do {
                JsonValue item;
                if (!value(item)) {
                    return false;
                }
                out.items.push_back(std::move(item));
            } while (take(','));
            return take(']');
        }
        if (c == '"') {
            out.kind = JsonValue::Kind::String;
            return string(out.text);
        }
        if (word("null")) {
            out.kind = JsonValue::Kind::Null;
            return true;
        }
        if (word("true") || word("false")) {
            out.kind = JsonValue::Kind::Bool;
            // After word() the cursor is just past the word: "true" ends in "ue" and "false" in
            // "se", so the last two characters tell them apart.
            out.boolean = m_text[m_at - 1] == 'e' && m_text[m_at - 2] == 'u';
            return true;
        }
        // Anything else is tried as a number. The copy gives strtod a terminated string, and end
        // shows how many characters it used; for example, "12.5," uses four.
        const std::string rest(m_text.substr(m_at));
        char* end = nullptr;
        out.number = std::strtod(rest.c_str(), &end);
        // Nothing here parses as a number, so no value starts here.
        if (end == rest.c_str()) {
            return false;
        }
        out.kind = JsonValue::Kind::Number;
        m_at += static_cast<std::size_t>(end - rest.c_str());
        return true;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

} // namespace rtw::test
