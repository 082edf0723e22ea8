// The greeting wait of both transfers: the unit greets once the chip's reset reached it.
#include "protocol/TransferSteps.h"

#include <algorithm>
#include <array>

namespace rtw::protocol {

bool awaitGreeting(TransferContext& context) {
    link::tftdichip& port = *context.link.devicePort;
    std::array<std::uint8_t, wire::kGreeting.size()> buffer{};
    bool portWorks = true;
    context.flags.stepDone = false;
    const SlicedTimeouts slices(port);
    do {
        context.host.processEvents();
        buffer.fill(wire::kFillByte);
        std::uint32_t count = 0;
        // An unplugged port would answer at once, every time: it has no greeting to give.
        portWorks = readInSlices(context, buffer.data(), static_cast<std::uint32_t>(buffer.size()),
                                 count, slices.active());
        if (portWorks && count == buffer.size()) {
            context.flags.stepDone = true;
        }
    } while (portWorks && !context.flags.stepDone && !context.flags.waitExpired);
    context.host.stopTimer1();
    return portWorks &&
           std::equal(buffer.begin(), buffer.end(), wire::kGreeting.begin(), wire::kGreeting.end(),
                      [](std::uint8_t b, char c) { return b == static_cast<std::uint8_t>(c); });
}

} // namespace rtw::protocol
