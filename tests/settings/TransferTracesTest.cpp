// The logs of the last transfers: the newest kept, the oldest let go, read newest first.
#include "settings/TransferTraces.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace rtw::test {
namespace {

TEST(TransferTraces, KeepsTheNewestTenAndReadsThemNewestFirst) {
    const TempFolder dir;
    const settings::TransferTraces traces(dir.file("state/traces"));
    EXPECT_TRUE(traces.newestFirst().empty());
    for (int i = 1; i <= 12; ++i) {
        traces.keep("log " + std::to_string(i) + "\n");
    }
    const std::vector<std::string> kept = traces.newestFirst();
    ASSERT_EQ(kept.size(), settings::kTransferTraces);
    EXPECT_EQ(kept.front(), "log 12\n");
    EXPECT_EQ(kept.back(), "log 3\n");
#ifndef _WIN32
    // They name the units a user worked on: theirs alone.
    const auto permissions = std::filesystem::status(dir.file("state/traces")).permissions();
    EXPECT_EQ(permissions & std::filesystem::perms::others_all, std::filesystem::perms::none);
#endif
    // Nowhere to keep them is no trouble.
    settings::TransferTraces("").keep("lost\n");
}

} // namespace
} // namespace rtw::test
