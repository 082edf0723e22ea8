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
    if (withUnit != (args.operands().size() == 1)) {
        return args.usageError(
            withUnit
                ? text::translate("rtwctl", "compare FILE with the unit, or two files, not both")
                : text::translate("rtwctl", "give two files, or one and --port or --simulate"));
    }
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
                if (result == protocol::TransferResult::Done) {
                    keepInHistory(args, context.link, right, settings::HistoryKind::Read);
                }
                return result;
            });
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
    return differences.empty() ? kExitOk : kExitFailure;
}

} // namespace

const CommandSpec kDiffCommand{
    "diff",
    "A.pff [B.pff]",
    1,
    2,
    RTW_TRANSLATE_NOOP("rtwctl", "compare two settings files, or a file with the unit"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Opens both files as the window's Open does and prints one line for each field whose\n"
        "value differs, in the window's order: the field named as the window shows it (group /\n"
        "page / label), then its value in A and in B. Lists compare entry by entry; for an SMS\n"
        "text the first differing character is named. With --port or --simulate instead of B,\n"
        "A is compared with what the unit holds: the unit is read as the window's Read does\n"
        "(and kept in the unit's history), nothing is written into it.\n"
        "Exit status 0 when they are equal, 1 when they differ, 2 for bad usage, a file that\n"
        "cannot be read, or a unit that cannot be read."),
    transferOptions(),
    cmdDiff,
};

} // namespace rtw::cli
