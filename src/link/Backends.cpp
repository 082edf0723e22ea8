/*
 * Decides the backend for a run. An emulated unit's factory wins, then a serial path the user
 * named. Otherwise an AutoBackend tries the vendor library first and then the platform's own ways.
 */
#include "link/Backends.h"

#include "link/AutoBackend.h"
#include "link/PlatformBackends.h"
#include "link/vendor/VendorLibrary.h"

#include <vector>

namespace rtw::link {

std::unique_ptr<D2xxApi> chooseBackend(const LinkOptions& options) {
    if (options.emulatedUnit) {
        return options.emulatedUnit();
    }
    if (!options.serialPath.empty()) {
        return namedSerialPort(options.serialPath);
    }
    std::vector<BackendFactory> ways;
    // Put first so AutoBackend asks it before any platform way; if load yields nothing, this way
    // is skipped.
    ways.emplace_back([]() -> std::unique_ptr<D2xxApi> { return VendorLibrary::load(); });
    addPlatformBackends(ways);
    return std::make_unique<AutoBackend>(std::move(ways));
}

} // namespace rtw::link
