#include "rtwctl/TransferRun.h"

#include "link/Backends.h"
#include "link/Connection.h"
#include "link/Diagnosis.h"
#include "link/TraceApi.h"
#include "rtwctl/Output.h"
#include "rtwctl/Platform.h"
#include "rtwctl/PortOption.h"
#include "rtwctl/TerminalTransfer.h"
#include "settings/TransferTraces.h"
#include "sim/EmulatedLink.h"
#include "system/FileAccess.h"
#include "text/Translate.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace rtw::cli {
namespace {

constexpr OptionSpec kOptions[] = {
    {"port", 'p', kPortOption.valueName, kPortOption.transferHelp},
    {"simulate", 0, "",
     RTW_TRANSLATE_NOOP("rtwctl",
                        "ein nachgebildetes Wählgerät in rtwctl statt eines echten verwenden")},
    {"timeout", 't', "SECONDS",
     RTW_TRANSLATE_NOOP(
         "rtwctl", "längstes Warten auf den Handschlag (sonst 30, am Terminal keines; 0: keines)")},
    {"trace", 0, "FILE",
     RTW_TRANSLATE_NOOP("rtwctl", "jedes geschriebene und gelesene Byte mit Zeitstempel "
                                  "hexadezimal in FILE protokollieren (angehängt)")},
    {"quiet", 'q', "", RTW_TRANSLATE_NOOP("rtwctl", "keine Fortschrittszeile zeigen")},
};

using FileCloser = int (*)(std::FILE*);

// Without a terminal nobody can press Ctrl+C, so a unit that never answers must not keep a
// script waiting for ever.
constexpr std::chrono::seconds kUnattendedHandshakeLimit{30};
// A year: far beyond any wait a user means, and safe from overflow in the clock's ticks.
constexpr double kLongestLimitSeconds = 365.0 * 24 * 3600;

// SECONDS as given: a decimal number, 0 or more. None when it is not one.
std::optional<std::chrono::milliseconds> parseSeconds(const std::string& text) {
    double seconds = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, seconds);
    if (text.empty() || error != std::errc() || at != end || !(seconds >= 0) ||
        seconds > kLongestLimitSeconds) {
        return std::nullopt;
    }
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(seconds * 1000)));
}

std::optional<std::chrono::milliseconds> handshakeLimit(const Args& args) {
    if (const auto given = args.value("timeout")) {
        const auto limit = parseSeconds(*given);
        if (!limit || limit->count() == 0) {
            return std::nullopt;
        }
        return limit;
    }
    if (inputIsConsole()) {
        return std::nullopt;
    }
    return kUnattendedHandshakeLimit;
}

// Connect's message says only that no unit answered. A named port that cannot be one (a
// file, a folder, /dev/null) is said as such, in the words of `rtwctl doctor`.
void tellWhenNoSerialDevice(const Args& args, const std::string& port) {
    if (port.empty()) {
        return;
    }
    for (const link::Finding& finding : link::diagnose(link::surveyThisComputer(port)).problems) {
        if (finding.code == link::ProblemCode::NotSerial) {
            args.err() << "rtwctl " << args.command().name << ": " << finding.text << '\n';
        }
    }
}

} // namespace

std::span<const OptionSpec> transferOptions() {
    return kOptions;
}

std::optional<int> transferUsageError(const Args& args) {
    if (args.has("port") && args.has("simulate")) {
        return args.usageError(
            text::translate("rtwctl", "--port und --simulate gehen nicht zusammen"));
    }
    if (const auto bad = portUsageError(args)) {
        return bad;
    }
    // What the command reads and what it writes: no output may take another file's place.
    std::vector<NamedFile> inputs;
    std::vector<NamedFile> outputs;
    const bool readsIntoFile = args.command().name == "read";
    for (const std::string& operand : args.operands()) {
        (readsIntoFile ? outputs : inputs).push_back({"FILE", operand});
    }
    if (const auto trace = args.value("trace")) {
        if (trace->empty()) {
            return args.usageError(text::translate("rtwctl", "--trace braucht einen Dateinamen"));
        }
        outputs.push_back({"--trace", *trace});
    }
    if (const auto backup = args.value("backup"); backup && !backup->empty()) {
        outputs.push_back({"--backup", *backup});
    }
    if (const auto shared = refuseSharedFiles(args, inputs, outputs)) {
        return shared;
    }
    if (const auto timeout = args.value("timeout"); timeout && !parseSeconds(*timeout)) {
        return args.usageError(
            text::translate("rtwctl", "--timeout braucht eine Zahl von Sekunden, 0 oder mehr"));
    }
    return std::nullopt;
}

int runTransfer(const Args& args, protocol::TransferKind kind, const Transfer& transfer) {
    link::LinkOptions options;
    options.serialPath = args.value("port").value_or("");
    if (args.has("simulate")) {
        // The emulated unit answers at once, so a transfer with it takes a moment only.
        options.emulatedUnit = [] { return sim::makeEmulatedLink(sim::Pacing::Instant); };
    }
    const std::unique_ptr<link::D2xxApi> backend = link::chooseBackend(options);
    link::D2xxApi* api = backend.get();

    // Every transfer leaves a log with its bytes counted, for a later support report.
    const settings::TransferTraces kept(settings::defaultTraceFolder());
    std::string keptText;
    link::TraceApi keeping(
        *api,
        [&keptText](std::string_view line) {
            keptText += line;
            return true;
        },
        "rtwctl", link::TraceBytes::Counted);
    keeping.startsAnewAfterClose([&] {
        kept.keep(keptText);
        keptText.clear();
    });
    api = &keeping;

    std::unique_ptr<std::FILE, FileCloser> traceFile{nullptr, &std::fclose};
    std::unique_ptr<link::TraceApi> trace;
    int traceError = 0; // the first error in writing the asked-for trace (errno)
    if (const auto path = args.value("trace")) {
        // An earlier trace is evidence too: the new one goes after it, below its own header.
        traceFile.reset(openTextForAppending(*path));
        if (!traceFile) {
            const int error = errno;
            args.tell(text::fillIn(
                text::translate("rtwctl",
                                "die Protokolldatei %1 kann nicht geschrieben werden: %2"),
                {*path, std::strerror(error)}));
            return kExitUsage;
        }
        if (std::fseek(traceFile.get(), 0, SEEK_END) == 0 && std::ftell(traceFile.get()) > 0) {
            std::fputc('\n', traceFile.get());
        }
        trace = std::make_unique<link::TraceApi>(
            *api,
            [log = traceFile.get(), &traceError](std::string_view line) {
                errno = 0;
                std::fwrite(line.data(), 1, line.size(), log);
                if ((std::fflush(log) != 0 || std::ferror(log) != 0) && traceError == 0) {
                    traceError = errno != 0 ? errno : EIO;
                }
                return traceError == 0;
            },
            "rtwctl");
        api = trace.get();
    }

    link::DeviceLink link(*api);
    link.portName = options.serialPath;
    protocol::TransferFlags flags;
    InterruptCounter interrupts;
    const TerminalEndSignals endSignals;
    TerminalHost host(flags, interrupts, args.err());
    host.setHandshakeLimit(handshakeLimit(args));
    TerminalView view(link, flags, host, args.err(), !args.has("quiet") && errorOutputIsConsole());
    host.setView(view);
    TerminalSink sink(args.err());
    sink.setView(view);
    protocol::TransferContext context{link, flags, view, host, sink};

    const protocol::TransferResult result = transfer(context);
    // A trace that was asked for and lost (a full disk) is said; the transfer's own outcome
    // still decides, and a transfer that went well ends as trouble with the trace.
    const bool traceLost = trace && trace->lost();
    if (traceLost) {
        args.tell(text::fillIn(
            text::translate("rtwctl", "die Protokolldatei %1 konnte nicht geschrieben werden: %2"),
            {*args.value("trace"), std::strerror(traceError)}));
    }
    // A Send the unit took whole stays a success however late the signal came; a Read
    // then ends as a failed one, so its file is not written.
    if (const int signal = TerminalEndSignals::received();
        signal != 0 &&
        !(result == protocol::TransferResult::Done && kind == protocol::TransferKind::Send)) {
        if (result == protocol::TransferResult::Done) {
            sink.showMessage(protocol::unfinishedText(kind));
        }
        return args.failure(stoppedText(signal));
    }
    switch (result) {
    case protocol::TransferResult::Done:
        return traceLost ? kExitUsage : kExitOk;
    case protocol::TransferResult::Cancelled:
        if (host.timedOut()) {
            sink.showMessage(protocol::noAnswerText(kind));
            return kExitFailure;
        }
        // The dialog shows nothing on Cancel; a terminal should still say why it stopped.
        return args.failure(text::translate("rtwctl", "abgebrochen"));
    case protocol::TransferResult::NotConnected:
        tellWhenNoSerialDevice(args, options.serialPath);
        break;
    case protocol::TransferResult::Invalid:
    case protocol::TransferResult::WrongDevice:
    case protocol::TransferResult::NoAnswer:
    case protocol::TransferResult::Stopped:
        break;
    }
    return kExitFailure;
}

} // namespace rtw::cli
