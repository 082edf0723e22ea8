#include "rtwctl/KeepInHistory.h"

#include "text/Cp1252.h"

#include <ostream>

namespace rtw::cli {

void keepInHistory(const Args& args, const link::DeviceLink& link,
                   const config::DeviceConfig& config, settings::HistoryKind kind) {
    const settings::UnitHistory history(settings::defaultHistoryFolder());
    const settings::HistoryRecord record =
        history.record(settings::unitFolderName(link.serialNumber, link.portName), config, kind);
    if (!record.kept) {
        args.err() << "rtwctl " << args.command().name << ": note: not kept in the unit's history: "
                   << text::utf8FromCp1252(record.error) << '\n';
    }
}

} // namespace rtw::cli
