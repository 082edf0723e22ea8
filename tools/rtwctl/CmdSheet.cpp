#include "config/ConfigSheet.h"
#include "config/DeviceConfig.h"
#include "rtwctl/Commands.h"
#include "rtwctl/Output.h"
#include "settings/FileAccess.h"
#include "settings/FileReplace.h"
#include "settings/LocalTime.h"
#include "text/Translate.h"

#include <ctime>
#include <ostream>

namespace rtw::cli {
namespace {

std::string localDate() {
    const std::tm local = settings::localTime(std::chrono::system_clock::now());
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%d.%m.%Y %H:%M", &local);
    return buffer;
}

int cmdSheet(Args& args) {
    const std::string& file = args.operand(0);
    const bool toFile = args.operands().size() > 1;
    if (toFile) {
        if (const auto shared =
                refuseSharedFiles(args, {{"FILE.pff", file}}, {{"OUT.html", args.operand(1)}})) {
            return *shared;
        }
    }
    config::DeviceConfig config;
    if (!openExisting(args, file, config)) {
        return kExitUsage;
    }
    config::SheetOptions options;
    options.fileName = file;
    options.date = localDate();
    options.showCodes = args.has("show-codes");
    const std::string html = config::sheetHtml(config::makeSheet(config, options));
    if (!toFile) {
        args.out() << html;
        return kExitOk;
    }
    // The codes and the customers' numbers are for the user who asked for them.
    const settings::NewFile access =
        options.showCodes ? settings::NewFile::Private : settings::NewFile::Usual;
    if (!settings::replaceFileAtomically(args.operand(1), html, access)) {
        // A file that cannot be written is a usage fault, as for every other command.
        printLine(args.err(),
                  "rtwctl sheet: " + text::fillIn(text::translate("rtwctl", "cannot write %1"),
                                                  {args.operand(1)}));
        return kExitUsage;
    }
    return kExitOk;
}

constexpr OptionSpec kSheetOptions[] = {
    {"show-codes", 0, "", RTW_TRANSLATE_NOOP("rtwctl", "print the DTMF codes instead of \"••••\"")},
};

} // namespace

const CommandSpec kSheetCommand{
    "sheet",
    "FILE.pff [OUT.html]",
    1,
    2,
    RTW_TRANSLATE_NOOP("rtwctl", "write the configuration sheet of FILE.pff as HTML"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Opens FILE.pff as the window's Open does and writes its configuration sheet as an\n"
        "HTML document (UTF-8) into OUT.html, replaced whole, or onto the standard output: the\n"
        "file's name and the date, then every group of the window in its order with its\n"
        "captions; phone lists with their filled entries only (entry numbers kept), SMS texts\n"
        "whole, numbers with their units, the contact types. DTMF codes show as \"••••\" unless\n"
        "--show-codes is given. The window prints the same sheet (Datei > Drucken) and\n"
        "`rtwprog --sheet OUT.pdf FILE.pff` makes a PDF of it. Exit status 2 when FILE.pff\n"
        "cannot be read or OUT.html cannot be written."),
    kSheetOptions,
    cmdSheet,
};

} // namespace rtw::cli
