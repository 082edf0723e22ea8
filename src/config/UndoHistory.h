#pragma once
// Undo and redo of every change to the configuration, whoever makes it. A step is one
// change as a whole (DeviceConfig::ChangeEnd): one edit with the fill rule's consequences,
// or a command's group. Edits of one field that follow each other are one step until
// something else happens or the window says the edit ended.
#include "config/DeviceConfig.h"

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rtw::config {

inline constexpr std::size_t kUndoSteps = 500;

class UndoHistory {
public:
    explicit UndoHistory(DeviceConfig& config, std::size_t limit = kUndoSteps);
    ~UndoHistory();
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    [[nodiscard]] bool canUndo() const { return !m_undo.empty(); }
    [[nodiscard]] bool canRedo() const { return !m_redo.empty(); }
    [[nodiscard]] std::size_t undoSteps() const { return m_undo.size(); }
    [[nodiscard]] std::size_t redoSteps() const { return m_redo.size(); }
    // Each sets the fields of one step back or forth through the model, so the window and
    // the fill rule follow as for any change. Nothing to undo or redo does nothing.
    void undo();
    void redo();

    // The next edit starts a step of its own, even in the same field (the field lost the
    // focus, the file was saved).
    void endTyping() { m_typing.reset(); }

    // What was last opened, saved, read or sent: the configuration differs from it.
    void markUnmodified();
    [[nodiscard]] bool isModified() const;

    // Called after every new step, undo, redo and mark.
    void setListener(std::function<void()> listener) { m_listener = std::move(listener); }

private:
    struct FieldValue {
        FieldId id;
        std::string text;
        bool selected;
    };
    // Both sides hold the same fields in ascending order.
    struct Step {
        std::vector<FieldValue> before;
        std::vector<FieldValue> after;
    };
    struct Values {
        std::array<std::string, kFieldCount> texts;
        std::array<bool, kFieldCount> selected{};
    };

    void changeEnded(const ChangeEnd& end);
    void apply(const std::vector<FieldValue>& values);
    [[nodiscard]] FieldValue valueOf(const Values& values, FieldId id) const;
    void takeCurrent(Values& values) const;
    void notify();

    DeviceConfig& m_config;
    std::size_t m_limit;
    Values m_shadow; // the model as of the last step
    std::optional<Values> m_unmodified;
    std::array<bool, kFieldCount> m_touched{};
    std::deque<Step> m_undo;
    std::vector<Step> m_redo;
    std::optional<FieldId> m_typing; // the field whose edits the last step may still take
    bool m_applying = false;
    int m_observer = 0;
    int m_endObserver = 0;
    std::function<void()> m_listener;
};

} // namespace rtw::config
