// The COM port backend where Wine can run it: choosing and refusing ports, and a device
// that opens but is no serial port. Whole transfers over a COM port run in the CI stage,
// where Wine's COM port is a pseudo-terminal with the emulated unit behind it.
#include "link/windows/WinSerial.h"
#include "link/windows/ComPortList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rtw::link {
namespace {

char kChip[] = "FT232R USB UART";
constexpr const char* kFtdiId = R"(FTDIBUS\COMPORT&VID_0403&PID_6001)";

WinSerial withPorts(std::string portName, std::vector<ComPortInfo> ports) {
    WinSerialOptions options;
    options.portName = std::move(portName);
    options.listPorts = [ports] { return ports; };
    return WinSerial(options);
}

TEST(WinSerial, NoPortToOpenIsNotFound) {
    const struct {
        const char* what;
        std::string portName;
        std::vector<ComPortInfo> ports;
    } cases[] = {
        {"no COM port at all", "", {}},
        {"no FT232R among the ports", "", {{"COM1", {R"(ACPI\PNP0501)"}, ""}}},
        {"the chip's port has gone", "", {{"COM240", {kFtdiId}, "FT232R USB UART"}}},
        {"a named port that is not there", "COM239", {}},
        {"a name that is no COM port", "/dev/ttyUSB0", {}},
        {"a named port of another adapter", "COM238", {{"COM238", {kFtdiId}, "USB <-> Serial"}}},
    };
    for (const auto& c : cases) {
        WinSerial serial = withPorts(c.portName, c.ports);
        link::FT_HANDLE handle = nullptr;
        EXPECT_EQ(serial.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &handle),
                  link::FT_DEVICE_NOT_FOUND)
            << c.what;
        EXPECT_EQ(handle, nullptr) << c.what;
    }
}

TEST(WinSerial, ADeviceThatIsNoSerialPortIsRefusedAndReleased) {
    WinSerial serial = withPorts(R"(\\.\NUL)", {});
    link::FT_HANDLE handle = nullptr;
    EXPECT_EQ(serial.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &handle),
              link::FT_DEVICE_NOT_FOUND);
    // Nothing held: the same refusal again, not "busy".
    EXPECT_EQ(serial.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &handle),
              link::FT_DEVICE_NOT_FOUND);
}

TEST(WinSerial, CallsWithoutAnOpenPortAreRefused) {
    WinSerial serial = withPorts("", {});
    link::FT_HANDLE handle = nullptr;
    EXPECT_EQ(serial.FT_OpenEx(nullptr, link::FT_OPEN_BY_DESCRIPTION, &handle),
              link::FT_INVALID_PARAMETER);
    EXPECT_EQ(serial.FT_OpenEx(kChip, link::FT_OPEN_BY_SERIAL_NUMBER, &handle),
              link::FT_INVALID_PARAMETER);
    const auto stranger = reinterpret_cast<link::FT_HANDLE>(0x1234);
    EXPECT_EQ(serial.FT_SetBaudRate(stranger, 9600), link::FT_INVALID_HANDLE);
    EXPECT_EQ(serial.FT_Close(stranger), link::FT_INVALID_HANDLE);
}

TEST(WinSerial, SetupApiListsOnlyComPorts) {
    // Wine has no USB serial devices; the list must still come back, and hold COM ports only.
    for (const ComPortInfo& port : listComPorts()) {
        EXPECT_EQ(port.portName.rfind("COM", 0), 0u) << port.portName;
    }
}

} // namespace
} // namespace rtw::link
