/*
 * Diagnoses why the unit cannot be reached. It surveys this computer's ways to the USB-serial
 * chip, can optionally open the unit and wait for its greeting, and then merges both into one
 * diagnosis printed as a report or as JSON. The survey and the probe result are moved into
 * link::diagnose, whose reachable flag alone decides the exit status.
 */
#include "link/Backends.h"
#include "link/Diagnosis.h"
#include "link/GreetingProbe.h"
#include "rtwctl/Commands.h"
#include "rtwctl/Output.h"
#include "rtwctl/Platform.h"
#include "rtwctl/PortOption.h"
#include "text/Translate.h"
#include "wire/ProtocolConstants.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

namespace rtw::cli {
namespace {

// These are three options. "port" reuses the shared port option's value name with help written for
// this command; "probe" and "json" are flags.
constexpr OptionSpec kOptions[] = {
    {"port", 'p', kPortOption.valueName, kPortOption.doctorHelp},
    {"probe", 0, "",
     RTW_TRANSLATE_NOOP(
         "rtwctl",
         "das Wählgerät auch öffnen wie Send und auf seinen Gruß warten (setzt es zurück)")},
    {"json", 0, "", RTW_TRANSLATE_NOOP("rtwctl", "ein JSON-Objekt statt des Berichts ausgeben")},
};

int cmdDoctor(Args& args) {
    // A malformed --port is refused with status 2 before anything is surveyed or opened.
    if (const auto bad = portUsageError(args)) {
        return *bad;
    }
    // An absent --port becomes the empty string. Both the survey and the probe's serialPath
    // receive that string.
    const std::string port = args.value("port").value_or("");
    // The survey comes first: while the probe holds the port, it would count as busy.
    link::Survey survey = link::surveyThisComputer(port);
    std::optional<link::GreetingOutcome> probe;
    if (args.has("probe")) {
        link::LinkOptions options;
        options.serialPath = port;
        // The probe opens the unit through whatever backend chooseBackend picks for these options,
        // which resets it. It then waits up to the protocol's greeting time.
        const std::unique_ptr<link::D2xxApi> backend = link::chooseBackend(options);
        probe = link::probeGreeting(*backend, std::chrono::milliseconds(wire::kGreetingWaitMs));
    }
    const link::Diagnosis diagnosis = link::diagnose(std::move(survey), std::move(probe));
    if (args.has("json")) {
        args.out() << link::diagnosisJson(diagnosis) << '\n';
    } else {
        printLines(args.out(), link::diagnosisReport(diagnosis));
    }
    // The exit status follows the diagnosis alone; choosing --json changes only the form of the
    // output.
    return diagnosis.reachable ? kExitOk : kExitFailure;
}

} // namespace

const CommandSpec kDoctorCommand{
    "doctor",
    "",
    0,
    0,
    RTW_TRANSLATE_NOOP("rtwctl",
                       "sagen, warum das Wählgerät nicht erreichbar ist und was zu tun ist"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Sucht den USB-Seriell-Baustein des Wählgeräts auf jedem Weg, auf dem der Programmierer\n"
        "es erreicht (die Bibliothek des Chipherstellers, libftdi1, die seriellen Geräte des\n"
        "Kerneltreibers; unter Windows die COM-Ports), und nennt jedes gefundene FTDI-Gerät und\n"
        "jedes Problem mit einem Satz und seiner Abhilfe (im JSON auf Deutsch). Nichts wird zum\n"
        "Schreiben geöffnet und nichts zurückgesetzt, außer mit --probe: dann wird das\n"
        "Wählgerät geöffnet wie mit Send, was es zurücksetzt, und auf seinen Gruß gewartet.\n"
        "--json gibt ein Objekt aus: {\"reachable\", \"devices\": [{\"backend\", \"vid\", "
        "\"pid\",\n"
        "\"description\", \"serial\", \"family\", \"node\", \"driver\", \"latency_ms\", "
        "\"access\"}],\n"
        "\"problems\": [{\"code\", \"device\", \"text\", \"remedy\"}], \"greeting\"}.\n"
        "Rückgabewert 0, wenn das Wählgerät erreichbar ist (mit --probe: wenn es gegrüßt hat),\n"
        "1 sonst, 2 bei falschem Aufruf."),
    kOptions,
    cmdDoctor,
};

} // namespace rtw::cli
