/*
 * Records a configuration in the unit's history under a folder named from its serial number and
 * port name, and notes on the error stream when that fails.
 */
#include "rtwctl/UnitHistory.h"

#include "config/Cp1252.h"

#include <ostream>

namespace rtw::cli {

void keepInHistory(const Args& args, const DeviceLink& link, const DeviceConfig& config,
                   HistoryKind kind) {
    const UnitHistory history(defaultHistoryFolder());
    const HistoryRecord record =
        history.record(unitFolderName(link.serialNumber, link.portName), config, kind);
    // Failure only prints a note; nothing is returned, so the caller's outcome stays unchanged.
    if (!record.kept) {
        // The error text is CP1252 and is turned into UTF-8 before printing.
        args.err() << "rtwctl " << args.command().name
                   << ": note: not kept in the unit's history: " << utf8FromCp1252(record.error)
                   << '\n';
    }
}

} // namespace rtw::cli
