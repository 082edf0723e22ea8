#include "config/CsvText.h"
#include "config/DeviceConfig.h"
#include "config/PhoneImport.h"
#include "rtwctl/Commands.h"
#include "rtwctl/Output.h"
#include "settings/FileAccess.h"
#include "settings/FileLock.h"
#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"
#include "text/Translate.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>

namespace rtw::cli {
namespace {

constexpr OptionSpec kOptions[] = {
    {"column", 'c', "N",
     RTW_TRANSLATE_NOOP("rtwctl", "import: take the numbers from column N (from 1)")},
    {"append", 'a', "",
     RTW_TRANSLATE_NOOP("rtwctl",
                        "import: add after the list's last number instead of replacing it")},
};

int exportNumbers(const Args& args, const config::DeviceConfig& config, config::ListId list) {
    // One column under a header, CR LF as spreadsheets on Windows write it. A number the
    // entry takes is plain ASCII and goes as it is; anything else a file brought in is made
    // safe for a spreadsheet (config::csvCell). The header is the same in every language, so
    // that any import reads the file back.
    std::string csv = "Nummer\r\n";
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
    if (!settings::replaceFileAtomically(args.operand(3), csv)) {
        args.tell(text::fillIn(text::translate("rtwctl", "cannot write %1"), {args.operand(3)}));
        return kExitUsage;
    }
    return kExitOk;
}

int importNumbers(const Args& args, config::DeviceConfig& config, config::ListId list) {
    if (args.operands().size() < 4) {
        return args.usageError(text::translate("rtwctl", "import needs the CSV file to read"));
    }
    std::optional<int> column;
    if (const auto text = args.value("column")) {
        int n = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), n);
        if (error != std::errc{} || end != text->data() + text->size() || n < 1) {
            return args.usageError(
                text::translate("rtwctl", "--column needs a column number from 1"));
        }
        column = n;
    }
    const std::string& csvFile = args.operand(3);
    const settings::FileContent content = settings::readFileBounded(csvFile);
    switch (content.state) {
    case settings::FileState::Read:
        break;
    case settings::FileState::TooLarge:
        args.tell(text::fillIn(text::translate("rtwctl", "%1 is too large: a CSV file may hold "
                                                         "at most %2 bytes"),
                               {csvFile, std::to_string(settings::kMaxFileBytes)}));
        return kExitUsage;
    case settings::FileState::Missing:
        args.tell(text::fillIn(text::translate("rtwctl", "%1 does not exist"), {csvFile}));
        return kExitUsage;
    case settings::FileState::Unreadable:
        args.tell(text::fillIn(text::translate("rtwctl", "cannot read %1"), {csvFile}));
        return kExitUsage;
    }
    const config::CsvTable table = config::parseCsv(config::cp1252FromFileText(content.bytes));
    std::size_t columns = 0;
    for (const config::CsvRecord& record : table.records) {
        columns = std::max(columns, record.cells.size());
    }
    if (column && static_cast<std::size_t>(*column) > columns) {
        return args.usageError(text::fillIn(text::translate("rtwctl", "%1 has no column %2"),
                                            {csvFile, std::to_string(*column)}));
    }
    const config::PhoneColumn cells = phoneColumn(table, column);
    config::ImportReport report = rtw::config::importNumbers(
        config, list, cells.cells,
        args.has("append") ? config::FillMode::Append : config::FillMode::Replace);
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
    for (const config::LineResult& line : report.lines) {
        if (line.outcome != config::LineOutcome::Taken) {
            printLine(out, describeLine(line, list));
        }
    }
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
        printLine(out, text::fillIn(text::translate("rtwctl", "Die Liste steht jetzt in %1 (%2 von "
                                                              "%3 Einträgen belegt)."),
                                    {file, std::to_string(config.usedEntries(list)),
                                     std::to_string(config::listSize(list))}));
    }
    return report.notTaken() == 0 ? kExitOk : kExitFailure;
}

int cmdNumbers(Args& args) {
    const std::string& action = args.operand(0);
    if (action != "export" && action != "import") {
        return args.usageError(text::fillIn(
            text::translate("rtwctl", "the first operand is export or import, not '%1'"),
            {action}));
    }
    const std::optional<config::ListId> list = config::findList(args.operand(2));
    if (!list) {
        return args.usageError(text::fillIn(
            text::translate("rtwctl", "no list '%1'; rtwctl numbers --help names them"),
            {args.operand(2)}));
    }
    // export reads FILE.pff and writes CSV; import reads CSV and writes FILE.pff.
    if (args.operands().size() == 4) {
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
    std::optional<settings::FileLock> lock;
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
    if (!openExisting(args, args.operand(1), config)) {
        return kExitUsage;
    }
    return action == "export" ? exportNumbers(args, config, *list)
                              : importNumbers(args, config, *list);
}

} // namespace

const CommandSpec kNumbersCommand{
    "numbers",
    "export|import FILE.pff LIST [CSV]",
    3,
    4,
    RTW_TRANSLATE_NOOP("rtwctl", "export a phone list as CSV, or import one from CSV"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "export writes the numbers of LIST in FILE.pff as CSV (a header line \"Nummer\", then one\n"
        "number a line) into the file CSV, or onto the standard output without it.\n"
        "import puts the numbers of the file CSV into LIST and saves FILE.pff. CSV may be written\n"
        "by a spreadsheet or an address book: comma, semicolon or tab between cells, quoted\n"
        "cells, a header line or none, UTF-8 with or without mark, UTF-16 or code page 1252.\n"
        "The first column that holds phone numbers is taken, or the one given by --column.\n"
        "Blanks, '/', '-', '.' and parentheses are dropped, and \"(0)\" too in a number that\n"
        "begins with + or 00 (\"+49 (0) 30\"); a leading + or 00 stays. A line that is then\n"
        "not a phone number of at most 14 digits and '+' is refused, a number already taken\n"
        "is dropped, and what does not fit into the list is left out. The list is replaced\n"
        "from its first entry (--append: continued). A report names every line that was\n"
        "changed, refused, dropped or left out. FILE.pff is saved only when at least one\n"
        "number was taken.\n"
        "Exit status 0 when every line was taken (duplicates dropped), 1 when a line was\n"
        "refused or left out, 2 for bad usage or a file that cannot be read or written.\n\n"
        "LIST, by its short name or its key in the settings file:\n"
        "  TCV1     editTCV1_      8 numbers texted when input 1 changes state\n"
        "  TCV2     editTCV2_      8 numbers texted when input 2 changes state\n"
        "  PZS1     editPZS1_      8 numbers for the voice messages of input 1\n"
        "  PZS2     editPZS2_      8 numbers for the voice messages of input 2\n"
        "  TCZSSMS  editTCZSSMS_   8 numbers for the status SMS\n"
        "  POV1     editPOV1_     64 numbers that switch output 1 by calling (reception)\n"
        "  POV2     editPOV2_     64 numbers that switch output 2 by calling (reception)\n"
        "  POO1     editPOO1_      8 numbers that switch output 1 by SMS\n"
        "  POO2     editPOO2_      8 numbers that switch output 2 by SMS"),
    kOptions,
    cmdNumbers,
};

} // namespace rtw::cli
