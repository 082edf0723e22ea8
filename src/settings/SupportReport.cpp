/*
 * Builds the plain-text support report and the two helpers it exposes. supportReport appends lines
 * to one string in a fixed order: translated headings, the diagnosis JSON as given, the newest
 * transfers gathered from the unit history by lastTransfers, the kept logs from TransferTraces,
 * the window messages passed through maskedNumbers, and last the configuration, only when the
 * input carries one. configurationText runs writeSettings on an in-memory IniFile, so the report
 * shows the configuration exactly as a settings file would hold it, then turns that Cp1252 text
 * into UTF-8.
 */
#include "settings/SupportReport.h"

#include "settings/IniFile.h"
#include "settings/SettingsFile.h"
#include "system/SystemName.h"
#include "text/Cp1252.h"
#include "text/Language.h"
#include "text/Translate.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace rtw::settings {

namespace {

// The cast to unsigned char comes first because std::isdigit is undefined for negative values,
// which bytes above 0x7F of UTF-8 text become where char is signed.
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// These only join digits when a digit follows them, which maskedNumbers checks, so "12 34" is one
// run but a trailing "12 " is not.
bool joinsDigits(char c) {
    return c == ' ' || c == '-' || c == '/';
}

// Clang is tested first because it also defines __GNUC__ and would otherwise be reported as GCC.
std::string compiler() {
#if defined(__clang__)
    return "clang " __clang_version__;
#elif defined(__GNUC__)
    return "GCC " __VERSION__;
#else
    return "?";
#endif
}

// One parsed history entry together with the unit folder it was found in.
struct Transfer {
    std::string unit;
    EntryName name;
};

// Every entry from every unit whose name parses is collected, sorted newest first, and cut to
// kReportedTransfers; 25 parsed entries leave the 10 newest.
std::vector<Transfer> lastTransfers(const UnitHistory& history) {
    std::vector<Transfer> transfers;
    for (const std::string& unit : history.units()) {
        for (const HistoryEntry& entry : history.entries(unit)) {
            if (const auto name = parseEntryName(entry.name)) {
                transfers.push_back({unit, *name});
            }
        }
    }
    // Stamps compare field by field as the names give them, whether a name's time is UTC or local.
    const auto newerFirst = [](const Transfer& a, const Transfer& b) {
        const HistoryStamp& x = a.name.stamp;
        const HistoryStamp& y = b.name.stamp;
        return std::tie(x.year, x.month, x.day, x.hour, x.minute, x.second) >
               std::tie(y.year, y.month, y.day, y.hour, y.minute, y.second);
    };
    // The stable sort keeps entries with equal stamps in listing order: units by name, then each
    // unit's entries in entryKey order.
    std::stable_sort(transfers.begin(), transfers.end(), newerFirst);
    if (transfers.size() > kReportedTransfers) {
        transfers.resize(kReportedTransfers);
    }
    return transfers;
}

} // namespace

std::string configurationText(const config::DeviceConfig& config) {
    IniFile file("report", "");
    writeSettings(config, file);
    return text::utf8FromCp1252(file.content());
}

// One pass: a run starts at a digit or at a '+' directly before one. "Ruf 0171-555 12 an" holds a
// run with 9 digits and becomes "Ruf ### an"; "Kanal 12" and "+49" have two digits each and stay
// as they are.
std::string maskedNumbers(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool plus = text[i] == '+' && i + 1 < text.size() && isDigit(text[i + 1]);
        if (!isDigit(text[i]) && !plus) {
            out += text[i++];
            continue;
        }
        // A leading '+' is taken into the run but not counted as a digit.
        std::size_t end = plus ? i + 1 : i;
        int digits = 0;
        while (end < text.size()) {
            if (isDigit(text[end])) {
                ++digits;
                ++end;
            } else if (joinsDigits(text[end]) && end + 1 < text.size() && isDigit(text[end + 1])) {
                ++end;
            } else {
                break;
            }
        }
        // A run with fewer than three digits is copied back unchanged, joiners and '+' included,
        // so "A-7" stays "A-7".
        out += digits >= 3 ? std::string("###") : std::string(text.substr(i, end - i));
        i = end;
    }
    return out;
}

std::string supportReport(const SupportReportInput& input, const UnitHistory& history,
                          const TransferTraces& traces) {
    std::string out;
    // Each call adds one text and ends it with a newline.
    const auto line = [&out](std::string_view s) {
        out += s;
        out += '\n';
    };
    line(text::translate("Report", "Fehlerbericht des Programmers für RTW 53"));
    line("");
    line(text::fillIn(text::translate("Report", "Programm: %1 (gebaut mit %2)"),
                      {input.program, compiler()}));
    line(text::fillIn(text::translate("Report", "System: %1"), {system::systemName()}));
    if (!input.toolkit.empty()) {
        line(text::fillIn(text::translate("Report", "Oberfläche: %1"), {input.toolkit}));
    }
    line(text::fillIn(text::translate("Report", "Sprache: %1"),
                      {std::string(text::languageCode(text::currentLanguage()))}));
    line("");
    line(text::translate("Report", "Verbindung (wie „rtwctl doctor --json“):"));
    line(input.diagnosisJson);
    line("");
    line(text::translate("Report", "Letzte Übertragungen (aus dem Verlauf, die neueste zuerst):"));
    const std::vector<Transfer> transfers = lastTransfers(history);
    for (const Transfer& t : transfers) {
        line("  " + t.unit + "  " + t.name.time + "  " + std::string(historyKindWord(t.name.kind)));
    }
    if (transfers.empty()) {
        line("  " + std::string(text::translate("Report", "keine")));
    }
    line("");
    line(text::translate("Report",
                         "Protokolle der letzten Verbindungen zum Wählgerät, die neueste zuerst "
                         "(Bytes nur gezählt):"));
    // Each log is appended whole; a newline is added only where one is missing, so the next
    // heading starts on its own line.
    const std::vector<std::string> logs = traces.newestFirst();
    for (const std::string& log : logs) {
        out += log;
        if (!out.ends_with('\n')) {
            out += '\n';
        }
    }
    // As with transfers, an empty section still gets a placeholder line, unlike the messages
    // section below, which is left out entirely when there are no messages.
    if (logs.empty()) {
        line("  " + std::string(text::translate("Report", "keine")));
    }
    if (!input.messages.empty()) {
        line("");
        line(text::translate("Report",
                             "Letzte Meldungen des Fensters (Ziffernfolgen unkenntlich):"));
        for (const std::string& message : input.messages) {
            std::string shown = maskedNumbers(message);
            // Newlines inside a message become blanks so that each message stays one indented
            // line.
            std::replace(shown.begin(), shown.end(), '\n', ' ');
            line("  " + shown);
        }
    }
    line("");
    // The configuration is added as given, not masked; a missing name fills in as an empty text.
    if (input.configuration) {
        line(text::fillIn(text::translate("Report",
                                          "Konfiguration aus %1, auf Wunsch beigelegt, mit "
                                          "Telefonnummern und Codes:"),
                          {input.configurationName.value_or("")}));
        out += *input.configuration;
        if (!out.ends_with('\n')) {
            out += '\n';
        }
    } else {
        line(text::translate("Report",
                             "Konfiguration: nicht beigelegt (sie enthält Telefonnummern und "
                             "Codes)."));
    }
    return out;
}

} // namespace rtw::settings
