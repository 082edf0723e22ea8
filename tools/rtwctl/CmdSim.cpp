/*
 * Implements sim, which serves an emulated unit on a new pseudo-terminal. It loads optional
 * starting memory and writes a first dump. It then creates a PtyServer that reports its events
 * through args.tell, prints the terminal's path and runs the server until a signal asks it to
 * stop. StopOnSignals connects the signal handler to that server through g_server for as long as
 * run lasts.
 */
#include "rtwctl/Commands.h"
#include "rtwctl/Platform.h"
#include "sim/MemoryFile.h"
#include "sim/PtyServerPosix.h"
#include "text/Translate.h"

#include <memory>
#include <ostream>
#include <stdexcept>

namespace rtw::cli {
namespace {

// File-scope because a signal handler is a plain function with no context argument. It is non-null
// only while a StopOnSignals object lives.
sim::PtyServer* g_server = nullptr;

// Runs in signal context and only asks the server to stop, so run returns normally and any dump is
// completed.
extern "C" void stopServing(int) {
    if (g_server != nullptr) {
        g_server->requestStop();
    }
}

// Ctrl+C and the session's end (SIGTERM, SIGHUP) end the serving loop instead of the
// process, so the memory dump written after the last transfer is complete when rtwctl exits.
class StopOnSignals {
public:
    // g_server is set before the handlers are routed, so a signal arriving at once already finds
    // the server.
    explicit StopOnSignals(sim::PtyServer& server) {
        g_server = &server;
        routeInterrupts(stopServing);
        routeEndEvents(stopServing);
    }
    // Handlers are restored in the reverse order of routing, before g_server is cleared, so no
    // routed handler runs once the server may be gone.
    ~StopOnSignals() {
        restoreEndEvents();
        restoreInterrupts();
        g_server = nullptr;
    }
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;
};

// Maps each server event to a translated line for the error output.
const char* eventText(sim::PtyEvent event) {
    switch (event) {
    case sim::PtyEvent::Connected:
        return text::translate("rtwctl", "verbunden");
    case sim::PtyEvent::Disconnected:
        return text::translate("rtwctl", "getrennt");
    case sim::PtyEvent::SendCompleted:
        return text::translate("rtwctl", "Senden abgeschlossen");
    case sim::PtyEvent::ReadCompleted:
        return text::translate("rtwctl", "Lesen abgeschlossen");
    case sim::PtyEvent::MemoryDumped:
        return text::translate("rtwctl", "Speicher geschrieben");
    case sim::PtyEvent::LockedOut:
        return text::translate("rtwctl",
                               "ein Programm hat das Terminal im exklusiven Modus verlassen; bis "
                               "rtwctl sim neu gestartet ist, kann nur root es öffnen");
    }
    // Reached only for a value outside the listed enumerators.
    return "event";
}

constexpr OptionSpec kOptions[] = {
    {"no-pace", 0, "",
     RTW_TRANSLATE_NOOP("rtwctl", "jedes Byte sofort übertragen statt mit 9600 Baud")},
    {"memory", 0, "FILE",
     RTW_TRANSLATE_NOOP("rtwctl", "mit den 4096 Bytes Speicher aus FILE beginnen (sonst Nullen)")},
    {"dump", 0, "FILE",
     RTW_TRANSLATE_NOOP(
         "rtwctl", "die 4096 Bytes Speicher jetzt und nach jeder Übertragung in FILE schreiben")},
};

int cmdSim(Args& args) {
    // An empty string stands for no --dump, and every dump step is skipped for it.
    const std::string dump = args.value("dump").value_or("");
    // Value-initialised to all zero bytes, which is the memory used when --memory is absent.
    sim::MemoryBytes memory{};
    if (const auto file = args.value("memory")) {
        try {
            // A memory file that cannot be read is a usage exit, before any pseudo-terminal
            // exists.
            memory = sim::readMemoryFile(*file);
        } catch (const std::runtime_error& e) {
            args.tell(e.what());
            return kExitUsage;
        }
    }
    // Written at once, so a dump file that cannot be written shows before any transfer.
    if (!dump.empty()) {
        try {
            sim::writeMemoryFile(dump, memory);
        } catch (const std::runtime_error& e) {
            args.tell(e.what());
            return kExitUsage;
        }
    }

    sim::PtyServerOptions options;
    options.paced = !args.has("no-pace");
    options.dumpFile = dump;
    // Captures args by reference. This holds because the server never outlives cmdSim.
    options.onEvent = [&args](sim::PtyEvent event) { args.tell(eventText(event)); };
    std::unique_ptr<sim::PtyServer> server;
    try {
        // A pseudo-terminal that cannot be created is reported through args.failure, not as a
        // usage error.
        server = std::make_unique<sim::PtyServer>(std::move(options));
    } catch (const std::runtime_error& e) {
        return args.failure(e.what());
    }
    // The starting memory is loaded after construction and before the path is printed, so no
    // client can connect to an empty unit.
    server->unit().loadMemory(memory);

    // A named const object, so it lives until cmdSim returns and covers the whole of run.
    const StopOnSignals stop(*server);
    // std::endl flushes, so a process reading the output gets the path before serving starts.
    args.out() << server->path() << std::endl; // the first line: whoever started us waits for it
    try {
        server->run();
    } catch (const std::runtime_error& e) {
        return args.failure(e.what());
    }
    return kExitOk;
}

} // namespace

const CommandSpec kSimCommand{
    "sim",
    "",
    0,
    0,
    RTW_TRANSLATE_NOOP("rtwctl", "ein nachgebildetes Wählgerät an einem Pseudo-Terminal betreiben"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Betreibt ein nachgebildetes Wählgerät an einem neuen Pseudo-Terminal und gibt als erste\n"
        "Zeile den Pfad des Terminals aus. Jedes Mal, wenn ein Programm das Terminal öffnet,\n"
        "grüßt das Wählgerät und bedient eine Verbindung wie ein Wählgerät an seinem USB-Kabel,\n"
        "bis rtwctl unterbrochen wird (Strg+C oder SIGTERM). Den Pfad zum Senden und Lesen mit\n"
        "--port angeben."),
    kOptions,
    cmdSim,
};

} // namespace rtw::cli
