/*
 * Opens FILE the way the window's Open does and runs the same validation Send applies. It then
 * prints either each problem or the configuration's fingerprint line on the normal output.
 */
#include "config/ConfigSheet.h"
#include "config/DeviceConfig.h"
#include "config/Validation.h"
#include "image/Fingerprint.h"
#include "rtwctl/Commands.h"
#include "rtwctl/Output.h"
#include "text/Translate.h"

namespace rtw::cli {
namespace {

int cmdCheck(Args& args) {
    config::DeviceConfig config;
    openForCommand(args, args.operand(0), config);
    // An empty list means the configuration could be sent as it stands. Any problem ends the
    // command with kExitFailure.
    const auto problems = config::validateForSend(config);
    if (!problems.empty()) {
        // Problems go to the normal output here because this list is the command's whole result.
        // The image command sends them to the error output instead.
        printLines(args.out(), problems);
        return kExitFailure;
    }
    // What the configuration sheet names, so a unit's configuration can be matched to it.
    printLine(args.out(), config::fingerprintLine(image::fingerprintTextOf(config)));
    return kExitOk;
}

} // namespace

const CommandSpec kCheckCommand{
    "check",
    "FILE",
    1,
    1,
    RTW_TRANSLATE_NOOP("rtwctl", "prüfen, ob FILE an das Wählgerät gesendet werden kann"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Öffnet FILE wie Open im Fenster und prüft die Datei, wie Send es tun wird. Gibt jedes\n"
        "Problem in einer eigenen Zeile aus und nennt das Feld, wie das Fenster es zeigt.\n"
        "Gibt es keines, nennt es den Fingerabdruck der Konfiguration („Fingerabdruck:\n"
        "A1B2-C3D4“), wie ihn das Konfigurationsblatt trägt; eine aus dem Wählgerät gelesene\n"
        "Konfiguration hat denselben wie die gesendete. Rückgabewert 0, wenn es keines gibt,\n"
        "sonst 1."),
    {},
    cmdCheck,
};

} // namespace rtw::cli
