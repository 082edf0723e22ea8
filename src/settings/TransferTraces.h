#pragma once
// The logs of the last transfers, kept without being asked for, so that a support report
// can tell what happened on the line when a Send or Read failed: one file per opening of
// the unit, the bytes only counted (no number or code of the configuration is in them),
// the newest kTransferTraces kept in the user's state folder.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rtw::settings {

inline constexpr std::size_t kTransferTraces = 10;

class TransferTraces {
public:
    explicit TransferTraces(std::string folder);

    // Keeps TEXT as the newest log and removes the oldest beyond kTransferTraces. A log
    // that cannot be kept is let go: it never stands in a transfer's way.
    void keep(std::string_view text) const;
    // The kept logs, the newest first.
    [[nodiscard]] std::vector<std::string> newestFirst() const;

private:
    std::string m_folder;
};

// "traces" in the user's state folder (system/UserFolders); empty where there is none.
[[nodiscard]] std::string defaultTraceFolder();

} // namespace rtw::settings
