/*
 * Converts the unit's memory between an exact 4096-byte array and a file. Any size mismatch,
 * unreadable file or failed write becomes a std::runtime_error with a translated message naming
 * the path.
 */
#include "sim/MemoryFile.h"

#include "system/FileAccess.h"
#include "system/FileReplace.h"
#include "text/Translate.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace rtw::sim {

std::optional<MemoryBytes> memoryFromBytes(std::string_view bytes) {
    // Length is the only check; every byte value is accepted as it is.
    if (bytes.size() != wire::kMemorySize) {
        return std::nullopt;
    }
    MemoryBytes memory{};
    std::transform(bytes.begin(), bytes.end(), memory.begin(),
                   [](char c) { return static_cast<std::uint8_t>(c); });
    return memory;
}

MemoryBytes readMemoryFile(const std::filesystem::path& path) {
    const system::FileContent file = system::readFileBounded(path.string());
    // Missing and unreadable files share one message. Any other state that is not Read falls
    // through to the size message below.
    if (file.state == system::FileState::Missing || file.state == system::FileState::Unreadable) {
        throw std::runtime_error(text::fillIn(
            text::translate("Emulated unit", "Speicherdatei nicht lesbar: %1"), {path.string()}));
    }
    const auto memory = memoryFromBytes(file.bytes);
    // A file whose state is not Read, or whose size is wrong, gets the size message.
    if (file.state != system::FileState::Read || !memory) {
        throw std::runtime_error(text::fillIn(
            text::translate("Emulated unit", "Speicherdatei hat nicht genau 4096 Bytes: %1"),
            {path.string()}));
    }
    return *memory;
}

void writeMemoryFile(const std::filesystem::path& path, const MemoryBytes& memory) {
    // The array is viewed in place as characters, with no copy before the replace.
    const std::string_view bytes(reinterpret_cast<const char*>(memory.data()), memory.size());
    if (!system::replaceFileAtomically(path.string(), bytes)) {
        throw std::runtime_error(
            text::fillIn(text::translate("Emulated unit", "Speicherdatei nicht schreibbar: %1"),
                         {path.string()}));
    }
}

} // namespace rtw::sim
