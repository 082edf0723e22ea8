/*
 * Builds the read-progress dialog: ProgressDialog gets its caption, prompt and two settings, then
 * the name fRead.
 */
#include "ui/uRead.h"

namespace rtw::ui {

TfRead::TfRead(link::DeviceLink& link, protocol::TransferFlags& flags, TfMain& mainWindow)
    : ProgressDialog(
          {tr("Laden Daten von der Wählgerät"), tr("Laden daten.Bitte warten..."), 88, true}, link,
          flags, mainWindow) {
    setObjectName(QStringLiteral("fRead"));
}

} // namespace rtw::ui
