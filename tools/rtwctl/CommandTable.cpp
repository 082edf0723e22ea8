// The commands rtwctl knows, in the order its help lists them.
#include "rtwctl/Commands.h"
#include "rtwctl/Platform.h"

#include <algorithm>
#include <vector>

namespace rtw::cli {

std::span<const CommandSpec* const> commandTable() {
    // One line per command; sim is this platform's only where it has one.
    static const std::vector<const CommandSpec*> kCommands = [] {
        std::vector<const CommandSpec*> all{
            &kNewCommand,     &kCheckCommand, &kImageCommand,  &kSendCommand,
            &kReadCommand,    simCommand(),   &kDiffCommand,   &kNumbersCommand,
            &kHistoryCommand, &kSheetCommand, &kDoctorCommand, &kReportCommand,
        };
        std::erase(all, nullptr);
        return all;
    }();
    return kCommands;
}

} // namespace rtw::cli
