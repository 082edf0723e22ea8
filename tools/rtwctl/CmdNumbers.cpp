/*
 * Moves a phone-number list between a settings file and CSV. cmdNumbers checks the action and the
 * list, refuses shared source and destination files, locks FILE.pff for an import and opens it.
 * exportNumbers then writes the list's non-empty entries as one CSV column. importNumbers reads a
 * CSV file, picks a column, fills the list through config::importNumbers, prints a report and
 * saves FILE.pff when at least one number was taken. Operand 1 is always FILE.pff, operand 2 the
 * list and operand 3 the optional CSV path.
 */
#include "config/CsvText.h"
#include "config/DeviceConfig.h"
#include "config/PhoneImport.h"
#include "rtwctl/Commands.h"
#include "rtwctl/Output.h"
#include "settings/SettingsFile.h"
#include "system/FileAccess.h"
#include "system/FileLock.h"
#include "system/FileReplace.h"
#include "text/Translate.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>

namespace rtw::cli {
namespace {

// --column takes a value and --append is a flag. Only importNumbers reads them; export ignores
// both.
constexpr OptionSpec kOptions[] = {
    {"column", 'c', "N",
     RTW_TRANSLATE_NOOP("rtwctl", "import: die Nummern aus Spalte N nehmen (ab 1)")},
    {"append", 'a', "",
     RTW_TRANSLATE_NOOP(
         "rtwctl", "import: nach der letzten Nummer der Liste anfügen, statt sie zu ersetzen")},
};

// Builds the whole CSV in memory first. It then writes it to the normal output when no CSV operand
// was given, or replaces the CSV file in one step.
int exportNumbers(const Args& args, const config::DeviceConfig& config, config::ListId list) {
    // One column under a header, CR LF as spreadsheets on Windows write it. A number the
    // entry takes is plain ASCII and goes as it is; anything else a file brought in is made
    // safe for a spreadsheet (config::csvCell). The header is the same in every language, so
    // that any import reads the file back.
    std::string csv = "Nummer\r\n";
    // Entries are numbered from 1 to listSize and empty ones are skipped. A list with numbers only
    // in entries 1 and 3 therefore exports the header and two rows.
    for (int k = 1; k <= config::listSize(list); ++k) {
        const std::string& number = config.text(config::entryField(list, k));
        if (!number.empty()) {
            csv += config::csvCell(number) + "\r\n";
        }
    }
    if (args.operands().size() < 4) {
        args.out() << csv;
        return kExitOk;
    }
    // An unwritable CSV gives status 2, the help's rule for a file that cannot be written.
    if (!system::replaceFileAtomically(args.operand(3), csv)) {
        args.tell(text::fillIn(text::translate("rtwctl", "%1 ist nicht beschreibbar"),
                               {args.operand(3)}));
        return kExitUsage;
    }
    return kExitOk;
}

int importNumbers(const Args& args, config::DeviceConfig& config, config::ListId list) {
    // Import has no standard-output form. The operand count allows three operands, so a missing
    // CSV is refused here.
    if (args.operands().size() < 4) {
        return args.usageError(
            text::translate("rtwctl", "import braucht die zu lesende CSV-Datei"));
    }
    std::optional<int> column;
    if (const auto text = args.value("column")) {
        int n = 0;
        // The whole value must be a decimal number of at least 1. "3" gives column 3, while "0",
        // "3a" and "" all fail.
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), n);
        if (error != std::errc{} || end != text->data() + text->size() || n < 1) {
            return args.usageError(
                text::translate("rtwctl", "--column braucht eine Spaltennummer ab 1"));
        }
        column = n;
    }
    const std::string& csvFile = args.operand(3);
    const system::FileContent content = system::readFileBounded(csvFile);
    // Every state other than Read ends with status 2 and a message naming the file; TooLarge also
    // names the byte limit.
    switch (content.state) {
    case system::FileState::Read:
        break;
    case system::FileState::TooLarge:
        args.tell(text::fillIn(
            text::translate("rtwctl",
                            "%1 ist zu groß: eine CSV-Datei darf höchstens %2 Bytes haben"),
            {csvFile, std::to_string(system::kMaxFileBytes)}));
        return kExitUsage;
    case system::FileState::Missing:
        args.tell(text::fillIn(text::translate("rtwctl", "%1 gibt es nicht"), {csvFile}));
        return kExitUsage;
    case system::FileState::Unreadable:
        args.tell(text::fillIn(text::translate("rtwctl", "%1 ist nicht lesbar"), {csvFile}));
        return kExitUsage;
    }
    const config::CsvTable table = config::parseCsv(config::cp1252FromFileText(content.bytes));
    // The widest record sets the column count. --column 4 is therefore accepted when any one row
    // has four cells, even if other rows are shorter.
    std::size_t columns = 0;
    for (const config::CsvRecord& record : table.records) {
        columns = std::max(columns, record.cells.size());
    }
    if (column && static_cast<std::size_t>(*column) > columns) {
        return args.usageError(text::fillIn(text::translate("rtwctl", "%1 hat keine Spalte %2"),
                                            {csvFile, std::to_string(*column)}));
    }
    // With no column given, phoneColumn makes the choice. Its choice field says whether it chose
    // by content, which selects the longer heading below.
    const config::PhoneColumn cells = phoneColumn(table, column);
    config::ImportReport report = rtw::config::importNumbers(
        config, list, cells.cells,
        args.has("append") ? config::FillMode::Append : config::FillMode::Replace);
    // Lines the CSV parser could not read are carried into the report, so they are listed and
    // counted with the rest.
    report.unreadable = table.unreadable;

    std::ostream& out = args.out();
    printLine(out,
              text::fillIn(cells.choice == config::ColumnChoice::Content
                               ? text::translate("rtwctl", "%1 (%2), Spalte %3 von %4 (die Spalte "
                                                           "mit den meisten Telefonnummern):")
                               : text::translate("rtwctl", "%1 (%2), Spalte %3 von %4:"),
                           {config::listAlias(list), config::listTitle(list),
                            std::to_string(cells.column), csvFile}));
    if (cells.headerLine != 0) {
        out << text::fillIn(text::translate("rtwctl", "Zeile %1 „%2“ ist die Kopfzeile"),
                            {std::to_string(cells.headerLine), terminalText(cells.header)})
            << '\n';
    }
    for (const int line : report.unreadable) {
        printLine(out, config::describeUnreadableLine(line));
    }
    // Taken lines are only counted in the summary; every other outcome gets its own line.
    for (const config::LineResult& line : report.lines) {
        if (line.outcome != config::LineOutcome::Taken) {
            printLine(out, describeLine(line, list));
        }
    }
    // The unreadable count appears in the summary only when some line was unreadable.
    out << text::fillIn(
               report.unreadable.empty()
                   ? text::translate("rtwctl", "Übernommen: %1 (davon %2 umgeschrieben), nicht "
                                               "übernommen: %3, doppelt: %4, ohne Platz: %5.")
                   : text::translate("rtwctl", "Übernommen: %1 (davon %2 umgeschrieben), nicht "
                                               "übernommen: %3, doppelt: %4, ohne Platz: %5, "
                                               "nicht lesbar: %6."),
               {std::to_string(report.taken()),
                std::to_string(report.count(config::LineOutcome::Changed)),
                std::to_string(report.count(config::LineOutcome::Refused)),
                std::to_string(report.count(config::LineOutcome::Duplicate)),
                std::to_string(report.count(config::LineOutcome::LeftOut)),
                std::to_string(report.unreadable.size())})
        << '\n';

    const std::string& file = args.operand(1);
    // With nothing taken, FILE.pff is not written, so a CSV without a usable number leaves it
    // untouched.
    if (report.taken() == 0) {
        printLine(out, text::fillIn(text::translate("rtwctl", "%1 bleibt, wie sie war: keine "
                                                              "Nummer wurde übernommen."),
                                    {file}));
    } else {
        try {
            settings::SaveSettingsFile(config, file);
        } catch (const settings::SettingsWriteError& e) {
            args.tell(e.what());
            return kExitUsage;
        }
        // The count is of used entries in the whole list, so with --append it includes numbers
        // that were there before.
        printLine(out, text::fillIn(text::translate("rtwctl", "Die Liste steht jetzt in %1 (%2 von "
                                                              "%3 Einträgen belegt)."),
                                    {file, std::to_string(config.usedEntries(list)),
                                     std::to_string(config::listSize(list))}));
    }
    // The status comes from notTaken, not from whether the file was saved. A partly taken import
    // can save FILE.pff and still return 1.
    return report.notTaken() == 0 ? kExitOk : kExitFailure;
}

int cmdNumbers(Args& args) {
    const std::string& action = args.operand(0);
    // The action decides below which file is read and which is written.
    if (action != "export" && action != "import") {
        return args.usageError(text::fillIn(
            text::translate("rtwctl", "der erste Operand ist export oder import, nicht „%1“"),
            {action}));
    }
    // findList resolves operand 2, which the help says may be the short name or the settings key.
    const std::optional<config::ListId> list = config::findList(args.operand(2));
    if (!list) {
        return args.usageError(text::fillIn(
            text::translate("rtwctl", "keine Liste „%1“; rtwctl numbers --help nennt sie"),
            {args.operand(2)}));
    }
    // export reads FILE.pff and writes CSV; import reads CSV and writes FILE.pff.
    if (args.operands().size() == 4) {
        // This check runs only with a CSV operand, since an export to the standard output has no
        // second file to compare.
        const NamedFile settingsFile{"FILE.pff", args.operand(1)};
        const NamedFile csvFile{"CSV", args.operand(3)};
        const bool exporting = action == "export";
        if (const auto shared = refuseSharedFiles(args, {exporting ? settingsFile : csvFile},
                                                  {exporting ? csvFile : settingsFile})) {
            return *shared;
        }
    }
    // An import reads FILE.pff, changes one list and writes it back: another program saving
    // it meanwhile would lose its change, so the file stays locked from reading to writing.
    std::optional<system::FileLock> lock;
    // The optional lock lives until cmdNumbers returns. It covers both the read below and the save
    // inside importNumbers; export takes no lock.
    if (action == "import") {
        lock.emplace(args.operand(1));
        if (lock->busy()) {
            args.tell(
                text::fillIn(text::translate("rtwctl", "%1 wird gerade von einem anderen Programm "
                                                       "geschrieben; nichts wurde verändert."),
                             {args.operand(1)}));
            return kExitUsage;
        }
    }
    config::DeviceConfig config;
    // FILE.pff must open for both actions, so an import never starts from an empty configuration.
    if (!openExisting(args, args.operand(1), config)) {
        return kExitUsage;
    }
    return action == "export" ? exportNumbers(args, config, *list)
                              : importNumbers(args, config, *list);
}

} // namespace

// Three operands are required and a fourth, the CSV path, is optional; importNumbers checks for it
// itself.
const CommandSpec kNumbersCommand{
    "numbers",
    "export|import FILE.pff LIST [CSV]",
    3,
    4,
    RTW_TRANSLATE_NOOP("rtwctl", "eine Nummernliste als CSV exportieren oder aus CSV importieren"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "export schreibt die Nummern von LIST in FILE.pff als CSV (eine Kopfzeile „Nummer“,\n"
        "dann eine Nummer je Zeile) in die Datei CSV oder ohne sie auf die Standardausgabe.\n"
        "import setzt die Nummern der Datei CSV in LIST ein und speichert FILE.pff. CSV darf\n"
        "von einer Tabellenkalkulation oder einem Adressbuch stammen: Komma, Semikolon oder\n"
        "Tabulator zwischen den Zellen, Zellen in Anführungszeichen, eine Kopfzeile oder keine,\n"
        "UTF-8 mit oder ohne Kennung, UTF-16 oder Codepage 1252.\n"
        "Genommen wird die erste Spalte mit Telefonnummern oder die mit --column genannte.\n"
        "Leerzeichen, '/', '-', '.' und Klammern fallen weg, in einer Nummer, die mit + oder 00\n"
        "beginnt, auch \"(0)\" (\"+49 (0) 30\"); ein führendes + oder 00 bleibt. Eine Zeile, die\n"
        "dann keine Telefonnummer aus höchstens 14 Ziffern und '+' ist, wird abgelehnt, eine\n"
        "schon genommene Nummer fällt weg, und was nicht mehr in die Liste passt, bleibt\n"
        "draußen. Die Liste wird ab ihrem ersten Eintrag ersetzt (--append: fortgesetzt).\n"
        "Ein Bericht nennt jede Zeile, die geändert, abgelehnt, weggelassen oder nicht\n"
        "übernommen wurde. FILE.pff wird nur gespeichert, wenn mindestens eine Nummer\n"
        "genommen wurde.\n"
        "Rückgabewert 0, wenn jede Zeile genommen wurde (Doppelte weggelassen), 1 wenn eine\n"
        "Zeile abgelehnt oder nicht übernommen wurde, 2 bei falschem Aufruf oder einer Datei,\n"
        "die nicht gelesen oder geschrieben werden kann.\n\n"
        "LIST, mit ihrem Kurznamen oder ihrem Schlüssel in der Einstellungsdatei:\n"
        "  TCV1     editTCV1_      8 Nummern, die eine SMS erhalten, wenn Eingang 1 wechselt\n"
        "  TCV2     editTCV2_      8 Nummern, die eine SMS erhalten, wenn Eingang 2 wechselt\n"
        "  PZS1     editPZS1_      8 Nummern für die Sprachmeldungen von Eingang 1\n"
        "  PZS2     editPZS2_      8 Nummern für die Sprachmeldungen von Eingang 2\n"
        "  TCZSSMS  editTCZSSMS_   8 Nummern für die Status-SMS\n"
        "  POV1     editPOV1_     64 Nummern, die Ausgang 1 per Anruf schalten (Empfang)\n"
        "  POV2     editPOV2_     64 Nummern, die Ausgang 2 per Anruf schalten (Empfang)\n"
        "  POO1     editPOO1_      8 Nummern, die Ausgang 1 per SMS schalten\n"
        "  POO2     editPOO2_      8 Nummern, die Ausgang 2 per SMS schalten"),
    kOptions,
    cmdNumbers,
};

} // namespace rtw::cli
