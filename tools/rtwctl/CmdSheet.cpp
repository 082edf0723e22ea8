/*
 * Implements the sheet command. It opens an existing FILE.pff and builds the configuration sheet
 * from the configuration plus the file name, the local date and time, the configuration's
 * fingerprint and the --show-codes choice. The sheet is rendered as HTML. With no second operand
 * the HTML goes to standard output. Otherwise it atomically replaces OUT.html, with private access
 * when codes are shown.
 */
#include "config/ConfigSheet.h"
#include "config/DeviceConfig.h"
#include "image/Fingerprint.h"
#include "rtwctl/Commands.h"
#include "rtwctl/Output.h"
#include "system/FileAccess.h"
#include "system/FileReplace.h"
#include "system/LocalTime.h"
#include "text/Translate.h"

#include <ctime>
#include <ostream>

namespace rtw::cli {
namespace {

// Formats the current local time as day.month.year hour:minute. With a four-digit year that is 16
// characters, well within the 32-byte buffer.
std::string localDate() {
    const std::tm local = system::localTime(std::chrono::system_clock::now());
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%d.%m.%Y %H:%M", &local);
    return buffer;
}

int cmdSheet(Args& args) {
    const std::string& file = args.operand(0);
    // The command spec allows one or two operands, so a second operand means OUT.html was given.
    const bool toFile = args.operands().size() > 1;
    if (toFile) {
        // Only when an output file exists could it be the same file as the input, so the check
        // runs only then.
        if (const auto shared =
                refuseSharedFiles(args, {{"FILE.pff", file}}, {{"OUT.html", args.operand(1)}})) {
            return *shared;
        }
    }
    config::DeviceConfig config;
    // Unlike Open in the window, a missing or unreadable FILE.pff is refused rather than turned
    // into a sheet of an empty configuration.
    if (!openExisting(args, file, config)) {
        return kExitUsage;
    }
    config::SheetOptions options;
    options.fileName = file;
    options.date = localDate();
    // The fingerprint is taken from the configuration as opened, not from the file's bytes.
    options.fingerprint = image::fingerprintTextOf(config);
    options.showCodes = args.has("show-codes");
    const std::string html = config::sheetHtml(config::makeSheet(config, options));
    // Standard output gets the HTML as is, and the command returns kExitOk with nothing written to
    // disk.
    if (!toFile) {
        args.out() << html;
        return kExitOk;
    }
    // The codes and the customers' numbers are for the user who asked for them.
    const system::NewFile access =
        options.showCodes ? system::NewFile::Private : system::NewFile::Usual;
    if (!system::replaceFileAtomically(args.operand(1), html, access)) {
        // A file that cannot be written is a usage fault, as for every other command.
        printLine(args.err(),
                  "rtwctl sheet: " +
                      text::fillIn(text::translate("rtwctl", "%1 ist nicht beschreibbar"),
                                   {args.operand(1)}));
        return kExitUsage;
    }
    return kExitOk;
}

// --show-codes is a flag and takes no value.
constexpr OptionSpec kSheetOptions[] = {
    {"show-codes", 0, "", RTW_TRANSLATE_NOOP("rtwctl", "auch die DTMF-Codes ausgeben")},
};

} // namespace

const CommandSpec kSheetCommand{
    "sheet",
    "FILE.pff [OUT.html]",
    1,
    2,
    RTW_TRANSLATE_NOOP("rtwctl", "das Konfigurationsblatt von FILE.pff als HTML schreiben"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Öffnet FILE.pff wie Open im Fenster und schreibt das Konfigurationsblatt als\n"
        "HTML-Dokument (UTF-8) in OUT.html, ganz ersetzt, oder auf die Standardausgabe: den\n"
        "Namen der Datei (ohne Ordner), das Datum und den Fingerabdruck, den auch\n"
        "`rtwctl check` nennt, Zeilen für Kunde, Anlage, Errichter und Seriennummer, dann\n"
        "jede Gruppe des Fensters in ihrer Reihenfolge mit ihren Beschriftungen;\n"
        "Nummernlisten nur mit ihren gefüllten Einträgen (mit deren Nummern), SMS-Texte ganz,\n"
        "Zahlen mit ihren Einheiten, die Kontaktarten; zuletzt Zeilen für die Unterschriften.\n"
        "Was das Fenster nicht zeigt, fehlt; die DTMF-Codes stehen nur mit --show-codes\n"
        "darin. Das Fenster druckt dasselbe Blatt (Datei > Drucken), und\n"
        "`rtwprog --sheet OUT.pdf FILE.pff` macht ein PDF daraus.\n"
        "Rückgabewert 2, wenn FILE.pff nicht gelesen oder OUT.html nicht geschrieben werden\n"
        "kann."),
    kSheetOptions,
    cmdSheet,
};

} // namespace rtw::cli
