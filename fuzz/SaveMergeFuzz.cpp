// Open, change, Save on an arbitrary INI text, in memory: the input is the file's text, up
// to its first NUL byte; after it come changes, each a byte naming a field (modulo 207), a
// length byte and that many bytes of text (a choice takes the length's lowest bit).
//
// Save must keep every line that is none of the 207 keys byte for byte and in its place,
// change a key line only behind its "=", and add only the 207 keys' own lines and the 20
// sections' headers. What it wrote must open as the configuration it saved; that costs as
// much again, so one input in kReopenEvery checks it.
#include "FuzzSupport.h"
#include "config/DeviceConfig.h"
#include "config/FieldTable.h"
#include "settings/IniFile.h"
#include "settings/ProfileValues.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLayout.h"
#include "settings/ValueEncoding.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace rtw;

constexpr std::size_t kReopenEvery = 16;

using fuzzing::check;

// Lines as the profile functions see them: CR LF, LF and CR alone end a line.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    auto pos = text.begin();
    while (pos != text.end()) {
        const auto brk = std::find_if(pos, text.end(), isBreak);
        lines.emplace_back(pos, brk);
        if (brk == text.end()) {
            break;
        }
        pos = brk + 1;
        if (*brk == '\r' && pos != text.end() && *pos == '\n') {
            ++pos;
        }
    }
    return lines;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && settings::isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && settings::isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// "[TCV]" and the others, as Save writes them; looked up without a copy of the line.
const std::set<std::string, std::less<>>& headers() {
    static const std::set<std::string, std::less<>> made = [] {
        std::set<std::string, std::less<>> lines;
        for (const rtw::settings::SettingsKey& key : rtw::settings::settingsKeys()) {
            lines.insert("[" + std::string(key.section) + "]");
        }
        return lines;
    }();
    return made;
}

// The value Save writes for a field.
std::string written(const rtw::config::DeviceConfig& c, rtw::config::FieldId id) {
    if (rtw::config::fieldInfo(id).kind == rtw::config::FieldKind::Choice) {
        return c.isSelected(id) ? "1" : "0";
    }
    return settings::encodeValue(c.text(id));
}

// The field whose key a line holds, and where its value starts; none for other lines.
struct KeyAt {
    rtw::config::FieldId field;
    std::size_t valueOffset;
};
std::optional<KeyAt> keyOf(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const auto field = rtw::config::findField(trimmed(line.substr(0, equals)));
    if (!field) {
        return std::nullopt;
    }
    std::size_t offset = equals + 1;
    while (offset < line.size() && settings::isBlank(line[offset])) {
        ++offset;
    }
    return KeyAt{*field, offset};
}

// "name=value" exactly as Save adds it.
bool isOwnKeyLine(std::string_view line, rtw::config::FieldId field, const rtw::config::DeviceConfig& saved) {
    const std::string_view name = rtw::config::fieldInfo(field).name;
    return line.size() > name.size() && line.substr(0, name.size()) == name &&
           line[name.size()] == '=' && line.substr(name.size() + 1) == written(saved, field);
}

void checkLines(std::string_view before, std::string_view after, const rtw::config::DeviceConfig& saved) {
    const auto old = linesOf(before);
    const auto now = linesOf(after);
    std::size_t i = 0;
    std::size_t added = 0;
    for (const std::string_view line : now) {
        if (i < old.size() && line == old[i]) {
            ++i;
            continue;
        }
        if (i < old.size()) {
            if (const auto key = keyOf(old[i]);
                key && line.substr(0, key->valueOffset) == old[i].substr(0, key->valueOffset) &&
                line.substr(key->valueOffset) == written(saved, key->field)) {
                ++i;
                continue;
            }
        }
        // Not from the old text: one of the 207 keys' lines, or a section's header.
        const auto key = keyOf(line);
        const bool ownLine =
            (key && isOwnKeyLine(line, key->field, saved)) || headers().count(line) != 0;
        check(ownLine, "Save changed or added a line that is not its own");
        ++added;
    }
    check(i == old.size(), "Save lost a line");
    check(added <= rtw::config::allFields().size() + headers().size(), "Save added too much");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view text = input.substr(0, nul);
    std::string_view changes =
        nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);

    rtw::config::DeviceConfig config;
    settings::IniFile file("fuzz.pff", text);
    readSettings(config, file);
    const auto& fields = rtw::config::allFields();
    while (changes.size() >= 2) {
        const rtw::config::FieldInfo& f = fields[static_cast<std::uint8_t>(changes[0]) % fields.size()];
        const std::size_t length =
            std::min<std::size_t>(static_cast<std::uint8_t>(changes[1]), changes.size() - 2);
        if (f.kind == rtw::config::FieldKind::Choice) {
            config.setSelected(f.id, (length & 1) != 0);
        } else {
            config.setText(f.id, changes.substr(2, length));
        }
        changes.remove_prefix(2 + length);
    }

    writeSettings(config, file);
    const std::string saved = file.content();
    checkLines(text, saved, config);

    if (fuzzing::hashOf(input) % kReopenEvery == 0) {
        rtw::config::DeviceConfig reopened;
        readSettings(reopened, settings::IniFile("fuzz.pff", saved));
        check(reopened.sameValues(config), "the saved file does not open as what was saved");
    }
    return 0;
}
