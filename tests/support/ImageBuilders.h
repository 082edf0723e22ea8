#pragma once
// Blocks and configurations built for the memory image's tests and the transfers', and
// what differs between two configurations, for failure messages.
#include "config/DeviceConfig.h"
#include "image/ConfigImage.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rtw::test {

inline image::ImageBlock blockAt(std::uint16_t address, std::initializer_list<std::uint8_t> bytes) {
    image::ImageBlock block;
    block.address = address;
    std::size_t i = 0;
    for (std::uint8_t b : bytes) {
        block.data.at(i++) = b;
    }
    return block;
}

// Length byte and text, as the unit keeps a phone entry or DTMF code.
inline image::ImageBlock textBlockAt(std::uint16_t address, std::string_view text) {
    image::ImageBlock block;
    block.address = address;
    block.data[0] = static_cast<std::uint8_t>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        block.data.at(i + 1) = static_cast<std::uint8_t>(text[i]);
    }
    return block;
}

inline std::string bytesOf(const image::ImageBlock& block) {
    return std::string(block.data.begin(), block.data.end());
}

inline std::string entryName(config::ListId list, int k) {
    return config::fieldInfo(entryField(list, k)).name;
}

// Entries 1 to count filled in increasing order, so the fill rule keeps them.
inline void fillList(config::DeviceConfig& config, config::ListId list, int count) {
    for (int k = 1; k <= count; ++k) {
        config.setText(entryField(list, k), "+" + std::to_string(k));
    }
}

inline void fillEveryList(config::DeviceConfig& config) {
    for (int l = 0; l < config::kListCount; ++l) {
        fillList(config, static_cast<config::ListId>(l),
                 config::listInfo(static_cast<config::ListId>(l)).size);
    }
}

inline void applyAll(config::DeviceConfig& config, const std::vector<image::ImageBlock>& blocks,
                     image::SmsAssembly& sms) {
    for (const image::ImageBlock& block : blocks) {
        ApplyImageBlock(config, block, sms);
    }
}

// Names of the fields whose values differ, for failure messages.
inline std::string differences(const config::DeviceConfig& a, const config::DeviceConfig& b) {
    std::string out;
    for (const config::FieldInfo& f : config::allFields()) {
        const bool same =
            f.kind == config::FieldKind::Choice
                ? a.isSelected(f.id) == b.isSelected(f.id)
                : a.text(f.id) == b.text(f.id) && a.isEnabled(f.id) == b.isEnabled(f.id);
        if (!same) {
            out += f.name + " ";
        }
    }
    return out;
}

} // namespace rtw::test
