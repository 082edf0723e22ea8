#pragma once
#include "ui/dialogs/ProgressDialog.h"

namespace rtw::ui {

// The read-progress dialog `fRead`.
class TfRead : public ProgressDialog {
    Q_OBJECT
public:
    TfRead(link::DeviceLink& link, protocol::TransferFlags& flags, QWidget& mainWindow,
           protocol::TransferHost& host);
};

} // namespace rtw::ui
