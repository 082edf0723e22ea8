// The Read transfer against the emulated unit on a fake clock.
#include "image/Fingerprint.h"
#include "support/ImageBuilders.h"
#include "support/TransferFakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace rtw::test {
namespace {

// The exact text a Read shows when the unit stops answering; the failure cases compare the shown
// message with it verbatim, so the wording in the transfer and here must change together.
std::string readNoAnswer() {
    return std::string("Das Wählgerät antwortet nicht. Die Konfiguration wurde nicht gelesen!");
}

// The unit's memory as a Send of config leaves it.
void loadUnit(sim::EmulatedUnit& unit, const config::DeviceConfig& config) {
    image::ConfigImage image;
    // Each block EncodeImage gives is stored at its own address, so the memory handed to the unit
    // matches byte for byte what writing those blocks would leave.
    for (const image::ImageBlock& block : image::EncodeImage(config)) {
        image.store(block);
    }
    // The memory goes straight into the emulated unit, so these tests start a Read without first
    // running a Send through the rig.
    unit.loadMemory(image.memory());
}

// A round trip on one rig: whatever a Send writes, a Read must give back with no field differing
// and with the same fingerprint.
TEST(ReadTransfer, SendThenReadGivesTheConfigurationBack) {
    TransferRig rig;
    const config::DeviceConfig sent = sampleConfig();
    ASSERT_EQ(rig.send(sent), protocol::TransferResult::Done);

    config::DeviceConfig received;
    EXPECT_EQ(rig.read(received), protocol::TransferResult::Done);
    // differences gives an empty string when every field matches, and EXPECT_EQ prints any
    // non-empty result, so a failure shows what came back wrong.
    EXPECT_EQ(differences(received, sent), "");
    EXPECT_EQ(image::configFingerprint(received), image::configFingerprint(sent));
}

// A configuration read back has the fingerprint of the one sent, which its sheet carries,
// though a number comes back as the unit keeps it and the Send set the unit's clock.
TEST(ReadTransfer, AConfigurationReadBackHasTheFingerprintOfTheOneSent) {
    TransferRig rig;
    config::DeviceConfig sent = sampleConfig();
    // The leading zeros are not kept by the unit, so "007" reads back as "7"; the fingerprint
    // checked below must still match despite the different text.
    sent.setText("spinDELAY1", "007");
    ASSERT_EQ(rig.send(sent), protocol::TransferResult::Done);
    config::DeviceConfig received;
    ASSERT_EQ(rig.read(received), protocol::TransferResult::Done);
    EXPECT_EQ(received.text("spinDELAY1"), "7");
    // Without this check, two configurations that both have no fingerprint would compare equal as
    // nullopt == nullopt and the next expectation would pass vacuously.
    ASSERT_TRUE(image::configFingerprint(sent).has_value());
    EXPECT_EQ(image::configFingerprint(received), image::configFingerprint(sent));
    EXPECT_TRUE(rig.messages.shown.empty());
    EXPECT_TRUE(rig.endedClean());
}

TEST(ReadTransfer, DialogPhasesAcknowledgesGaugeAndPump) {
    TransferRig rig;
    config::DeviceConfig config;
    ASSERT_EQ(rig.read(config), protocol::TransferResult::Done);

    // While waiting for the unit's answer the timer runs and cancel is offered. Once the data
    // phase starts, cancel goes, the gauge is reset to 0 and then shown, and the label changes.
    const EventLog opening = {"show",
                              "window disabled",
                              "timer started",
                              "caption Laden Daten",
                              "gauge hidden",
                              "cancel shown",
                              "label Enwarte ich Antwort...",
                              "timer stopped",
                              "cancel hidden",
                              "gauge 0",
                              "gauge shown",
                              "label Laden Daten.Bitte warten..."};
    // Guards the iterator arithmetic on the next line, so a log shorter than the opening fails
    // cleanly instead of reading past its end.
    ASSERT_GE(rig.log.size(), opening.size());
    EXPECT_EQ(EventLog(rig.log.begin(), rig.log.begin() + opening.size()), opening);
    const EventLog closing = {"hide", "window enabled"};
    EXPECT_EQ(EventLog(rig.log.end() - 2, rig.log.end()), closing);

    // One acknowledge after the handshake, one per packet; the Read stops after 4080.
    // The unit counts the acknowledges that asked for a packet; the gauge shows the one
    // after the last packet too.
    EXPECT_EQ(rig.unit.stats().packetsSent, 256);
    // Blocks 0, 16, ..., 4080 make 4080 / 16 + 1 = 256 packets. The handshake acknowledge and the
    // acknowledges after packets 0 to 4064 ask for a packet, which is 1 + 255 = 256; the
    // acknowledge after 4080 asks for none.
    EXPECT_EQ(rig.unit.stats().acksReceived, 256);
    // 0 as the data phase opens and after the first acknowledge, then each packet's address.
    std::vector<int> expected = {0, 0};
    // Appends one value per packet address, so the gauge is expected to hold 2 + 256 = 258 values
    // in all.
    for (int a = 0; a <= wire::kLastImageBlock; a += 16) {
        expected.push_back(a);
    }
    EXPECT_EQ(rig.view.gaugeValues, expected);
    // Greeting, handshake, then once per packet read and once per acknowledge.
    EXPECT_EQ(rig.host.pumps, 2 + 256 + 257);
}

TEST(ReadTransfer, ConfigurationChangesOnlyOnceTheLastPacketIsIn) {
    TransferRig rig;
    // Loading the sample into the unit makes the Read change fields of the empty config below, so
    // the observer has something to see.
    loadUnit(rig.unit, sampleConfig());
    config::DeviceConfig config;
    int changes = 0;
    // Every field change must happen after the unit has sent all 256 packets, so the Read applies
    // nothing while packets are still arriving. changes > 0 below proves the check ran.
    config.addObserver([&](const config::FieldChange&) {
        ++changes;
        EXPECT_EQ(rig.unit.stats().packetsSent, 256);
    });
    EXPECT_EQ(rig.read(config), protocol::TransferResult::Done);
    EXPECT_GT(changes, 0);
    EXPECT_EQ(differences(config, sampleConfig()), "");
}

// One way the unit can fail, as a name for the trace and a setter run on the backend's faults
// before the Read starts.
struct ReadFailure {
    const char* name;
    std::function<void(sim::Faults&)> fault;
};

TEST(ReadTransfer, UnitThatStopsSendingLeavesTheConfigurationAsItWas) {
    // Write call 1 is the handshake byte, call 2 the first acknowledge.
    const ReadFailure cases[] = {
        {"silent after 40 packets", [](sim::Faults& f) { f.stopAnsweringAfter = 40; }},
        {"short packet in an SMS area",
         [](sim::Faults& f) {
             f.packetFaults.push_back({0x0C10, sim::PacketFaultKind::Short});
         }},
        {"packet split over two reads",
         [](sim::Faults& f) {
             f.packetFaults.push_back({0x0500, sim::PacketFaultKind::Split});
         }},
        {"acknowledge refused every time",
         [](sim::Faults& f) {
             // Going by the write-call count in the comment above, call 20 is an acknowledge.
             // kMaxAckAttempts writes in a row from there take 0 bytes, so every try of that
             // acknowledge is refused.
             f.partialWrites.push_back({20, wire::kMaxAckAttempts, 0});
         }},
        {"last packet short",
         [](sim::Faults& f) {
             // Even the final block, after which no further packet is asked for, has to arrive
             // whole, or the whole Read fails.
             f.packetFaults.push_back({wire::kLastImageBlock, sim::PacketFaultKind::Short});
         }},
    };
    for (const ReadFailure& c : cases) {
        SCOPED_TRACE(c.name);
        TransferRig rig;
        loadUnit(rig.unit, sampleConfig());
        c.fault(rig.backend.faults());
        config::DeviceConfig config;
        // A non-default value, copied into before, lets the test see that a failed Read leaves
        // even fields it would overwrite exactly as they were.
        config.setText("editPOV1_1", "777");
        const config::DeviceConfig before(config);
        int changes = 0;
        config.addObserver([&](const config::FieldChange&) { ++changes; });

        EXPECT_EQ(rig.read(config), protocol::TransferResult::NoAnswer);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(differences(config, before), "");
        ASSERT_EQ(rig.messages.shown.size(), 1U);
        EXPECT_EQ(rig.messages.shown[0].text, readNoAnswer());
        // The message is shown only after the port is released, the dialog is hidden and the main
        // window is enabled again, so cleanup comes before the message box.
        EXPECT_FALSE(rig.messages.shown[0].portHeld);
        EXPECT_FALSE(rig.messages.shown[0].dialogVisible);
        EXPECT_TRUE(rig.messages.shown[0].mainEnabled);
        EXPECT_TRUE(rig.endedClean());
        // About the limit's worth of read or write time-outs, not more.
        EXPECT_LE(rig.elapsed(), wire::kMaxPacketReads * 1000ms + 2s);
    }
}

TEST(ReadTransfer, RefusedAcknowledgeIsWrittenAgain) {
    TransferRig rig;
    loadUnit(rig.unit, sampleConfig());
    // Three refusals from write call 20 onward, which is fewer than the acknowledge limit, so
    // rewriting the same acknowledge gets through.
    rig.backend.faults().partialWrites.push_back({20, 3, 0});
    config::DeviceConfig config;
    EXPECT_EQ(rig.read(config), protocol::TransferResult::Done);
    EXPECT_EQ(rig.unit.stats().acksReceived, 256); // no packet was asked for twice
    EXPECT_EQ(differences(config, sampleConfig()), "");
}

TEST(ReadTransfer, ShortPacketIsDroppedAndNotAcknowledged) {
    TransferRig rig;
    loadUnit(rig.unit, sampleConfig());
    // The unit sends the packet at 0x200 cut to 17 bytes, then repeats nothing: the Read
    // must not acknowledge the stump, and so it ends without the rest.
    rig.backend.faults().packetFaults.push_back({0x200, sim::PacketFaultKind::Short, 17});
    config::DeviceConfig config;
    EXPECT_EQ(rig.read(config), protocol::TransferResult::NoAnswer);
    // 1 + 0x200 / 16 = 33: the handshake acknowledge plus one each for the 32 whole packets 0 to
    // 0x1F0. The stump at 0x200 gets none.
    EXPECT_EQ(rig.unit.stats().acksReceived, 1 + 0x200 / 16);
    // The gauge stops at 0x1F0, the last whole packet, and never shows the address of the short
    // one.
    EXPECT_EQ(rig.view.gaugeValues.back(), 0x200 - 16);
}

// Each address gets a block with the text "1", so the packets carry content that differs from an
// empty memory.
std::vector<image::ImageBlock> blocksFrom(std::initializer_list<std::uint16_t> addresses) {
    std::vector<image::ImageBlock> blocks;
    for (const std::uint16_t a : addresses) {
        blocks.push_back(textBlockAt(a, "1"));
    }
    return blocks;
}

// Builds 256 empty blocks at 0 to 4080, then puts each changed block at index address / 16. For
// example, 3024 replaces index 189.
std::vector<image::ImageBlock> wholeMemoryThen(std::vector<image::ImageBlock> changed) {
    std::vector<image::ImageBlock> blocks;
    for (std::uint16_t a = 0; a <= wire::kLastImageBlock; a += 16) {
        blocks.push_back(blockAt(a, {}));
    }
    for (const image::ImageBlock& c : changed) {
        blocks[c.address / 16] = c;
    }
    return blocks;
}

struct PacketOrderCase {
    const char* name;
    std::vector<image::ImageBlock> packets;
    // Also the index of the packet that ends the Read, since packets are fetched in order.
    std::size_t accepted; // packets taken before the one that ends the Read
};

// Whole means the blocks 0, 16, ..., 4080, each once, in that order. The first packet at
// any other address ends the Read unacknowledged, with nothing of it taken over.
TEST(ReadTransfer, RefusesPacketsThatAreNotTheNextBlock) {
    // Blocks 0 to 160 are eleven packets, followed directly by 4080, so the jump is refused after
    // 11 accepted packets.
    std::vector<image::ImageBlock> jump;
    for (std::uint16_t a = 0; a <= 10 * 16; a += 16) {
        jump.push_back(textBlockAt(a, "1"));
    }
    jump.push_back(blockAt(wire::kLastImageBlock, {}));
    std::vector<image::ImageBlock> lastGarbled = wholeMemoryThen({});
    // The last packet says 4090 instead of 4080, so all 255 packets before it are taken and the
    // Read still fails.
    lastGarbled.back().address = 4090;
    std::vector<image::ImageBlock> swapped = wholeMemoryThen({});
    // Index 100 now carries address 1616, one block early, so exactly 100 packets are accepted.
    std::swap(swapped[100], swapped[101]);
    const PacketOrderCase cases[] = {
        {"jump from block 10 to the last block", jump, 11},
        {"clock block first", {blockAt(wire::kClockBlock, {'2', '4', '/'})}, 0},
        {"the last block first", blocksFrom({wire::kLastImageBlock}), 0},
        {"a block repeated", blocksFrom({0, 16, 16, 32}), 2},
        {"a block skipped", blocksFrom({0, 32}), 1},
        {"an odd address", blocksFrom({0, 17}), 1},
        {"two blocks swapped", swapped, 100},
        {"the last address garbled", lastGarbled, 255},
    };
    for (const PacketOrderCase& t : cases) {
        SCOPED_TRACE(t.name);
        TransferRig rig;
        std::size_t next = 0;
        // Replaces the emulated unit's packet source. nullopt means nothing more is sent, and next
        // counts how many packets the Read fetched.
        rig.script.nextPacket = [&]() -> std::optional<image::ImageBlock> {
            if (next == t.packets.size()) {
                return std::nullopt;
            }
            return t.packets[next++];
        };
        // Starting from the sample means any partly applied packet would show up as a difference
        // below.
        config::DeviceConfig config = sampleConfig();
        int changes = 0;
        config.addObserver([&](const config::FieldChange&) { ++changes; });

        EXPECT_EQ(rig.read(config), protocol::TransferResult::NoAnswer);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(differences(config, sampleConfig()), "");
        // The refused packet itself was fetched, and nothing after it. For example, {0, 16, 16,
        // 32} fetches 3 packets and stops.
        EXPECT_EQ(next, t.accepted + 1);
        // The handshake acknowledge plus one per accepted packet; the refused packet is never
        // acknowledged.
        EXPECT_EQ(rig.script.acks, 1 + static_cast<int>(t.accepted));
        ASSERT_EQ(rig.messages.shown.size(), 1U);
        EXPECT_EQ(rig.messages.shown[0].text,
                  std::string("Das Wählgerät hat die Konfiguration nicht vollständig gesendet. Die "
                              "Konfiguration wurde nicht gelesen!"));
        EXPECT_FALSE(rig.messages.shown[0].portHeld);
        EXPECT_TRUE(rig.endedClean());
    }
}

TEST(ReadTransfer, WholeMemoryInOrderIsAppliedBlockByBlock) {
    std::vector<image::ImageBlock> changed = {
        textBlockAt(0, "123"),
        blockAt(3024, {1, 5, 0x12, 3, 4, 6, 9, 19}),
        blockAt(0x0C00, {5, 'H', 'a', 'l', 'l', 'o', ' ', 'W'}),
    };
    TransferRig rig;
    const std::vector<image::ImageBlock> packets = wholeMemoryThen(changed);
    std::size_t next = 0;
    rig.script.nextPacket = [&]() -> std::optional<image::ImageBlock> {
        return next == packets.size() ? std::nullopt : std::optional(packets[next++]);
    };
    config::DeviceConfig config = sampleConfig();
    config::DeviceConfig expected = sampleConfig();
    // The expected result comes from applying every packet in order through ApplyImageBlock with
    // one shared SmsAssembly, the same path the Read is expected to take.
    image::SmsAssembly sms;
    for (const image::ImageBlock& p : packets) {
        ApplyImageBlock(expected, p, sms);
    }
    // These show that the changed blocks really alter fields, so the comparison after the Read is
    // not vacuous.
    EXPECT_EQ(expected.text("editPOV1_1"), "123");
    EXPECT_EQ(expected.text("memoSMSV1"), "Hallo");

    EXPECT_EQ(rig.read(config), protocol::TransferResult::Done);
    EXPECT_EQ(differences(config, expected), "");
    EXPECT_EQ(next, packets.size());
    // The handshake acknowledge plus one per packet, 256 in all, including the last.
    EXPECT_EQ(rig.script.acks, 1 + 256);
    EXPECT_TRUE(rig.messages.shown.empty());
    EXPECT_TRUE(rig.endedClean());
}

} // namespace
} // namespace rtw::test
