#include "link/vendor/VendorLibrary.h"
#include "Standin.h"
#include "link/Connection.h"
#include "support/CollectingSink.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace rtw {
namespace {

using link::VendorLibrary;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class VendorLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        library = VendorLibrary::load(RTW_STANDIN_PATH);
        ASSERT_TRUE(library);
        ASSERT_TRUE(standin.ready());
        // Cleared after loading so the call log and byte queues hold nothing from an earlier test,
        // and each test's expected log starts from here.
        standin.reset();
    }
    std::unique_ptr<VendorLibrary> library;
    test::Standin standin{RTW_STANDIN_PATH};
};

// Load gives back an empty pointer both when the file cannot be opened and when it opens but lacks
// the calls.
TEST(VendorLibraryLoading, FileNameOfThePlatformAndMissingLibraries) {
#ifdef _WIN32
    EXPECT_STREQ(VendorLibrary::defaultFileName(), "FTD2XX.DLL");
    EXPECT_FALSE(VendorLibrary::load("C:/nonexistent/FTD2XX.DLL"));
    // A library that loads but has none of the calls.
    EXPECT_FALSE(VendorLibrary::load("KERNEL32.DLL"));
#else
    EXPECT_STREQ(VendorLibrary::defaultFileName(), "libftd2xx.so");
    EXPECT_FALSE(VendorLibrary::load("/nonexistent/libftd2xx.so"));
    // A library that loads but has none of the calls.
    EXPECT_FALSE(VendorLibrary::load("libm.so.6"));
#endif
}

#ifdef _WIN32
// A library named without a folder comes from the program's own folder or the system
// folder, never from the current folder, where the folder of a document may have planted
// one.
TEST(VendorLibraryLoading, ABareNameIsNotTakenFromTheCurrentFolder) {
    namespace fs = std::filesystem;
    const test::TempFolder planted;
    fs::copy_file(RTW_STANDIN_PATH, planted.path() / "rtw-planted.dll");
    const fs::path before = fs::current_path();
    fs::current_path(planted.path());
    EXPECT_FALSE(VendorLibrary::load("rtw-planted.dll"));
    // The stand-in lies beside this test program.
    EXPECT_TRUE(VendorLibrary::load(fs::path(RTW_STANDIN_PATH).filename().string()));
    // Reached even when a check above fails, since EXPECT does not end the test; otherwise later
    // tests would run in the temporary folder.
    fs::current_path(before);
}
#endif

TEST_F(VendorLibraryTest, ConnectAndTransferThroughTheLoadedLibrary) {
    link::DeviceLink link(*library);
    test::CollectingSink<> messages;
    link::Connect(link, messages);
    ASSERT_TRUE(link.connected);
    EXPECT_THAT(messages.texts(), IsEmpty());
    EXPECT_STREQ(standin.calls(), "FT_OpenEx FT232R USB UART 2\n"
                                  "FT_Close\n"
                                  "FT_OpenEx FT232R USB UART 2\n"
                                  "FT_GetDeviceInfo null\n"
                                  "FT_ResetDevice\n"
                                  "FT_SetBaudRate 9600\n"
                                  "FT_SetDataCharacteristics 8 0 0\n"
                                  "FT_SetFlowControl 0 0 0\n"
                                  "FT_SetTimeouts 500 1000\n"
                                  "FT_SetLatencyTimer 2\n");

    const std::array<std::uint8_t, 1> handshake = {0xAA};
    std::uint32_t count = 0;
    EXPECT_TRUE(link.devicePort->write(handshake.data(), 1, count));
    EXPECT_EQ(count, 1U);
    std::array<std::uint8_t, 4> taken{};
    // There is room for four bytes, but only the one written byte was queued.
    EXPECT_EQ(standin.take(taken.data(), 4), 1U);
    EXPECT_EQ(taken[0], 0xAA);

    const std::array<std::uint8_t, 3> answer = {0x06, 0x01, 0x02};
    standin.deliver(answer.data(), 3);
    std::array<std::uint8_t, 16> buffer;
    // Filled with spaces so the byte after the three delivered ones shows that the read wrote no
    // further.
    buffer.fill(0x20);
    EXPECT_TRUE(link.devicePort->read(buffer.data(), 16, count));
    EXPECT_EQ(count, 3U);
    EXPECT_EQ(buffer[0], 0x06);
    EXPECT_EQ(buffer[3], 0x20);

    link::Disconnect(link);
    const std::string calls = standin.calls();
    // "FT_Close\n" is nine characters, so this checks that the last call Disconnect made was the
    // close.
    EXPECT_EQ(calls.substr(calls.size() - 9), "FT_Close\n");
}

TEST_F(VendorLibraryTest, WrongFamilyIsRefusedAndTheChipReleased) {
    standin.setType(link::FT_DEVICE_2232H);
    link::DeviceLink link(*library);
    test::CollectingSink<> messages;
    link::Connect(link, messages);
    EXPECT_FALSE(link.connected);
    EXPECT_THAT(messages.texts(), ElementsAre("Falsche USB-Gerät !"));
    standin.setType(link::FT_DEVICE_232R);
    Connect(link, messages);
    EXPECT_TRUE(link.connected);
    link::Disconnect(link);
}

TEST(VendorLibraryLoading, OlderLibraryWithoutTheLatencyTimerStillServes) {
    const auto library = VendorLibrary::load(RTW_STANDIN_WITHOUT_LATENCY_PATH);
    ASSERT_TRUE(library);
    link::DeviceLink link(*library);
    test::CollectingSink<> messages;
    link::Connect(link, messages);
    EXPECT_TRUE(link.connected);
    // This library lacks FT_SetLatencyTimer, yet Connect still succeeds; only the call itself
    // reports failure.
    EXPECT_FALSE(link.devicePort->setLatencyTimer(2));
    link::Disconnect(link);
}

} // namespace
} // namespace rtw
