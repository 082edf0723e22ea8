/*
 * Compares two settings files, or one file with what the unit holds, field by field, and prints
 * one line per difference. With --port or --simulate the right side is read from the unit through
 * runTransfer, and a completed read is also kept in the unit's history as a comparison. Exit 0
 * means equal and 1 means different. Status 2 covers a bad command line and a side that could not
 * be read.
 */
#include "config/ConfigDiff.h"
#include "config/DeviceConfig.h"
#include "rtwctl/Commands.h"
#include "rtwctl/KeepInHistory.h"
#include "rtwctl/Output.h"
#include "rtwctl/TransferRun.h"
#include "text/Translate.h"

#include <ostream>

namespace rtw::cli {
namespace {

int cmdDiff(Args& args) {
    const bool withUnit = args.has("port") || args.has("simulate");
    // Exactly one of the two forms must be given. "A.pff --port P" passes (unit, one operand),
    // while "A.pff B.pff --simulate" and a lone "A.pff" both fail here.
    if (withUnit != (args.operands().size() == 1)) {
        return args.usageError(
            withUnit ? text::translate(
                           "rtwctl",
                           "FILE mit dem Wählgerät vergleichen oder zwei Dateien, nicht beides")
                     : text::translate(
                           "rtwctl", "zwei Dateien angeben oder eine und --port oder --simulate"));
    }
    // Port and simulation options are checked first, so a bad option ends the command before any
    // file is read or the unit is opened.
    if (const auto bad = transferUsageError(args)) {
        return *bad;
    }
    // A file that cannot be read would compare as an empty one and list every field: that
    // is trouble, not a difference.
    config::DeviceConfig left;
    if (!openExisting(args, args.operand(0), left)) {
        return kExitUsage;
    }
    config::DeviceConfig right; // the defaults, for fields whose blocks do not arrive
    if (withUnit) {
        const int status = runTransfer(
            args, protocol::TransferKind::Read, [&](protocol::TransferContext& context) {
                const protocol::TransferResult result = btnReadClick(context, right);
                // Only a read that finished as Done is kept in the unit's history.
                if (result == protocol::TransferResult::Done) {
                    keepInHistory(args, context.link, right, settings::HistoryKind::Compare);
                }
                return result;
            });
        // Status 1 already means "different", so a failed read returns 2 to stay distinguishable
        // from a real difference.
        if (status != kExitOk) {
            // Without the unit's memory there is nothing to compare.
            return kExitUsage;
        }
    } else if (!openExisting(args, args.operand(1), right)) {
        return kExitUsage;
    }
    const auto differences = config::compareConfigs(left, right);
    for (const config::FieldDifference& d : differences) {
        printLine(args.out(), describeDifference(d));
    }
    // Status 1 exactly when at least one field differs. Each difference was already printed in the
    // loop above.
    return differences.empty() ? kExitOk : kExitFailure;
}

} // namespace

const CommandSpec kDiffCommand{
    "diff",
    "A.pff [B.pff]",
    1,
    2,
    RTW_TRANSLATE_NOOP("rtwctl",
                       "zwei Einstellungsdateien vergleichen oder eine Datei mit dem Wählgerät"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Öffnet beide Dateien wie Open im Fenster und gibt für jedes Feld, dessen Wert sich\n"
        "unterscheidet, eine Zeile aus, in der Reihenfolge des Fensters: das Feld, wie das\n"
        "Fenster es nennt (Gruppe / Seite / Beschriftung), dann sein Wert in A und in B. Listen\n"
        "werden Eintrag für Eintrag verglichen; bei einem SMS-Text wird das erste abweichende\n"
        "Zeichen genannt. Mit --port oder --simulate statt B wird A mit dem verglichen, was\n"
        "das Wählgerät enthält: es wird gelesen wie mit Read im Fenster (und im Verlauf des\n"
        "Wählgeräts aufbewahrt), nichts wird hineingeschrieben.\n"
        "Rückgabewert 0 bei Gleichheit, 1 bei Unterschieden, 2 bei falschem Aufruf, einer\n"
        "Datei, die nicht gelesen werden kann, oder einem Wählgerät, das nicht gelesen werden\n"
        "kann."),
    transferOptions(),
    cmdDiff,
};

} // namespace rtw::cli
