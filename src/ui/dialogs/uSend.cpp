/*
 * Send-progress dialog: ProgressDialog with the send caption and label, label at x 96, a fixed
 * size and the object name fSend.
 */
#include "ui/dialogs/uSend.h"

namespace rtw::ui {

TfSend::TfSend(link::DeviceLink& link, protocol::TransferFlags& flags, QWidget& mainWindow,
               protocol::TransferHost& host)
    : ProgressDialog(
          {tr("Sende Daten an das Wählgerät"), tr("Sende daten.Bitte warten...."), 96, false}, link,
          flags, mainWindow, host) {
    setObjectName(QStringLiteral("fSend"));
}

} // namespace rtw::ui
