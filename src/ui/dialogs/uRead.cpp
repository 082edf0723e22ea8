/*
 * Read-progress dialog: ProgressDialog with the read caption and label, label at x 88, a sizeable
 * window and the object name fRead.
 */
#include "ui/dialogs/uRead.h"

namespace rtw::ui {

TfRead::TfRead(link::DeviceLink& link, protocol::TransferFlags& flags, QWidget& mainWindow,
               protocol::TransferHost& host)
    : ProgressDialog(
          {tr("Laden Daten von der Wählgerät"), tr("Laden daten.Bitte warten..."), 88, true}, link,
          flags, mainWindow, host) {
    setObjectName(QStringLiteral("fRead"));
}

} // namespace rtw::ui
