// A read that keeps the port's time-out on the wire but lets the window's events run
// between slices of it, so Cancel takes effect at once while the unit is awaited.
#include "protocol/TransferSteps.h"

namespace rtw::protocol {

SlicedTimeouts::SlicedTimeouts(link::tftdichip& port) : m_port(port) {
    m_set = m_port.setTimeouts(kReadSliceMs, wire::kWriteTimeoutMs);
}

SlicedTimeouts::~SlicedTimeouts() {
    if (m_set) {
        static_cast<void>(m_port.setTimeouts(wire::kReadTimeoutMs, wire::kWriteTimeoutMs));
    }
}

bool readInSlices(TransferContext& context, std::uint8_t* buffer, std::uint32_t n,
                  std::uint32_t& count, bool sliced) {
    link::tftdichip& port = *context.link.devicePort;
    if (!sliced) {
        return port.read(buffer, n, count);
    }
    count = 0;
    for (std::uint32_t waited = 0; waited < wire::kReadTimeoutMs && count < n;
         waited += kReadSliceMs) {
        if (waited > 0) {
            context.host.processEvents();
            if (!context.link.connected) {
                break; // Cancel: what came so far is all there is
            }
        }
        std::uint32_t got = 0;
        if (!port.read(buffer + count, n - count, got)) {
            return false;
        }
        count += got;
    }
    return true;
}

} // namespace rtw::protocol
