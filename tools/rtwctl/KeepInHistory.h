#pragma once
// Keeping what a transfer moved in the unit's history, from rtwctl.
#include "config/DeviceConfig.h"
#include "link/Connection.h"
#include "rtwctl/Args.h"
#include "settings/UnitHistory.h"

namespace rtw::cli {

// Records the configuration for the unit the link last reached. A history that cannot be
// written is a note on the error output, never a failure of the command.
void keepInHistory(const Args& args, const link::DeviceLink& link,
                   const config::DeviceConfig& config, settings::HistoryKind kind);

} // namespace rtw::cli
