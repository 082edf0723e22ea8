/*
 * Tests the POSIX serial backend in the layers it is built from. They cover the termios
 * character-format and speed mapping, the family derived from a USB release number, and reading
 * the USB device above a tty in a fake sysfs tree. They also cover PosixSerial answering the
 * D2xxApi calls over pseudo-terminals. Each test builds its own FakeSysfs tree and
 * pseudo-terminals, and PosixSerial is given that tree either to search automatically or with one
 * named node. infoOf is the shared check for what FT_GetDeviceInfo reports on an open handle.
 */
#include "link/posix/SysfsTty.h"
#include "FakeSysfs.h"
#include "link/Connection.h"
#include "link/posix/PosixSerial.h"
#include "link/posix/TermiosSettings.h"
#include "support/CollectingSink.h"
#include "support/PseudoTerminal.h"

#include "text/Cp1252.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace rtw {
namespace {

using link::PosixSerial;
using test::FakeSysfs;
using test::PseudoTerminal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The description the unit's chip reports; every open by description below matches against it.
char kChip[] = "FT232R USB UART";

// Calls FT_GetDeviceInfo with a 17-byte serial buffer, a 65-byte description buffer and a null
// final argument. It checks the status and the description inline, copies the serial out, hands
// the id back through the reference and returns the device type.
std::uint32_t infoOf(link::D2xxApi& api, link::FT_HANDLE handle, std::string& serialNumber,
                     std::uint32_t& id) {
    std::uint32_t type = 0;
    // Value-initialised buffers stay null-terminated whenever the library writes less than their
    // full size, so data() can be read as a C string.
    std::array<char, 17> serial{};
    std::array<char, 65> text{};
    EXPECT_EQ(api.FT_GetDeviceInfo(handle, &type, &id, serial.data(), text.data(), nullptr),
              link::FT_OK);
    EXPECT_STREQ(text.data(), "FT232R USB UART");
    serialNumber = serial.data();
    return type;
}

TEST(TermiosSettings, CharacterFormats) {
    struct Case {
        int bits, stopBits, parity;
        tcflag_t expected;
    };
    const Case cases[] = {
        {8, 1, 0, CS8},
        {7, 2, 0, CS7 | CSTOPB},
        {8, 1, 1, CS8 | PARENB | PARODD},
        {7, 1, 2, CS7 | PARENB},
        {8, 1, 3, CS8 | PARENB | PARODD | CMSPAR},
        {8, 2, 4, CS8 | CSTOPB | PARENB | CMSPAR},
    };
    // Mask of every field setCharacterFormat must own. The starting c_cflag below sets all of them
    // wrongly, so each expected value proves they were cleared. Parity codes 3 and 4 use CMSPAR,
    // with PARODD selecting mark rather than space. For example, {7, 2, 0} must drop PARENB,
    // PARODD and CMSPAR and leave exactly CS7 | CSTOPB.
    constexpr tcflag_t format = CSIZE | CSTOPB | PARENB | PARODD | CMSPAR;
    for (const Case& c : cases) {
        termios t{};
        t.c_cflag = CS5 | PARENB | PARODD | CSTOPB | CMSPAR | CLOCAL; // all to be replaced
        ASSERT_TRUE(link::setCharacterFormat(t, c.bits, c.stopBits, c.parity)) << c.parity;
        EXPECT_EQ(t.c_cflag & format, c.expected) << c.bits << c.stopBits << c.parity;
        // CLOCAL lies outside the mask and must survive the call untouched.
        EXPECT_EQ(t.c_cflag & CLOCAL, static_cast<tcflag_t>(CLOCAL));
    }
    // Six data bits, zero stop bits and parity code 5 are each rejected. On rejection the termios
    // is left exactly as it was given.
    for (const auto& [bits, stopBits, parity] : {std::array{6, 1, 0}, {8, 0, 0}, {8, 1, 5}}) {
        termios t{};
        t.c_cflag = CS8;
        EXPECT_FALSE(link::setCharacterFormat(t, bits, stopBits, parity));
        EXPECT_EQ(t.c_cflag, static_cast<tcflag_t>(CS8));
    }
    EXPECT_EQ(link::speedOf(9600), static_cast<speed_t>(B9600));
    EXPECT_EQ(link::speedOf(921600), static_cast<speed_t>(B921600));
    // 14400 has no B constant, so speedOf returns an empty result rather than a nearby speed.
    EXPECT_FALSE(link::speedOf(14400));
}

TEST(SysfsTty, FamilyFromTheReleaseNumber) {
    // Only the listed release numbers with a zero low byte select a family. 0x0601 and 0x0000 both
    // fall back to 3, while a vendor other than 0x0403 gives FT_DEVICE_UNKNOWN whatever its
    // release number.
    const std::pair<std::uint16_t, std::uint32_t> cases[] = {
        {0x0200, 1}, {0x0400, 0}, {0x0500, 4}, {0x0600, 5}, {0x0700, 6},
        {0x0800, 7}, {0x0900, 8}, {0x1000, 9}, {0x0601, 3}, {0x0000, 3},
    };
    for (const auto& [bcd, type] : cases) {
        EXPECT_EQ(link::deviceTypeOfUsb({0x0403, 0x6001, bcd, "", ""}), type) << bcd;
    }
    EXPECT_EQ(link::deviceTypeOfUsb({0x10C4, 0xEA60, 0x0600, "", ""}), link::FT_DEVICE_UNKNOWN);
}

TEST(SysfsTty, ReadsTheUsbDeviceAboveATerminal) {
    FakeSysfs tree;
    PseudoTerminal node;
    tree.addUsbTty("ttyUSB0", node, "0403", "6001", "0600", "FT232R USB UART");
    tree.addPlainTty("ttyS0");
    const auto info = link::usbInfoOfTty(tree.sys(), "ttyUSB0");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->vendorId, 0x0403);
    EXPECT_EQ(info->productId, 0x6001);
    EXPECT_EQ(info->bcdDevice, 0x0600);
    EXPECT_EQ(info->product, "FT232R USB UART");
    EXPECT_EQ(info->serialNumber, "SN-ttyUSB0");
    // ttyS0 has no USB device above it and ttyUSB7 does not exist, so both give an empty result.
    EXPECT_FALSE(link::usbInfoOfTty(tree.sys(), "ttyS0"));
    EXPECT_FALSE(link::usbInfoOfTty(tree.sys(), "ttyUSB7"));
    // A name that climbs out of the class directory is refused instead of being resolved.
    EXPECT_FALSE(link::usbInfoOfTty(tree.sys(), "../../etc"));
    // Both terminals are listed, USB or not, in sorted order.
    EXPECT_THAT(link::ttyNamesWithDevice(tree.sys()), ElementsAre("ttyS0", "ttyUSB0"));
    EXPECT_EQ(link::ttyNameOfNode(tree.sys(), tree.dev() / "ttyUSB0"), "ttyUSB0");
}

// Only ttyUSB2 has both the matching description and the product id 6001. ttyUSB0 has the wrong
// description, and ttyUSB1 has the right description but product 6015 with a different family. The
// write that follows proves the handle was opened on the unit's node and not on the first match.
TEST(PosixSerial, FindsTheUnitsChipByItsDescriptionAndIds) {
    FakeSysfs tree;
    PseudoTerminal other;
    PseudoTerminal xSeries;
    PseudoTerminal unit;
    tree.addPlainTty("ttyS0");
    tree.addUsbTty("ttyUSB0", other, "0403", "6001", "0600", "USB Serial Converter");
    tree.addUsbTty("ttyUSB1", xSeries, "0403", "6015", "1000", "FT232R USB UART");
    tree.addUsbTty("ttyUSB2", unit, "0403", "6001", "0600", "FT232R USB UART");
    PosixSerial serial(tree.automatic());
    link::FT_HANDLE h = nullptr;
    ASSERT_EQ(serial.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &h), link::FT_OK);
    std::string serialNumber;
    std::uint32_t id = 0;
    EXPECT_EQ(infoOf(serial, h, serialNumber, id), link::FT_DEVICE_232R);
    EXPECT_EQ(serialNumber, "SN-ttyUSB2");
    // The id packs the vendor into the high 16 bits and the product into the low 16 bits.
    EXPECT_EQ(id, 0x04036001U);

    ASSERT_EQ(serial.FT_SetTimeouts(h, 50, 50), link::FT_OK);
    const std::array<std::uint8_t, 1> handshake = {0xAA};
    std::uint32_t count = 0;
    ASSERT_EQ(serial.FT_Write(h, handshake.data(), 1, &count), link::FT_OK);
    EXPECT_THAT(unit.receive(8), ElementsAre(0xAA));
    // Nothing written on the handle reaches the adapter with the other description.
    EXPECT_THAT(other.receive(8, 0), IsEmpty());

    // The driver's latency attribute, where we may write it.
    EXPECT_EQ(serial.FT_SetLatencyTimer(h, 2), link::FT_OK);
    // The latency is stored as decimal text in the fake tree's per-tty attribute.
    EXPECT_EQ(tree.latency("ttyUSB2"), "2");
    EXPECT_EQ(serial.FT_Close(h), link::FT_OK);
}

TEST(PosixSerial, ConnectTellsAboutMissingOrWrongChips) {
    struct Case {
        const char* product;
        const char* bcd;
        const char* message;
    };
    // The wrong description and the right description on release 0x0700 each give a different
    // message. Each case builds its own tree, so the messages cannot mix.
    const Case cases[] = {
        {"USB Serial Converter", "0600", "Nicht verbunden Wählgerät!"},
        {"FT232R USB UART", "0700", "Falsche USB-Gerät !"},
    };
    for (const Case& c : cases) {
        FakeSysfs tree;
        PseudoTerminal node;
        tree.addUsbTty("ttyUSB0", node, "0403", "6001", c.bcd, c.product);
        PosixSerial serial(tree.automatic());
        link::DeviceLink link(serial);
        test::CollectingSink<> messages;
        link::Connect(link, messages);
        EXPECT_FALSE(link.connected);
        EXPECT_THAT(messages.texts(), ElementsAre(c.message));
    }
}

// A port given by path must still report the unit's description. A CP2102 at the named node gives
// FT_DEVICE_NOT_FOUND, while the FT232R at a named node opens and takes the latency write like an
// automatically found one.
TEST(PosixSerial, NamedUsbAdapterMustCarryTheDescription) {
    FakeSysfs tree;
    PseudoTerminal node;
    tree.addUsbTty("ttyUSB0", node, "10c4", "ea60", "0100", "CP2102 USB to UART Bridge");
    PosixSerial serial(tree.named((tree.dev() / "ttyUSB0").string()));
    link::FT_HANDLE h = nullptr;
    EXPECT_EQ(serial.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &h), link::FT_DEVICE_NOT_FOUND);

    FakeSysfs other;
    PseudoTerminal unit;
    other.addUsbTty("ttyUSB3", unit, "0403", "6001", "0600", "FT232R USB UART");
    PosixSerial named(other.named((other.dev() / "ttyUSB3").string()));
    ASSERT_EQ(named.FT_OpenEx(kChip, link::FT_OPEN_BY_DESCRIPTION, &h), link::FT_OK);
    std::string serialNumber;
    std::uint32_t id = 0;
    EXPECT_EQ(infoOf(named, h, serialNumber, id), link::FT_DEVICE_232R);
    EXPECT_EQ(serialNumber, "SN-ttyUSB3");
    EXPECT_EQ(named.FT_SetLatencyTimer(h, 2), link::FT_OK);
    EXPECT_EQ(other.latency("ttyUSB3"), "2");
    EXPECT_EQ(named.FT_Close(h), link::FT_OK);
}

} // namespace
} // namespace rtw
