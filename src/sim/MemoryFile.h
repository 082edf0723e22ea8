#pragma once
// The unit's memory as a file of exactly 4096 bytes, for the pseudo-terminal server.
#include "wire/ProtocolConstants.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace rtw::sim {

using MemoryBytes = std::array<std::uint8_t, wire::kMemorySize>;

// The memory a file's bytes hold; nothing unless they are exactly 4096.
[[nodiscard]] std::optional<MemoryBytes> memoryFromBytes(std::string_view bytes);

// std::runtime_error when the file cannot be read or is not 4096 bytes long. Reading never
// blocks and is bounded as a settings file's is (a named pipe or a device is refused).
[[nodiscard]] MemoryBytes readMemoryFile(const std::filesystem::path& path);
// Replaces the file whole or not at all, as a settings file is saved (links followed, the
// file's permissions kept, flushed to disk); std::runtime_error on failure.
void writeMemoryFile(const std::filesystem::path& path, const MemoryBytes& memory);

} // namespace rtw::sim
