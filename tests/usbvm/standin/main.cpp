// ft232r-standin: an FT232R on Linux's USB gadget side, with the emulated unit behind its
// serial line. Started in the test machine on a mounted FunctionFS instance, before the
// gadget is bound to its controller.
#include "Bridge.h"
#include "Chip.h"
#include "FunctionFs.h"
#include "UnitForwarder.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::string_view kUsage =
    "usage: ft232r-standin --ffs DIR [--record FILE] [--dump FILE] [--hold-ms N]\n"
    "                      [--fixed-latency MS] [--unit-serial DEVICE]\n"
    "       ft232r-standin --bridge SOCKET --unit-pty PATH\n"
    "  --ffs DIR            the mounted FunctionFS instance of the gadget's function\n"
    "  --record FILE        append every control request and event, one per line\n"
    "  --dump FILE          write the unit's memory (and clock) as text after each Send\n"
    "  --hold-ms N          how long SIGUSR1 holds bulk in back (NAKs), default 1500;\n"
    "                       SIGHUP holds it for 700 ms inside the next handshake answer\n"
    "  --fixed-latency MS   keep the latency timer at MS whatever the host sets\n"
    "  --unit-serial DEVICE the unit is on the host, through the bridge on DEVICE\n"
    "  --bridge SOCKET      on the host: carry the unit's bytes between QEMU's serial\n"
    "                       line on SOCKET and the unit's terminal PATH\n"
    "SIGTERM ends it.\n";

// Signals are taken by one thread with sigwait, so no handler touches the chip.
void serveSignals(rtw::usbvm::Chip& chip, sigset_t set, std::chrono::milliseconds hold) {
    // Loops for good, and a failed sigwait is simply retried. The set passed in lacks
    // kAbortSignal, so only SIGUSR1, SIGHUP, SIGTERM and SIGINT arrive here. The last two end the
    // process through std::_Exit, which runs no destructors and flushes no streams.
    for (;;) {
        int signal = 0;
        if (sigwait(&set, &signal) != 0) {
            continue;
        }
        if (signal == SIGUSR1) {
            chip.holdIn(hold);
        } else if (signal == SIGHUP) {
            // Longer than the host's 500 ms read time-out, so one read cannot take it all.
            chip.holdInNextHandshakeAnswer(std::chrono::milliseconds{700});
        } else {
            std::_Exit(0);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    rtw::usbvm::ChipOptions options;
    std::string mount;
    std::chrono::milliseconds hold{1500};
    std::string unitSerial;
    std::string bridge;
    std::string unitPty;
    // Each option takes the next argument as its value. An option given last without one, or any
    // unknown argument, prints the usage and exits with 2. A repeated option keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--ffs" && hasValue) {
            mount = argv[++i];
        } else if (arg == "--record" && hasValue) {
            options.recordFile = argv[++i];
        } else if (arg == "--dump" && hasValue) {
            options.dumpFile = argv[++i];
        } else if (arg == "--unit-serial" && hasValue) {
            unitSerial = argv[++i];
        } else if (arg == "--bridge" && hasValue) {
            bridge = argv[++i];
        } else if (arg == "--unit-pty" && hasValue) {
            unitPty = argv[++i];
        } else if (arg == "--fixed-latency" && hasValue) {
            options.fixedLatencyMs = std::stoi(argv[++i]);
        } else if (arg == "--hold-ms" && hasValue) {
            hold = std::chrono::milliseconds{std::stoi(argv[++i])};
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    // Bridge mode needs both --bridge and --unit-pty and returns runBridge's status before any
    // signal or gadget setup; with only one of them given, the run still needs --ffs.
    if (!bridge.empty() && !unitPty.empty()) {
        return rtw::usbvm::runBridge(bridge, unitPty);
    }
    if (mount.empty()) {
        std::cerr << kUsage;
        return 2;
    }

    // Blocked here, before any thread starts, so every thread created later inherits the mask and
    // these signals reach the process only through sigwait.
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGUSR1, SIGUSR2, SIGHUP, SIGTERM, SIGINT}) {
        sigaddset(&set, signal);
    }
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    // kAbortSignal stays blocked but is left out of the set the signal thread waits on, so that
    // thread never takes it from the bulk-in thread.
    sigset_t waited = set;
    sigdelset(&waited, rtw::usbvm::kAbortSignal);

    try {
        // Declared before the chip, so it is destroyed after the chip and the function, and the
        // chip's raw pointer to it stays valid while they exist.
        std::unique_ptr<rtw::usbvm::UnitForwarder> forward;
        if (!unitSerial.empty()) {
            forward = std::make_unique<rtw::usbvm::UnitForwarder>(unitSerial);
            options.forward = forward.get();
        }
        rtw::usbvm::Chip chip(options);
        rtw::usbvm::FunctionFs function(mount, chip);
        // Started only after FunctionFs is built, so a constructor that throws leaves no thread
        // holding a reference to the chip.
        std::thread(serveSignals, std::ref(chip), waited, hold).detach();
        if (forward) {
            // Bytes from the unit go to the chip as they arrive, and each tick lets the chip close
            // itself when idle, about every 200 ms.
            std::thread([&chip, &forward] {
                forward->run([&chip](std::span<const std::uint8_t> bytes) { chip.unitSent(bytes); },
                             [&chip] { chip.closeIfIdle(); });
            }).detach();
        }
        // std::endl flushes the line, so whatever watches the output sees it as soon as setup has
        // finished.
        std::cout << "ft232r-standin: ready" << std::endl;
        // Blocks until ep0 fails; then main returns 0.
        function.run();
    } catch (const std::exception& e) {
        std::cerr << "ft232r-standin: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
