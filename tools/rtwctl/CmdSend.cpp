#include "config/DeviceConfig.h"
#include "config/Validation.h"
#include "rtwctl/Commands.h"
#include "rtwctl/KeepInHistory.h"
#include "rtwctl/Output.h"
#include "rtwctl/TransferRun.h"
#include "settings/SettingsFile.h"
#include "settings/WriteCheck.h"
#include "text/Translate.h"

#include <ostream>
#include <vector>

namespace rtw::cli {
namespace {

const std::vector<OptionSpec> kSendOptions = [] {
    std::vector<OptionSpec> options(transferOptions().begin(), transferOptions().end());
    options.push_back(
        {"backup", 'b', "FILE",
         RTW_TRANSLATE_NOOP(
             "rtwctl", "first read the unit into FILE (and its history); no Send if that fails")});
    return options;
}();

int cmdSend(Args& args) {
    if (const auto bad = transferUsageError(args)) {
        return *bad;
    }
    const std::optional<std::string> backup = args.value("backup");
    if (backup && backup->empty()) {
        return args.usageError(text::translate("rtwctl", "--backup needs a file name"));
    }
    // The Read for the backup takes seconds of the unit's time; a file it could never write
    // is said first.
    if (const auto why = backup ? settings::whyNotWritable(*backup) : std::nullopt) {
        args.tell(text::fillIn(text::translate("rtwctl", "%1: %2; nothing was sent"),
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
                keepInHistory(args, context.link, unit, settings::HistoryKind::Read);
                try {
                    settings::SaveSettingsFile(unit, *backup);
                } catch (const settings::SettingsWriteError& e) {
                    args.tell(text::fillIn(text::translate("rtwctl", "%1; nothing was sent"),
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
    RTW_TRANSLATE_NOOP("rtwctl", "send the configuration in FILE to the unit"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Opens FILE as the window's Open does and sends it to the unit as the window's Send\n"
        "does: the greeting, the handshake, all 254 blocks and the clock. The dialog's texts\n"
        "and gauge show as a progress line on a terminal; Ctrl+C cancels while the unit is\n"
        "awaited, and --timeout bounds that wait. SIGTERM and SIGHUP end the Send cleanly at\n"
        "any point (after the block under way once blocks move). What was sent is kept in\n"
        "the unit's history (see rtwctl history). With --backup the unit is read first and\n"
        "what it held is saved into that file and the history; the Send starts only when\n"
        "that worked. Exit status 0 when the unit took the whole configuration, 1 when it\n"
        "could not be reached, the transfer failed or was ended, 2 for bad usage, an\n"
        "unreadable FILE or a backup file that cannot be written."),
    kSendOptions,
    cmdSend,
};

} // namespace rtw::cli
