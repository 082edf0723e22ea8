/*
 * Builds a sysfs and /dev tree inside a temporary folder so the serial backend can be pointed at
 * it through SerialOptions. addUsbTty lays out a USB device with its attributes, the tty class
 * entry linking into it, the usb-serial latency file, a /dev entry linking to a real
 * pseudo-terminal, and a /sys/dev/char link named by that terminal's major:minor numbers.
 * addPlainTty gives a tty whose device lies outside any USB device. The tree lives as long as the
 * FakeSysfs object.
 */
#pragma once
// A sysfs and /dev of our own in a temporary folder: USB devices above terminals, and
// device nodes that are pseudo-terminals in disguise.
#include "link/posix/PosixSerial.h"
#include "support/PseudoTerminal.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace rtw::test {

namespace fs = std::filesystem;
using link::SerialOptions;

class FakeSysfs {
public:
    FakeSysfs() {
        fs::create_directories(sys() / "class" / "tty");
        fs::create_directories(dev());
    }

    [[nodiscard]] fs::path sys() const { return m_root.path() / "sys"; }
    [[nodiscard]] fs::path dev() const { return m_root.path() / "dev"; }

    // A USB serial terminal `name` behind the pseudo-terminal's slave.
    void addUsbTty(const std::string& name, const PseudoTerminal& node, const std::string& vendor,
                   const std::string& product, const std::string& bcd, const std::string& text) {
        // The USB device directory holds the descriptor files; the tty sits two levels below it,
        // under its interface, so walking up from the tty's device link reaches idVendor and the
        // others.
        const fs::path usb = sys() / "devices" / "usb1" / ("1-" + name);
        const fs::path port = usb / (("1-" + name) + ":1.0") / name;
        fs::create_directories(port);
        write(usb / "idVendor", vendor);
        write(usb / "idProduct", product);
        write(usb / "bcdDevice", bcd);
        write(usb / "product", text);
        write(usb / "serial", "SN-" + name);
        const fs::path classDevice = sys() / "class" / "tty" / name;
        fs::create_directories(classDevice);
        // class/tty/<name>/device points at the port inside the USB tree, so the tty can be traced
        // to its USB device.
        fs::create_directory_symlink(port, classDevice / "device");
        fs::create_directories(sys() / "bus" / "usb-serial" / "devices" / name);
        write(sys() / "bus" / "usb-serial" / "devices" / name / "latency_timer", "16");
        // The /dev entry is a symlink to the pseudo-terminal slave, so opening it opens a working
        // terminal.
        fs::create_symlink(node.slavePath(), dev() / name);

        struct stat status {};
        // The slave's real device number names the /sys/dev/char link, so looking up an opened
        // node by major:minor lands on this tty's class entry. ASSERT_EQ in a void function only
        // returns from it on failure.
        ASSERT_EQ(::stat(node.slavePath().c_str(), &status), 0);
        fs::create_directories(sys() / "dev" / "char");
        fs::create_directory_symlink(classDevice, sys() / "dev" / "char" /
                                                      (std::to_string(major(status.st_rdev)) + ":" +
                                                       std::to_string(minor(status.st_rdev))));
    }
    // A terminal with a device that is not on USB (an on-board UART).
    void addPlainTty(const std::string& name) {
        const fs::path port = sys() / "devices" / "platform" / "serial8250" / name;
        fs::create_directories(port);
        fs::create_directories(sys() / "class" / "tty" / name);
        fs::create_directory_symlink(port, sys() / "class" / "tty" / name / "device");
    }
    // Returns the first line of the latency file, e.g. 16 as addUsbTty writes it, or an empty
    // string if the file is missing.
    [[nodiscard]] std::string latency(const std::string& name) const {
        std::ifstream in(sys() / "bus" / "usb-serial" / "devices" / name / "latency_timer");
        std::string value;
        std::getline(in, value);
        return value;
    }

    // Options with an empty path, this tree's sys and dev; named() puts the given port in the path
    // instead.
    [[nodiscard]] SerialOptions automatic() const { return SerialOptions{"", sys(), dev()}; }
    [[nodiscard]] SerialOptions named(const std::string& path) const {
        return SerialOptions{path, sys(), dev()};
    }

private:
    static void write(const fs::path& file, const std::string& text) {
        // Each value ends with a newline, as sysfs attribute files do.
        std::ofstream(file) << text << '\n';
    }
    TempFolder m_root;
};

} // namespace rtw::test
