#include "rtwctl/KeepInHistory.h"

#include "text/TerminalText.h"
#include "text/Translate.h"

#include <ostream>

namespace rtw::cli {

void keepInHistory(const Args& args, const link::DeviceLink& link,
                   const config::DeviceConfig& config, settings::HistoryKind kind) {
    const settings::UnitHistory history(settings::defaultHistoryFolder());
    const settings::HistoryRecord record =
        history.record(settings::unitFolderName(link.serialNumber, link.portName), config, kind);
    if (!record.kept) {
        args.err() << "rtwctl " << args.command().name << ": "
                   << text::fillIn(
                          text::translate("rtwctl", "note: not kept in the unit's history: %1"),
                          {text::terminalTextOfUtf8(record.error)})
                   << '\n';
    }
}

} // namespace rtw::cli
