/*
 * Generates configurations from a Shape: list fill, text lengths, number extremes and a seed. Each
 * is encoded, and the blocks are applied to another configuration through test::applyAll with one
 * SmsAssembly. The received values must equal the original, and re-encoding them must give the
 * same blocks. The shapes sweep every list length, SMS lengths around multiples of 16, and fully
 * random draws.
 */
#include "support/ImageBuilders.h"

#include "image/ConfigImage.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace rtw {
namespace {

// Byte pools for generated texts. Multi-line fields keep line breaks as CR LF pairs only,
// so their generated text never holds a lone CR or LF; phone entries take any byte.
std::string phoneText(std::mt19937& rng, std::size_t length) {
    std::string s;
    for (std::size_t i = 0; i < length; ++i) {
        s += static_cast<char>(rng() % 256);
    }
    return s;
}

std::string multiLineText(std::mt19937& rng, std::size_t length) {
    std::string s;
    while (s.size() < length) {
        const auto b = static_cast<char>(rng() % 256);
        // A drawn CR or LF becomes a full "\r\n" only when both bytes fit; otherwise it is dropped
        // and another byte is drawn. So at length 5 with 4 bytes built, a LF is skipped and the
        // text still ends at exactly 5 bytes.
        if (b == '\r' || b == '\n') {
            if (s.size() + 2 <= length) {
                s += "\r\n";
            }
            continue;
        }
        s += b;
    }
    return s;
}

struct Shape {
    int listLength = 0;           // each list filled to min(this, its size); -1: random
    std::size_t smsLength = 0;    // every SMS text; SIZE_MAX: random
    std::size_t entryLength = 14; // every phone entry and DTMF code; 0: random
    int numbers = 0;              // 0: minimum, 1: maximum, 2: random
    // Every random choice in makeConfig comes from one generator seeded here, in a fixed order, so
    // a shape always yields the same configuration.
    unsigned seed = 1;
};

config::DeviceConfig makeConfig(const Shape& shape) {
    std::mt19937 rng(shape.seed);
    // Returns one listed value, chosen by rng() modulo their count.
    const auto pick = [&rng](std::initializer_list<std::size_t> options) {
        return *(options.begin() + rng() % options.size());
    };
    config::DeviceConfig c;
    for (int l = 0; l < config::kListCount; ++l) {
        const auto list = static_cast<config::ListId>(l);
        const int size = config::listInfo(list).size;
        // A random list length runs from 0 to the full size inclusive.
        const int used = shape.listLength < 0 ? static_cast<int>(rng() % (size + 1))
                                              : std::min(shape.listLength, size);
        for (int k = 1; k <= used; ++k) {
            const std::size_t length =
                shape.entryLength ? shape.entryLength : pick({1, 2, 7, 13, 14});
            c.setText(config::entryField(list, k), phoneText(rng, length));
        }
    }
    for (const config::FieldInfo& f : config::allFields()) {
        if (f.kind == config::FieldKind::SmsText) {
            const std::size_t length = shape.smsLength == SIZE_MAX
                                           ? pick({0, 1, 15, 16, 17, 111, 112, 126, 127})
                                           : shape.smsLength;
            c.setText(f.id, multiLineText(rng, length));
        } else if (f.kind == config::FieldKind::DtmfCode) {
            const std::size_t length = shape.entryLength ? shape.entryLength : pick({0, 1, 14});
            c.setText(f.id, multiLineText(rng, length));
        } else if (f.kind == config::FieldKind::Number) {
            // Mode 2 draws uniformly from minimum to maximum inclusive.
            const int value =
                shape.numbers == 0 ? f.minimum
                : shape.numbers == 1
                    ? f.maximum
                    : f.minimum + static_cast<int>(rng() % (f.maximum - f.minimum + 1));
            c.setText(f.id, std::to_string(value));
        }
    }
    // One choice of each input selected, as the window always has it.
    c.setSelected(rng() % 2 ? "rbVST1_2" : "rbVST1_1", true);
    c.setSelected(rng() % 2 ? "rbVST2_2" : "rbVST2_1", true);
    return c;
}

std::vector<Shape> shapes() {
    std::vector<Shape> out;
    // 65 shapes fill the lists to 0 through 64 entries. The SMS length is twice that modulo 128,
    // so 63 gives 126 and 64 gives 0, and the number mode cycles minimum, maximum, random.
    for (int length = 0; length <= 64; ++length) {
        out.push_back({length, static_cast<std::size_t>(length * 2 % 128), 14, length % 3,
                       static_cast<unsigned>(100 + length)});
    }
    // 28 shapes with random list lengths; both number modes of one SMS and entry pair share the
    // seed sms * 7 + entry.
    for (const std::size_t sms : {0, 1, 15, 16, 17, 126, 127}) {
        for (const std::size_t entry : {1, 14}) {
            for (const int numbers : {0, 1}) {
                out.push_back({-1, sms, entry, numbers, static_cast<unsigned>(sms * 7 + entry)});
            }
        }
    }
    // 40 shapes draw everything at random.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        out.push_back({-1, SIZE_MAX, 0, 2, seed});
    }
    return out;
}

TEST(RoundTrip, ApplyingTheEncodedBlocksGivesBackTheConfiguration) {
    for (const Shape& shape : shapes()) {
        const config::DeviceConfig original = makeConfig(shape);
        const auto blocks = image::EncodeImage(original);
        config::DeviceConfig received;
        image::SmsAssembly sms;
        test::applyAll(received, blocks, sms);
        EXPECT_TRUE(received.sameValues(original))
            << "seed " << shape.seed << ": " << test::differences(original, received);
        // Equal blocks on re-encoding show the received values carry everything the first encoding
        // used.
        EXPECT_EQ(image::EncodeImage(received), blocks) << "seed " << shape.seed;
    }
}

TEST(RoundTrip, ReadingIntoAFilledConfigurationReplacesEverything) {
    const config::DeviceConfig original = makeConfig({-1, SIZE_MAX, 0, 2, 77});
    // received starts full (lists at 64 or their size, 127-byte SMS texts, maximum numbers), so
    // any field the blocks fail to overwrite shows as a difference.
    config::DeviceConfig received = makeConfig({64, 127, 14, 1, 78});
    image::SmsAssembly sms;
    test::applyAll(received, image::EncodeImage(original), sms);
    EXPECT_TRUE(received.sameValues(original)) << test::differences(original, received);
}

} // namespace
} // namespace rtw
