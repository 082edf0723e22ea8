/*
 * Cancel clears `connected` and sets stepDone, which the step loops test; the window closes only
 * once disconnected.
 */
#include "protocol/Transfers.h"

namespace rtw::protocol {

void ProgressView::btnCancelClick() {
    m_link.connected = false;
    m_flags.stepDone = true;
    hide();
    m_host.setMainWindowEnabled(true);
}

bool ProgressView::FormCloseQuery() const {
    return !m_link.connected;
}

} // namespace rtw::protocol
