// The packet steps of a Read: receiving, acknowledging and applying one packet.
#include "protocol/TransferSteps.h"

#include <array>

namespace rtw::protocol {
namespace {

// What every packet's step does, whichever kind its address names: the block goes into the
// configuration (an SMS area's through the assembly), then the unit hears one ACK.
StepEnd applyAndAcknowledge(TransferContext& context, config::DeviceConfig& config,
                            const image::ImageBlock& packet, const image::Location& at,
                            image::SmsAssembly& sms) {
    image::ApplyImageBlock(config, packet, at, sms);
    return ACK(context);
}

} // namespace

std::optional<image::ImageBlock> ReadPacket(TransferContext& context) {
    link::tftdichip& port = *context.link.devicePort;
    image::Frame buffer{};
    for (int read = 0; read < wire::kMaxPacketReads; ++read) {
        context.host.processEvents();
        if (context.host.endRequested()) {
            return std::nullopt;
        }
        buffer.fill(wire::kFillByte);
        std::uint32_t count = 0;
        if (!port.read(buffer.data(), static_cast<std::uint32_t>(buffer.size()), count)) {
            return std::nullopt;
        }
        if (count == buffer.size()) {
            const image::ImageBlock packet = image::decodeFrame(buffer);
            context.flags.currentAddress = packet.address;
            return packet;
        }
        // A short read is dropped whole; the next read starts a new packet.
    }
    return std::nullopt;
}

StepEnd ACK(TransferContext& context) {
    link::tftdichip& port = *context.link.devicePort;
    const std::uint8_t ack = wire::kAck;
    for (int attempt = 0; attempt < wire::kMaxAckAttempts; ++attempt) {
        context.host.processEvents();
        std::uint32_t written = 0;
        if (!port.write(&ack, 1, written)) {
            return StepEnd::Failed;
        }
        if (written == 1) {
            context.dialog.setGaugeValue(context.flags.currentAddress);
            return StepEnd::Done;
        }
    }
    return StepEnd::Failed;
}

StepEnd FirstPacketSMS(TransferContext& context, config::DeviceConfig& config,
                       const image::ImageBlock& packet, const image::Location& at,
                       image::SmsAssembly& sms) {
    return applyAndAcknowledge(context, config, packet, at, sms);
}

StepEnd MiddlePacketSMS(TransferContext& context, config::DeviceConfig& config,
                        const image::ImageBlock& packet, const image::Location& at,
                        image::SmsAssembly& sms) {
    return applyAndAcknowledge(context, config, packet, at, sms);
}

StepEnd applyPacket(TransferContext& context, config::DeviceConfig& config,
                    const image::ImageBlock& packet, image::SmsAssembly& sms) {
    // Located once here; the steps below hand the location on.
    const image::Location at = image::locate(packet.address);
    if (at.kind == image::BlockKind::SmsArea) {
        const bool aligned = at.byte == 0;
        if (aligned && at.index == 0) {
            return FirstPacketSMS(context, config, packet, at, sms);
        }
        if (!aligned || at.index + 1 != at.region->blocks) {
            return MiddlePacketSMS(context, config, packet, at, sms);
        }
    }
    // Every other packet, an area's last block and the ones that change nothing included.
    return applyAndAcknowledge(context, config, packet, at, sms);
}

} // namespace rtw::protocol
