/*
 * Writes the configuration Clear leaves into FILE through settings::SaveSettingsFile. Status 0
 * means written and 2 means FILE could not be written.
 */
#include "config/Clear.h"
#include "config/DeviceConfig.h"
#include "rtwctl/Commands.h"
#include "settings/SettingsFile.h"
#include "text/Translate.h"

#include <ostream>

namespace rtw::cli {
namespace {

int cmdNew(Args& args) {
    config::DeviceConfig config;
    // Clearing gives every field the value Clear leaves, and that is what the file must hold.
    config::clearConfiguration(config);
    try {
        settings::SaveSettingsFile(config, args.operand(0));
    } catch (const settings::SettingsWriteError& e) {
        // A file that cannot be written is the caller's to mend, as for every command.
        args.tell(e.what());
        // Only SettingsWriteError is caught. Its text goes out through tell, so any control
        // characters in it are shown escaped.
        return kExitUsage;
    }
    return kExitOk;
}

} // namespace

const CommandSpec kNewCommand{
    "new",
    "FILE",
    1,
    1,
    RTW_TRANSLATE_NOOP("rtwctl", "die Grundkonfiguration in FILE schreiben"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Schreibt die Grundkonfiguration (jedes Feld, wie Clear es hinterlässt) in FILE, wie\n"
        "Save im Fenster direkt nach Clear. Eine vorhandene FILE behält ihre anderen\n"
        "Abschnitte, Schlüssel und Kommentare; die Datei wird ganz oder gar nicht ersetzt.\n"
        "Rückgabewert 0, wenn sie geschrieben ist, 2 bei falschem Aufruf oder wenn FILE nicht\n"
        "geschrieben werden kann."),
    {},
    cmdNew,
};

} // namespace rtw::cli
