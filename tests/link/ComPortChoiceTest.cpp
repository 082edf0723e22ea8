/*
 * Tests the Windows port choice. isFt232rHardwareId matches the chip's vendor and product numbers
 * case-insensitively, in both USB and driver-bus id forms, and refuses longer numbers.
 * unitPortCandidates keeps ports with such an id and orders them. comDevicePath turns a user's
 * port name into a device path or rejects it.
 */
#include "link/windows/ComPortChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rtw::link {
namespace {

TEST(ComPortChoice, HardwareIdsOfTheFt232rAsDriversWriteThem) {
    const struct {
        const char* id;
        bool ft232r;
    } cases[] = {
        {R"(FTDIBUS\COMPORT&VID_0403&PID_6001)", true},
        {R"(FTDIBUS\VID_0403+PID_6001+A50285BIA\0000)", true},
        {R"(USB\VID_0403&PID_6001&REV_0600)", true},
        {R"(usb\vid_0403&pid_6001)", true},
        {R"(USB\VID_0403&PID_6015)", false},  // another FTDI chip
        {R"(USB\VID_0403&PID_60010)", false}, // a longer number is another product
        {R"(USB\VID_10C4&PID_EA60)", false},  // another maker
        {R"(USB\VID_04030&PID_6001)", false},
        {R"(ACPI\PNP0501)", false}, // the motherboard's own port
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isFt232rHardwareId(c.id), c.ft232r) << c.id;
    }
}

TEST(ComPortChoice, TheUnitsChipFirstThenChipsWithoutDescription) {
    const std::vector<ComPortInfo> ports = {
        {"COM1", {R"(ACPI\PNP0501)"}, ""},
        {"COM4", {R"(FTDIBUS\COMPORT&VID_0403&PID_6001)"}, ""},
        {"COM5", {R"(FTDIBUS\COMPORT&VID_0403&PID_6001)"}, "USB <-> Serial"},
        {"COM7", {R"(USB\VID_0403&PID_6015)"}, "FT232R USB UART"},
        {"COM9", {"x", R"(FTDIBUS\COMPORT&VID_0403&PID_6001)"}, "FT232R USB UART"},
    };
    std::vector<std::string> names;
    for (const ComPortInfo& port : unitPortCandidates(ports, "FT232R USB UART")) {
        names.push_back(port.portName);
    }
    // COM9 comes first: its description matches and one of its ids, not the first, is the chip's.
    // COM4 follows with an empty description. COM5, with another description, and COM7, with
    // another chip, are left out.
    EXPECT_EQ(names, (std::vector<std::string>{"COM9", "COM4"}));
    EXPECT_TRUE(unitPortCandidates({}, "FT232R USB UART").empty());
}

TEST(ComPortChoice, PortNamesTheUserMayGive) {
    const struct {
        const char* name;
        std::optional<std::string> path;
    } cases[] = {
        {"COM3", R"(\\.\COM3)"},
        {"com12", R"(\\.\COM12)"},
        {"COM255", R"(\\.\COM255)"},
        {R"(\\.\COM12)", R"(\\.\COM12)"},
        {R"(\\.\CNCA0)", R"(\\.\CNCA0)"}, // a virtual port driver's own name
        {"COM0", std::nullopt},
        {"COM256", std::nullopt},
        {"COM", std::nullopt},
        {"COM3:", std::nullopt},
        {R"(\\.\)", std::nullopt},
        {"/dev/ttyUSB0", std::nullopt},
        {"C:\\port.txt", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(comDevicePath(c.name), c.path) << c.name;
    }
}

} // namespace
} // namespace rtw::link
