/*
 * Checks how ApplyImageBlock writes one 16-byte block read back from the unit into a DeviceConfig.
 * Phone-list entries and DTMF codes are single blocks that set one text field chosen by address,
 * and the block at 3024 carries the numbers and contact types. Each SMS text spans an area of
 * eight blocks, which an SmsAssembly gathers across calls until every block its length byte needs
 * has arrived. Most tests copy busyConfig, apply blocks and use changedFields to prove that
 * exactly the expected field moved. The same SmsAssembly is passed to every call that belongs to
 * one read.
 */
#include "support/ImageBuilders.h"

#include "image/ConfigImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rtw {
namespace {

using test::blockAt;
using test::differences;
using test::textBlockAt;

// Every list full, every multi-line field and number set, input 1 NC: a change anywhere shows.
config::DeviceConfig busyConfig() {
    config::DeviceConfig c;
    test::fillEveryList(c);
    for (const config::FieldInfo& f : config::allFields()) {
        // SMS texts and codes get "old", so a text that never completes can be seen still holding
        // it. Numbers get "7", so any settings value a block wrote would show as a change.
        if (f.kind == config::FieldKind::SmsText || f.kind == config::FieldKind::DtmfCode) {
            c.setText(f.id, "old");
        } else if (f.kind == config::FieldKind::Number) {
            c.setText(f.id, "7");
        }
    }
    // Input 1 starts as NC, so a block that rewrote contact types would show up in changedFields.
    c.setSelected("rbVST1_2", true);
    return c;
}

// The fields that differ from before, by name.
std::vector<std::string> changedFields(const config::DeviceConfig& before,
                                       const config::DeviceConfig& after) {
    std::vector<std::string> out;
    for (const config::FieldInfo& f : config::allFields()) {
        // Choice fields are compared by selection and all others by text, so a field whose enabled
        // state alone changes is not reported.
        if (f.kind == config::FieldKind::Choice ? before.isSelected(f.id) != after.isSelected(f.id)
                                                : before.text(f.id) != after.text(f.id)) {
            out.push_back(f.name);
        }
    }
    return out;
}

TEST(ApplyImageBlock, TextBlockReplacesTheFieldItsAddressNames) {
    // Each address maps to the 16-byte entry that contains it, even when unaligned: within a list
    // the entry is (address − base) / 16 + 1. So 1056 lies 32 bytes into POV2 at 1024 and names
    // editPOV2_3, and 2800 lies 112 bytes into TCV2 at 2688 and names editTCV2_8. The four DTMF
    // codes take one block each from 2944.
    const std::pair<std::uint16_t, const char*> cases[] = {
        {0, "editPOV1_1"},      {5, "editPOV1_1"},       {1008, "editPOV1_64"},
        {1023, "editPOV1_64"},  {1024, "editPOV2_1"},    {1056, "editPOV2_3"},
        {2047, "editPOV2_64"},  {2048, "editPOO1_1"},    {2175, "editPOO1_8"},
        {2176, "editPOO2_1"},   {2303, "editPOO2_8"},    {2304, "editPZS1_1"},
        {2440, "editPZS2_1"},   {2560, "editTCV1_1"},    {2688, "editTCV2_1"},
        {2800, "editTCV2_8"},   {2816, "editTCZSSMS_1"}, {2943, "editTCZSSMS_8"},
        {2944, "MemoDTMFZAP1"}, {2960, "MemoDTMFVYP1"},  {2976, "MemoDTMFZAP2"},
        {2992, "MemoDTMFVYP2"},
    };
    for (const auto& [address, field] : cases) {
        const config::DeviceConfig before = busyConfig();
        config::DeviceConfig c(before);
        image::SmsAssembly sms;
        image::ApplyImageBlock(c, textBlockAt(address, "+4912"), sms);
        EXPECT_EQ(c.text(field), "+4912") << address;
        // Only the named field may differ: neither neighbouring entries nor any other list's
        // fields move.
        EXPECT_EQ(changedFields(before, c), std::vector<std::string>{field}) << address;
    }
}

TEST(ApplyImageBlock, AddressesThatCarryNothingChangeNothing) {
    // These addresses set no text. They are the counts block at 3008 and bytes inside it (3009,
    // 3023), 3040 and 3056, and unaligned addresses inside a DTMF block (2945, 2952) or the
    // settings block (3025). Also 3071, 4096 and 0x8080. Unlike phone entries, an unaligned DTMF
    // address is not mapped to its code.
    for (const std::uint16_t address :
         {3008, 3009, 3040, 3056, 2952, 2945, 3023, 3025, 3071, 4096, 0x8080, 0xFFFF}) {
        const config::DeviceConfig before = busyConfig();
        config::DeviceConfig c(before);
        image::SmsAssembly sms;
        image::ApplyImageBlock(c, blockAt(address, {3, '1', '2', '3', 0xFF, 0xFF, 0xFF, 0xFF}),
                               sms);
        EXPECT_TRUE(c.sameValues(before)) << address << ": " << differences(before, c);
        // No SMS area is touched either: the assembly stays equal to a default one.
        EXPECT_EQ(sms, image::SmsAssembly{}) << address;
    }
}

TEST(ApplyImageBlock, TextBlockLengthAndBytes) {
    struct Case {
        const char* field;
        image::ImageBlock block;
        std::string text;
    };
    // Length byte 200 exceeds the 15 text bytes a block holds; bytes 1 to 15 are 'a'+1 to 'a'+15,
    // so the field becomes "bcdefghijklmnop".
    image::ImageBlock overlong = blockAt(0, {200});
    for (std::size_t i = 1; i < 16; ++i) {
        overlong.data[i] = static_cast<std::uint8_t>('a' + i);
    }
    // Length 0 gives an empty text whatever follows. Other bytes, even 0x80, 0xFF and zero, are
    // copied unchanged into phone entries, while DTMF codes turn a lone \r or \n into \r\n, so the
    // 3 bytes "1\r2" become the 4-character "1\r\n2".
    const Case cases[] = {
        {"editPOV1_1", blockAt(0, {0, '1', '2'}), ""},
        {"editPOV1_1", blockAt(0, {2, 0x80, 0xFF, '9'}), "\x80\xFF"},
        {"editPOV1_1", blockAt(0, {3, '1', '\r', '2'}), "1\r2"}, // phone entries: bytes as they are
        {"editPOV1_1", blockAt(0, {2, '1', 0}), std::string("1\0", 2)},
        {"editPOV1_1", overlong, "bcdefghijklmnop"}, // above 15: the 15 bytes held
        {"MemoDTMFZAP1", blockAt(2944, {3, '1', '\r', '2'}), "1\r\n2"},
        {"MemoDTMFVYP2", blockAt(2992, {2, '\n', '5'}), "\r\n5"},
    };
    for (const Case& t : cases) {
        config::DeviceConfig c;
        image::SmsAssembly sms;
        image::ApplyImageBlock(c, t.block, sms);
        EXPECT_EQ(c.text(t.field), t.text) << t.field;
    }
}

// An entry written after an empty one does not stay: entry 3 of POO1 is cleared and disabled,
// while the first empty entry, 2, stays enabled.
TEST(ApplyImageBlock, ReceivedEntriesPassThroughTheFillRule) {
    config::DeviceConfig c;
    image::SmsAssembly sms;
    image::ApplyImageBlock(c, textBlockAt(2048, "1"), sms);
    // Called without image::, since argument-dependent lookup finds it through the
    // image::SmsAssembly argument.
    ApplyImageBlock(c, textBlockAt(2048 + 32, "3"), sms); // entry 2 is empty
    EXPECT_EQ(c.text("editPOO1_3"), "");
    EXPECT_TRUE(c.isEnabled("editPOO1_2"));
    EXPECT_FALSE(c.isEnabled("editPOO1_3"));

    config::DeviceConfig full;
    test::fillList(full, config::ListId::POV2, 64);
    // An empty block at entry 2 (address 1024 + 16) of a full 64-entry list leaves only entry 1
    // counted and disables entry 3.
    ApplyImageBlock(full, blockAt(1024 + 16, {}), sms); // empty entry 2
    EXPECT_EQ(full.usedEntries(config::ListId::POV2), 1);
    EXPECT_FALSE(full.isEnabled("editPOV2_3"));
}

TEST(ApplyImageBlock, SettingsNumbersAreWrittenAsDecimalTextUnchecked) {
    // Bytes 1 to 7 are spinINTERVAL, spinCAS, SpinCASRELE1, SpinCASRELE2, spinKREDIT, spinDELAY1
    // and spinDELAY2. None is range-checked on the way in: 0x1F gives spinCAS "25" and 0xFF in
    // byte 6 gives "256".
    const image::ImageBlock block =
        blockAt(3024, {0, 255, 0x1F, 0, 255, 200, 0xFF, 0, 9, 9, 9, 9, 9, 9, 9, 3});
    config::DeviceConfig c;
    image::SmsAssembly sms;
    image::ApplyImageBlock(c, block, sms);
    // The delays are held one less than shown: byte 0xFF reads as 256 and byte 0 as 1.
    const std::pair<const char*, const char*> expected[] = {
        {"spinINTERVAL", "255"}, {"spinCAS", "25"},     {"SpinCASRELE1", "0"},
        {"SpinCASRELE2", "255"}, {"spinKREDIT", "200"}, {"spinDELAY1", "256"},
        {"spinDELAY2", "1"},
    };
    for (const auto& [field, text] : expected) {
        EXPECT_EQ(c.text(field), text) << field;
    }
    // spinCAS reads its byte as two decimal digits, high nibble times 10 plus low nibble: 0x23
    // gives 23, and 0xFF gives 15·10 + 15 = 165.
    const std::pair<std::uint8_t, const char*> cas[] = {
        {0x00, "0"}, {0x09, "9"}, {0x10, "10"}, {0x23, "23"}, {0xFF, "165"}};
    for (const auto& [byte, text] : cas) {
        config::DeviceConfig d;
        ApplyImageBlock(d, blockAt(3024, {0, 0, byte}), sms);
        EXPECT_EQ(d.text("spinCAS"), text) << int(byte);
    }
}

TEST(ApplyImageBlock, ContactTypes) {
    struct Case {
        std::uint8_t byte;
        bool no1, nc1, no2, nc2;
    };
    // Bit 0 of byte 0 selects NC for input 1 and bit 1 selects NC for input 2; a clear bit selects
    // NO, and exactly one choice of each pair ends up selected.
    const Case cases[] = {
        {0, true, false, true, false},
        {1, false, true, true, false},
        {2, true, false, false, true},
        {3, false, true, false, true},
    };
    for (const Case& t : cases) {
        // The result does not depend on the earlier selection, including input 2 having neither
        // choice selected.
        for (const bool startNc : {false, true}) {
            config::DeviceConfig c;
            c.setSelected("rbVST1_2", startNc);
            c.setSelected("rbVST2_1", false); // neither choice of input 2 selected
            image::SmsAssembly sms;
            image::ApplyImageBlock(c, blockAt(3024, {t.byte, 0, 0, 0, 0, 0, 0, 0}), sms);
            EXPECT_EQ(c.isSelected("rbVST1_1"), t.no1) << int(t.byte);
            EXPECT_EQ(c.isSelected("rbVST1_2"), t.nc1) << int(t.byte);
            EXPECT_EQ(c.isSelected("rbVST2_1"), t.no2) << int(t.byte);
            EXPECT_EQ(c.isSelected("rbVST2_2"), t.nc2) << int(t.byte);
        }
    }
    // Values above 3 are ignored as a whole, not masked: 7 does not set both NC choices, and the
    // earlier state, with nothing selected for input 2, is kept.
    for (const std::uint8_t ignored : {4, 7, 0x80, 0xFF}) {
        config::DeviceConfig c;
        c.setSelected("rbVST1_2", true);
        c.setSelected("rbVST2_1", false);
        image::SmsAssembly sms;
        image::ApplyImageBlock(c, blockAt(3024, {ignored, 0, 0, 0, 0, 0, 0, 0}), sms);
        EXPECT_FALSE(c.isSelected("rbVST1_1"));
        EXPECT_TRUE(c.isSelected("rbVST1_2"));
        EXPECT_FALSE(c.isSelected("rbVST2_1"));
        EXPECT_FALSE(c.isSelected("rbVST2_2"));
    }
}

// The 8 blocks of an SMS area holding text with the given length byte.
std::vector<image::ImageBlock> smsArea(std::uint16_t area, std::uint8_t length,
                                       std::string_view text) {
    // Byte 0 of the 128-byte area is the length byte, text starts at byte 1 and the rest is zero,
    // so text must be at most 127 bytes. Block j covers area bytes 16j to 16j+15 at address area +
    // 16j.
    std::string bytes(128, '\0');
    bytes[0] = static_cast<char>(length);
    bytes.replace(1, text.size(), text);
    std::vector<image::ImageBlock> blocks;
    for (std::uint16_t j = 0; j < 8; ++j) {
        image::ImageBlock b;
        b.address = static_cast<std::uint16_t>(area + 16 * j);
        for (std::size_t i = 0; i < 16; ++i) {
            b.data[i] = static_cast<std::uint8_t>(bytes[16 * j + i]);
        }
        blocks.push_back(b);
    }
    return blocks;
}

// Cycles A to Z, so a shorter result is always a prefix of a longer one (letters(4) is "ABCD").
std::string letters(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        s += static_cast<char>('A' + i % 26);
    }
    return s;
}

TEST(ApplyImageBlock, SmsAreaSetsTheTextOfItsGroupAndNumber) {
    struct Case {
        std::uint16_t area;
        const char* field;
        std::uint8_t length;
        std::string text;
        std::string expected;
    };
    // Areas lie 128 bytes apart from 0x0C00. Length 0 empties the field even with data behind it,
    // and a length above 127 takes all 127 text bytes. Line breaks become \r\n as in DTMF codes:
    // the 5 bytes "a\nb\rc" become "a\r\nb\r\nc".
    const Case cases[] = {
        {0x0E80, "memoSMSZAP2", 20, letters(20), letters(20)},
        {0x0C00, "memoSMSV1", 127, letters(127), letters(127)},
        {0x0C80, "memoSMSV2", 1, "x", "x"},
        {0x0D00, "memoSMSNV1", 0, letters(30), ""},               // length 0 empties the field
        {0x0D80, "memoSMSNV2", 5, letters(30), letters(5)},       // only the first L bytes
        {0x0E00, "memoSMSZAP1", 200, letters(127), letters(127)}, // beyond the data: all of it
        {0x0F00, "memoSMSVYP1", 5, "a\nb\rc", "a\r\nb\r\nc"},
        {0x0F80, "memoSMSVYP2", 3, "\x80\xE4\xFF", "\x80\xE4\xFF"},
    };
    for (const Case& t : cases) {
        const config::DeviceConfig before = busyConfig();
        config::DeviceConfig c(before);
        image::SmsAssembly sms;
        test::applyAll(c, smsArea(t.area, t.length, t.text), sms);
        EXPECT_EQ(c.text(t.field), t.expected) << t.field;
        // A whole area changes only its own text, no other SMS text and no choice.
        EXPECT_EQ(changedFields(before, c), std::vector<std::string>{t.field});
    }
}

// The blocks of one area in the given order; a text is set once every block of its
// length is in, whatever came before, twice or in between.
TEST(ApplyImageBlock, SmsTextIsAssembledByAddressNotByArrival) {
    struct Case {
        const char* name;
        std::vector<std::size_t> order; // block numbers 0 to 7 of the area
        bool complete;
    };
    // Length 40: the length byte and text bytes 1 to 40 lie in blocks 0, 1 and 2.
    const Case cases[] = {
        {"in order", {0, 1, 2, 3, 4, 5, 6, 7}, true},
        {"reversed", {7, 6, 5, 4, 3, 2, 1, 0}, true},
        {"a middle block repeated", {0, 1, 1, 1, 2, 3, 4, 5, 6, 7}, true},
        {"a middle block before the first", {2, 0, 1, 3, 4, 5, 6, 7}, true},
        {"the last block first", {7, 0, 1, 2, 3, 4, 5, 6}, true},
        {"the first block again at the end", {0, 1, 2, 3, 4, 5, 6, 7, 0}, true},
        {"only the blocks of its length", {1, 0, 2}, true},
        {"a block of its length missing", {0, 1, 3, 4, 5, 6, 7}, false},
        {"a block of its length missing, another twice", {0, 1, 1, 3, 4, 5, 6, 7}, false},
        {"the first block missing", {1, 2, 3, 4, 5, 6, 7}, false},
    };
    const auto area = smsArea(0x0D00, 40, letters(40));
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        const config::DeviceConfig before = busyConfig();
        config::DeviceConfig c(before);
        image::SmsAssembly sms;
        // Blocks go one at a time through the same assembly, so completion is judged over
        // everything received so far.
        for (const std::size_t j : t.order) {
            image::ApplyImageBlock(c, area.at(j), sms);
        }
        // An incomplete text leaves busyConfig's "old" in place; nothing partial is written.
        EXPECT_EQ(c.text("memoSMSNV1"), t.complete ? letters(40) : "old");
        EXPECT_EQ(changedFields(before, c),
                  t.complete ? std::vector<std::string>{"memoSMSNV1"} : std::vector<std::string>{});
    }
}

TEST(ApplyImageBlock, SmsBlocksCountForTheirOwnAreaOnly) {
    const auto zap2 = smsArea(0x0E80, 20, letters(20));
    const auto zap1 = smsArea(0x0E00, 20, "zzzzzzzzzzzzzzzzzzzz");
    const auto v1 = smsArea(0x0C00, 20, "vvvvvvvvvvvvvvvvvvvv");
    const config::DeviceConfig before = busyConfig();

    // Middle and last blocks without their first block.
    config::DeviceConfig c(before);
    image::SmsAssembly sms;
    // Blocks 1 to 7 alone cannot complete the text, because the length byte in block 0 is missing.
    test::applyAll(c, {zap2.begin() + 1, zap2.end()}, sms);
    EXPECT_TRUE(c.sameValues(before)) << differences(before, c);

    // Blocks of the group's other text and of another group in between.
    for (std::size_t j = 1; j < 8; ++j) {
        // zap1 and v1 lack their block 0 as well, so none of the three areas completes here.
        image::ApplyImageBlock(c, zap1[j], sms);
        ApplyImageBlock(c, v1[j], sms);
    }
    EXPECT_TRUE(c.sameValues(before)) << differences(before, c);
    // Each area completes with its own bytes when its first block comes.
    image::ApplyImageBlock(c, zap2[0], sms);
    EXPECT_EQ(c.text("memoSMSZAP2"), letters(20));
    EXPECT_EQ(changedFields(before, c), std::vector<std::string>{"memoSMSZAP2"});
    // v1 completes from its earlier block 1 once block 0 arrives; zap1 never receives block 0 and
    // keeps "old".
    ApplyImageBlock(c, v1[0], sms);
    EXPECT_EQ(c.text("memoSMSV1"), "vvvvvvvvvvvvvvvvvvvv");
    EXPECT_EQ(c.text("memoSMSZAP1"), "old");

    // A repeated last block adds nothing.
    ApplyImageBlock(c, zap2[7], sms);
    EXPECT_EQ(c.text("memoSMSZAP2"), letters(20));
}

TEST(ApplyImageBlock, AreaReceivedAgainGivesItsNewText) {
    const auto first = smsArea(0x0C00, 40, letters(40));
    const auto second = smsArea(0x0C00, 3, "new");
    config::DeviceConfig c;
    image::SmsAssembly sms;
    // Blocks 0 to 3 already complete the length-40 text; the second area's block 0 brings length
    // 3, so the later reading wins with "new".
    test::applyAll(c, {first.begin(), first.begin() + 4}, sms);
    test::applyAll(c, second, sms);
    EXPECT_EQ(c.text("memoSMSV1"), "new");
}

TEST(ApplyImageBlock, RepeatedMiddleBlocksNeitherShiftNorDuplicateBytes) {
    // Length 255 is above 127, so the whole area counts; block 3 is inserted five more times at
    // its own place.
    auto area = smsArea(0x0C80, 255, letters(127));
    const image::ImageBlock middle = area[3];
    area.insert(area.begin() + 3, 5, middle);
    config::DeviceConfig c;
    image::SmsAssembly sms;
    test::applyAll(c, area, sms);
    EXPECT_EQ(c.text("memoSMSV2"), letters(127)); // a length above 127 takes the whole area
}

// Blocks at addresses between an area's blocks put their bytes where the address says;
// what would pass the area's end belongs to no text of theirs.
TEST(ApplyImageBlock, SmsBlockInsideAnAreaLandsAtItsAddress) {
    config::DeviceConfig c;
    image::SmsAssembly sms;
    // Block 0 of a length-20 text covers area bytes 0 to 15, but bytes up to 20 are needed, so
    // nothing is set yet.
    image::ApplyImageBlock(c, smsArea(0x0C00, 20, letters(20))[0], sms);
    image::ImageBlock inside;
    inside.address = 0x0C05;
    inside.data.fill('x');
    // At 0x0C05 the block fills area bytes 5 to 20 with 'x', overwriting bytes 5 to 15 and
    // completing the text: bytes 1 to 4 stay "ABCD", then come 16 x's.
    ApplyImageBlock(c, inside, sms);
    EXPECT_EQ(c.text("memoSMSV1"), letters(4) + std::string(16, 'x'));

    const image::SmsAssembly held = sms;
    inside.address = 0x0C75; // its last 5 bytes would reach the area at 0x0C80
    ApplyImageBlock(c, inside, sms);
    // 0x0C75 is area byte 117, so the block reaches byte 132; bytes 128 to 132 are not given to
    // the area at 0x0C80, index 1 of the assembly.
    EXPECT_EQ(sms.areas[1], held.areas[1]);
    EXPECT_EQ(c.text("memoSMSV2"), "");
}

} // namespace
} // namespace rtw
