// A whole Send and Read through the vendor-library backend, against a stand-in library
// with the emulated unit behind it: the way the programmer reaches the unit on Windows.
#include "../protocol/TransferFakes.h"
#include "config/DeviceConfig.h"
#include "link/Connection.h"
#include "link/vendor/VendorLibrary.h"
#include "sim/Clock.h"

#include <gtest/gtest.h>

namespace rtw::test {
namespace {

struct StandinRig {
    explicit StandinRig(link::D2xxApi& library) : link(library) {}

    EventLog log;
    sim::SteadyClock clock;
    DeviceLink link;
    TransferFlags flags;
    FakeHost host{clock, flags, log};
    FakeView view{link, flags, host, log};
    RecordingSink messages{link, view, host, log};
    TransferContext context{link, flags, view, host, messages};
};

TEST(StandinUnit, SendThenReadThroughTheLoadedLibraryGivesTheConfigurationBack) {
    const auto library = link::VendorLibrary::load(RTW_STANDIN_UNIT_PATH);
    ASSERT_TRUE(library);

    const DeviceConfig sent = sampleConfig();
    StandinRig sendRig(*library);
    ASSERT_EQ(btnSendClick(sendRig.context, sent), TransferResult::Done);
    EXPECT_TRUE(sendRig.messages.shown.empty());
    EXPECT_FALSE(sendRig.link.connected);
    EXPECT_EQ(sendRig.view.gaugeValues.back(), 4080);

    DeviceConfig read;
    StandinRig readRig(*library);
    ASSERT_EQ(btnReadClick(readRig.context, read), TransferResult::Done);
    EXPECT_TRUE(readRig.messages.shown.empty());
    EXPECT_TRUE(read.sameValues(sent));
}

} // namespace
} // namespace rtw::test
