#pragma once
// The FT232R as a USB function on Linux's FunctionFS: its descriptors, the control
// requests FunctionFS hands over on ep0, and the bulk endpoints, each served by its own
// thread, all talking to one Chip.
#include "Chip.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <thread>

namespace rtw::usbvm {

class FunctionFs {
public:
    // Writes the descriptors and strings into `mount`/ep0 and opens the endpoints;
    // std::runtime_error on failure.
    FunctionFs(const std::filesystem::path& mount, Chip& chip);
    ~FunctionFs();
    FunctionFs(const FunctionFs&) = delete;
    FunctionFs& operator=(const FunctionFs&) = delete;

    // Serves ep0 events until ep0 fails; starts the bulk threads first.
    void run();

private:
    void serveControl(const Setup& setup);
    void bulkOutLoop();
    void bulkInLoop();
    // Takes back a bulk-in packet that holds bytes the host has just purged.
    void abortPendingIn();

    Chip& m_chip;
    int m_ep0 = -1;
    int m_in = -1;
    int m_out = -1;
    std::thread m_outThread;
    std::thread m_inThread;
    std::atomic<bool> m_inHasData{false};
    std::atomic<unsigned> m_inDone{0}; // counts finished bulk-in writes
};

// Every thread starts with the process's signals blocked; the bulk-in thread takes this
// one to give up a write (its handler does nothing).
inline constexpr int kAbortSignal = SIGUSR2;

} // namespace rtw::usbvm
