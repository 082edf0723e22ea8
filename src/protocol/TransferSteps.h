#pragma once
// The steps the two transfers are built from. Each step lets pending events run where the
// window expects it and reports whether the transfer can go on; only the transfers and
// their tests call these.
#include "protocol/Transfers.h"

#include <cstdint>
#include <optional>
#include <span>

namespace rtw::protocol {

// A port call that returns a status other than OK means the device is gone (unplugged):
// repeating the step would only spin, so the transfer ends instead.
enum class PortState : std::uint8_t { Working, Failed };

enum class StepEnd : std::uint8_t {
    Done,
    Cancelled, // the dialog's Cancel cleared `connected`
    Failed,    // the unit stopped answering or the port failed
    Stopped,   // the host asked for the end (TransferHost::endRequested)
};

// SlicedRead.cpp. While the unit is awaited a read of kReadTimeoutMs runs as slices of
// kReadSliceMs with the window's events between them; Cancel ends it after the slice under
// way. The bytes a slice brings count towards the whole read.
inline constexpr std::uint32_t kReadSliceMs = 50;

// Sets the port's read time-out to one slice while alive and back to kReadTimeoutMs after.
class SlicedTimeouts {
public:
    explicit SlicedTimeouts(link::tftdichip& port);
    ~SlicedTimeouts();
    SlicedTimeouts(const SlicedTimeouts&) = delete;
    SlicedTimeouts& operator=(const SlicedTimeouts&) = delete;
    // Whether the port took the slice time-out; else reads go whole.
    [[nodiscard]] bool active() const { return m_set; }

private:
    link::tftdichip& m_port;
    bool m_set = false;
};

// Reads up to n bytes within kReadTimeoutMs; with `sliced`, in slices as above. False when
// the port failed.
[[nodiscard]] bool readInSlices(TransferContext& context, std::uint8_t* buffer, std::uint32_t n,
                                std::uint32_t& count, bool sliced);

// GreetingStep.cpp. The greeting wait under Timer1: true when one read brought all 8 bytes and they
// are "RTW53zem". Stops Timer1 before it returns.
[[nodiscard]] bool awaitGreeting(TransferContext& context);

// HandshakeStep.cpp. Writes the request byte until the unit answers 16 bytes beginning with answer,
// the user cancels, or the port fails. Cancel is offered, so a unit that answers wrongly is not
// given up on here.
[[nodiscard]] StepEnd handshake(TransferContext& context, std::uint8_t request,
                                std::uint8_t answer);

// SendSteps.cpp.
// Send: one attempt at writing up to 16 data bytes (padded with 0x00) at currentAddress;
// sets stepDone when the unit echoed them unchanged.
[[nodiscard]] PortState SendTxString(TransferContext& context, std::span<const std::uint8_t> data);
// Send: repeats SendTxString on one block until it is echoed, at most
// wire::kMaxBlockAttempts times; stops after an attempt when the host asks for the end.
[[nodiscard]] StepEnd sendBlock(TransferContext& context, std::span<const std::uint8_t> data);
// SendSteps.cpp. Before a block's repeat: drops what is left of the failed attempt's echo,
// reading until the line is quiet. False when the port fails.
[[nodiscard]] bool dropStaleInput(link::tftdichip& port);
// Send: sets currentAddress to the block's address and sends it with sendBlock.
[[nodiscard]] StepEnd sendImageBlock(TransferContext& context, const image::ImageBlock& block);

// ReadSteps.cpp.
// Read: receives one 18-byte packet and sets currentAddress from it. Incomplete reads are
// dropped; wire::kMaxPacketReads of them in a row end the Read, as does the host asking for
// the end.
[[nodiscard]] std::optional<image::ImageBlock> ReadPacket(TransferContext& context);
// Read: writes one acknowledge (at most wire::kMaxAckAttempts tries) and moves the gauge.
[[nodiscard]] StepEnd ACK(TransferContext& context);
// Read: apply the first or a middle block of an SMS area (located at `at`), then acknowledge
// it.
[[nodiscard]] StepEnd FirstPacketSMS(TransferContext& context, config::DeviceConfig& config,
                                     const image::ImageBlock& packet, const image::Location& at,
                                     image::SmsAssembly& sms);
[[nodiscard]] StepEnd MiddlePacketSMS(TransferContext& context, config::DeviceConfig& config,
                                      const image::ImageBlock& packet, const image::Location& at,
                                      image::SmsAssembly& sms);
// Read: applies any packet by the kind its address names, then acknowledges it once.
[[nodiscard]] StepEnd applyPacket(TransferContext& context, config::DeviceConfig& config,
                                  const image::ImageBlock& packet, image::SmsAssembly& sms);

} // namespace rtw::protocol
