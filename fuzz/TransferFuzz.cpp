// The Send and Read loops against a unit whose every byte comes from the fuzzer, through
// the port's seam on a fake clock. Input: a first byte (bit 0: Read rather than Send; bit 1:
// writes are told by the input too), then one control byte per port call:
//   read:  0xFF the port fails (unplugged); 0xF0..0xFE all bytes asked for, from the input;
//          0xEF the 16 data bytes of the last frame written (an echo); else that many bytes
//          (at most those asked for) from the input, and a short read waits its time-out;
//   write: 0xFF the port fails; 0x80..0xFE part of the bytes taken; else all of them.
// An input that runs out unplugs the unit.
//
// Every transfer ends soon after the input does and closes what it opened. A Read that
// reports success received exactly the blocks 0, 16, ..., 4080 in that order, and its
// configuration is those blocks applied; any other Read changes nothing. A Send writes only
// the image's own blocks with their encoded bytes, the clock block and the handshake, and
// reports success only after every block went out, in order, with the clock last.
#include "FuzzSupport.h"
#include "config/DeviceConfig.h"
#include "image/ConfigImage.h"
#include "link/Connection.h"
#include "protocol/Transfers.h"
#include "sim/Clock.h"
#include "support/TransferFakes.h"
#include "wire/ProtocolConstants.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace {

using namespace rtw;

using fuzzing::check;

constexpr std::uint8_t kFail = 0xFF;
constexpr std::uint8_t kFullFrom = 0xF0;
constexpr std::uint8_t kEcho = 0xEF;
constexpr std::uint8_t kPartialFrom = 0x80;
constexpr sim::Micros kReadTimeout{wire::kReadTimeoutMs * 1000};
constexpr sim::Micros kWriteTimeout{wire::kWriteTimeoutMs * 1000};

struct Frame {
    std::uint16_t address;
    std::array<std::uint8_t, wire::kBlockSize> data;
};

class FuzzedUnit final : public link::D2xxApi {
public:
    FuzzedUnit(const std::uint8_t* data, std::size_t size, bool controlledWrites,
               sim::FakeClock& clock)
        : m_data(data), m_size(size), m_controlledWrites(controlledWrites), m_clock(clock) {}

    link::FT_STATUS FT_OpenEx(void*, std::uint32_t, link::FT_HANDLE* handle) override {
        *handle = this;
        return link::FT_OK;
    }
    link::FT_STATUS FT_Close(link::FT_HANDLE) override { return link::FT_OK; }
    link::FT_STATUS FT_GetDeviceInfo(link::FT_HANDLE, std::uint32_t* type, std::uint32_t* id,
                                     char* serialNumber, char* description, void*) override {
        *type = link::FT_DEVICE_232R;
        *id = 0x04036001;
        std::strcpy(serialNumber, "FUZZ0001");
        std::memcpy(description, wire::kUsbDescription.data(), wire::kUsbDescription.size());
        description[wire::kUsbDescription.size()] = '\0';
        return link::FT_OK;
    }
    link::FT_STATUS FT_ResetDevice(link::FT_HANDLE) override { return link::FT_OK; }
    link::FT_STATUS FT_SetBaudRate(link::FT_HANDLE, std::uint32_t) override { return link::FT_OK; }
    link::FT_STATUS FT_SetDataCharacteristics(link::FT_HANDLE, std::uint8_t, std::uint8_t,
                                              std::uint8_t) override {
        return link::FT_OK;
    }
    link::FT_STATUS FT_SetFlowControl(link::FT_HANDLE, std::uint16_t, std::uint8_t,
                                      std::uint8_t) override {
        return link::FT_OK;
    }
    link::FT_STATUS FT_SetTimeouts(link::FT_HANDLE, std::uint32_t, std::uint32_t) override {
        return link::FT_OK;
    }
    link::FT_STATUS FT_SetLatencyTimer(link::FT_HANDLE, std::uint8_t) override {
        return link::FT_OK;
    }

    link::FT_STATUS FT_Read(link::FT_HANDLE, void* buffer, std::uint32_t bytesToRead,
                            std::uint32_t* bytesReturned) override {
        *bytesReturned = 0;
        const auto control = nextControl();
        if (!control) {
            return link::FT_IO_ERROR;
        }
        const std::uint8_t c = *control;
        auto* out = static_cast<std::uint8_t*>(buffer);
        std::uint32_t count = 0;
        if (c == kEcho) {
            if (bytesToRead == wire::kBlockSize && !frames.empty()) {
                std::copy(frames.back().data.begin(), frames.back().data.end(), out);
                count = bytesToRead;
            }
        } else {
            const std::uint32_t want =
                c >= kFullFrom ? bytesToRead : std::min<std::uint32_t>(c, bytesToRead);
            count = static_cast<std::uint32_t>(std::min<std::size_t>(want, m_size - m_at));
            std::copy(m_data + m_at, m_data + m_at + count, out);
            m_at += count;
        }
        *bytesReturned = count;
        if (count < bytesToRead) {
            m_clock.advance(kReadTimeout);
        } else if (bytesToRead == wire::kFrameSize) {
            Frame packet{static_cast<std::uint16_t>(out[0] << 8 | out[1]), {}};
            std::copy(out + 2, out + wire::kFrameSize, packet.data.begin());
            packets.push_back(packet);
        }
        return link::FT_OK;
    }

    link::FT_STATUS FT_Write(link::FT_HANDLE, const void* buffer, std::uint32_t bytesToWrite,
                             std::uint32_t* bytesWritten) override {
        *bytesWritten = 0;
        std::uint32_t taken = bytesToWrite;
        if (m_controlledWrites) {
            const auto control = nextControl();
            if (!control) {
                return link::FT_IO_ERROR;
            }
            if (*control >= kPartialFrom) {
                taken = *control % (bytesToWrite + 1);
            }
        } else if (m_unplugged || m_at == m_size) {
            m_unplugged = true;
            return link::FT_IO_ERROR;
        }
        const auto* in = static_cast<const std::uint8_t*>(buffer);
        if (bytesToWrite == wire::kFrameSize) {
            Frame frame{static_cast<std::uint16_t>(in[0] << 8 | in[1]), {}};
            std::copy(in + 2, in + wire::kFrameSize, frame.data.begin());
            frames.push_back(frame);
        } else {
            check(bytesToWrite == 1, "a write that is neither a frame nor one byte");
            singleBytes.push_back(in[0]);
        }
        *bytesWritten = taken;
        if (taken < bytesToWrite) {
            m_clock.advance(kWriteTimeout);
        }
        return link::FT_OK;
    }

    std::vector<Frame> frames;  // every frame written
    std::vector<Frame> packets; // every whole 18-byte read
    std::vector<std::uint8_t> singleBytes;

private:
    // The next control byte; none once the unit is gone, or when the byte unplugs it.
    std::optional<std::uint8_t> nextControl() {
        if (!enter()) {
            return std::nullopt;
        }
        const std::uint8_t c = m_data[m_at++];
        if (c == kFail) {
            m_unplugged = true;
            return std::nullopt;
        }
        return c;
    }

    // Counts the call; false once the unit is gone. A transfer gets a few calls more to see
    // that, never a loop of them.
    bool enter() {
        if (m_unplugged || m_at == m_size) {
            m_unplugged = true;
            check(++m_callsAfterEnd < 8, "the transfer goes on after the unit is gone");
            return false;
        }
        return true;
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
    bool m_controlledWrites;
    bool m_unplugged = false;
    int m_callsAfterEnd = 0;
    sim::FakeClock& m_clock;
};

// What a Send writes, made once: a configuration with something in every kind of block.
struct SendCase {
    rtw::config::DeviceConfig config;
    std::map<std::uint16_t, std::array<std::uint8_t, wire::kBlockSize>> blocks;
    std::vector<std::uint16_t> order;
    rtw::image::LocalDateTime when{2025, 6, 7, 8, 9};
    rtw::image::ImageBlock clock;
};

const SendCase& sendCase() {
    static const SendCase made = [] {
        SendCase c;
        c.config.setText("editPOV1_1", "+421905123456");
        c.config.setText("editPOV1_2", "0905");
        c.config.setText("editTCV2_1", "112");
        c.config.setText("MemoDTMFZAP1", "1234");
        c.config.setText("memoSMSV1", "Eingang 1\r\nausgeloest");
        c.config.setText("memoSMSVYP2", std::string(127, 'z'));
        c.config.setText("spinCAS", "23");
        c.config.setSelected("rbVST2_2", true);
        for (const rtw::image::ImageBlock& b : rtw::image::EncodeImage(c.config)) {
            c.blocks[b.address] = b.data;
            c.order.push_back(b.address);
        }
        c.clock = rtw::image::EncodeClockBlock(c.when);
        return c;
    }();
    return made;
}

void checkSend(const FuzzedUnit& unit, rtw::protocol::TransferResult result) {
    const SendCase& c = sendCase();
    std::vector<std::uint16_t> order;
    for (const Frame& f : unit.frames) {
        if (f.address == wire::kClockBlock) {
            check(f.data == c.clock.data, "a clock block with other bytes");
        } else {
            const auto it = c.blocks.find(f.address);
            check(it != c.blocks.end(), "a frame outside the image");
            check(it->second == f.data, "a block with bytes other than encoded");
        }
        if (order.empty() || order.back() != f.address) {
            order.push_back(f.address);
        }
    }
    for (const std::uint8_t b : unit.singleBytes) {
        check(b == wire::kSendHandshake, "a Send wrote a byte other than its handshake");
    }
    std::vector<std::uint16_t> whole = c.order;
    whole.push_back(wire::kClockBlock);
    check(result != rtw::protocol::TransferResult::Done || order == whole,
          "a Send done without every block");
    check(order.size() <= whole.size() && std::equal(order.begin(), order.end(), whole.begin()),
          "blocks out of order");
}

void checkRead(const FuzzedUnit& unit, rtw::protocol::TransferResult result,
               const rtw::config::DeviceConfig& config, int changes) {
    for (const std::uint8_t b : unit.singleBytes) {
        check(b == wire::kReadHandshake || b == wire::kAck, "a Read wrote an unexpected byte");
    }
    if (result != rtw::protocol::TransferResult::Done) {
        check(changes == 0, "a failed Read changed the configuration");
        return;
    }
    check(unit.packets.size() == wire::kMemorySize / wire::kBlockSize, "a Read done too early");
    rtw::config::DeviceConfig expected;
    rtw::image::SmsAssembly sms;
    for (std::size_t i = 0; i < unit.packets.size(); ++i) {
        check(unit.packets[i].address == i * wire::kBlockSize, "a Read done with a block missing");
        rtw::image::ApplyImageBlock(
            expected, rtw::image::ImageBlock{unit.packets[i].address, unit.packets[i].data}, sms);
    }
    check(expected.sameValues(config), "a Read done with other values than its blocks");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool read = (data[0] & 1) != 0;
    sim::FakeClock clock;
    FuzzedUnit unit(data + 1, size - 1, (data[0] & 2) != 0, clock);
    rtw::link::DeviceLink link(unit);
    test::TransferSurroundings around(link, clock);
    rtw::protocol::TransferContext& context = around.context;
    const test::FakeHost& host = around.host;
    const test::FakeView& view = around.view;
    const test::CollectingSink<test::TransferMoment>& sink = around.messages;
    context.clock = [] { return sendCase().when; };

    rtw::protocol::TransferResult result{};
    if (read) {
        rtw::config::DeviceConfig config;
        int changes = 0;
        config.addObserver([&changes](const rtw::config::FieldChange&) { ++changes; });
        result = rtw::protocol::btnReadClick(context, config);
        checkRead(unit, result, config, changes);
    } else {
        result = rtw::protocol::btnSendClick(context, sendCase().config);
        checkSend(unit, result);
    }
    check(!link.connected && !link.devicePort && !view.visible && host.mainEnabled &&
              !host.timerRunning,
          "the transfer did not give everything back");
    check(sink.shown.size() <= 1, "more than one message");
    check((result == rtw::protocol::TransferResult::Done ||
           result == rtw::protocol::TransferResult::Cancelled) == sink.shown.empty(),
          "a failure without its message, or a message on success");
    return 0;
}
