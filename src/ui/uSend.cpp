/*
 * Builds the send-progress dialog: ProgressDialog gets its caption, prompt and two settings, then
 * the name fSend.
 */
#include "ui/uSend.h"

namespace rtw::ui {

TfSend::TfSend(link::DeviceLink& link, protocol::TransferFlags& flags, TfMain& mainWindow)
    : ProgressDialog(
          {tr("Sende Daten an das Wählgerät"), tr("Sende daten.Bitte warten...."), 96, false}, link,
          flags, mainWindow) {
    setObjectName(QStringLiteral("fSend"));
}

} // namespace rtw::ui
