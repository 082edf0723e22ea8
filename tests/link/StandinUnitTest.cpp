// A whole Send and Read through the vendor-library backend, against a stand-in library
// with the emulated unit behind it: the way the programmer reaches the unit on Windows.
#include "config/DeviceConfig.h"
#include "link/Connection.h"
#include "link/vendor/VendorLibrary.h"
#include "sim/Clock.h"
#include "support/TransferFakes.h"

#include <gtest/gtest.h>

namespace rtw::test {
namespace {

// The loaded library on the real clock: the line a rig's transfers run on.
struct StandinLine {
    explicit StandinLine(link::D2xxApi& library) : link(library) {}
    sim::SteadyClock clock;
    link::DeviceLink link;
};

struct StandinRig : StandinLine, TransferSurroundings {
    explicit StandinRig(link::D2xxApi& library)
        : StandinLine(library), TransferSurroundings(link, clock) {}
};

TEST(StandinUnit, SendThenReadThroughTheLoadedLibraryGivesTheConfigurationBack) {
    const auto library = link::VendorLibrary::load(RTW_STANDIN_UNIT_PATH);
    ASSERT_TRUE(library);

    const config::DeviceConfig sent = sampleConfig();
    StandinRig sendRig(*library);
    ASSERT_EQ(protocol::btnSendClick(sendRig.context, sent), protocol::TransferResult::Done);
    EXPECT_TRUE(sendRig.messages.shown.empty());
    EXPECT_FALSE(sendRig.link.connected);
    EXPECT_EQ(sendRig.view.gaugeValues.back(), 4080);

    config::DeviceConfig read;
    StandinRig readRig(*library);
    ASSERT_EQ(protocol::btnReadClick(readRig.context, read), protocol::TransferResult::Done);
    EXPECT_TRUE(readRig.messages.shown.empty());
    EXPECT_TRUE(read.sameValues(sent));
}

} // namespace
} // namespace rtw::test
