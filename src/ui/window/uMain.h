#pragma once
// The main window `fMain`: one control per field of the model, mirrored, the buttons, and
// the host of a transfer. It keeps no value of its own. What its menus offer besides (files,
// recovery, history, comparison, the sheet, the connection check, languages, undo, help) is
// each a class of its own in a folder named for it; the programmer puts them together
// (app/WindowCommands) and hands the window the few answers it needs (`WindowHooks`). The
// window's texts, those of the commands around it included, are in the context TfMain.
#include "config/DeviceConfig.h"
#include "config/UndoHistory.h"
#include "link/Connection.h"
#include "protocol/Transfers.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/window/ScaledLayout.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace rtw::ui {

class FieldControl;
class MainMenu;
class PageControl;
class StatusLine;
class ProgressDialog;

// The answers the window's buttons need from the commands around it.
struct WindowHooks {
    std::function<void()> save;         // Save: a name asked for, then the file written
    std::function<void()> open;         // Open: a file asked for, then read
    std::function<bool()> mayStartSend; // asked before Send; false: no Send
};

class TfMain : public QWidget, public protocol::TransferHost {
    Q_OBJECT
public:
    // Send and Read of the buttons; a Read to compare with the unit, and the one that keeps
    // what the unit holds before a Send (the history tells them apart).
    enum class Transfer { Send, Read, Compare, Backup };

    TfMain(config::DeviceConfig& config, link::DeviceLink& link, protocol::TransferFlags& flags);
    ~TfMain() override;

    // The progress dialogs are created after the main window; they are handed in here.
    void setProgressDialogs(ProgressDialog& send, ProgressDialog& read);
    void setHooks(WindowHooks hooks) { m_hooks = std::move(hooks); }

    // The controls by field; every control also carries its field's name as object name.
    [[nodiscard]] QWidget* control(config::FieldId id) const;
    [[nodiscard]] QWidget* control(std::string_view name) const;

    // The window's handlers. The change handlers take an edit of an entry of their lists
    // into the model, where the fill rule runs.
    void editTCV1_1Change(config::FieldId entry, const QString& text);
    void editPOV1_1Change(config::FieldId entry, const QString& text);
    void editPZS1_1Change(config::FieldId entry, const QString& text);
    void editPOO1_1Change(config::FieldId entry, const QString& text);
    void editPOO2_1Change(config::FieldId entry, const QString& text);
    void editTCZSSMS_1Change(config::FieldId entry, const QString& text);
    void btnClearClick();
    void btnSaveClick();
    void btnOpenClick();
    void btnSendClick();
    void btnReadClick();
    void FormCreate();
    void Timer1Timer();

    // The desktop session or the process is ending (SIGTERM, SIGHUP, the session manager):
    // a running transfer ends as Cancel ends it while the unit is awaited, or after the
    // step under way once blocks flow, without a message box; then the program quits.
    void endSession();
    // Fills a list from `entry` on with the lines of a paste, each as if it were typed;
    // what was refused is shown in one message box afterwards (uMainPaste.cpp).
    void pasteIntoList(config::FieldId entry, const QString& text);
    // Reads the unit into other as Read reads it, the window unchanged; false when the Read
    // failed (it has said why). `why` is Compare or Backup.
    [[nodiscard]] bool readUnitInto(config::DeviceConfig& other, Transfer why);
    // Open, and whatever else replaces the configuration as a whole, says so first.
    void replacingConfiguration() { Q_EMIT configurationReplaced(); }

    [[nodiscard]] config::DeviceConfig& config() { return m_config; }
    [[nodiscard]] const config::DeviceConfig& config() const { return m_config; }
    [[nodiscard]] link::DeviceLink& link() { return m_link; }
    [[nodiscard]] config::UndoHistory& undoHistory() { return m_undo; }
    // Message boxes over the window, as everything below it reports.
    [[nodiscard]] text::MessageSink& messages() { return m_messages; }
    // The way to the unit as the status line names it.
    void setLinkDescription(const QString& description);

    // A pane right of the design (the differences of a comparison), or none (null). The
    // window grows by the pane's width, as far as its screen has room, and stays whole on
    // the screen; without a pane it is the design's size again. When a pane that holds the
    // focus goes, the focus goes back to where it was before the pane came.
    void setSidePane(QWidget* pane);
    [[nodiscard]] QWidget* sidePane() const { return m_sidePane; }

    // The factors the window's design is scaled by to fit its font.
    [[nodiscard]] LayoutScale layoutScale() const { return m_scale; }

    // TransferHost
    void setMainWindowEnabled(bool enabled) override;
    void processEvents() override;
    void startTimer1() override;
    void stopTimer1() override;
    [[nodiscard]] bool endRequested() override { return m_ending; }
    // Whether the window takes the user's input: not while a transfer runs, whose progress
    // dialog, modal, holds it.
    [[nodiscard]] bool takesInput() const { return isEnabled() && !m_transferring; }

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    PageControl* PageControl1 = nullptr;
    PageControl* PageControl4 = nullptr;
    PageControl* PageControl6 = nullptr;
    QPushButton* btnClear = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnRead = nullptr;
    QPushButton* btnSend = nullptr;
    QTimer* Timer1 = nullptr;
    MainMenu* Menu = nullptr;
    StatusLine* StatusBar = nullptr;

Q_SIGNALS:
    // The configuration changed as a whole (after each step, undo or redo).
    void configurationChanged();
    // Open, Read or Clear is about to replace the configuration.
    void configurationReplaced();
    // A Send or a Read of any kind went through; `config` is what the unit now holds.
    void unitTransferred(rtw::ui::TfMain::Transfer transfer,
                         const rtw::config::DeviceConfig& config);
    // The window closes or the session ends: whatever is typed must be kept now.
    void leaving();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The transfers' messages: boxes, except once the session ends, when nobody would
    // dismiss them and they would hold the end up; then the error output.
    class TransferSink final : public text::MessageSink {
    public:
        explicit TransferSink(TfMain& window) : m_window(window) {}
        void showMessage(std::string_view text) override;

    private:
        TfMain& m_window;
    };

    // Building the window (uMainLayout.cpp).
    void buildMenuAndStatus();
    void buildInputsGroup();
    void buildStatusGroup();
    void buildOutputSmsGroup();
    void buildOutputNumbersGroup();
    void buildButtons();
    void buildFocusOrder();
    void buildInputPage(QWidget* page, int input);
    void buildOutputSmsPage(QWidget* page, int output);
    void buildReceptionPage(QWidget* page, config::ListId list);
    void buildSmsControlPage(QWidget* page, config::ListId list);
    QWidget* addPage(PageControl* pages, const char* name, config::WindowPage texts, int number);
    QLabel* addCaption(QWidget* parent, const QString& text, QRect room, Qt::Alignment alignment);
    void addEntry(config::ListId list, int entry, QWidget* parent, int labelX, QPoint at);
    void addMemo(config::FieldId id, QWidget* parent, QRect place);
    void addCaptionedMemo(config::FieldId id, QWidget* parent, QPoint caption, QRect place,
                          int roomBottom);
    void addNumber(config::FieldId id, QWidget* parent, QPoint at);
    void addCaptionedNumber(config::FieldId id, QWidget* parent, int captionX, QPoint at);
    void addChoice(config::FieldId id, QWidget* parent, QRect place);
    // Scales the design to the font in use and sizes the window to it.
    void arrange();
    // The menu, the design, the side pane and the status line at their places, and the
    // window's size around them.
    void placeParts();
    [[nodiscard]] int sidePaneWidth() const;
    void placeOnScreen(QPoint wanted);
    void registerControl(FieldControl* control);

    // The transfers (uMainTransfer.cpp).
    void tellTransfer(Transfer transfer, protocol::TransferResult result);
    void quitIfEnding();
    [[nodiscard]] protocol::TransferContext transferContext(ProgressDialog& dialog);

    void takeEdit(config::FieldId id, const QString& text);
    void mirror(const config::FieldChange& change);

    config::DeviceConfig& m_config;
    link::DeviceLink& m_link;
    protocol::TransferFlags& m_flags;
    MessageBoxSink m_messages;
    TransferSink m_transferMessages{*this};
    WindowHooks m_hooks;
    bool m_ending = false;
    bool m_transferring = false;
    ProgressDialog* m_send = nullptr;
    ProgressDialog* m_read = nullptr;
    std::vector<FieldControl*> m_controls; // by field id
    ScaledLayout m_layout;
    LayoutScale m_scale;
    bool m_built = false;
    int m_observer = 0;
    QWidget* m_body = nullptr; // the design's groups and buttons
    QSize m_design;            // m_body's size, scaled
    QPointer<QWidget> m_sidePane;
    QPointer<QWidget> m_focusBeforePane;
    config::UndoHistory m_undo{m_config};
};

} // namespace rtw::ui
