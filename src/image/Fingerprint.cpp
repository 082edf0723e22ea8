/*
 * Computes a standard CRC-32 over the encoded image of a valid configuration and formats it for
 * display.
 */
#include "image/Fingerprint.h"

#include "config/Validation.h"
#include "image/ConfigImage.h"

#include <array>
#include <cstdio>

namespace rtw::image {
namespace {

// Each entry is a byte's remainder after eight shift-and-xor steps with the reflected CRC-32
// polynomial, built at compile time.
constexpr std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = crcTable();

void addByte(std::uint32_t& crc, std::uint8_t byte) {
    crc = kCrcTable[(crc ^ byte) & 0xFFU] ^ (crc >> 8);
}

} // namespace

std::optional<std::uint32_t> configFingerprint(const config::DeviceConfig& config) {
    if (!config::validateForSend(config).empty()) {
        return std::nullopt;
    }
    // Starting from all ones and inverting at the end is part of the standard CRC-32; without
    // both, the value would not match other CRC-32 tools.
    std::uint32_t crc = 0xFFFFFFFFU;
    // The clock block lies outside the memory regions, so encodeValidatedImage never yields it and
    // it cannot change the result.
    for (const ImageBlock& block : encodeValidatedImage(config)) {
        addByte(crc, static_cast<std::uint8_t>(block.address >> 8));
        addByte(crc, static_cast<std::uint8_t>(block.address & 0xFFU));
        for (const std::uint8_t byte : block.data) {
            addByte(crc, byte);
        }
    }
    return crc ^ 0xFFFFFFFFU;
}

std::string fingerprintText(std::uint32_t fingerprint) {
    // Nine characters and a terminator: 0xA1B2C3D4 prints as "A1B2-C3D4".
    char text[10];
    std::snprintf(text, sizeof text, "%04X-%04X", static_cast<unsigned>(fingerprint >> 16),
                  static_cast<unsigned>(fingerprint & 0xFFFFU));
    return text;
}

std::string fingerprintTextOf(const config::DeviceConfig& config) {
    const std::optional<std::uint32_t> fingerprint = configFingerprint(config);
    return fingerprint ? fingerprintText(*fingerprint) : std::string();
}

} // namespace rtw::image
