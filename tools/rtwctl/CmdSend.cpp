#include "config/DeviceConfig.h"
#include "config/Validation.h"
#include "rtwctl/Commands.h"
#include "rtwctl/KeepInHistory.h"
#include "rtwctl/Output.h"
#include "rtwctl/TransferRun.h"
#include "settings/CommandFiles.h"
#include "settings/SettingsFile.h"
#include "text/Translate.h"

#include <ostream>
#include <vector>

namespace rtw::cli {
namespace {

const std::vector<OptionSpec> kSendOptions = [] {
    std::vector<OptionSpec> options(transferOptions().begin(), transferOptions().end());
    options.push_back(
        {"backup", 'b', "FILE",
         RTW_TRANSLATE_NOOP("rtwctl", "erst das Wählgerät in FILE (und seinen Verlauf) lesen; kein "
                                      "Senden, wenn das scheitert")});
    return options;
}();

int cmdSend(Args& args) {
    if (const auto bad = transferUsageError(args)) {
        return *bad;
    }
    const std::optional<std::string> backup = args.value("backup");
    if (backup && backup->empty()) {
        return args.usageError(text::translate("rtwctl", "--backup braucht einen Dateinamen"));
    }
    // The Read for the backup takes seconds of the unit's time; a file it could never write
    // is said first.
    if (const auto why = backup ? settings::whyNotWritable(*backup) : std::nullopt) {
        args.tell(text::fillIn(text::translate("rtwctl", "%1: %2; nichts wurde gesendet"),
                               {settings::SettingsWriteError(*backup).what(), *why}));
        return kExitUsage;
    }
    const std::string& file = args.operand(0);
    // Send has nothing to send from a file it cannot read, unlike the window's Open, which
    // opens such a file as an empty one.
    config::DeviceConfig config;
    if (!openExisting(args, file, config)) {
        return kExitUsage;
    }
    bool backupUnwritable = false;
    const int status =
        runTransfer(args, protocol::TransferKind::Send, [&](protocol::TransferContext& context) {
            // A configuration that cannot be sent is refused by the Send itself, before the unit
            // is touched; reading it first would be for nothing.
            if (backup && config::validateForSend(config).empty()) {
                // What the unit holds is kept before anything overwrites it; without it, no Send.
                config::DeviceConfig unit;
                const protocol::TransferResult read = btnReadClick(context, unit);
                if (read != protocol::TransferResult::Done) {
                    return read;
                }
                keepInHistory(args, context.link, unit, settings::HistoryKind::Backup);
                try {
                    settings::SaveSettingsFile(unit, *backup);
                } catch (const settings::SettingsWriteError& e) {
                    args.tell(text::fillIn(text::translate("rtwctl", "%1; nichts wurde gesendet"),
                                           {e.what()}));
                    backupUnwritable = true;
                    return protocol::TransferResult::Done;
                }
            }
            const protocol::TransferResult sent = btnSendClick(context, config);
            if (sent == protocol::TransferResult::Done) {
                keepInHistory(args, context.link, config, settings::HistoryKind::Send);
            }
            return sent;
        });
    return backupUnwritable ? kExitUsage : status;
}

} // namespace

const CommandSpec kSendCommand{
    "send",
    "FILE",
    1,
    1,
    RTW_TRANSLATE_NOOP("rtwctl", "die Konfiguration in FILE an das Wählgerät senden"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Öffnet FILE wie Open im Fenster und sendet die Konfiguration wie Send im Fenster an\n"
        "das Wählgerät: der Gruß, der Handschlag, alle 254 Blöcke und die Uhr. Die Texte und\n"
        "der Balken des Dialogs erscheinen im Terminal als Fortschrittszeile; Strg+C bricht ab,\n"
        "solange auf das Wählgerät gewartet wird, und --timeout begrenzt dieses Warten. SIGTERM\n"
        "und SIGHUP beenden das Senden jederzeit sauber (nach dem laufenden Block, sobald\n"
        "Blöcke fließen). Was gesendet wurde, wird im Verlauf des Wählgeräts aufbewahrt (siehe\n"
        "rtwctl history). Mit --backup wird das Wählgerät erst gelesen und sein Inhalt in diese\n"
        "Datei und den Verlauf gespeichert; das Senden beginnt nur, wenn das gelang.\n"
        "Rückgabewert 0, wenn das Wählgerät die ganze Konfiguration übernommen hat, 1 wenn es\n"
        "nicht erreichbar war oder die Übertragung scheiterte oder beendet wurde, 2 bei\n"
        "falschem Aufruf, einer unlesbaren FILE oder einer Sicherungsdatei, die nicht\n"
        "geschrieben werden kann."),
    kSendOptions,
    cmdSend,
};

} // namespace rtw::cli
