#pragma once
// The configuration record: every field under its canonical name, the fill rule of the
// phone lists, the coupling of the contact-type choices, and change announcements so a
// window can mirror the model.
#include "config/FieldTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtw::config {

enum class ChangeKind : std::uint8_t { Text, Enabled, Selected };

struct FieldChange {
    FieldId field;
    ChangeKind kind;
    [[nodiscard]] const std::string& name() const { return fieldInfo(field).name; }
};

// The end of a change as a whole: one setText or setSelected with the fill rule's own
// changes, or everything inside a ChangeGroup.
struct ChangeEnd {
    // The field, when the change was one edit of a text field outside any group: typing
    // that goes on in the same field may count as one change with it.
    std::optional<FieldId> edited;
};

class DeviceConfig {
public:
    using Observer = std::function<void(const FieldChange&)>;
    using EndObserver = std::function<void(const ChangeEnd&)>;

    // Every field at its default: the state at start-up and after Clear.
    DeviceConfig();

    // Copies carry values only, never observers.
    DeviceConfig(const DeviceConfig& other);
    DeviceConfig& operator=(const DeviceConfig& other) = delete;

    // Text of a text field (phone entry, SMS text, DTMF code, number).
    [[nodiscard]] const std::string& text(FieldId id) const;
    [[nodiscard]] const std::string& text(std::string_view name) const;
    // Writing a different text is a change: it is announced, and for a list entry the
    // fill rule runs before this returns. Multi-line fields (SMS texts, DTMF codes) take
    // their line breaks as CR LF.
    void setText(FieldId id, std::string_view value);
    void setText(std::string_view name, std::string_view value);

    // The contact-type choices. Selecting one clears its partner; clearing selects nothing.
    [[nodiscard]] bool isSelected(FieldId id) const;
    [[nodiscard]] bool isSelected(std::string_view name) const;
    void setSelected(FieldId id, bool selected);
    void setSelected(std::string_view name, bool selected);
    // Input n (1 or 2) counts as NC exactly when rbVST<n>_2 is selected.
    [[nodiscard]] bool isNC(int input) const;

    // A list entry's enabled state as the fill rule leaves it; other fields are enabled.
    [[nodiscard]] bool isEnabled(FieldId id) const;
    [[nodiscard]] bool isEnabled(std::string_view name) const;

    // Number of non-empty entries of a list.
    [[nodiscard]] int usedEntries(ListId list) const;
    // For an entry the fill rule keeps grey: the entry to fill first, the first empty one
    // before it. Nothing for a field that takes text now.
    [[nodiscard]] std::optional<FieldId> entryToFillFirst(FieldId id) const;

    // Takes over every value of another configuration, field by field in table order, as
    // Open would set them, so observers see each change.
    void assign(const DeviceConfig& other);

    // Equal values (observers do not count).
    [[nodiscard]] bool sameValues(const DeviceConfig& other) const;

    int addObserver(Observer observer);
    void removeObserver(int handle);
    // Told once a change as a whole has ended, and only if it changed a value.
    int addEndObserver(EndObserver observer);
    void removeEndObserver(int handle);

    // Brackets the changes of one command (Clear, Open, a paste) into one change as a
    // whole; groups nest, the outermost ends it.
    class ChangeGroup {
    public:
        explicit ChangeGroup(DeviceConfig& config) : m_config(config) { m_config.beginChange({}); }
        ~ChangeGroup() { m_config.endChange(); }
        ChangeGroup(const ChangeGroup&) = delete;
        ChangeGroup& operator=(const ChangeGroup&) = delete;

    private:
        DeviceConfig& m_config;
    };

private:
    class Bracket {
    public:
        Bracket(DeviceConfig& config, std::optional<FieldId> edited) : m_config(config) {
            m_config.beginChange(edited);
        }
        ~Bracket() { m_config.endChange(); }
        Bracket(const Bracket&) = delete;
        Bracket& operator=(const Bracket&) = delete;

    private:
        DeviceConfig& m_config;
    };

    // A change that nothing encloses starts a bracket; `edited` names its field when it is
    // a single edit of a text field.
    void beginChange(std::optional<FieldId> edited);
    void endChange();
    void announce(FieldId id, ChangeKind kind);
    void runFillRule(FieldId changed, ListId list);
    void followPrevious(FieldId id);
    void storeText(FieldId id, std::string value);
    void storeSelected(FieldId id, bool selected);

    // Fixed size: a Read or an Open builds and copies configurations by the thousand.
    std::array<std::string, kFieldCount> m_texts;
    std::array<bool, kFieldCount> m_selected{};
    std::array<bool, kFieldCount> m_enabled{};
    std::vector<std::pair<int, Observer>> m_observers;
    int m_nextObserver = 1;
    std::vector<std::pair<int, EndObserver>> m_endObservers;
    int m_depth = 0;
    std::optional<FieldId> m_edited;
    bool m_changedInBracket = false;
};

using ChangeGroup = DeviceConfig::ChangeGroup;

} // namespace rtw::config
