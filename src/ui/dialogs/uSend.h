#pragma once
#include "ui/dialogs/ProgressDialog.h"

namespace rtw::ui {

// The send-progress dialog `fSend`.
class TfSend : public ProgressDialog {
    Q_OBJECT
public:
    TfSend(link::DeviceLink& link, protocol::TransferFlags& flags, QWidget& mainWindow,
           protocol::TransferHost& host);
};

} // namespace rtw::ui
