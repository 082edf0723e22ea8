// The kernel's view of FTDI chips over trees of our own: sysfs with USB devices, their
// interfaces and driver, /dev with nodes and by-id names, /proc with processes holding them.
#include "link/posix/UsbSurvey.h"
#include "FakeSysfs.h"
#include "link/Diagnosis.h"
#include "link/FTDItypes.h"
#include "support/PseudoTerminal.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rtw::link {
namespace {

namespace fs = std::filesystem;

// One fake USB device for KernelTree. The defaults give an FT232R-looking chip with one interface,
// and ttys holds one terminal name per interface. Clearing driverBound leaves the interfaces
// without a driver link, a tty or a /dev node.
struct Chip {
    std::string name = "1-2"; // the USB device's name in sysfs
    std::string productId = "6001";
    std::string bcd = "0600";
    std::string product = "FT232R USB UART";
    std::string serial = "A50285BI";
    std::vector<std::string> ttys = {"ttyUSB0"}; // one per interface
    bool driverBound = true;
};

// Builds throwaway sys, dev and proc trees under the temp directory and removes them when
// destroyed. Copying is deleted, since two copies would remove the same folder twice.
class KernelTree {
public:
    KernelTree() {
        // The process id and a per-process counter keep concurrent test runs, and several trees in
        // one test, from sharing a folder.
        m_root = fs::temp_directory_path() /
                 ("rtw-survey-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count));
        fs::create_directories(roots().sys / "bus" / "usb" / "devices");
        fs::create_directories(roots().sys / "bus" / "usb" / "drivers" / "ftdi_sio");
        fs::create_directories(roots().dev / "serial" / "by-id");
        fs::create_directories(roots().proc);
    }
    ~KernelTree() {
        std::error_code error;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(m_root, error);
    }
    KernelTree(const KernelTree&) = delete;
    KernelTree& operator=(const KernelTree&) = delete;

    [[nodiscard]] SurveyRoots roots() const {
        return SurveyRoots{m_root / "sys", m_root / "dev", m_root / "proc"};
    }

    // The device directory lives under sys/devices and is linked from bus/usb/devices. Each
    // interface is named "<device>:1.<index>" and linked the same way. A bound interface also gets
    // an ftdi_sio driver link, a tty directory, a usb-serial latency_timer of 16, an empty regular
    // file as its /dev node and a by-id link. For example, the default chip "1-2" gets interface
    // "1-2:1.0" and alias usb-FTDI_A50285BI-if00-port0.
    void addChip(const Chip& chip, const std::string& vendor = "0403") {
        const fs::path usb = roots().sys / "devices" / "pci0000:00" / "usb1" / chip.name;
        fs::create_directories(usb);
        write(usb / "idVendor", vendor);
        write(usb / "idProduct", chip.productId);
        write(usb / "bcdDevice", chip.bcd);
        write(usb / "product", chip.product);
        write(usb / "serial", chip.serial);
        fs::create_directory_symlink(usb, roots().sys / "bus" / "usb" / "devices" / chip.name);
        for (std::size_t i = 0; i < chip.ttys.size(); ++i) {
            const std::string interfaceName = chip.name + ":1." + std::to_string(i);
            const fs::path interface = usb / interfaceName;
            fs::create_directories(interface);
            fs::create_directory_symlink(interface,
                                         roots().sys / "bus" / "usb" / "devices" / interfaceName);
            // An unbound interface still exists in sysfs, but has no driver, no tty and no /dev
            // node, which is what the no-driver and zero-pid cases rely on.
            if (!chip.driverBound) {
                continue;
            }
            fs::create_directory_symlink(roots().sys / "bus" / "usb" / "drivers" / "ftdi_sio",
                                         interface / "driver");
            const std::string& tty = chip.ttys[i];
            fs::create_directories(interface / tty / "tty" / tty);
            fs::create_directories(roots().sys / "bus" / "usb-serial" / "devices" / tty);
            write(roots().sys / "bus" / "usb-serial" / "devices" / tty / "latency_timer", "16");
            write(roots().dev / tty, "");
            // The relative target climbs from dev/serial/by-id back to dev, so the alias resolves
            // to the node created just above.
            fs::create_symlink("../../" + tty, roots().dev / "serial" / "by-id" /
                                                   ("usb-FTDI_" + chip.serial + "-if0" +
                                                    std::to_string(i) + "-port0"));
        }
    }
    // A process with the node open as file descriptor 3.
    void addProcess(long pid, const std::string& name, const fs::path& openNode = {}) {
        // Creates /proc/<pid> with a comm file and an fd directory. The fd directory is present
        // even when the process holds nothing.
        const fs::path process = roots().proc / std::to_string(pid);
        fs::create_directories(process / "fd");
        write(process / "comm", name);
        if (!openNode.empty()) {
            fs::create_symlink(openNode, process / "fd" / "3");
        }
    }

private:
    static void write(const fs::path& file, const std::string& text) {
        // A trailing newline is added, as kernel attribute files have. The temporary stream is
        // flushed and closed at the end of the statement.
        std::ofstream(file) << text << '\n';
    }
    fs::path m_root;
    static inline int s_count = 0;
};

// As root every node opens; the tests say which do not.
Survey surveyOf(std::vector<FoundDevice> devices, std::string namedPort = "") {
    // Wraps devices in a Survey with no ModemManager pid set.
    Survey survey;
    survey.devices = std::move(devices);
    survey.namedPort = std::move(namedPort);
    return survey;
}

AccessCheck denying(std::set<std::string> denied) {
    // The check passes any node whose file name is not in the set, whatever directory it is in. An
    // empty set lets every node open.
    return [denied = std::move(denied)](const fs::path& node) {
        return denied.count(node.filename().string()) == 0;
    };
}

TEST(UsbSurvey, TheUnitsChipWithEverythingTheKernelTells) {
    KernelTree tree;
    tree.addChip(Chip{});
    tree.addChip(Chip{.name = "1-3",
                      .productId = "ea60",
                      .product = "CP2102",
                      .serial = "0001",
                      .ttys = {"ttyUSB1"}},
                 "10c4");
    // A process with no open descriptors, so no holder can come from it.
    tree.addProcess(1, "systemd");
    const std::vector<FoundDevice> devices = surveyUsbTerminals(tree.roots(), denying({}));
    // The 10c4 chip is left out of the survey entirely rather than reported with a problem.
    ASSERT_EQ(devices.size(), 1U); // the other maker's chip is not ours to judge
    const FoundDevice& d = devices[0];
    EXPECT_EQ(d.backend, "tty");
    EXPECT_TRUE(d.usbKnown);
    EXPECT_EQ(d.vendorId, 0x0403);
    EXPECT_EQ(d.productId, 0x6001);
    EXPECT_EQ(d.description, "FT232R USB UART");
    EXPECT_EQ(d.serialNumber, "A50285BI");
    EXPECT_EQ(d.deviceType, FT_DEVICE_232R);
    EXPECT_EQ(d.node, (tree.roots().dev / "ttyUSB0").string());
    EXPECT_EQ(d.alias,
              (tree.roots().dev / "serial" / "by-id" / "usb-FTDI_A50285BI-if00-port0").string());
    EXPECT_EQ(d.driver, "ftdi_sio");
    // Taken from the usb-serial latency_timer attribute that addChip wrote as 16.
    EXPECT_EQ(d.latencyMs, 16);
    EXPECT_TRUE(d.access);
    EXPECT_TRUE(d.holders.empty());
    EXPECT_TRUE(diagnose(surveyOf(devices)).reachable);
}

TEST(UsbSurvey, EachCauseFromTheKernelsTrees) {
    const fs::path ttyUsb0 = "ttyUSB0";
    const struct {
        const char* name;
        std::vector<Chip> chips;
        std::set<std::string> denied;
        // Each holder gets a /proc entry whose fd 3 points at ttyUSB0.
        std::vector<std::pair<long, std::string>> holders; // of ttyUSB0
        bool modemManagerIdle;
        std::vector<std::string> codes;
        bool reachable;
    } cases[] = {
        {"no chip", {}, {}, {}, false, {"no-device"}, false},
        {"reachable", {Chip{}}, {}, {}, false, {}, true},
        {"product ID zeroed: no driver takes it",
         {Chip{.productId = "0000", .ttys = {"ttyUSB0"}, .driverBound = false}},
         {},
         {},
         false,
         {"zero-pid"},
         false},
        {"another product",
         {Chip{.product = "USB <-> Serial"}},
         {},
         {},
         false,
         {"other-product"},
         false},
        {"another family",
         {Chip{.productId = "6014", .bcd = "0900"}},
         {},
         {},
         false,
         {"other-family"},
         false},
        {"two interfaces of a dual chip",
         {Chip{.productId = "6010",
               .bcd = "0700",
               .product = "Dual RS232-HS",
               .ttys = {"ttyUSB0", "ttyUSB1"}}},
         {},
         {},
         false,
         {"other-product", "other-family"},
         false},
        {"no access", {Chip{}}, {"ttyUSB0"}, {}, false, {"no-access"}, false},
        {"busy", {Chip{}}, {}, {{4711, "picocom"}}, false, {"busy"}, false},
        {"ModemManager holds it",
         {Chip{}},
         {},
         {{812, "ModemManager"}},
         false,
         {"modemmanager"},
         false},
        {"ModemManager runs, holds nothing", {Chip{}}, {}, {}, true, {}, true},
        {"driver unbound", {Chip{.driverBound = false}}, {}, {}, false, {"no-driver"}, false},
    };
    // Each case gets a fresh tree, so chips, processes and denials never carry over between cases.
    for (const auto& c : cases) {
        KernelTree tree;
        for (const Chip& chip : c.chips) {
            tree.addChip(chip);
        }
        for (const auto& [pid, name] : c.holders) {
            tree.addProcess(pid, name, tree.roots().dev / ttyUsb0);
        }
        if (c.modemManagerIdle) {
            // Uses the same pid as the holding case, but with no open descriptor.
            tree.addProcess(812, "ModemManager");
        }
        // Holds a node that belongs to no chip, so it must never show up as a holder.
        tree.addProcess(1, "systemd", tree.roots().dev / "console");
        Survey survey;
        survey.devices = surveyUsbTerminals(tree.roots(), denying(c.denied));
        // The ModemManager pid is looked up by process name in /proc, separately from the device
        // survey.
        survey.modemManagerPid = runningProcess(tree.roots().proc, "ModemManager");
        const Diagnosis diagnosis = diagnose(survey);
        std::vector<std::string> codes;
        for (const Finding& finding : diagnosis.problems) {
            codes.emplace_back(problemCodeName(finding.code));
        }
        EXPECT_EQ(codes, c.codes) << c.name;
        EXPECT_EQ(diagnosis.reachable, c.reachable) << c.name;
        // Present exactly when some ModemManager process exists, whether idle or holding the node.
        EXPECT_EQ(survey.modemManagerPid.has_value(),
                  c.modemManagerIdle ||
                      (!c.holders.empty() && c.holders.front().second == "ModemManager"))
            << c.name;
    }
}

TEST(UsbSurvey, HoldersAreFoundByAnyNameOfTheNodeButNeverOurselves) {
    KernelTree tree;
    tree.addChip(Chip{});
    const fs::path node = tree.roots().dev / "ttyUSB0";
    const fs::path byId = tree.roots().dev / "serial" / "by-id" / "usb-FTDI_A50285BI-if00-port0";
    tree.addProcess(300, "minicom", node);
    tree.addProcess(200, "screen", byId); // /proc shows the resolved path; a stray alias too
    // The test's own process id, which must never be reported as a holder.
    tree.addProcess(::getpid(), "rtwctl", node);
    tree.addProcess(400, "bash", tree.roots().dev / "ttyUSB1");
    // /proc/self exists as a directory and must not be read as a process.
    fs::create_directories(tree.roots().proc / "self" / "fd");
    // Asked by the node's own path, only minicom is found. Our own pid is skipped, and bash holds
    // a different node.
    const std::vector<NodeHolder> holders = holdersOf(tree.roots().proc, node);
    ASSERT_EQ(holders.size(), 1U);
    EXPECT_EQ(holders[0].pid, 300);
    EXPECT_EQ(holders[0].name, "minicom");
    // The by-id link leads to the same node.
    const std::vector<NodeHolder> viaAlias = holdersOf(tree.roots().proc, byId);
    EXPECT_EQ(viaAlias.size(), 2U);
}

TEST(UsbSurvey, TheNamedTerminal) {
    test::FakeSysfs sysfs;
    test::PseudoTerminal chip;
    test::PseudoTerminal plain;
    sysfs.addUsbTty("ttyUSB3", chip, "0403", "6001", "0600", "FT232R USB UART");
    // The proc root is a folder the test never creates, so no holder can be found there.
    const SurveyRoots roots{sysfs.sys(), sysfs.dev(), fs::temp_directory_path() / "rtw-no-proc"};

    // The chip's pseudo-terminal is registered in the fake sysfs, so the named survey recovers its
    // USB details and reports the serial backend rather than tty.
    const auto usb = surveyNamedTerminal(roots, chip.slavePath(), denying({}));
    ASSERT_TRUE(usb.has_value());
    EXPECT_EQ(usb->backend, "serial");
    EXPECT_TRUE(usb->usbKnown);
    EXPECT_EQ(usb->serialNumber, "SN-ttyUSB3");
    EXPECT_EQ(usb->deviceType, FT_DEVICE_232R);
    EXPECT_EQ(usb->latencyMs, 16);
    EXPECT_EQ(usb->node, chip.slavePath());

    const auto pty = surveyNamedTerminal(roots, plain.slavePath(), denying({}));
    ASSERT_TRUE(pty.has_value());
    // A terminal that sysfs does not know has no USB data and no family, yet with that path named
    // the diagnosis still finds it reachable.
    EXPECT_FALSE(pty->usbKnown);
    EXPECT_FALSE(pty->deviceType.has_value());
    EXPECT_TRUE(diagnose(surveyOf({*pty}, plain.slavePath())).reachable);

    const std::string denied = fs::path(plain.slavePath()).filename().string();
    // Denial is matched by file name, so only access turns false while the device is still
    // returned.
    EXPECT_FALSE(surveyNamedTerminal(roots, plain.slavePath(), denying({denied}))->access);
    EXPECT_FALSE(surveyNamedTerminal(roots, "/dev/rtw-no-such-port", denying({})).has_value());
    // A missing path and an empty path both give no device at all.
    EXPECT_FALSE(surveyNamedTerminal(roots, "", denying({})).has_value());
}

TEST(UsbSurvey, ANamedPathThatIsNoSerialDevice) {
    const test::TempFolder folder;
    const fs::path plainFile = folder.path() / "file";
    test::writeAll(plainFile, "x");
    const fs::path fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opened non-blocking so the open itself does not wait for a writer. It also gives the poll at
    // the end a read end to watch.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // Two ways to tell: sysfs names /dev/null's class (mem), or, where sysfs does not know
    // the device, the device itself is asked whether it is a terminal.
    const fs::path bareSys = folder.path() / "bare-sys";
    const fs::path sysWithClasses = folder.path() / "sys";
    fs::create_directories(bareSys);
    // Links char device 1:3 to the mem class entry for null, so this tree can classify /dev/null
    // by sysfs alone. The bare tree has no such link and leaves the survey to ask the device
    // itself.
    fs::create_directories(sysWithClasses / "devices" / "virtual" / "mem" / "null");
    fs::create_directories(sysWithClasses / "dev" / "char");
    fs::create_directory_symlink(sysWithClasses / "devices" / "virtual" / "mem" / "null",
                                 sysWithClasses / "dev" / "char" / "1:3");
    const test::PseudoTerminal pty;

    // Every path is judged once with each sys tree, so both ways of telling must agree.
    for (const fs::path& sys : {bareSys, sysWithClasses}) {
        // The real /proc: /dev/null is open in many processes, none of which matters.
        const SurveyRoots roots{sys, folder.path() / "dev", "/proc"};
        for (const std::string& path : {plainFile.string(), folder.path().string(), fifo.string(),
                                        std::string("/dev/null"), std::string("/dev/zero")}) {
            const auto device = surveyNamedTerminal(roots, path, denying({}));
            ASSERT_TRUE(device.has_value()) << path;
            EXPECT_FALSE(device->serialDevice) << path;
            // The real /proc is in use here, yet no holders are reported for any of these
            // non-terminal paths.
            EXPECT_TRUE(device->holders.empty()) << path;
            const Diagnosis diagnosis = diagnose(surveyOf({*device}, path));
            // The only problem reported is NotSerial, and it alone makes the path unreachable.
            ASSERT_EQ(diagnosis.problems.size(), 1U) << path;
            EXPECT_EQ(diagnosis.problems[0].code, ProblemCode::NotSerial) << path;
            EXPECT_FALSE(diagnosis.reachable) << path;
        }
        const auto terminal = surveyNamedTerminal(roots, pty.slavePath(), denying({}));
        ASSERT_TRUE(terminal.has_value());
        EXPECT_TRUE(terminal->serialDevice);
    }
    pollfd readable{reader, POLLIN, 0};
    // On Linux, a writer that opened and then closed the FIFO would leave the read end reporting
    // hang-up. Zero ready descriptors therefore shows the survey never opened it for writing.
    EXPECT_EQ(::poll(&readable, 1, 0), 0) << "the FIFO was opened for writing";
    ::close(reader);
}

} // namespace
} // namespace rtw::link
