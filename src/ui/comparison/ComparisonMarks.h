#pragma once
// The marks of a comparison in the main window: a frame around every field that differs
// (the other value in its tooltip), around each tab and group box that holds one, and the
// table of the differences in a pane the window makes room for at its right. The marks
// lie over the controls and change none of them, so they read the same in every palette.
// A field the window never shows (a DTMF code, the credit) is only in the table.
#include "config/ConfigDiff.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QTableWidget;

namespace rtw::ui {

class DifferencesPanel;
class TfMain;

class ComparisonMarks {
public:
    // control: the window's control of a field (null for none).
    ComparisonMarks(TfMain& window, std::function<QWidget*(config::FieldId)> control);
    ~ComparisonMarks();
    ComparisonMarks(const ComparisonMarks&) = delete;
    ComparisonMarks& operator=(const ComparisonMarks&) = delete;

    // Marks the differences between the window (left, named `thisName`) and `otherName`
    // (right) and shows the table, which takes the focus; clears earlier marks first.
    void show(const std::vector<config::FieldDifference>& differences, const QString& thisName,
              const QString& otherName);
    // Removes the marks and the pane.
    void clear();
    [[nodiscard]] bool active() const { return m_active; }
    // The pane with the table (made by the first show()).
    [[nodiscard]] DifferencesPanel* panel() const { return m_panel.get(); }
    [[nodiscard]] QTableWidget* table() const;

    // The marks' orange, dark enough to stand out from every group's face.
    [[nodiscard]] static QColor markColour();

    // Brings a field to view: every page control around it switches to its page, and it
    // takes the focus. A field the window never shows stays where it is.
    void reveal(config::FieldId id) const;

private:
    void frame(QWidget* parent, QRect rect, const QString& toolTip = {});

    TfMain& m_window;
    std::function<QWidget*(config::FieldId)> m_control;
    std::vector<QPointer<QWidget>> m_frames;
    // Tooltips the marks replaced, given back by clear().
    std::vector<std::pair<QPointer<QWidget>, QString>> m_toolTips;
    std::unique_ptr<DifferencesPanel> m_panel;
    bool m_active = false;
};

} // namespace rtw::ui
