#include "rtwctl/Commands.h"
#include "rtwctl/Output.h"
#include "settings/FileAccess.h"
#include "settings/FileReplace.h"
#include "settings/UnitHistory.h"
#include "text/Translate.h"

#include <ostream>

namespace rtw::cli {
namespace {

constexpr OptionSpec kOptions[] = {
    {"last", 'l', "UNIT", RTW_TRANSLATE_NOOP("rtwctl", "write the unit's newest entry into FILE")},
};

std::string_view kindWord(settings::HistoryKind kind) {
    return kind == settings::HistoryKind::Read ? "read" : "send";
}

int listUnits(const Args& args, const settings::UnitHistory& history) {
    const std::vector<std::string> units = history.units();
    if (units.empty()) {
        args.err() << "rtwctl history: "
                   << text::fillIn(text::translate("rtwctl", "no unit has a history in %1 yet"),
                                   {terminalTextOfUtf8(history.folder())})
                   << '\n';
    }
    for (const std::string& unit : units) {
        const std::vector<settings::HistoryEntry> entries = history.entries(unit);
        const std::string count = std::to_string(entries.size());
        args.out() << terminalTextOfUtf8(unit) << "  ";
        if (entries.empty()) {
            args.out() << text::fillIn(text::translate("rtwctl", "%1 entries"), {count});
        } else {
            // The time and the word read or send are those of the entry list, in every language.
            const settings::EntryName last = *settings::parseEntryName(entries.back().name);
            args.out() << text::fillIn(entries.size() == 1
                                           ? text::translate("rtwctl", "%1 entry, newest %2 %3")
                                           : text::translate("rtwctl", "%1 entries, newest %2 %3"),
                                       {count, last.time, kindWord(last.kind)});
        }
        args.out() << '\n';
    }
    return kExitOk;
}

int cmdHistory(Args& args) {
    const settings::UnitHistory history(settings::defaultHistoryFolder());
    if (history.folder().empty()) {
        return args.failure(
            text::translate("rtwctl", "no folder for the history: HOME is not set"));
    }
    const std::optional<std::string> last = args.value("last");
    if (!last) {
        if (args.operands().empty()) {
            return listUnits(args, history);
        }
        if (args.operands().size() > 1) {
            return args.usageError(text::fillIn(
                text::translate("rtwctl", "unexpected operand '%1'"), {args.operand(1)}));
        }
    } else if (args.operands().size() != 1) {
        return args.usageError(
            text::translate("rtwctl", "--last needs UNIT and the FILE to write"));
    }
    const std::string& wanted = last ? *last : args.operand(0);
    const std::optional<std::string> unit = history.findUnit(wanted);
    if (!unit) {
        return args.failure(
            text::fillIn(text::translate("rtwctl", "no history of a unit '%1' in %2"),
                         {terminalTextOfUtf8(wanted), terminalTextOfUtf8(history.folder())}));
    }
    const std::vector<settings::HistoryEntry> entries = history.entries(*unit);
    if (!last) {
        for (const settings::HistoryEntry& entry : entries) {
            const settings::EntryName name = *settings::parseEntryName(entry.name);
            args.out() << name.time << "  " << kindWord(name.kind) << "  "
                       << terminalTextOfUtf8(entry.path) << '\n';
        }
        return kExitOk;
    }
    if (entries.empty()) {
        return args.failure(
            text::fillIn(text::translate("rtwctl", "the history of %1 holds no entry"),
                         {terminalTextOfUtf8(*unit)}));
    }
    const std::string& file = args.operand(0);
    if (const auto shared = refuseSharedFiles(
            args, {{text::translate("rtwctl", "der neueste Eintrag"), entries.back().path}},
            {{"FILE", file}})) {
        return *shared;
    }
    // Read only where no link has taken the entry's place since it was listed.
    const settings::FileContent newest = history.readEntry(entries.back());
    if (newest.state != settings::FileState::Read) {
        return args.failure(text::fillIn(text::translate("rtwctl", "cannot read %1"),
                                         {terminalTextOfUtf8(entries.back().path)}));
    }
    if (!settings::replaceFileAtomically(file, newest.bytes)) {
        args.err() << "rtwctl history: "
                   << text::fillIn(text::translate("rtwctl", "cannot write %1"),
                                   {terminalTextOfUtf8(file)})
                   << '\n';
        return kExitUsage;
    }
    args.err() << "rtwctl history: " << terminalTextOfUtf8(entries.back().path) << " -> "
               << terminalTextOfUtf8(file) << '\n';
    return kExitOk;
}

} // namespace

const CommandSpec kHistoryCommand{
    "history",
    "[UNIT | --last UNIT FILE]",
    0,
    2,
    RTW_TRANSLATE_NOOP("rtwctl", "list the units' history, or fetch a unit's newest entry"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Every successful Read and Send, of rtwctl and of the window, keeps the configuration\n"
        "as a settings file in the unit's history, a folder per unit under\n"
        "$XDG_DATA_HOME/rtwprog/history (~/.local/share/rtwprog/history); a unit is known by\n"
        "its USB chip's serial number, or by its serial device where the chip tells none. Each\n"
        "unit keeps its newest 100 entries.\n"
        "Without operands, lists the units with the number of entries and the newest one.\n"
        "With UNIT, lists that unit's entries, oldest first: time, read or send, and the file.\n"
        "With --last UNIT FILE, writes the unit's newest entry into FILE, as it is.\n"
        "Exit status 0 done, 1 when there is no such unit or entry, 2 for bad usage or a FILE\n"
        "that cannot be written."),
    kOptions,
    cmdHistory,
};

} // namespace rtw::cli
