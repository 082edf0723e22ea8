#include "link/Backends.h"
#include "link/Diagnosis.h"
#include "link/GreetingProbe.h"
#include "link/windows/ComPortChoice.h"
#include "rtwctl/Commands.h"
#include "rtwctl/Output.h"
#include "text/Translate.h"
#include "wire/ProtocolConstants.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

namespace rtw::cli {
namespace {

constexpr OptionSpec kOptions[] = {
#ifdef _WIN32
    {"port", 'p', "PORT",
     RTW_TRANSLATE_NOOP("rtwctl", "look at this COM port only (COM3 or \\\\.\\COM12)")},
#else
    {"port", 'p', "PATH",
     RTW_TRANSLATE_NOOP("rtwctl",
                        "look at this serial device only (a ttyUSB or a pseudo-terminal)")},
#endif
    {"probe", 0, "",
     RTW_TRANSLATE_NOOP("rtwctl",
                        "also open the unit as Send does and wait for its greeting (resets it)")},
    {"json", 0, "", RTW_TRANSLATE_NOOP("rtwctl", "print one JSON object instead of the report")},
};

int cmdDoctor(Args& args) {
    const std::string port = args.value("port").value_or("");
    if (args.has("port") && port.empty()) {
        return args.usageError(
            text::translate("rtwctl", "--port needs the path of a serial device"));
    }
#ifdef _WIN32
    if (!port.empty() && !link::comDevicePath(port)) {
        return args.usageError(text::fillIn(
            text::translate("rtwctl",
                            "--port takes a COM port on Windows (COM3 or \\\\.\\COM12), not '%1'"),
            {port}));
    }
#endif
    // The survey comes first: while the probe holds the port, it would count as busy.
    link::Survey survey = link::surveyThisComputer(port);
    std::optional<link::GreetingOutcome> probe;
    if (args.has("probe")) {
        link::LinkOptions options;
        options.serialPath = port;
        const std::unique_ptr<link::D2xxApi> backend = link::chooseBackend(options);
        probe = link::probeGreeting(*backend, std::chrono::milliseconds(wire::kGreetingWaitMs));
    }
    const link::Diagnosis diagnosis = link::diagnose(std::move(survey), std::move(probe));
    if (args.has("json")) {
        args.out() << link::diagnosisJson(diagnosis) << '\n';
    } else {
        printLines(args.out(), link::diagnosisReport(diagnosis));
    }
    return diagnosis.reachable ? kExitOk : kExitFailure;
}

} // namespace

const CommandSpec kDoctorCommand{
    "doctor",
    "",
    0,
    0,
    RTW_TRANSLATE_NOOP("rtwctl", "say why the unit cannot be reached, and what to do"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Looks for the unit's USB serial chip through every way the programmer reaches it\n"
        "(the chip maker's library, libftdi1, the kernel driver's serial devices; the COM\n"
        "ports on Windows) and reports each FTDI device found and each problem, with a German\n"
        "sentence and its remedy. Nothing is opened for writing and nothing is reset, unless\n"
        "--probe is given: it opens the unit as Send does, which resets it, and waits for its\n"
        "greeting. --json prints one object: {\"reachable\", \"devices\": [{\"backend\", \"vid\",\n"
        "\"pid\", \"description\", \"serial\", \"family\", \"node\", \"driver\", \"latency_ms\",\n"
        "\"access\"}], \"problems\": [{\"code\", \"device\", \"text\", \"remedy\"}], "
        "\"greeting\"}.\n"
        "Exit status 0 when the unit can be reached (with --probe: when it greeted), 1 when\n"
        "not, 2 for bad usage."),
    kOptions,
    cmdDoctor,
};

} // namespace rtw::cli
