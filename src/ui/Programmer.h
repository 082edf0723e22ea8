#pragma once
// The running programmer: the model, the way to the unit, the shared transfer state and
// the three windows, created in their fixed order and alive until the program ends.
#include "config/DeviceConfig.h"
#include "link/Connection.h"
#include "protocol/Transfers.h"
#include "text/Language.h"
#include "ui/uMain.h"
#include "ui/uRead.h"
#include "ui/uSend.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

namespace rtw::ui {

enum class LinkChoice { Automatic, SerialPort, Simulated };

struct ProgrammerOptions {
    LinkChoice link = LinkChoice::Automatic;
    std::string serialPath;      // LinkChoice::SerialPort
    bool pacedSimulation = true; // LinkChoice::Simulated: like a 9600-baud line
    QString fileToOpen;          // opened at start, as Open would
    // --sheet OUT.pdf: no window; the configuration sheet of fileToOpen goes into sheetPath.
    QString sheetPath;
    bool showCodes = false;
    QPageSize::PageSizeId paper = QPageSize::A4;
    // --lang: the window's language for this run, before the user's choice and the system's.
    std::optional<text::Language> language;
};

// The command line: [--lang de|en|sk] [--simulate | --port PATH] [FILE.pff], or --sheet
// OUT.pdf [--show-codes] [--paper a4|letter] FILE.pff. Nothing on a bad command line;
// the error text says why.
struct ParsedArguments {
    std::optional<ProgrammerOptions> options;
    QString error;
    bool helpShown = false;
};
// helpShown: help or the version asked for, the text in error, for stdout.
[[nodiscard]] ParsedArguments parseArguments(const QStringList& arguments);
// The arguments without the options QApplication takes itself (-style, -platform, ...),
// so that they can be checked before there is a QApplication.
[[nodiscard]] QStringList withoutQtOptions(const QStringList& arguments);

class Programmer {
public:
    explicit Programmer(const ProgrammerOptions& options);
    // For tests: any backend, the emulated unit included.
    explicit Programmer(std::unique_ptr<link::D2xxApi> backend);
    ~Programmer();
    Programmer(const Programmer&) = delete;
    Programmer& operator=(const Programmer&) = delete;

    // Shows the main window and opens the start file, if any.
    void start(const QString& fileToOpen = {});

    [[nodiscard]] config::DeviceConfig& config() { return m_config; }
    [[nodiscard]] link::DeviceLink& link() { return m_link; }
    [[nodiscard]] protocol::TransferFlags& flags() { return m_flags; }
    [[nodiscard]] TfMain& fMain() { return *m_main; }
    [[nodiscard]] TfSend& fSend() { return *m_send; }
    [[nodiscard]] TfRead& fRead() { return *m_read; }

private:
    std::unique_ptr<link::D2xxApi> m_backend;
    config::DeviceConfig m_config;
    link::DeviceLink m_link;
    protocol::TransferFlags m_flags;
    std::unique_ptr<TfMain> m_main;
    std::unique_ptr<TfSend> m_send;
    std::unique_ptr<TfRead> m_read;
};

// The whole program: application object, windows, event loop.
int runProgrammer(int argc, char** argv);

} // namespace rtw::ui
