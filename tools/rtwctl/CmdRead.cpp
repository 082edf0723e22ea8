#include "config/DeviceConfig.h"
#include "rtwctl/Commands.h"
#include "rtwctl/KeepInHistory.h"
#include "rtwctl/TransferRun.h"
#include "settings/SettingsFile.h"
#include "settings/WriteCheck.h"
#include "text/Translate.h"

#include <ostream>
#include <string>

namespace rtw::cli {
namespace {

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
                                               keepInHistory(args, context.link, config,
                                                             settings::HistoryKind::Read);
                                           }
                                           return result;
                                       });
        status != kExitOk) {
        return status;
    }
    try {
        settings::SaveSettingsFile(config, file);
    } catch (const settings::SettingsWriteError& e) {
        args.tell(e.what());
        return kExitUsage;
    }
    return kExitOk;
}

} // namespace

const CommandSpec kReadCommand{
    "read",
    "FILE",
    1,
    1,
    RTW_TRANSLATE_NOOP("rtwctl", "read the unit's configuration into FILE"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Reads the unit's configuration as the window's Read does, starting from the\n"
        "defaults, and saves it into FILE as the window's Save does. FILE is written only\n"
        "when the whole memory arrived; a FILE that could not be written is refused before\n"
        "the unit is asked. The configuration is kept in the unit's history too (see rtwctl\n"
        "history). --timeout bounds the wait for the unit; SIGTERM and SIGHUP end the Read\n"
        "cleanly, and FILE is then not written. Exit status 0 on success, 1 when the unit\n"
        "could not be reached, the transfer failed or was ended, 2 for bad usage or when\n"
        "FILE cannot be written."),
    transferOptions(),
    cmdRead,
};

} // namespace rtw::cli
