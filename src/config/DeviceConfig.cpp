#include "config/DeviceConfig.h"

#include "text/LineBreaks.h"

#include <stdexcept>

namespace rtw::config {

DeviceConfig::DeviceConfig() {
    for (const FieldInfo& f : allFields()) {
        m_texts.at(f.id) = f.defaultText;
        m_selected.at(f.id) = f.defaultSelected;
        m_enabled.at(f.id) = !(f.list && f.entry > 1);
    }
}

DeviceConfig::DeviceConfig(const DeviceConfig& other)
    : m_texts(other.m_texts), m_selected(other.m_selected), m_enabled(other.m_enabled) {}

const std::string& DeviceConfig::text(FieldId id) const {
    return m_texts.at(id);
}
const std::string& DeviceConfig::text(std::string_view name) const {
    return text(fieldId(name));
}

void DeviceConfig::setText(std::string_view name, std::string_view value) {
    setText(fieldId(name), value);
}

void DeviceConfig::setText(FieldId id, std::string_view value) {
    const FieldInfo& f = fieldInfo(id);
    if (f.kind == FieldKind::Choice) {
        throw std::invalid_argument("not a text field: " + f.name);
    }
    std::string v(value);
    if (f.kind == FieldKind::SmsText || f.kind == FieldKind::DtmfCode) {
        v = text::normaliseLineBreaks(v);
    }
    if (v == m_texts[id]) {
        return;
    }
    const Bracket bracket(*this, id);
    storeText(id, std::move(v));
}

void DeviceConfig::storeText(FieldId id, std::string value) {
    const bool wasEmpty = m_texts[id].empty();
    m_texts[id] = std::move(value);
    announce(id, ChangeKind::Text);
    const FieldInfo& f = fieldInfo(id);
    if (f.list && wasEmpty != m_texts[id].empty()) {
        runFillRule(id, *f.list);
    }
}

// The window runs a pass from the last entry down, where emptying an entry is itself a
// change that runs the rule again, nested. The rule held before the change and looks at
// nothing but which entries are empty, so that pass acts only at the two steps that read
// the changed entry: the one after it, then its own. This takes those two alone, with the
// same announcements in the same order.
void DeviceConfig::runFillRule(FieldId changed, ListId list) {
    const int entry = fieldInfo(changed).entry;
    if (entry < listSize(list)) {
        followPrevious(static_cast<FieldId>(changed + 1)); // a list's entries are consecutive
    }
    if (entry > 1) {
        followPrevious(changed);
    }
}

// An entry is enabled exactly when the one before it holds text; a disabled entry is empty.
void DeviceConfig::followPrevious(FieldId id) {
    const bool enable = !m_texts[id - 1].empty();
    if (m_enabled[id] != enable) {
        m_enabled[id] = enable;
        announce(id, ChangeKind::Enabled);
    }
    if (!enable && !m_texts[id].empty()) {
        storeText(id, std::string()); // runs the rule again, nested
    }
}

bool DeviceConfig::isSelected(FieldId id) const {
    return m_selected.at(id);
}
bool DeviceConfig::isSelected(std::string_view name) const {
    return isSelected(fieldId(name));
}

void DeviceConfig::setSelected(std::string_view name, bool selected) {
    setSelected(fieldId(name), selected);
}

void DeviceConfig::setSelected(FieldId id, bool selected) {
    const FieldInfo& f = fieldInfo(id);
    if (f.kind != FieldKind::Choice) {
        throw std::invalid_argument("not a choice: " + f.name);
    }
    if (m_selected[id] == selected) {
        return;
    }
    const Bracket bracket(*this, {});
    storeSelected(id, selected);
    if (selected) {
        // rbVST<n>_1 and rbVST<n>_2 are partners.
        const FieldId other = field::rbVST(
            f.number, f.row == FieldRowId::VSTNO ? field::Contact::NC : field::Contact::NO);
        if (m_selected[other]) {
            storeSelected(other, false);
        }
    }
}

void DeviceConfig::storeSelected(FieldId id, bool selected) {
    m_selected[id] = selected;
    announce(id, ChangeKind::Selected);
}

bool DeviceConfig::isNC(int input) const {
    return isSelected(field::rbVST(input, field::Contact::NC));
}

bool DeviceConfig::isEnabled(FieldId id) const {
    return m_enabled.at(id);
}
bool DeviceConfig::isEnabled(std::string_view name) const {
    return isEnabled(fieldId(name));
}

int DeviceConfig::usedEntries(ListId list) const {
    int used = 0;
    for (int k = 1; k <= listInfo(list).size; ++k) {
        if (!m_texts[entryField(list, k)].empty()) {
            ++used;
        }
    }
    return used;
}

std::optional<FieldId> DeviceConfig::entryToFillFirst(FieldId id) const {
    const FieldInfo& field = fieldInfo(id);
    if (isEnabled(id) || !field.list) {
        return std::nullopt;
    }
    for (int k = 1; k < field.entry; ++k) {
        const FieldId before = entryField(*field.list, k);
        if (m_texts[before].empty()) {
            return before;
        }
    }
    return std::nullopt; // not reached while the rule holds: the entry before is empty
}

void DeviceConfig::assign(const DeviceConfig& other) {
    const ChangeGroup group(*this);
    for (const FieldInfo& f : allFields()) {
        if (f.kind == FieldKind::Choice) {
            setSelected(f.id, other.m_selected[f.id]);
        } else {
            setText(f.id, other.m_texts[f.id]);
        }
    }
}

bool DeviceConfig::sameValues(const DeviceConfig& other) const {
    return m_texts == other.m_texts && m_selected == other.m_selected &&
           m_enabled == other.m_enabled;
}

int DeviceConfig::addObserver(Observer observer) {
    const int handle = m_nextObserver++;
    m_observers.emplace_back(handle, std::move(observer));
    return handle;
}

void DeviceConfig::removeObserver(int handle) {
    std::erase_if(m_observers, [handle](const auto& o) { return o.first == handle; });
}

int DeviceConfig::addEndObserver(EndObserver observer) {
    const int handle = m_nextObserver++;
    m_endObservers.emplace_back(handle, std::move(observer));
    return handle;
}

void DeviceConfig::removeEndObserver(int handle) {
    std::erase_if(m_endObservers, [handle](const auto& o) { return o.first == handle; });
}

void DeviceConfig::beginChange(std::optional<FieldId> edited) {
    if (m_depth++ == 0) {
        m_edited = edited;
        m_changedInBracket = false;
    } else {
        m_edited.reset(); // part of something larger
    }
}

void DeviceConfig::endChange() {
    if (--m_depth > 0 || !m_changedInBracket) {
        return;
    }
    const ChangeEnd end{m_edited};
    m_changedInBracket = false;
    const auto observers = m_endObservers;
    for (const auto& [handle, observer] : observers) {
        observer(end);
    }
}

void DeviceConfig::announce(FieldId id, ChangeKind kind) {
    m_changedInBracket = true;
    const FieldChange change{id, kind};
    // A copy, so an observer may remove itself.
    const auto observers = m_observers;
    for (const auto& [handle, observer] : observers) {
        observer(change);
    }
}

} // namespace rtw::config
