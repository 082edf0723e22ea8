#pragma once
// The differences of a comparison as a table inside the main window, right of its fields:
// one row per field (both contacts of an input's kind in one row), this configuration and
// the other side in their own columns. Enter or a double-click brings a row's field to view;
// Escape and the close button end the comparison.
#include "config/ConfigDiff.h"

#include <QFrame>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QTableWidget;

namespace rtw::ui {

// A field's value as the comparison shows it, in the table and in a marked field's tooltip:
// "(leer)", a choice as selected or not, a DTMF code masked (a key to the unit's outputs,
// and the window never shows it), else the text as the window shows it.
[[nodiscard]] QString differingValue(const config::FieldInfo& field, const std::string& value);

class DifferencesPanel final : public QFrame {
public:
    struct Actions {
        std::function<void(config::FieldId)> reveal;
        std::function<void()> close;
    };
    DifferencesPanel(QWidget* parent, Actions actions);

    // Fills the table; `thisName` and `otherName` head the value columns.
    void fill(const std::vector<config::FieldDifference>& differences, const QString& thisName,
              const QString& otherName);
    [[nodiscard]] QTableWidget& table() { return *m_table; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Actions m_actions;
    QLabel* m_title = nullptr;
    QTableWidget* m_table = nullptr;
};

} // namespace rtw::ui
