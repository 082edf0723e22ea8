#pragma once
// The support report: one text file a user attaches to an e-mail, written by rtwctl report
// and Hilfe → Fehlerbericht speichern. Phone numbers and DTMF codes are in it only when
// the user asks for the configuration in so many words; the rest names no customer.
#include "config/DeviceConfig.h"
#include "settings/TransferTraces.h"
#include "settings/UnitHistory.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtw::settings {

struct SupportReportInput {
    std::string program;               // "rtwctl 0.1.0"
    std::string toolkit;               // "Qt 6.4.2"; empty where none
    std::string diagnosisJson;         // what rtwctl doctor --json says of this computer
    std::vector<std::string> messages; // the window's last messages, oldest first (UTF-8)
    // The configuration as its settings file would hold it (configurationText), with the
    // name it came from; only when the user asked for it.
    std::optional<std::string> configurationName;
    std::optional<std::string> configuration;
};

// How many of the history's newest transfers the report lists.
inline constexpr std::size_t kReportedTransfers = 10;

// The report, UTF-8 with the headings in the current language: the program and its build,
// the system, the connection's diagnosis, the last transfers of the unit history (unit,
// time, kind; never their content), the logs of the last openings of the unit (their bytes
// only counted), the messages with every number in them masked, and the configuration only
// where it was given.
[[nodiscard]] std::string supportReport(const SupportReportInput& input, const UnitHistory& history,
                                        const TransferTraces& traces);

// The configuration as a settings file holds it, in UTF-8.
[[nodiscard]] std::string configurationText(const config::DeviceConfig& config);

// The text with every run of three or more digits (with the blanks, dashes, slashes and a
// leading + between them) replaced by "###": a phone number or a code says nothing then.
[[nodiscard]] std::string maskedNumbers(std::string_view text);

} // namespace rtw::settings
