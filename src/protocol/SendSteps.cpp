// The block steps of a Send: one attempt, and a block repeated until echoed.
#include "protocol/TransferSteps.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace rtw::protocol {

PortState SendTxString(TransferContext& context, std::span<const std::uint8_t> data) {
    if (data.size() > wire::kBlockSize) {
        throw std::invalid_argument("SendTxString: a block holds at most 16 bytes");
    }
    image::ImageBlock block;
    std::copy(data.begin(), data.end(), block.data.begin());

    context.host.processEvents();
    block.address = context.flags.currentAddress;
    const image::Frame frame = encodeFrame(block);

    link::tftdichip& port = *context.link.devicePort;
    std::uint32_t written = 0;
    if (!port.write(frame.data(), static_cast<std::uint32_t>(frame.size()), written)) {
        return PortState::Failed;
    }
    std::array<std::uint8_t, wire::kBlockSize> echo{};
    echo.fill(wire::kFillByte);
    std::uint32_t count = 0;
    if (!port.read(echo.data(), static_cast<std::uint32_t>(echo.size()), count)) {
        return PortState::Failed;
    }
    if (written == frame.size() && count == echo.size() && echo == block.data) {
        context.flags.stepDone = true;
    }
    // Good or bad, the gauge shows the block tried last; the clock block leaves it full.
    if (block.address <= wire::kLastImageBlock) {
        context.dialog.setGaugeValue(block.address);
    }
    return PortState::Working;
}

// The rest of an echo held up past the read time-out (a stalled bus, a slow unit) would be
// read as the start of the next echo, and every echo after it would be read shifted, so no
// block would match again. What arrives until the line is quiet belongs to no attempt.
bool dropStaleInput(link::tftdichip& port) {
    if (!port.setTimeouts(wire::kStaleQuietMs, wire::kWriteTimeoutMs)) {
        return false;
    }
    std::array<std::uint8_t, 64> scratch{};
    for (int reads = 0; reads < wire::kMaxStaleReads; ++reads) {
        std::uint32_t count = 0;
        if (!port.read(scratch.data(), static_cast<std::uint32_t>(scratch.size()), count)) {
            return false;
        }
        if (count == 0) {
            break;
        }
    }
    return port.setTimeouts(wire::kReadTimeoutMs, wire::kWriteTimeoutMs);
}

StepEnd sendBlock(TransferContext& context, std::span<const std::uint8_t> data) {
    context.flags.stepDone = false;
    for (int attempt = 0; attempt < wire::kMaxBlockAttempts; ++attempt) {
        if (attempt > 0 && !dropStaleInput(*context.link.devicePort)) {
            return StepEnd::Failed;
        }
        if (SendTxString(context, data) == PortState::Failed) {
            return StepEnd::Failed;
        }
        context.host.processEvents();
        // The attempt is whole (frame out, echo in), so the unit is left between frames.
        if (context.host.endRequested()) {
            return StepEnd::Stopped;
        }
        if (context.flags.stepDone) {
            return StepEnd::Done;
        }
    }
    return StepEnd::Failed;
}

StepEnd sendImageBlock(TransferContext& context, const image::ImageBlock& block) {
    context.flags.currentAddress = block.address;
    return sendBlock(context, block.data);
}

} // namespace rtw::protocol
