/*
 * Checks --port. If it is absent there is no error, if it is empty that is a usage error, and
 * otherwise the platform's portRefusal text, when there is one, becomes the usage error.
 */
#include "rtwctl/PortOption.h"

#include "rtwctl/Platform.h"
#include "text/Translate.h"

#include <string>

namespace rtw::cli {

std::optional<int> portUsageError(const Args& args) {
    const std::optional<std::string> port = args.value("port");
    if (!port) {
        return std::nullopt;
    }
    if (port->empty()) {
        return args.usageError(
            text::translate("rtwctl", "--port braucht den Pfad eines seriellen Geräts"));
    }
    if (const auto refusal = portRefusal(*port)) {
        return args.usageError(*refusal);
    }
    return std::nullopt;
}

} // namespace rtw::cli
