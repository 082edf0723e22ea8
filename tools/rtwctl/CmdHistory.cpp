/*
 * Lists the history that reads and sends keep per unit, lists one unit's entries, or copies a
 * unit's newest entry into a file. All three work on a settings::UnitHistory opened on the default
 * folder, and a unit name given is resolved with findUnit before its entries are read. Entry names
 * are parsed back into a time and a kind for display. Every name or path from disk passes through
 * terminalTextOfUtf8 before it is printed.
 */
#include "rtwctl/Commands.h"
#include "rtwctl/Output.h"
#include "settings/UnitHistory.h"
#include "system/FileAccess.h"
#include "system/FileReplace.h"
#include "text/Translate.h"

#include <ostream>

namespace rtw::cli {
namespace {

constexpr OptionSpec kOptions[] = {
    {"last", 'l', "UNIT",
     RTW_TRANSLATE_NOOP("rtwctl", "den neuesten Eintrag des Wählgeräts in FILE schreiben")},
};

// Prints one line per unit: its name, its entry count and, when it has entries, the time and kind
// of the last entry listed. With no units the note goes to the error output and the status stays
// kExitOk, so an empty history is not a failure.
int listUnits(const Args& args, const settings::UnitHistory& history) {
    const std::vector<std::string> units = history.units();
    if (units.empty()) {
        args.err() << "rtwctl history: "
                   << text::fillIn(
                          text::translate("rtwctl", "in %1 hat noch kein Wählgerät einen Verlauf"),
                          {terminalTextOfUtf8(history.folder())})
                   << '\n';
    }
    for (const std::string& unit : units) {
        const std::vector<settings::HistoryEntry> entries = history.entries(unit);
        const std::string count = std::to_string(entries.size());
        args.out() << terminalTextOfUtf8(unit) << "  ";
        // A unit with no entries shows only its count, since there is no newest entry to name.
        if (entries.empty()) {
            args.out() << text::fillIn(text::translate("rtwctl", "%1 Einträge"), {count});
        } else {
            // The time and the kind's word are those of the entry list, in every language.
            const settings::EntryName last = *settings::parseEntryName(entries.back().name);
            // Exactly one entry takes the singular wording; two or more take the plural.
            args.out() << text::fillIn(
                entries.size() == 1 ? text::translate("rtwctl", "%1 Eintrag, neuester %2 %3")
                                    : text::translate("rtwctl", "%1 Einträge, neuester %2 %3"),
                {count, last.time, settings::historyKindWord(last.kind)});
        }
        args.out() << '\n';
    }
    return kExitOk;
}

int cmdHistory(Args& args) {
    const settings::UnitHistory history(settings::defaultHistoryFolder());
    // An empty folder path means no place for the history was found. The message names an unset
    // HOME as the cause.
    if (history.folder().empty()) {
        return args.failure(
            text::translate("rtwctl", "kein Ordner für den Verlauf: HOME ist nicht gesetzt"));
    }
    // Without --last, zero operands list the units and one operand names a unit; with --last, the
    // single operand is FILE. For example, "history" lists, "history A" lists A's entries and
    // "history --last A out.pff" copies. "history A B" and "history --last A" end with status 2.
    const std::optional<std::string> last = args.value("last");
    if (!last) {
        if (args.operands().empty()) {
            return listUnits(args, history);
        }
        if (args.operands().size() > 1) {
            return args.usageError(text::fillIn(
                text::translate("rtwctl", "unerwarteter Operand „%1“"), {args.operand(1)}));
        }
    } else if (args.operands().size() != 1) {
        return args.usageError(
            text::translate("rtwctl", "--last braucht UNIT und FILE, die zu schreibende Datei"));
    }
    const std::string& wanted = last ? *last : args.operand(0);
    // The name findUnit returns is used for every later lookup and message in place of the name
    // typed.
    const std::optional<std::string> unit = history.findUnit(wanted);
    if (!unit) {
        return args.failure(
            text::fillIn(text::translate("rtwctl", "kein Verlauf eines Wählgeräts „%1“ in %2"),
                         {terminalTextOfUtf8(wanted), terminalTextOfUtf8(history.folder())}));
    }
    const std::vector<settings::HistoryEntry> entries = history.entries(*unit);
    if (!last) {
        for (const settings::HistoryEntry& entry : entries) {
            const settings::EntryName name = *settings::parseEntryName(entry.name);
            args.out() << name.time << "  " << settings::historyKindWord(name.kind) << "  "
                       << terminalTextOfUtf8(entry.path) << '\n';
        }
        return kExitOk;
    }
    // Copying needs an entry, whereas listing an empty unit above prints nothing and succeeds.
    if (entries.empty()) {
        return args.failure(
            text::fillIn(text::translate("rtwctl", "der Verlauf von %1 enthält keinen Eintrag"),
                         {terminalTextOfUtf8(*unit)}));
    }
    const std::string& file = args.operand(0);
    // The newest entry is passed as the source and FILE as the destination. Any status
    // refuseSharedFiles returns ends the command as it is.
    if (const auto shared = refuseSharedFiles(
            args, {{text::translate("rtwctl", "der neueste Eintrag"), entries.back().path}},
            {{"FILE", file}})) {
        return *shared;
    }
    // Read only where no link has taken the entry's place since it was listed.
    const system::FileContent newest = history.readEntry(entries.back());
    if (newest.state != system::FileState::Read) {
        return args.failure(text::fillIn(text::translate("rtwctl", "%1 ist nicht lesbar"),
                                         {terminalTextOfUtf8(entries.back().path)}));
    }
    // FILE is replaced at once with the bytes just read, so the entry arrives unchanged. A failure
    // here is status 2, as the help gives for an unwritable FILE.
    if (!system::replaceFileAtomically(file, newest.bytes)) {
        args.err() << "rtwctl history: "
                   << text::fillIn(text::translate("rtwctl", "%1 ist nicht beschreibbar"),
                                   {terminalTextOfUtf8(file)})
                   << '\n';
        return kExitUsage;
    }
    // The confirmation goes to the error output, leaving the normal output empty.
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
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "den Verlauf der Wählgeräte auflisten oder den neuesten Eintrag eines Wählgeräts holen"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Jedes gelungene Lesen und Senden, von rtwctl und vom Fenster, bewahrt die Konfiguration\n"
        "als Einstellungsdatei im Verlauf des Wählgeräts auf, einem Ordner je Wählgerät unter\n"
        "$XDG_DATA_HOME/rtwprog/history (~/.local/share/rtwprog/history); ein Wählgerät wird an\n"
        "der Seriennummer seines USB-Bausteins erkannt oder, wo der Baustein keine nennt, an\n"
        "seinem seriellen Gerät. Jedes Wählgerät behält seine neuesten 100 Einträge.\n"
        "Ohne Operanden: die Wählgeräte mit der Zahl ihrer Einträge und dem neuesten.\n"
        "Mit UNIT: die Einträge dieses Wählgeräts, die ältesten zuerst: Zeit, was ihn machte\n"
        "(read, send, compare: Vergleich mit dem Wählgerät, oder backup: Sicherung vor dem\n"
        "Senden) und die Datei.\n"
        "Mit --last UNIT FILE: schreibt den neuesten Eintrag des Wählgeräts unverändert in FILE.\n"
        "Rückgabewert 0 erledigt, 1 wenn es das Wählgerät oder den Eintrag nicht gibt, 2 bei\n"
        "falschem Aufruf oder einer FILE, die nicht geschrieben werden kann."),
    kOptions,
    cmdHistory,
};

} // namespace rtw::cli
