#pragma once
// The running programmer: the model, the way to the unit, the shared transfer state and
// the three windows, created in their fixed order and alive until the program ends.
#include "config/DeviceConfig.h"
#include "link/Connection.h"
#include "link/TraceApi.h"
#include "protocol/Transfers.h"
#include "settings/TransferTraces.h"
#include "ui/app/Arguments.h"
#include "ui/app/WindowCommands.h"
#include "ui/dialogs/uRead.h"
#include "ui/dialogs/uSend.h"
#include "ui/window/uMain.h"

#include <memory>

namespace rtw::ui {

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
    // The commands around the main window, by concern.
    [[nodiscard]] WindowCommands& commands() { return *m_commands; }

private:
    std::unique_ptr<link::D2xxApi> m_backend;
    // Every opening of the unit leaves a log with its bytes counted, for a support report.
    settings::TransferTraces m_traces{settings::defaultTraceFolder()};
    std::string m_traceText;
    link::TraceApi m_keeping;
    config::DeviceConfig m_config;
    link::DeviceLink m_link;
    protocol::TransferFlags m_flags;
    std::unique_ptr<TfMain> m_main;
    std::unique_ptr<TfSend> m_send;
    std::unique_ptr<TfRead> m_read;
    std::unique_ptr<WindowCommands> m_commands; // goes first: it uses the window
};

// The whole program: application object, windows, event loop.
int runProgrammer(int argc, char** argv);

} // namespace rtw::ui
