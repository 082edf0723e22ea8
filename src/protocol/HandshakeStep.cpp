// The handshake of both transfers: a request byte until the unit answers.
#include "protocol/TransferSteps.h"
#include "wire/ProtocolConstants.h"

#include <array>

namespace rtw::protocol {

StepEnd handshake(TransferContext& context, std::uint8_t request, std::uint8_t answer) {
    link::tftdichip& port = *context.link.devicePort;
    std::array<std::uint8_t, wire::kHandshakeAnswerSize> reply{};
    context.flags.stepDone = false;
    const SlicedTimeouts slices(port);
    do {
        context.host.processEvents();
        std::uint32_t written = 0;
        if (!port.write(&request, 1, written)) {
            return context.link.connected ? StepEnd::Failed : StepEnd::Cancelled;
        }
        reply.fill(wire::kFillByte);
        std::uint32_t count = 0;
        if (!readInSlices(context, reply.data(), static_cast<std::uint32_t>(reply.size()), count,
                          slices.active())) {
            return context.link.connected ? StepEnd::Failed : StepEnd::Cancelled;
        }
        // The unit has answered, but the bus held the rest back: it is awaited, not asked
        // for again, since the unit now takes every byte as part of a frame.
        for (int rest = 0;
             written == 1 && count > 0 && count < reply.size() && reply[0] == answer &&
             rest < wire::kHandshakeRestReads && context.link.connected;
             ++rest) {
            context.host.processEvents();
            std::uint32_t more = 0;
            if (!readInSlices(context, reply.data() + count,
                              static_cast<std::uint32_t>(reply.size() - count), more,
                              slices.active())) {
                return context.link.connected ? StepEnd::Failed : StepEnd::Cancelled;
            }
            count += more;
        }
        if (written == 1 && count == reply.size() && reply[0] == answer) {
            context.flags.stepDone = true;
        }
    } while (!context.flags.stepDone && context.link.connected);
    return context.link.connected ? StepEnd::Done : StepEnd::Cancelled;
}

} // namespace rtw::protocol
