/*
 * Checks the unit's memory map against the image encoder. A configuration whose texts all differ
 * is encoded and stored in a ConfigImage. Every address is then walked through locate, and what
 * the map says lives there is compared with the stored byte. The other tests count the blocks each
 * field owns, cover addresses beyond the memory, and check the two-byte address header of a frame.
 */
#include "support/ImageBuilders.h"

#include "image/BlockCodecs.h"
#include "image/ConfigImage.h"
#include "image/MemoryMap.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace rtw {
namespace {

// Every text different from every other, so a field located wrongly shows in its bytes.
config::DeviceConfig distinctConfig() {
    config::DeviceConfig c;
    // Entry k of list l starts "l*k#" and is padded with the list's letter, or cut, to 4 + (l + k)
    // % 11 bytes: list 0 entry 1 gives "0*1#a", and list 1 entry 10 is cut to "1*10".
    for (int l = 0; l < config::kListCount; ++l) {
        const auto list = static_cast<config::ListId>(l);
        for (int k = 1; k <= config::listInfo(list).size; ++k) {
            std::string text = std::to_string(l) + "*" + std::to_string(k) + "#";
            text.resize(static_cast<std::size_t>(4 + (l + k) % 11), static_cast<char>('a' + l));
            c.setText(config::entryField(list, k), text);
        }
    }
    // n counts DTMF and SMS fields together in allFields order, so each gets its own length: a
    // DTMF code of 2 + n copies of '0' + n, or an SMS text of 112 + n letters starting 3n places
    // into the alphabet.
    std::size_t n = 0;
    for (const config::FieldInfo& f : config::allFields()) {
        if (f.kind == config::FieldKind::DtmfCode) {
            c.setText(f.id, std::string(2 + n, static_cast<char>('0' + n)));
            ++n;
        } else if (f.kind == config::FieldKind::SmsText) {
            std::string text;
            for (std::size_t i = 0; i < 112 + n; ++i) {
                text += static_cast<char>('A' + (i + 3 * n) % 26);
            }
            c.setText(f.id, text);
            ++n;
        }
    }
    const std::pair<const char*, const char*> numbers[] = {
        {"spinINTERVAL", "180"}, {"spinCAS", "23"},   {"SpinCASRELE1", "5"},
        {"SpinCASRELE2", "250"}, {"spinKREDIT", "9"}, {"spinDELAY1", "255"},
        {"spinDELAY2", "7"},
    };
    for (const auto& [field, text] : numbers) {
        c.setText(field, text);
    }
    c.setSelected("rbVST2_2", true);
    return c;
}

// Byte i of "length, text, zeros".
std::uint8_t lengthTextByte(const std::string& text, std::size_t i) {
    // For "ab", byte 0 is 2, bytes 1 and 2 are 'a' and 'b', and byte 3 onwards is 0.
    if (i == 0) {
        return static_cast<std::uint8_t>(text.size());
    }
    return i <= text.size() ? static_cast<std::uint8_t>(text[i - 1]) : 0;
}

// Input 2 NC and both reset texts present; the numbers as distinctConfig sets them.
constexpr std::array<std::uint8_t, 16> kExpectedSettings = {2, 180, 0x23, 5, 250, 9, 0xFE, 6,
                                                            0, 0,   0,    0, 0,   0, 0,    3};

// Walks every address of the memory through locate, and compares what locate says the
// address holds with the byte the encoded image has there.
TEST(MemoryMap, EveryAddressIsLocatedWhereEncodingPutsIt) {
    const config::DeviceConfig config = distinctConfig();
    const std::vector<image::ImageBlock> image = image::EncodeImage(config);
    // memory holds only what the encoded blocks stored; encoded indexes the same blocks by start
    // address.
    image::ConfigImage memory;
    std::map<std::uint16_t, const image::ImageBlock*> encoded;
    for (const image::ImageBlock& block : image) {
        memory.store(block);
        encoded[block.address] = &block;
    }

    std::map<image::BlockKind, int> blocksOfKind;
    std::vector<std::uint16_t> sent;
    // Address 0x0BD7 must report block 0x0BD0, byte 7, and the region's index must map back to
    // that block and its field.
    for (std::uint32_t a = 0; a < wire::kMemorySize; ++a) {
        const auto address = static_cast<std::uint16_t>(a);
        SCOPED_TRACE(address);
        const image::Location at = image::locate(address);
        ASSERT_NE(at.region, nullptr);
        EXPECT_EQ(at.kind, at.region->kind);
        EXPECT_EQ(at.block, address / 16 * 16);
        EXPECT_EQ(at.byte, address % 16u);
        ASSERT_LT(at.index, at.region->blocks);
        EXPECT_EQ(image::blockAddress(*at.region, at.index), at.block);
        EXPECT_EQ(at.field, image::blockField(*at.region, at.index));

        const std::uint8_t byte = memory.memory()[address];
        switch (at.kind) {
        case image::BlockKind::PhoneEntry: {
            ASSERT_TRUE(at.field.has_value());
            const config::FieldInfo& f = config::fieldInfo(*at.field);
            EXPECT_EQ(f.list, at.region->list);
            EXPECT_EQ(f.entry, static_cast<int>(at.index) + 1);
            EXPECT_EQ(byte, lengthTextByte(config.text(*at.field), at.byte)) << f.name;
            break;
        }
        case image::BlockKind::DtmfCode:
            ASSERT_TRUE(at.field.has_value());
            EXPECT_EQ(config::fieldInfo(*at.field).kind, config::FieldKind::DtmfCode);
            EXPECT_EQ(byte, lengthTextByte(config.text(*at.field), at.byte));
            break;
        case image::BlockKind::SmsArea:
            ASSERT_TRUE(at.field.has_value());
            EXPECT_EQ(config::fieldInfo(*at.field).kind, config::FieldKind::SmsText);
            // An SMS field spans several blocks, so the offset is index * 16 + byte: index 2, byte
            // 5 checks byte 37, which is text character 36.
            EXPECT_EQ(byte, lengthTextByte(config.text(*at.field), at.index * 16 + at.byte));
            break;
        case image::BlockKind::Counts:
            EXPECT_EQ(byte, at.byte < config::kListCount
                                ? config.usedEntries(static_cast<config::ListId>(at.byte))
                                : 0);
            break;
        case image::BlockKind::Settings:
            EXPECT_EQ(byte, kExpectedSettings[at.byte]);
            break;
        case image::BlockKind::Unused:
        case image::BlockKind::Clock:
        case image::BlockKind::Outside:
            EXPECT_EQ(byte, 0);
            break;
        }
        // The remaining checks run once per block, at its first byte.
        if (at.byte != 0) {
            continue;
        }
        // Block addresses: a block is encoded exactly where the map sends one.
        ++blocksOfKind[at.kind];
        // A block start is in the encoded image exactly when its region is sent; sent collects
        // those starts in ascending walk order.
        EXPECT_EQ(encoded.count(address), image::isSent(*at.region) ? 1u : 0u);
        if (image::isSent(*at.region)) {
            sent.push_back(address);
        }
        if (at.kind == image::BlockKind::PhoneEntry || at.kind == image::BlockKind::DtmfCode) {
            // Phone entries and DTMF codes must each decode back to the field's text from their
            // own block.
            EXPECT_EQ(image::decodeTextBlock(encoded.at(address)->data), config.text(*at.field));
        }
    }
    // These counts make 256 blocks in all; Clock and Outside are absent, so no address inside the
    // memory may locate to either.
    const std::map<image::BlockKind, int> expectedKinds = {
        {image::BlockKind::PhoneEntry, 184}, {image::BlockKind::DtmfCode, 4},
        {image::BlockKind::Counts, 1},       {image::BlockKind::Settings, 1},
        {image::BlockKind::Unused, 2},       {image::BlockKind::SmsArea, 64},
    };
    EXPECT_EQ(blocksOfKind, expectedKinds);
    // EncodeImage must emit exactly the sent blocks, in ascending address order.
    std::vector<std::uint16_t> imageOrder;
    for (const image::ImageBlock& block : image) {
        imageOrder.push_back(block.address);
    }
    EXPECT_EQ(imageOrder, sent); // ascending, as the walk met them
}

// Counts, over every block of every region, the field it belongs to, then checks that count
// against each field's kind.
TEST(MemoryMap, EachFieldOfTheImageHasOnePlace) {
    std::map<config::FieldId, int> blocksOfField;
    for (const image::Region& region : image::memoryRegions()) {
        for (std::size_t i = 0; i < region.blocks; ++i) {
            if (const auto field = blockField(region, i)) {
                ++blocksOfField[*field];
            }
        }
    }
    int entries = 0;
    for (const config::FieldInfo& f : config::allFields()) {
        SCOPED_TRACE(f.name);
        switch (f.kind) {
        case config::FieldKind::PhoneEntry:
        case config::FieldKind::DtmfCode:
            EXPECT_EQ(blocksOfField[f.id], 1);
            entries += f.kind == config::FieldKind::PhoneEntry;
            break;
        case config::FieldKind::SmsText:
            EXPECT_EQ(blocksOfField[f.id], 8);
            break;
        case config::FieldKind::Number:
        case config::FieldKind::Choice:
            EXPECT_EQ(blocksOfField.count(f.id), 0u); // in the settings block
            break;
        }
    }
    // This matches the 184 PhoneEntry blocks of the walk, so each entry block belongs to its own
    // field.
    EXPECT_EQ(entries, 184);
}

// None of these has a region or a field; only 0x8080 is Clock, and its neighbours on both sides
// are Outside.
TEST(MemoryMap, AddressesOutsideTheMemory) {
    const std::pair<std::uint16_t, image::BlockKind> cases[] = {
        {4096, image::BlockKind::Outside},   {0x807F, image::BlockKind::Outside},
        {0x8080, image::BlockKind::Clock},   {0x8081, image::BlockKind::Outside},
        {0x8090, image::BlockKind::Outside}, {0xFFFF, image::BlockKind::Outside},
    };
    for (const auto& [address, kind] : cases) {
        const image::Location at = image::locate(address);
        EXPECT_EQ(at.kind, kind) << address;
        EXPECT_EQ(at.region, nullptr) << address;
        EXPECT_FALSE(at.field.has_value()) << address;
    }
}

// For 0x0BD0 the frame is 0x0B, 0xD0, then 0xA0 to 0xAF; decodeFrame must restore the block, even
// for addresses outside the memory.
TEST(MemoryMap, FrameIsAddressHighLowThenTheData) {
    for (const std::uint16_t address : {0x0000, 0x0001, 0x0BD0, 0x0FF0, 0x8080, 0x1234, 0xFFFF}) {
        image::ImageBlock block;
        block.address = address;
        for (std::size_t i = 0; i < 16; ++i) {
            block.data[i] = static_cast<std::uint8_t>(0xA0 + i);
        }
        const image::Frame frame = encodeFrame(block);
        EXPECT_EQ(frame[0], address >> 8) << address;
        EXPECT_EQ(frame[1], address & 0xFF) << address;
        EXPECT_TRUE(std::equal(block.data.begin(), block.data.end(), frame.begin() + 2));
        EXPECT_EQ(image::decodeFrame(frame), block) << address;
    }
}

} // namespace
} // namespace rtw
