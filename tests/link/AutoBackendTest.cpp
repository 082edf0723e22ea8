/*
 * AutoBackend is given an ordered list of backend factories and calls none of them until the first
 * open. It then tries each way in turn, and the first whose open succeeds serves every later call
 * on that handle. Factories are called once only, even when one returned null. Connect through it
 * takes the handle from the way that found the unit. chooseBackend picks between an emulated unit,
 * a named serial port and AutoBackend.
 */
#include "link/AutoBackend.h"
#include "link/Backends.h"
#include "link/Connection.h"
#include "support/CollectingSink.h"
#include "support/RecordingD2xx.h"
#ifdef _WIN32
#include "link/windows/WinSerial.h"
#else
#include "link/posix/PosixSerial.h"
#endif

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace rtw {
namespace {

using link::AutoBackend;
using link::BackendFactory;
using test::RecordingD2xx;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

char kChip[] = "FT232R USB UART";

// A way to the unit that hands out a fake chip the test keeps watching.
struct FakeWay {
    // Points into the object handed to AutoBackend; stays null while installed is false.
    RecordingD2xx* chip = nullptr; // the fake once made
    // Counts factory calls; installed false makes the factory return null, and attached is passed
    // to the fake it makes.
    int made = 0;
    bool installed = true;
    bool attached = true;

    BackendFactory factory() {
        return [this]() -> std::unique_ptr<link::D2xxApi> {
            ++made;
            if (!installed) {
                return nullptr;
            }
            auto fake = std::make_unique<RecordingD2xx>();
            fake->attached = attached;
            chip = fake.get();
            return fake;
        };
    }
};

TEST(AutoBackend, TheFirstWayThatOpensKeepsTheDevice) {
    FakeWay vendor;
    vendor.installed = false;
    FakeWay libftdi;
    libftdi.attached = false; // looks, finds nothing
    FakeWay tty;
    // Ways are tried in this order.
    AutoBackend automatic({vendor.factory(), libftdi.factory(), tty.factory()});
    EXPECT_EQ(vendor.made + libftdi.made + tty.made, 0); // nothing made before it is needed

    link::FT_HANDLE h = nullptr;
    ASSERT_EQ(automatic.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &h), link::FT_OK);
    ASSERT_NE(tty.chip, nullptr);
    EXPECT_EQ(automatic.FT_SetBaudRate(h, 9600), link::FT_OK);
    std::uint32_t count = 0;
    const std::array<std::uint8_t, 1> byte = {0x60};
    EXPECT_EQ(automatic.FT_Write(h, byte.data(), 1, &count), link::FT_OK);
    EXPECT_EQ(automatic.FT_Close(h), link::FT_OK);
    // libftdi's open is recorded with no handle, so it failed; tty took #1 and received every
    // later call.
    EXPECT_THAT(libftdi.chip->calls, ElementsAre("OpenEx FT232R USB UART 2"));
    EXPECT_THAT(tty.chip->calls, ElementsAre("OpenEx FT232R USB UART 2 -> #1",
                                             "SetBaudRate #1 9600", "Write #1 1", "Close #1"));

    // A closed handle belongs to nobody.
    EXPECT_EQ(automatic.FT_SetBaudRate(h, 9600), link::FT_INVALID_HANDLE);
    EXPECT_EQ(automatic.FT_Close(h), link::FT_INVALID_HANDLE);

    // Each way is made once; a missing library is not looked for again.
    ASSERT_EQ(automatic.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &h), link::FT_OK);
    // The second open made nothing new: each factory, including the one that returned null, ran
    // once.
    EXPECT_EQ(vendor.made, 1);
    EXPECT_EQ(libftdi.made, 1);
    EXPECT_EQ(tty.made, 1);
}

TEST(AutoBackend, NoWayFindsTheUnit) {
    FakeWay libftdi;
    libftdi.attached = false;
    AutoBackend automatic({libftdi.factory()});
    link::FT_HANDLE h = nullptr;
    EXPECT_EQ(automatic.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &h),
              link::FT_DEVICE_NOT_FOUND);
    // With no ways at all, open can only report not found.
    AutoBackend none({});
    EXPECT_EQ(none.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &h), link::FT_DEVICE_NOT_FOUND);
}

TEST(AutoBackend, ConnectWhenNothingCanLookSaysNotConnected) {
    FakeWay vendor;
    vendor.installed = false;
    FakeWay libftdi;
    libftdi.installed = false;
    AutoBackend automatic({vendor.factory(), libftdi.factory()});
    test::CollectingSink<> messages;
    link::DeviceLink link(automatic);
    link::Connect(link, messages);
    EXPECT_FALSE(link.connected);
    EXPECT_THAT(messages.texts(), ElementsAre("Nicht verbunden Wählgerät!"));
}

TEST(AutoBackend, ConnectGoesThroughTheWayThatFoundTheUnit) {
    FakeWay vendor;
    vendor.attached = false;
    FakeWay libftdi;
    AutoBackend automatic({vendor.factory(), libftdi.factory()});
    test::CollectingSink<> messages;
    link::DeviceLink link(automatic);
    link::Connect(link, messages);
    EXPECT_TRUE(link.connected);
    EXPECT_THAT(messages.shown, IsEmpty());
    // Handle #2 because Connect opens twice, once to check and once to keep, both through libftdi.
    EXPECT_EQ(libftdi.chip->calls.back(), "SetLatencyTimer #2 2");
    link::Disconnect(link);
    EXPECT_EQ(libftdi.chip->openHandles(), 0);
}

TEST(ChooseBackend, OneDecisionForEveryWay) {
    RecordingD2xx* emulated = nullptr;
    link::LinkOptions options;
#ifdef _WIN32
    options.serialPath = "COM3";
    using NamedSerial = link::WinSerial;
#else
    options.serialPath = "/dev/ttyUSB0";
    using NamedSerial = link::PosixSerial;
#endif
    options.emulatedUnit = [&]() -> std::unique_ptr<link::D2xxApi> {
        auto unit = std::make_unique<RecordingD2xx>();
        emulated = unit.get();
        return unit;
    };
    // emulatedUnit wins even with serialPath set; the platform's serial class comes next, and with
    // neither set the result is an AutoBackend.
    const auto chosen = link::chooseBackend(options);
    EXPECT_EQ(chosen.get(), emulated);

    options.emulatedUnit = nullptr;
    EXPECT_NE(dynamic_cast<NamedSerial*>(chooseBackend(options).get()), nullptr);
    options.serialPath.clear();
    EXPECT_NE(dynamic_cast<AutoBackend*>(chooseBackend(options).get()), nullptr);
}

} // namespace
} // namespace rtw
