#pragma once
// The main window `fMain`: one control per field of the model, mirrored, and the five
// commands. It keeps no value of its own.
#include "config/ConfigSheet.h"
#include "config/DeviceConfig.h"
#include "config/UndoHistory.h"
#include "link/Connection.h"
#include "protocol/Transfers.h"
#include "settings/Recovery.h"
#include "settings/SettingsFile.h"
#include "settings/UnitHistory.h"
#include "ui/ConnectionCheckDialog.h"
#include "ui/MessageBoxes.h"
#include "ui/ScaledLayout.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QFileDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace rtw::ui {

class ComparisonMarks;
class FieldControl;
class MainMenu;
class PageControl;
class StatusLine;
class ProgressDialog;

class TfMain : public QWidget, public protocol::TransferHost {
    Q_OBJECT
public:
    TfMain(config::DeviceConfig& config, link::DeviceLink& link, protocol::TransferFlags& flags);
    ~TfMain() override;

    // The progress dialogs are created after the main window; they are handed in here.
    void setProgressDialogs(ProgressDialog& send, ProgressDialog& read);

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

    // Opens a settings file as Open does after its dialog; the Open dialog then starts
    // with this name. Dropping a .pff file onto the window does this too.
    void openSettingsFile(const QString& fileName);

    // The desktop session or the process is ending (SIGTERM, SIGHUP, the session manager):
    // a running transfer ends as Cancel ends it while the unit is awaited, or after the
    // step under way once blocks flow, without a message box; then the program quits.
    void endSession();
    // Fills a list from `entry` on with the lines of a paste, each as if it were typed;
    // what was refused is shown in one message box afterwards (uMainPaste.cpp).
    void pasteIntoList(config::FieldId entry, const QString& text);
    // Where every successful Read and Send is kept; tests hand in their own.
    void setUnitHistory(settings::UnitHistory history) { m_history = std::move(history); }
    // Comparisons and the configuration sheet (uMainCompare.cpp). The window is compared
    // with a settings file, the unit (read as Read reads it, the window unchanged) or a
    // history entry; the differences are marked until the next Open, Read or Clear.
    void compareWithFile(const QString& fileName);
    void compareWithFileClick();
    void compareWithUnitClick();
    void historyClick();
    void clearComparison();
    [[nodiscard]] ComparisonMarks& comparison();
    // Send reads the unit first and asks, showing what would change (kept in the user's
    // settings; off by default).
    [[nodiscard]] bool compareBeforeSend() const;
    void setCompareBeforeSend(bool on);
    void printClick();
    void saveSheetPdfClick();
    [[nodiscard]] config::ConfigSheet sheet(const QString& date) const;

    // "Verbindung prüfen": why the unit cannot be reached, in a dialog of its own
    // (uMainConnectionCheck.cpp); Wählgerät > Verbindung prüfen (Ctrl+Shift+P) and the status
    // line after a failed Connect open it.
    void showConnectionCheck();
    // How the check looks at the computer; tests hand in a fake.
    void setConnectionDiagnoser(ConnectionCheckDialog::Diagnoser diagnoser) {
        m_diagnoser = std::move(diagnoser);
    }
    // The menu commands that are not a button's (uMainFile.cpp). Speichern writes the
    // current file without a question and asks for a name only when there is none.
    void fileSave();
    void fileQuit();
    void editUndo();
    void editRedo();
    void helpShortcuts();
    void helpAbout();
    // Opens a file of Datei → Zuletzt geöffnet; one that is gone is said and dropped.
    void openRecentFile(const QString& fileName);
    [[nodiscard]] QStringList recentFiles() const;

    [[nodiscard]] config::UndoHistory& undoHistory() { return m_undo; }

    // Keeps the configuration in a recovery file while it is modified (uMainRecovery.cpp).
    void enableRecovery(settings::RecoveryStore store);
    // Offers the recovery files of windows that are gone, newest first, until one is taken;
    // a declined one is kept aside under a dated name.
    void offerRecovery();
    // Writes the recovery file now if the configuration is modified, else removes it.
    void keepRecovery();
    // The file Speichern writes: the one last opened or saved; empty when there is none.
    [[nodiscard]] const QString& currentFile() const { return m_currentFile; }
    // The way to the unit as the status line names it.
    void setLinkDescription(const QString& description);
    // The unit is the emulated one inside the program: the connection check asks it instead
    // of looking for USB devices.
    void setEmulatedUnit(bool emulated) { m_emulatedUnit = emulated; }

    // The factors the window's design is scaled by to fit its font.
    [[nodiscard]] LayoutScale layoutScale() const { return m_scale; }

    // TransferHost
    void setMainWindowEnabled(bool enabled) override;
    void processEvents() override;
    void startTimer1() override;
    void stopTimer1() override;
    [[nodiscard]] bool endRequested() override { return m_ending; }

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
    QFileDialog* SaveDialog = nullptr; // created on first use
    QFileDialog* OpenDialog = nullptr;
    QTimer* Timer1 = nullptr;
    MainMenu* Menu = nullptr;
    StatusLine* StatusBar = nullptr;

Q_SIGNALS:
    // The configuration changed as a whole (after each step, undo or redo).
    void configurationChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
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
    void placeOnScreen(QPoint wanted);
    void registerControl(FieldControl* control);

    // The dialogs' last names, kept for the run.
    [[nodiscard]] QFileDialog& saveDialog();
    [[nodiscard]] QFileDialog& openDialog();

    // The unit history and its place in the file dialogs (uMainHistory.cpp).
    void keepInHistory(settings::HistoryKind kind, const config::DeviceConfig& config);
    void offerHistoryPlace(QFileDialog& dialog);
    [[nodiscard]] link::Diagnosis diagnoseConnection(bool probe);

    // The file's state (uMainFile.cpp).
    void buildMenuAndStatus();
    void saveTo(const QString& fileName);
    void becameCurrent(const QString& fileName);
    void addRecentFile(const QString& fileName);
    void storeRecentFiles(const QStringList& files);
    void showFileState();
    enum class Transfer { Send, Read };
    void tellTransfer(Transfer transfer, protocol::TransferResult result);
    void withdrawHistoryPlace(QFileDialog& dialog);

    void takeEdit(config::FieldId id, const QString& text);
    // Open's part after its dialog: the fields, then a note about the file, if any.
    void openAndTell(const std::string& fileName);
    // Whether Save may write over fileName: asked when another program changed it since this
    // window opened or saved it.
    [[nodiscard]] bool mayOverwrite(const std::string& fileName);
    void quitIfEnding();
    void remember(const std::string& fileName);
    void mirror(const config::FieldChange& change);
    void showComparison(const config::DeviceConfig& other, const QString& otherName);
    // Reads the unit into other, keeping it in the history; false when the Read failed.
    [[nodiscard]] bool readUnitInto(config::DeviceConfig& other);
    // The question before a Send that compares first; true to send.
    [[nodiscard]] bool agreeAfterComparison();
    [[nodiscard]] protocol::TransferContext transferContext(ProgressDialog& dialog);

    config::DeviceConfig& m_config;
    link::DeviceLink& m_link;
    protocol::TransferFlags& m_flags;
    MessageBoxSink m_messages;
    TransferSink m_transferMessages{*this};
    bool m_ending = false;
    ProgressDialog* m_send = nullptr;
    ProgressDialog* m_read = nullptr;
    std::vector<FieldControl*> m_controls; // by field id
    ScaledLayout m_layout;
    LayoutScale m_scale;
    bool m_built = false;
    int m_observer = 0;
    QString m_lastSaveName;
    QString m_lastOpenName;
    // The file last opened or saved, and what it held then.
    std::string m_knownFile;
    settings::FileFingerprint m_knownContent;
    settings::UnitHistory m_history{settings::defaultHistoryFolder()};
    bool m_historyNoteShown = false; // a history that cannot be written is told once
    std::unique_ptr<ComparisonMarks> m_comparison;
    ConnectionCheckDialog::Diagnoser m_diagnoser;
    bool m_emulatedUnit = false;
    ConnectionCheckDialog* m_connectionCheck = nullptr; // created on first use
    QWidget* m_body = nullptr;                          // the design's groups and buttons
    std::optional<settings::RecoveryStore> m_recovery;
    QTimer* m_recoveryTimer = nullptr;
    bool m_recoveryNoteShown = false; // a recovery file that cannot be written is told once
    config::UndoHistory m_undo{m_config};
    QString m_currentFile;
};

} // namespace rtw::ui
