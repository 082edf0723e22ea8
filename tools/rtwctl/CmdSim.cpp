#include "rtwctl/Commands.h"
#include "rtwctl/Platform.h"
#include "sim/MemoryFile.h"
#include "sim/PtyServer.h"
#include "text/Translate.h"

#include <memory>
#include <ostream>
#include <stdexcept>

namespace rtw::cli {
namespace {

sim::PtyServer* g_server = nullptr;

extern "C" void stopServing(int) {
    if (g_server != nullptr) {
        g_server->requestStop();
    }
}

// Ctrl+C and the session's end (SIGTERM, SIGHUP) end the serving loop instead of the
// process, so the memory dump written after the last transfer is complete when rtwctl exits.
class StopOnSignals {
public:
    explicit StopOnSignals(sim::PtyServer& server) {
        g_server = &server;
        routeInterrupts(stopServing);
        routeEndEvents(stopServing);
    }
    ~StopOnSignals() {
        restoreEndEvents();
        restoreInterrupts();
        g_server = nullptr;
    }
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;
};

const char* eventText(sim::PtyEvent event) {
    switch (event) {
    case sim::PtyEvent::Connected:
        return text::translate("rtwctl", "connected");
    case sim::PtyEvent::Disconnected:
        return text::translate("rtwctl", "disconnected");
    case sim::PtyEvent::SendCompleted:
        return text::translate("rtwctl", "send completed");
    case sim::PtyEvent::ReadCompleted:
        return text::translate("rtwctl", "read completed");
    case sim::PtyEvent::MemoryDumped:
        return text::translate("rtwctl", "memory dumped");
    case sim::PtyEvent::LockedOut:
        return text::translate("rtwctl",
                               "a client left the terminal in exclusive mode; only root can open "
                               "it until rtwctl sim is restarted");
    }
    return "event";
}

constexpr OptionSpec kOptions[] = {
    {"no-pace", 0, "",
     RTW_TRANSLATE_NOOP("rtwctl", "move every byte at once instead of at 9600 baud")},
    {"memory", 0, "FILE",
     RTW_TRANSLATE_NOOP("rtwctl", "start with the 4096 bytes of memory in FILE (zeros otherwise)")},
    {"dump", 0, "FILE",
     RTW_TRANSLATE_NOOP("rtwctl",
                        "write the 4096 bytes of memory into FILE now and after each transfer")},
};

int cmdSim(Args& args) {
    const std::string dump = args.value("dump").value_or("");
    sim::MemoryBytes memory{};
    if (const auto file = args.value("memory")) {
        try {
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
    options.onEvent = [&args](sim::PtyEvent event) { args.tell(eventText(event)); };
    std::unique_ptr<sim::PtyServer> server;
    try {
        server = std::make_unique<sim::PtyServer>(std::move(options));
    } catch (const std::runtime_error& e) {
        return args.failure(e.what());
    }
    server->unit().loadMemory(memory);

    const StopOnSignals stop(*server);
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
    RTW_TRANSLATE_NOOP("rtwctl", "run an emulated unit on a pseudo-terminal"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Runs an emulated unit on a new pseudo-terminal and prints the terminal's path as the\n"
        "first line. Each time a program opens the terminal the unit greets and serves one\n"
        "connection, as a unit on its USB cable does, until rtwctl is interrupted (Ctrl+C or\n"
        "SIGTERM). Give the path to send and read with --port."),
    kOptions,
    cmdSim,
};

} // namespace rtw::cli
