#pragma once
// Bearbeiten → Rückgängig and Wiederholen over the window's undo history, with their keys
// taken from the fields (whose own, smaller undo would otherwise answer them), and typing
// in a field that the user left and came back to made a new step.
#include <QObject>

class QAction;

namespace rtw::ui {

class MainMenu;
class TfMain;

class EditCommands : public QObject {
public:
    explicit EditCommands(TfMain& window);
    ~EditCommands() override;

    void addCommands(MainMenu& menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showUndoState();

    TfMain& m_window;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
};

} // namespace rtw::ui
