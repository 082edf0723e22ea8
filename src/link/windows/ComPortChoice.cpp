/*
 * Holds the pure decisions behind picking and naming a Windows COM port: recognising the FT232R's
 * hardware IDs, ordering the candidate ports, and turning a user's port name into a device path.
 * Everything works on the ComPortInfo records the SetupAPI listing produces. No Windows call is
 * made, so these functions run anywhere.
 */
#include "link/windows/ComPortChoice.h"

#include <algorithm>
#include <cctype>

namespace rtw::link {
namespace {

// The raw string keeps the backslashes literal, so this is the four characters backslash,
// backslash, dot, backslash.
constexpr std::string_view kDevicePrefix = R"(\\.\)";
// Caps the digits after "COM". Together with the length check, names run from COM1 to COM255.
constexpr unsigned kHighestComPort = 255;

std::string upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// Whether the text holds the part ("VID_0403") standing alone between separators.
bool hasPart(std::string_view id, std::string_view part) {
    // Checks every occurrence, not just the first. A false start such as "XVID_0403" is skipped
    // and the search continues one character later.
    for (std::size_t at = id.find(part); at != std::string_view::npos; at = id.find(part, at + 1)) {
        // A part counts only at the start of the ID or right after a backslash, "&" or "+". It
        // must also end at the end of the ID or before one of these. "&VID_0403&" matches;
        // "VID_04031" does not.
        const bool startOk =
            at == 0 || std::string_view("\\&+").find(id[at - 1]) != std::string_view::npos;
        const std::size_t end = at + part.size();
        const bool endOk =
            end == id.size() || std::string_view("\\&+").find(id[end]) != std::string_view::npos;
        if (startOk && endOk) {
            return true;
        }
    }
    return false;
}

bool isFt232r(const ComPortInfo& port) {
    return std::any_of(port.hardwareIds.begin(), port.hardwareIds.end(),
                       [](const std::string& id) { return isFt232rHardwareId(id); });
}

} // namespace

bool isFt232rHardwareId(std::string_view hardwareId) {
    // Upper-casing first makes "vid_0403" match as well.
    const std::string id = upper(hardwareId);
    return hasPart(id, "VID_0403") && hasPart(id, "PID_6001");
}

std::vector<ComPortInfo> unitPortCandidates(const std::vector<ComPortInfo>& ports,
                                            std::string_view description) {
    std::vector<ComPortInfo> named;
    std::vector<ComPortInfo> unnamed;
    // Non-FT232R ports are skipped entirely. An FT232R reporting a different, non-empty
    // description is dropped too, since it names itself as something else.
    for (const ComPortInfo& port : ports) {
        if (!isFt232r(port)) {
            continue;
        }
        if (port.busDescription == description) {
            named.push_back(port);
        } else if (port.busDescription.empty()) {
            unnamed.push_back(port);
        }
    }
    // Ports with the asked-for description come first, then those with none. Within each group the
    // input order is kept.
    named.insert(named.end(), unnamed.begin(), unnamed.end());
    return named;
}

std::optional<std::string> comDevicePath(std::string_view portName) {
    // A name already in device form is returned exactly as given, without upper-casing. The bare
    // prefix with nothing after it is rejected.
    if (portName.substr(0, kDevicePrefix.size()) == kDevicePrefix) {
        return portName.size() > kDevicePrefix.size() ? std::optional(std::string(portName))
                                                      : std::nullopt;
    }
    const std::string name = upper(portName);
    // Length 4 to 6 allows one to three digits. A leading zero is refused, so "COM0" and "COM03"
    // give none.
    if (name.size() < 4 || name.size() > 6 || name.compare(0, 3, "COM") != 0 || name[3] == '0') {
        return std::nullopt;
    }
    unsigned number = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(name[i])) == 0) {
            return std::nullopt;
        }
        // Three digits at most keep this within 999, so it cannot overflow before the range check.
        // For example, "COM255" gives 255 and passes, while "COM256" gives 256 and fails.
        number = number * 10 + static_cast<unsigned>(name[i] - '0');
    }
    if (number > kHighestComPort) {
        return std::nullopt;
    }
    // The name is already upper case, so "com3" becomes the prefix followed by "COM3".
    return std::string(kDevicePrefix) + name;
}

} // namespace rtw::link
