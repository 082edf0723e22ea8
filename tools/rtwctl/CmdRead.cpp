/*
 * Implements the read command. It checks the call and that FILE can be written, runs a Read
 * transfer into a default configuration, and keeps a completed Read in the unit's history. It then
 * saves the configuration to FILE. The save happens only after runTransfer has returned kExitOk,
 * so a failed or stopped transfer leaves FILE as it was.
 */
#include "config/DeviceConfig.h"
#include "rtwctl/Commands.h"
#include "rtwctl/KeepInHistory.h"
#include "rtwctl/TransferRun.h"
#include "settings/CommandFiles.h"
#include "settings/SettingsFile.h"
#include "text/Translate.h"

#include <ostream>
#include <string>

namespace rtw::cli {
namespace {

// Returns kExitUsage for a bad call or a FILE that cannot be written, runTransfer's status when
// that is not kExitOk, and kExitOk after a successful save.
int cmdRead(Args& args) {
    if (const auto bad = transferUsageError(args)) {
        return *bad;
    }
    const std::string& file = args.operand(0);
    // A Read takes seconds of the unit's time; a file it could never write is said first.
    if (const auto why = settings::whyNotWritable(file)) {
        args.tell(std::string(settings::SettingsWriteError(file).what()) + ": " + *why);
        return kExitUsage;
    }
    config::DeviceConfig config; // the defaults, for fields whose blocks do not arrive
    if (const int status = runTransfer(args, protocol::TransferKind::Read,
                                       [&](protocol::TransferContext& context) {
                                           const protocol::TransferResult result =
                                               btnReadClick(context, config);
                                           if (result == protocol::TransferResult::Done) {
                                               // History is kept inside the transfer callback,
                                               // where the link the configuration came over is at
                                               // hand, and only for a Done result.
                                               keepInHistory(args, context.link, config,
                                                             settings::HistoryKind::Read);
                                           }
                                           return result;
                                       });
        status != kExitOk) {
        return status;
    }
    // The earlier check does not rule out a failed save. A SettingsWriteError then becomes a usage
    // exit, even though the unit was already read and its history kept.
    try {
        settings::SaveSettingsFile(config, file);
    } catch (const settings::SettingsWriteError& e) {
        args.tell(e.what());
        return kExitUsage;
    }
    return kExitOk;
}

} // namespace

// Exactly one operand, FILE. The two texts are catalogue keys for the short and long help.
const CommandSpec kReadCommand{
    "read",
    "FILE",
    1,
    1,
    RTW_TRANSLATE_NOOP("rtwctl", "die Konfiguration des Wählgeräts in FILE lesen"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Liest die Konfiguration des Wählgeräts wie Read im Fenster, ausgehend von der\n"
        "Grundkonfiguration, und speichert sie wie Save im Fenster in FILE. FILE wird nur\n"
        "geschrieben, wenn der ganze Speicher angekommen ist; eine FILE, die nicht geschrieben\n"
        "werden könnte, wird abgelehnt, bevor das Wählgerät gefragt wird. Die Konfiguration\n"
        "wird auch im Verlauf des Wählgeräts aufbewahrt (siehe rtwctl history). --timeout\n"
        "begrenzt das Warten auf das Wählgerät; SIGTERM und SIGHUP beenden das Lesen sauber,\n"
        "FILE wird dann nicht geschrieben. Rückgabewert 0 bei Erfolg, 1 wenn das Wählgerät\n"
        "nicht erreichbar war oder die Übertragung scheiterte oder beendet wurde, 2 bei\n"
        "falschem Aufruf oder wenn FILE nicht geschrieben werden kann."),
    transferOptions(),
    cmdRead,
};

} // namespace rtw::cli
