#pragma once
// The marks of a comparison in the main window: a frame around every field that differs
// (the other value in its tooltip), around each tab and group box that holds one, and a
// list of the differences beside the window, named as `rtwctl diff` names them. The marks
// lie over the controls and change none of them, so they read the same in every palette.
#include "config/ConfigDiff.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QListWidget;

namespace rtw::ui {

class DifferencesList;

class ComparisonMarks {
public:
    // control: the window's control of a field (null for none).
    ComparisonMarks(QWidget& window, std::function<QWidget*(config::FieldId)> control);
    ~ComparisonMarks();
    ComparisonMarks(const ComparisonMarks&) = delete;
    ComparisonMarks& operator=(const ComparisonMarks&) = delete;

    // Marks the differences between the window (left) and `otherName` (right) and shows
    // the list; clears earlier marks first.
    void show(const std::vector<config::FieldDifference>& differences, const QString& otherName);
    void clear();
    [[nodiscard]] bool active() const { return m_active; }
    // The list window, while marks are shown.
    [[nodiscard]] QListWidget* list() const;

    // Brings a field to view: every page control around it switches to its page, and it
    // takes the focus.
    void reveal(config::FieldId id) const;

private:
    void frame(QWidget* parent, QRect rect, const QString& toolTip = {});

    QWidget& m_window;
    std::function<QWidget*(config::FieldId)> m_control;
    std::vector<QPointer<QWidget>> m_frames;
    // Tooltips the marks replaced, given back by clear().
    std::vector<std::pair<QPointer<QWidget>, QString>> m_toolTips;
    std::unique_ptr<DifferencesList> m_list;
    bool m_active = false;
};

} // namespace rtw::ui
