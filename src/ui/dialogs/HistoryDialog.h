#pragma once
// Wählgerät > Verlauf: the units with a history and their entries, newest first. An entry
// is opened as Open opens a file, or compared with the window.
#include "settings/UnitHistory.h"

#include <QDialog>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace rtw::ui {

enum class HistoryAction { None, Open, Compare };

struct HistoryChoice {
    HistoryAction action = HistoryAction::None;
    QString path;  // the entry's file
    QString title; // how the window names it: "<unit>, <time> (Lesen)"
};

class HistoryDialog final : public QDialog {
    Q_OBJECT
public:
    HistoryDialog(const settings::UnitHistory& history, QWidget* parent);

    // Shows the dialog until an entry is chosen or it is closed.
    [[nodiscard]] static HistoryChoice choose(const settings::UnitHistory& history,
                                              QWidget* parent);
    [[nodiscard]] const HistoryChoice& choice() const { return m_choice; }
    [[nodiscard]] QTreeWidget& tree() const { return *m_tree; }

private:
    void fill();
    void take(HistoryAction action);
    [[nodiscard]] QTreeWidgetItem* chosenEntry() const;

    const settings::UnitHistory& m_history;
    QTreeWidget* m_tree = nullptr;
    HistoryChoice m_choice;
};

} // namespace rtw::ui
