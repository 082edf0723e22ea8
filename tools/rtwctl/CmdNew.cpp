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
    config::clearConfiguration(config);
    try {
        settings::SaveSettingsFile(config, args.operand(0));
    } catch (const settings::SettingsWriteError& e) {
        // A file that cannot be written is the caller's to mend, as for every command.
        args.tell(e.what());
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
    RTW_TRANSLATE_NOOP("rtwctl", "write the default configuration into FILE"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Writes the default configuration (every field as Clear leaves it) into FILE, as the\n"
        "window's Save does right after Clear. An existing FILE keeps its other sections,\n"
        "keys and comments; the file is replaced whole or not at all. Exit status 0 when it\n"
        "is written, 2 for bad usage or when FILE cannot be written."),
    {},
    cmdNew,
};

} // namespace rtw::cli
