// The emulated unit as the programmer and rtwctl attach it, on the machine's clock.
#include "sim/EmulatedLink.h"

#include "PcSide.h"
#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace rtw::sim {
namespace {

using test::Bytes;
using test::bytesOf;
using test::frame;

void connectAndGreet(test::PcSide& pc) {
    pc.connect();
    ASSERT_EQ(pc.read(8), bytesOf(wire::kGreeting));
}

// A Send of one block.
void sendBlock(test::PcSide& pc, const Bytes& block) {
    connectAndGreet(pc);
    pc.write({wire::kSendHandshake});
    ASSERT_EQ(pc.read(16).at(0), wire::kSendHandshakeAnswer);
    ASSERT_TRUE(pc.sendFrame(block));
    pc.close();
}

// The first packet of a Read: the block at address 0.
Bytes firstPacket(test::PcSide& pc) {
    connectAndGreet(pc);
    pc.write({wire::kReadHandshake});
    EXPECT_EQ(pc.read(16).at(0), wire::kReadHandshakeAnswer);
    pc.write({wire::kAck});
    Bytes packet = pc.read(18);
    pc.close();
    return packet;
}

// Kept as two literals so that the hex escape ends after 03.
const Bytes kBlock = frame(0x0000, "\x03"
                                   "112");

class EmulatedLinkTest : public ::testing::TestWithParam<Pacing> {
protected:
    // Each test gets a new link of the parameter's pacing. It is declared before pc, which holds a
    // reference to it.
    std::unique_ptr<link::D2xxApi> link = makeEmulatedLink(GetParam());
    test::PcSide pc{*link};
};

std::string pacingName(const ::testing::TestParamInfo<Pacing>& param) {
    return param.param == Pacing::Paced ? "Paced" : "Instant";
}

INSTANTIATE_TEST_SUITE_P(BothPacings, EmulatedLinkTest,
                         ::testing::Values(Pacing::Instant, Pacing::Paced), pacingName);

TEST_P(EmulatedLinkTest, OneUnitForEveryOpenOfTheLink) {
    sendBlock(pc, kBlock);
    // The unit behind a link outlives closing the port, so a later Read gives back the block.
    EXPECT_EQ(firstPacket(pc), kBlock) << "a Read gives back what the Send wrote";
}

TEST_P(EmulatedLinkTest, EachLinkHasItsOwnUnit) {
    sendBlock(pc, kBlock);
    ASSERT_EQ(pc.open(), link::FT_OK);
    const std::unique_ptr<link::D2xxApi> other = makeEmulatedLink(GetParam());
    test::PcSide second(*other);
    // A second link has its own unit. It opens while the first handle is held, and its empty
    // memory gives block 0 with zero data.
    EXPECT_EQ(firstPacket(second), frame(0x0000, std::uint8_t{0}))
        << "opens while the first is held, and its memory is empty";
    pc.close();
}

TEST(EmulatedLinkPacing, PacedBytesTakeTheirTimeOnTheLine) {
    const std::unique_ptr<link::D2xxApi> link = makeEmulatedLink(Pacing::Paced);
    test::PcSide pc(*link);
    pc.connect();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(pc.read(8), bytesOf(wire::kGreeting));
    // Ten bits a byte at 9600 baud: the greeting cannot be there sooner.
    const auto wireTime = std::chrono::microseconds(8 * 10 * 1'000'000 / wire::kBaudRate);
    // Paced links run on the machine's steady clock, so real elapsed time is measured.
    EXPECT_GE(std::chrono::steady_clock::now() - start, wireTime);
    pc.close();
}

} // namespace
} // namespace rtw::sim
