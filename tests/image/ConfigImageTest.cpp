/*
 * Checks ConfigImage, a 4096-byte memory that store fills from blocks at their addresses and that
 * block reads back as 16 bytes from any address. Bytes past the end are dropped on store and read
 * as zero.
 */
#include "support/ImageBuilders.h"

#include "image/ConfigImage.h"

#include <gtest/gtest.h>

namespace rtw {
namespace {

using test::blockAt;
using test::bytesOf;

TEST(ConfigImage, HoldsTheEncodedImageAtItsAddresses) {
    config::DeviceConfig c;
    test::fillEveryList(c);
    c.setText("memoSMSVYP2", "Aus");
    image::ConfigImage image;
    for (const image::ImageBlock& b : image::EncodeImage(c)) {
        image.store(b);
        EXPECT_EQ(image.block(b.address), b);
    }
    // 1008 is the length byte of editPOV1_64, and 3968 that of memoSMSVYP2 ("Aus", 3 bytes).
    EXPECT_EQ(image.memory()[1008], 3); // "+64"
    EXPECT_EQ(image.memory()[3968], 3);
    EXPECT_EQ(bytesOf(image.block(3040)), std::string(16, '\0'));
    EXPECT_EQ(bytesOf(image.block(3056)), std::string(16, '\0'));
}

TEST(ConfigImage, BytesOutsideTheMemoryAreDropped) {
    image::ConfigImage image;
    const image::ImageBlock b = blockAt(4090, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    image.store(b);
    EXPECT_EQ(image.memory()[4090], 1);
    EXPECT_EQ(image.memory()[4095], 6);
    EXPECT_EQ(image.block(4090), blockAt(4090, {1, 2, 3, 4, 5, 6}));

    for (const std::uint16_t address : {4096, 0x8080, 0xFFFF}) {
        image::ConfigImage other;
        other.store(blockAt(address, {0xFF, 0xFF}));
        EXPECT_EQ(other.memory(), image::ConfigImage().memory()) << address;
        EXPECT_EQ(other.block(address), blockAt(address, {})) << address;
    }
}

TEST(ConfigImage, UnalignedBlockOverlapsItsNeighbours) {
    image::ConfigImage image;
    // The 10 bytes at 8 cover addresses 8 to 17, so they split across the aligned blocks at 0 and
    // 16.
    image.store(blockAt(8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(image.block(0), blockAt(0, {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(image.block(16), blockAt(16, {9, 10}));
}

} // namespace
} // namespace rtw
