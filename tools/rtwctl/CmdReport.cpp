/*
 * Implements the report command, which writes a support report to FILE. The report holds the
 * program name and version, and a configuration opened from --with-configuration when one is
 * given. It also holds a diagnosis built from a survey of this computer's ports without opening
 * the unit, plus the unit history and transfer traces from their default folders.
 * settings::supportReport assembles it all in memory, and one atomic replace writes it.
 */
#include "config/DeviceConfig.h"
#include "link/Diagnosis.h"
#include "rtwctl/Commands.h"
#include "rtwctl/Output.h"
#include "rtwctl/Platform.h"
#include "rtwctl/PortOption.h"
#include "settings/SupportReport.h"
#include "settings/UnitHistory.h"
#include "system/FileReplace.h"
#include "text/TerminalText.h"
#include "text/Translate.h"

#include <string>

namespace rtw::cli {
namespace {

// --port narrows the survey to one port. --with-configuration names a PFF whose text goes into the
// report.
constexpr OptionSpec kOptions[] = {
    {"port", 'p', kPortOption.valueName, kPortOption.doctorHelp},
    {"with-configuration", 0, "PFF",
     RTW_TRANSLATE_NOOP("rtwctl",
                        "die Konfiguration aus PFF beilegen, mit ihren Telefonnummern und Codes")},
};

// Returns kExitUsage for a bad --port, a configuration file that is also FILE, or a FILE that
// cannot be written. Otherwise it returns kExitOk.
int cmdReport(Args& args) {
    if (const auto bad = portUsageError(args)) {
        return *bad;
    }
    const std::string& file = args.operand(0);
    settings::SupportReportInput input;
    input.program = "rtwctl " RTW_VERSION;
    if (const auto configuration = args.value("with-configuration")) {
        // The configuration is read and FILE is written. Naming one path for both is refused
        // before anything is opened.
        if (const auto shared = refuseSharedFiles(args, {{"--with-configuration", *configuration}},
                                                  {{"FILE", file}})) {
            return *shared;
        }
        config::DeviceConfig config;
        // openForCommand opens an unreadable file as an empty configuration with a note, so the
        // report is still written.
        openForCommand(args, *configuration, config);
        input.configurationName = *configuration;
        input.configuration = settings::configurationText(config);
    }
    // What doctor sees, without opening the unit: a report never resets it.
    input.diagnosisJson = link::diagnosisJson(
        link::diagnose(link::surveyThisComputer(args.value("port").value_or(""))));
    const std::string report =
        settings::supportReport(input, settings::UnitHistory(settings::defaultHistoryFolder()),
                                settings::TransferTraces(settings::defaultTraceFolder()));
    // Written whole with private access whether or not a configuration is included.
    if (!system::replaceFileAtomically(file, report, system::NewFile::Private)) {
        // The file name goes through terminalTextOfUtf8, so its characters reach the terminal
        // escaped.
        args.tell(text::fillIn(text::translate("rtwctl", "%1 ist nicht beschreibbar"),
                               {text::terminalTextOfUtf8(file)}));
        return kExitUsage;
    }
    return kExitOk;
}

} // namespace

const CommandSpec kReportCommand{
    "report",
    "FILE",
    1,
    1,
    RTW_TRANSLATE_NOOP("rtwctl", "einen Fehlerbericht für den Kundendienst in FILE schreiben"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Schreibt in FILE, was der Kundendienst zu einem Problem wissen muss: Version und Bau\n"
        "des Programms, das System, was doctor über die Wege zum Wählgerät und die gefundenen\n"
        "Geräte sagt (ohne das Wählgerät zu öffnen), die letzten zehn Übertragungen des\n"
        "Verlaufs (Wählgerät, Zeit, Art; nicht ihr Inhalt) und die Protokolle der letzten zehn\n"
        "Verbindungen, die jede Übertragung hinterlässt (die Bytes nur gezählt). Telefonnummern\n"
        "und DTMF-Codes stehen nur darin, wenn --with-configuration eine Konfiguration beilegt.\n"
        "Rückgabewert 0, wenn FILE geschrieben ist, 2 bei falschem Aufruf oder wenn FILE nicht\n"
        "geschrieben werden kann."),
    kOptions,
    cmdReport,
};

} // namespace rtw::cli
