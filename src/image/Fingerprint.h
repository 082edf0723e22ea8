#pragma once
// A short fingerprint of a configuration, printed on its sheet and by rtwctl check, so that
// a configuration read back from the unit can be matched to the sheet of the one sent. It
// is taken over the memory image the unit holds after a Send, without the clock block, so
// it depends on nothing a Send adds and nothing the settings file writes differently
// ("07" and "7" are one value to the unit).
#include "config/DeviceConfig.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rtw::image {

// The CRC-32 (IEEE 802.3) over the sent blocks in address order, each as its two address
// bytes (high first) and its 16 data bytes; none for a configuration validateForSend refuses,
// which the unit never holds.
[[nodiscard]] std::optional<std::uint32_t> configFingerprint(const config::DeviceConfig& config);

// As the reader sees it: eight upper-case hex digits in two groups, "A1B2-C3D4".
[[nodiscard]] std::string fingerprintText(std::uint32_t fingerprint);

// fingerprintText of the configuration's fingerprint; empty where it has none.
[[nodiscard]] std::string fingerprintTextOf(const config::DeviceConfig& config);

} // namespace rtw::image
