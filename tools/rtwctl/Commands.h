#pragma once
// The commands of rtwctl. Each lives in a file of its own (Cmd<Name>.cpp) and is one line of
// the table in CommandTable.cpp.
#include "rtwctl/Args.h"

#include <span>

namespace rtw::cli {

extern const CommandSpec kNewCommand;
extern const CommandSpec kCheckCommand;
extern const CommandSpec kImageCommand;
extern const CommandSpec kSendCommand;
extern const CommandSpec kReadCommand;
extern const CommandSpec kSimCommand;
extern const CommandSpec kDiffCommand;
extern const CommandSpec kNumbersCommand;
extern const CommandSpec kHistoryCommand;
extern const CommandSpec kSheetCommand;
extern const CommandSpec kDoctorCommand;
extern const CommandSpec kReportCommand;

// Every command of this platform's rtwctl ('sim' is missing on Windows), as runTool takes them.
[[nodiscard]] std::span<const CommandSpec* const> commandTable();

} // namespace rtw::cli
