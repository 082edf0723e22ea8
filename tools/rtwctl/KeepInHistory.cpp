/*
 * Records a transferred configuration in the default history folder, under a unit folder named
 * from the link's serial number and port name. A record that was not kept only adds a note with
 * its error, leaving the command's result unchanged.
 */
#include "rtwctl/KeepInHistory.h"

#include "text/Translate.h"

#include <ostream>

namespace rtw::cli {

void keepInHistory(const Args& args, const link::DeviceLink& link,
                   const config::DeviceConfig& config, settings::HistoryKind kind) {
    const settings::UnitHistory history(settings::defaultHistoryFolder());
    const settings::HistoryRecord record =
        history.record(settings::unitFolderName(link.serialNumber, link.portName), config, kind);
    if (!record.kept) {
        args.tell(text::fillIn(
            text::translate("rtwctl", "Hinweis: nicht im Verlauf des Wählgeräts aufbewahrt: %1"),
            {record.error}));
    }
}

} // namespace rtw::cli
