#pragma once
// The real programmer window over an emulated unit that answers at once (a fake clock, no
// line time), and helpers that play the user's part in modal boxes and file dialogs.
#include "config/DeviceConfig.h"
#include "sim/Clock.h"
#include "sim/EmulatedBackend.h"
#include "sim/EmulatedUnit.h"
#include "text/Language.h"
#include "ui/app/Programmer.h"
#include "ui/comparison/ComparisonCommands.h"
#include "ui/connection/ConnectionCommands.h"
#include "ui/files/FileCommands.h"
#include "ui/help/HelpCommands.h"
#include "ui/history/HistoryCommands.h"
#include "ui/recovery/RecoveryCommands.h"
#include "ui/sheet/SheetCommands.h"

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace rtw::ui::test {

// The window in a language (its catalogues installed first; German by default, whatever
// the environment says).
struct Window {
    explicit Window(text::Language language = text::Language::German);
    sim::EmulatedUnit unit;
    sim::FakeClock clock;
    sim::EmulatedBackend* backend = nullptr; // owned by the programmer
    std::unique_ptr<Programmer> programmer;

    [[nodiscard]] TfMain& main() { return programmer->fMain(); }
    [[nodiscard]] WindowCommands& commands() { return programmer->commands(); }
    [[nodiscard]] rtw::config::DeviceConfig& config() { return programmer->config(); }
    template <typename Control = QWidget> [[nodiscard]] Control* control(std::string_view name) {
        return qobject_cast<Control*>(main().control(name));
    }
};

// Every field set: full lists, full texts, the hidden fields, numbers away from their
// defaults, input 1 NC. Sendable and free of what a settings file cannot hold.
void fillFullConfiguration(rtw::config::DeviceConfig& config);

// The colour an entry shows inside its frame.
[[nodiscard]] QColor shownBackground(QWidget& widget);

// The control a focus widget belongs to (a spin field's editor, a page control's tab bar).
[[nodiscard]] QString owningControlName(QWidget* focus);

struct SeenBox {
    QMessageBox::Icon icon;
    QString text;
};

// While alive, answers every message box that comes up with its affirmative button and
// keeps what it showed.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer();
    std::vector<SeenBox> seen;

private:
    QTimer m_timer;
};

// Runs `act` on every pass of the event loop (the transfers let events run between their
// steps) until it returns true.
class OnEveryPass : public QObject {
public:
    explicit OnEveryPass(std::function<bool()> act);

private:
    QTimer m_timer;
};

// Answers the next file dialog by typing a name into it and accepting; `shownName` gets
// the name the dialog offered when it came up.
void answerNextFileDialog(const QString& typedName, QString* shownName = nullptr);
// Types a name into the next file dialog and cancels it.
void cancelNextFileDialog(const QString& typedName);

// The captions of the next file dialog's buttons and labels (without their '&'); the
// dialog is cancelled.
struct FileDialogTexts {
    QStringList buttons;
    QStringList labels;
};
void readNextFileDialog(FileDialogTexts& texts);

} // namespace rtw::ui::test
