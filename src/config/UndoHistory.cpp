/*
 * Records the changes of a DeviceConfig as undoable steps. An observer flags each touched field;
 * when a change group ends, changeEnded compares the flagged fields with a shadow copy of the last
 * recorded values and stores the differing ones as paired before and after values. Successive ends
 * naming the same edited field merge into one step. undo and redo write a step's values back
 * inside their own change group, with m_applying set so that group records nothing new.
 */
#include "config/UndoHistory.h"

#include <algorithm>

namespace rtw::config {

// A limit of 0 becomes 1. The shadow is taken before observing, so the first step's "before" holds
// the values at construction.
UndoHistory::UndoHistory(DeviceConfig& config, std::size_t limit)
    : m_config(config), m_limit(std::max<std::size_t>(limit, 1)) {
    takeCurrent(m_shadow);
    m_observer = m_config.addObserver([this](const FieldChange& change) {
        if (change.kind != ChangeKind::Enabled) { // follows from the texts
            m_touched.at(change.field) = true;
        }
    });
    m_endObserver = m_config.addEndObserver([this](const ChangeEnd& end) { changeEnded(end); });
}

UndoHistory::~UndoHistory() {
    m_config.removeObserver(m_observer);
    m_config.removeEndObserver(m_endObserver);
}

void UndoHistory::takeCurrent(Values& values) const {
    for (const FieldInfo& f : allFields()) {
        values.texts.at(f.id) = m_config.text(f.id);
        values.selected.at(f.id) = m_config.isSelected(f.id);
    }
}

UndoHistory::FieldValue UndoHistory::valueOf(const Values& values, FieldId id) const {
    return {id, values.texts.at(id), values.selected.at(id)};
}

void UndoHistory::changeEnded(const ChangeEnd& end) {
    Step step;
    // Ascending index keeps before and after sorted by field id, which the lower_bound merge below
    // and apply's order rely on.
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (!m_touched[i]) {
            continue;
        }
        m_touched[i] = false;
        const auto id = static_cast<FieldId>(i);
        const FieldValue now{id, m_config.text(id), m_config.isSelected(id)};
        if (now.text == m_shadow.texts[i] && now.selected == m_shadow.selected[i]) {
            continue; // changed and changed back inside the group
        }
        step.before.push_back(valueOf(m_shadow, id));
        step.after.push_back(now);
        // The shadow follows even while applying, so after undo or redo it matches the config
        // again.
        m_shadow.texts[i] = now.text;
        m_shadow.selected[i] = now.selected;
    }
    if (m_applying || step.after.empty()) {
        return;
    }
    m_redo.clear();
    // apply and markUnmodified reset m_typing, so typing after undo, redo or saving starts a new
    // step.
    if (end.edited && m_typing == end.edited && !m_undo.empty()) {
        // Typing goes on: the last step takes this edit, keeping its own "before".
        Step& last = m_undo.back();
        for (std::size_t k = 0; k < step.after.size(); ++k) {
            const auto at =
                std::find_if(last.after.begin(), last.after.end(),
                             [&](const FieldValue& v) { return v.id == step.after[k].id; });
            if (at != last.after.end()) {
                *at = step.after[k];
            } else {
                // A new field is inserted at its sorted place in both lists at the same offset,
                // keeping before and after paired.
                const auto place =
                    std::lower_bound(last.after.begin(), last.after.end(), step.after[k].id,
                                     [](const FieldValue& v, FieldId id) { return v.id < id; });
                const auto offset = place - last.after.begin();
                last.after.insert(place, step.after[k]);
                last.before.insert(last.before.begin() + offset, step.before[k]);
            }
        }
    } else {
        m_undo.push_back(std::move(step));
        if (m_undo.size() > m_limit) {
            m_undo.pop_front();
        }
    }
    m_typing = end.edited;
    notify();
}

// Ascending field order restores any state in which the fill rule held: an entry gets its
// text after the entries before it have theirs, and an entry emptied empties only entries
// that are empty in that state too.
void UndoHistory::apply(const std::vector<FieldValue>& values) {
    m_applying = true;
    {
        const ChangeGroup group(m_config);
        for (const FieldValue& v : values) {
            if (fieldInfo(v.id).kind == FieldKind::Choice) {
                m_config.setSelected(v.id, v.selected);
            } else {
                m_config.setText(v.id, v.text);
            }
        }
    }
    m_applying = false;
    m_typing.reset();
}

void UndoHistory::undo() {
    if (m_undo.empty()) {
        return;
    }
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    apply(step.before);
    m_redo.push_back(std::move(step));
    notify();
}

void UndoHistory::redo() {
    if (m_redo.empty()) {
        return;
    }
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    apply(step.after);
    m_undo.push_back(std::move(step));
    notify();
}

void UndoHistory::markUnmodified() {
    // A full copy of the values, so undoing back to the marked state reads as unmodified again.
    m_unmodified = Values{};
    takeCurrent(*m_unmodified);
    m_typing.reset();
    notify();
}

bool UndoHistory::isModified() const {
    if (!m_unmodified) {
        // Without a mark, modified means differing from a default-constructed DeviceConfig.
        return !m_config.sameValues(DeviceConfig());
    }
    for (const FieldInfo& f : allFields()) {
        if (m_config.text(f.id) != m_unmodified->texts.at(f.id) ||
            m_config.isSelected(f.id) != m_unmodified->selected.at(f.id)) {
            return true;
        }
    }
    return false;
}

void UndoHistory::notify() {
    if (m_listener) {
        m_listener();
    }
}

} // namespace rtw::config
