/*
 * Turns a configuration into the blocks the unit's memory should hold. encodeValidatedImage walks
 * the memory regions in ascending address order, skips unused ones, and lets appendRegion fill
 * each region from the fields it maps to. EncodeImage is the checked entry point that runs
 * validation first.
 */
#include "config/NumberField.h"
#include "config/Validation.h"
#include "image/BlockCodecs.h"
#include "image/ConfigImage.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace rtw::image {
namespace {

// Validation guarantees a whole number inside the field's range.
int numberOf(const config::DeviceConfig& config, config::FieldId field) {
    return static_cast<int>(*config::numberValue(config.text(field)));
}

BlockData countsData(const config::DeviceConfig& config) {
    BlockData d{};
    for (const ListPlacement& p : kListPlacements) {
        // The byte at each list's enum value holds how many of that list's entries are in use.
        d[static_cast<std::size_t>(p.list)] = static_cast<std::uint8_t>(config.usedEntries(p.list));
    }
    return d;
}

BlockData settingsData(const config::DeviceConfig& config) {
    // Zero-initialised because several bit codecs share a byte and OR their bits into it, while a
    // number codec overwrites its whole byte.
    BlockData d{};
    for (const SettingsByte& s : kSettingsBytes) {
        const config::FieldId field = s.field;
        switch (s.codec) {
        case ByteCodec::NcBit:
            d[s.position] |= config.isSelected(field) ? s.bit : 0;
            break;
        case ByteCodec::PresenceBit:
            // This bit tells the unit whether the field holds any text at all.
            d[s.position] |= config.text(field).empty() ? 0 : s.bit;
            break;
        case ByteCodec::Number:
        case ByteCodec::PackedBcd:
        case ByteCodec::MinusOne:
            d[s.position] = encodeNumber(s.codec, numberOf(config, field));
            break;
        }
    }
    return d;
}

// The region's bytes, block after block.
void appendRegion(std::vector<ImageBlock>& blocks, const Region& region,
                  const config::DeviceConfig& config) {
    const auto add = [&](std::size_t index, std::span<const std::uint8_t, wire::kBlockSize> data) {
        ImageBlock block;
        block.address = blockAddress(region, index);
        std::copy(data.begin(), data.end(), block.data.begin());
        blocks.push_back(block);
    };
    switch (region.kind) {
    case BlockKind::PhoneEntry:
    case BlockKind::DtmfCode:
        for (std::size_t i = 0; i < region.blocks; ++i) {
            add(i, encodeTextBlock(config.text(*blockField(region, i))));
        }
        break;
    case BlockKind::Counts:
        add(0, countsData(config));
        break;
    case BlockKind::Settings:
        add(0, settingsData(config));
        break;
    case BlockKind::SmsArea: {
        const auto bytes = encodeSmsArea(config.text(*region.field));
        for (std::size_t i = 0; i < region.blocks; ++i) {
            // The 128-byte area is cut into consecutive 16-byte slices: block 2 carries the area's
            // bytes 32 to 47.
            add(i, std::span(bytes).subspan(i * wire::kBlockSize).first<wire::kBlockSize>());
        }
        break;
    }
    case BlockKind::Unused:
    case BlockKind::Clock:
    case BlockKind::Outside:
        break;
    }
}

} // namespace

std::vector<ImageBlock> EncodeImage(const config::DeviceConfig& config) {
    // Any problem from validateForEncoding stops encoding here, before numberOf could dereference
    // a missing number.
    if (!config::validateForEncoding(config).empty()) {
        throw std::invalid_argument("EncodeImage: the configuration is not valid for sending");
    }
    return encodeValidatedImage(config);
}

std::vector<ImageBlock> encodeValidatedImage(const config::DeviceConfig& config) {
    std::vector<ImageBlock> blocks;
    // Reserved for the full image count, so the pushes never reallocate.
    blocks.reserve(wire::kImageBlockCount);
    for (const Region& region : memoryRegions()) {
        if (isSent(region)) {
            appendRegion(blocks, region, config);
        }
    }
    return blocks;
}

} // namespace rtw::image
