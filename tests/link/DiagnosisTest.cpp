/*
 * Checks the rules that turn a survey of attached serial and USB devices, optionally with the
 * outcome of a greeting probe, into problem codes and a reachable verdict. It also checks the text
 * report and JSON built from that diagnosis. Most cases start from unitTty(), the unit seen as a
 * terminal, and bend one field through changed(), so each case differs from a working setup only
 * by the cause it tests. The table test compares the codes in order and the verdict together, then
 * checks that an unreachable result names at least one finding, each with text and remedy. The COM
 * port tests feed hardware ID strings to the Windows survey helpers and check which ports they
 * keep and how a named port is matched.
 */
#include "link/Diagnosis.h"
#include "link/FTDItypes.h"
#include "link/windows/ComPortSurvey.h"
#include "text/Cp1252.h"

#include "support/MiniJson.h"
#include "support/UnitDevices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rtw::link {
namespace {

using test::JsonReader;
using test::JsonValue;

using test::unitTty;

// The same chip as libusb shows it.
FoundDevice unitOnBus() {
    // Starting from the terminal view keeps serial number, IDs and description equal, so both
    // entries describe one chip; only backend and node change, and latency is cleared so this view
    // reports none.
    FoundDevice device = unitTty();
    device.backend = "libusb";
    device.node = "/dev/bus/usb/001/004";
    device.latencyMs.reset();
    return device;
}

// The device is taken by value, so the lambda edits a copy that is returned and the caller's
// device stays untouched; this lets a case derive a variant inline from unitTty().
FoundDevice changed(FoundDevice device, const std::function<void(FoundDevice&)>& change) {
    change(device);
    return device;
}

// Every other Survey field keeps its default, so flags such as libraryNeeded, emulated or
// namedPort stay off unless a case sets them afterwards.
Survey surveyOf(std::vector<FoundDevice> devices) {
    Survey survey;
    survey.devices = std::move(devices);
    return survey;
}

// Keeps the order in which diagnose() reported the findings, so comparing against a case's list
// also checks ordering, e.g. modemmanager before busy.
std::vector<std::string> codesOf(const Diagnosis& diagnosis) {
    std::vector<std::string> codes;
    for (const Finding& finding : diagnosis.problems) {
        codes.emplace_back(problemCodeName(finding.code));
    }
    return codes;
}

// A probe that connected, with no error text and these bytes as the greeting; an empty string
// stands for a connection where nothing arrived.
GreetingOutcome greeted(std::string bytes) {
    return GreetingOutcome{true, "", std::move(bytes)};
}

TEST(Diagnosis, EachCauseGivesItsCodeAndTheVerdict) {
    // The unit's chip with no driver bound: without a driver there is also no terminal node and no
    // latency timer.
    const FoundDevice noDriver = changed(unitTty(), [](FoundDevice& d) {
        d.driver.clear();
        d.node.clear();
        d.latencyMs.reset();
    });
    // ModemManager runs but holds no device; the case expects no finding, unlike the one where it
    // holds the terminal.
    Survey modemManagerIdle = surveyOf({unitTty()});
    modemManagerIdle.modemManagerPid = 812;
    // The unit's COM port seen while the vendor library is not loaded: driver and family are
    // unknown, yet the case expects no-library with the unit still reachable.
    Survey windowsWithoutLibrary = surveyOf({changed(unitTty(), [](FoundDevice& d) {
        d.backend = "com";
        d.node = "COM4";
        d.driverKnown = false;
        d.deviceType.reset();
    })});
    windowsWithoutLibrary.libraryNeeded = true;
    windowsWithoutLibrary.libraryName = "FTD2XX.DLL";
    // The library is needed and no device is found: the case expects both no-device and
    // no-library, in that order.
    Survey windowsNothing;
    windowsNothing.libraryNeeded = true;
    windowsNothing.libraryName = "FTD2XX.DLL";
    // A port the user named that the survey did not find at all gives no-device.
    Survey missingPort;
    missingPort.namedPort = "/dev/ttyUSB7";
    // A bare pseudo-terminal with access and no USB facts; because the user named it, it passes
    // without findings.
    Survey pseudoTerminal = surveyOf({changed(FoundDevice{}, [](FoundDevice& d) {
        d.backend = "serial";
        d.node = "/dev/pts/3";
        d.access = true;
    })});
    pseudoTerminal.namedPort = "/dev/pts/3";
    // /dev/null as the named port: many processes hold it, none of which matters.
    Survey notSerial = surveyOf({changed(FoundDevice{}, [](FoundDevice& d) {
        d.backend = "serial";
        d.node = "/dev/null";
        d.access = true;
        d.serialDevice = false;
        d.holders = {{1, "init"}, {4711, "bash"}};
    })});
    notSerial.namedPort = "/dev/null";
    // emulated with no devices: there is no USB to survey, and the case expects a reachable unit
    // with no findings.
    Survey emulated;
    emulated.emulated = true;
    // The driver is bound but made no terminal: none of the rules names a cause.
    const FoundDevice noNode = changed(unitTty(), [](FoundDevice& d) {
        d.node.clear();
        d.latencyMs.reset();
    });

    // Each row gives a survey, an optional probe outcome, the exact codes in the order diagnose()
    // reports them, and the expected verdict.
    const struct {
        const char* name;
        Survey survey;
        std::optional<GreetingOutcome> probe;
        std::vector<std::string> codes;
        bool reachable;
    } cases[] = {
        {"nothing attached", Survey{}, std::nullopt, {"no-device"}, false},
        {"the unit through the terminal", surveyOf({unitTty()}), std::nullopt, {}, true},
        {"the unit through libusb", surveyOf({unitOnBus()}), std::nullopt, {}, true},
        {"product ID zeroed, no driver takes it",
         surveyOf({changed(noDriver, [](FoundDevice& d) { d.productId = 0; })}),
         std::nullopt,
         {"zero-pid"},
         false},
        {"another product",
         surveyOf({changed(unitTty(), [](FoundDevice& d) { d.description = "USB <-> Serial"; })}),
         std::nullopt,
         {"other-product"},
         false},
        {"another family with the unit's description",
         surveyOf({changed(unitTty(), [](FoundDevice& d) { d.deviceType = FT_DEVICE_232H; })}),
         std::nullopt,
         {"other-family"},
         false},
        {"a family nobody knows",
         surveyOf({changed(unitTty(), [](FoundDevice& d) { d.deviceType = FT_DEVICE_UNKNOWN; })}),
         std::nullopt,
         {"other-family"},
         false},
        {"another product and family",
         surveyOf({changed(unitTty(),
                           [](FoundDevice& d) {
                               // Description and family both differ, so two findings appear,
                               // other-product before other-family.
                               d.description = "Dual RS232-HS";
                               d.deviceType = FT_DEVICE_2232H;
                           })}),
         std::nullopt,
         {"other-product", "other-family"},
         false},
        {"the terminal without access",
         surveyOf({changed(unitTty(), [](FoundDevice& d) { d.access = false; })}),
         std::nullopt,
         {"no-access"},
         false},
        {"the bus device without access tells no strings: not another product",
         surveyOf({changed(unitOnBus(),
                           [](FoundDevice& d) {
                               // Without access the bus view cannot read the string descriptors,
                               // so descriptionKnown is false and the empty description must not
                               // count as another product.
                               d.access = false;
                               d.descriptionKnown = false;
                               d.description.clear();
                               d.serialNumber.clear();
                           })}),
         std::nullopt,
         {"no-access"},
         false},
        {"held by another program",
         surveyOf({changed(unitTty(),
                           [](FoundDevice& d) {
                               // A holder that is not ModemManager gives busy.
                               d.holders = {{4711, "picocom"}};
                           })}),
         std::nullopt,
         {"busy"},
         false},
        {"held by ModemManager",
         surveyOf({changed(unitTty(),
                           [](FoundDevice& d) {
                               // ModemManager as the holder gives its own code instead of busy.
                               d.holders = {{812, "ModemManager"}};
                           })}),
         std::nullopt,
         {"modemmanager"},
         false},
        {"held by both",
         surveyOf({changed(unitTty(),
                           [](FoundDevice& d) {
                               // With both holders, two findings in this order: modemmanager, then
                               // busy.
                               d.holders = {{812, "ModemManager"}, {4711, "picocom"}};
                           })}),
         std::nullopt,
         {"modemmanager", "busy"},
         false},
        {"ModemManager runs but holds nothing", modemManagerIdle, std::nullopt, {}, true},
        {"driver unbound, libusb still reaches it",
         surveyOf({unitOnBus(), noDriver}),
         std::nullopt,
         {"no-driver"},
         true},
        {"driver unbound and nothing else",
         surveyOf({noDriver}),
         std::nullopt,
         {"no-driver"},
         false},
        {"one chip seen twice gives one finding",
         surveyOf({changed(unitTty(), [](FoundDevice& d) { d.description = "Other"; }),
                   changed(unitOnBus(), [](FoundDevice& d) { d.description = "Other"; })}),
         std::nullopt,
         {"other-product"},
         false},
        {"Windows without the library: the COM port still works",
         windowsWithoutLibrary,
         std::nullopt,
         {"no-library"},
         true},
        {"Windows with neither", windowsNothing, std::nullopt, {"no-device", "no-library"}, false},
        {"the named port is missing", missingPort, std::nullopt, {"no-device"}, false},
        {"a pseudo-terminal passes as the user's choice", pseudoTerminal, std::nullopt, {}, true},
        {"probe: the unit greets", surveyOf({unitTty()}), greeted("RTW53zem"), {}, true},
        {"probe: nothing arrives", surveyOf({unitTty()}), greeted(""), {"no-greeting"}, false},
        {"probe: another device answers",
         surveyOf({unitTty()}),
         greeted("ATZ\r\nOK"),
         {"wrong-greeting"},
         false},
        {"probe: half a greeting",
         surveyOf({unitTty()}),
         greeted("RTW5"),
         {"wrong-greeting"},
         false},
        {"probe: Connect failed",
         Survey{},
         GreetingOutcome{false, "Nicht verbunden", ""},
         {"no-device"},
         false},
        {"the named port is no serial device", notSerial, std::nullopt, {"not-serial"}, false},
        {"the named port is no serial device, probed",
         notSerial,
         GreetingOutcome{false, "Nicht verbunden", ""},
         {"not-serial"},
         false},
        {"the emulated unit: no USB to find", emulated, std::nullopt, {}, true},
        {"the emulated unit greets", emulated, greeted("RTW53zem"), {}, true},
        {"the unit's chip without a node",
         surveyOf({noNode}),
         std::nullopt,
         {"unexplained"},
         false},
        {"probe: Connect failed where the survey saw the unit",
         surveyOf({unitTty()}),
         GreetingOutcome{false, "Verbindung vergeblich !", ""},
         {"unexplained"},
         false},
    };
    // The case name is streamed into every failure message, so a failing row can be found in the
    // table.
    for (const auto& c : cases) {
        const Diagnosis diagnosis = diagnose(c.survey, c.probe);
        EXPECT_EQ(codesOf(diagnosis), c.codes) << c.name;
        EXPECT_EQ(diagnosis.reachable, c.reachable) << c.name;
        // A script reads the codes: an unreachable unit always names one.
        EXPECT_TRUE(diagnosis.reachable || !diagnosis.problems.empty()) << c.name;
        // Every finding, whatever its code, must carry a text and a remedy for the report.
        for (const Finding& finding : diagnosis.problems) {
            EXPECT_FALSE(finding.text.empty()) << c.name;
            EXPECT_FALSE(finding.remedy.empty()) << c.name;
        }
    }
}

// Casts each integer from zero up to Unexplained back to ProblemCode, so the expected list gives
// the names in enum order: thirteen names, from no-device to unexplained.
TEST(Diagnosis, CodesAreTheDocumentedOnes) {
    std::vector<std::string> names;
    for (int code = 0; code <= static_cast<int>(ProblemCode::Unexplained); ++code) {
        names.emplace_back(problemCodeName(static_cast<ProblemCode>(code)));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"no-device", "zero-pid", "other-product",
                                               "other-family", "no-access", "busy", "modemmanager",
                                               "no-driver", "no-library", "no-greeting",
                                               "wrong-greeting", "not-serial", "unexplained"}));
}

// Expects exactly one finding; if there is none it returns an empty Finding, so the later find()
// checks fail instead of front() being called on an empty vector.
Finding onlyFinding(const FoundDevice& device) {
    const Diagnosis diagnosis = diagnose(surveyOf({device}));
    EXPECT_EQ(diagnosis.problems.size(), 1U);
    return diagnosis.problems.empty() ? Finding{} : diagnosis.problems.front();
}

// The remedy must fit both the cause and the backend: a terminal without access needs the dialout
// group and the rules file, the bus device the plugdev group.
TEST(Diagnosis, RemediesNameTheCommandForTheCause) {
    const Finding tty = onlyFinding(changed(unitTty(), [](FoundDevice& d) { d.access = false; }));
    EXPECT_NE(tty.text.find("/dev/ttyUSB0"), std::string::npos);
    EXPECT_NE(tty.remedy.find("sudo usermod -aG dialout $USER"), std::string::npos);
    EXPECT_NE(tty.remedy.find("60-rtw53.rules"), std::string::npos);
    EXPECT_EQ(tty.remedy.find("ModemManager"), std::string::npos);

    const Finding bus = onlyFinding(changed(unitOnBus(), [](FoundDevice& d) { d.access = false; }));
    EXPECT_NE(bus.remedy.find("sudo usermod -aG plugdev $USER"), std::string::npos);

    // ModemManager holding the terminal: the remedy gives the systemctl command that stops it.
    const Finding modem = onlyFinding(changed(unitTty(), [](FoundDevice& d) {
        d.holders = {{812, "ModemManager"}};
    }));
    EXPECT_NE(modem.remedy.find("sudo systemctl stop ModemManager"), std::string::npos);

    // Only ModemManager is stopped by its command; another holder is named instead.
    const Finding busy = onlyFinding(changed(unitTty(), [](FoundDevice& d) {
        // A holder with an empty name is printed with the placeholder word; holders are listed as
        // name and PID, joined by a comma.
        d.holders = {{4711, "picocom"}, {4712, ""}};
    }));
    EXPECT_NE(busy.text.find("picocom (PID 4711), unbekannt (PID 4712)"), std::string::npos);
    EXPECT_EQ(busy.remedy.find("systemctl"), std::string::npos);

    const Finding other = onlyFinding(
        changed(unitTty(), [](FoundDevice& d) { d.description = "USB <-> Serial Cable"; }));
    // The description appears in German typographic quotes, and the finding names the device by
    // its serial number.
    EXPECT_NE(other.text.find("„USB <-> Serial Cable“"), std::string::npos);
    EXPECT_EQ(other.device, "A50285BI");
}

// Compares the whole report: the device block, the ModemManager status, problems with remedy and
// guide reference, then the verdict. The remedy text comes from the diagnosis itself, so only its
// place in the report is fixed here.
TEST(Diagnosis, TheReportShowsDevicesProblemsAndVerdict) {
    Survey survey = surveyOf({changed(unitTty(), [](FoundDevice& d) {
        // The alias is printed in parentheses after the node.
        d.alias = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
        d.access = false;
    })});
    survey.modemManagerPid = 812;
    const Diagnosis diagnosis = diagnose(survey);
    std::string report;
    for (const std::string& line : diagnosisReport(diagnosis)) {
        report += line + "\n";
    }
    EXPECT_EQ(report,
              "Gefundene Geräte:\n"
              "  tty 0403:6001 „FT232R USB UART“, Seriennummer A50285BI, Familie 232R\n"
              "      /dev/ttyUSB0 (/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0),"
              " Treiber ftdi_sio, Latenz 16 ms, Zugriff nein\n"
              "ModemManager läuft (PID 812).\n"
              "Probleme:\n"
              "  no-access (A50285BI): Dieser Benutzer darf /dev/ttyUSB0 nicht öffnen.\n"
              "      Abhilfe: " +
                  diagnosis.problems.at(0).remedy +
                  "\n"
                  "      Anleitung: Kapitel „Wenn das Wählgerät nicht erreichbar ist“, Abschnitt "
                  "„(no-access)“\n"
                  "Ergebnis: Das Wählgerät ist nicht erreichbar.\n");
}

// The hint to run the check as root must appear only when a device was found and allHoldersVisible
// is false.
TEST(Diagnosis, AUserIsToldThatOthersHoldersAreHiddenFromThem) {
    Survey survey = surveyOf({unitTty()});
    survey.allHoldersVisible = false;
    const auto hint = [](const Survey& s) {
        std::string report;
        for (const std::string& line : diagnosisReport(diagnose(s))) {
            report += line + "\n";
        }
        return report.find("sieht nur root: sudo rtwctl doctor") != std::string::npos;
    };
    EXPECT_TRUE(hint(survey));
    survey.allHoldersVisible = true;
    EXPECT_FALSE(hint(survey));
    Survey nothing;
    nothing.allHoldersVisible = false;
    EXPECT_FALSE(hint(nothing)); // nothing found, nothing held
}

// Builds a diagnosis whose strings need escaping, then checks the JSON has no raw newline, parses
// back, and carries each field under its key.
TEST(DiagnosisJson, ParsesBackWithEveryFieldInItsPlace) {
    FoundDevice odd = unitTty();
    // Every kind of character a device may tell: quotes, backslashes, controls, CP1252.
    odd.description = std::string("Ger\xe4t \"7\"\\\t\x01");
    // An empty serial number must come out as JSON null, not as an empty string.
    odd.serialNumber = "";
    odd.latencyMs.reset();
    Survey survey = surveyOf({odd, unitOnBus()});
    // The greeting is not the unit's, so the verdict is expected false; its quote and newline must
    // survive escaping.
    const Diagnosis diagnosis = diagnose(survey, greeted("RT\"\n"));
    const std::string json = diagnosisJson(diagnosis);
    EXPECT_EQ(json.find('\n'), std::string::npos);
    const std::optional<JsonValue> parsed = JsonReader::parse(json);
    ASSERT_TRUE(parsed.has_value()) << json;
    // The exact top-level keys, compared as an ordered list.
    EXPECT_EQ(parsed->keys(),
              (std::vector<std::string>{"reachable", "devices", "problems", "greeting"}));
    EXPECT_EQ(parsed->find("reachable")->kind, JsonValue::Kind::Bool);
    EXPECT_FALSE(parsed->find("reachable")->boolean);
    EXPECT_EQ(parsed->find("greeting")->text, "RT\"\n");

    const auto& devices = parsed->find("devices")->items;
    ASSERT_EQ(devices.size(), 2U);
    EXPECT_EQ(devices[0].keys(),
              (std::vector<std::string>{"backend", "vid", "pid", "description", "serial", "family",
                                        "node", "driver", "latency_ms", "access"}));
    EXPECT_EQ(devices[0].find("backend")->text, "tty");
    EXPECT_EQ(devices[0].find("vid")->text, "0403");
    EXPECT_EQ(devices[0].find("pid")->text, "6001");
    EXPECT_EQ(devices[0].find("description")->text, "Gerät \"7\"\\\t\x01");
    EXPECT_EQ(devices[0].find("serial")->kind, JsonValue::Kind::Null);
    EXPECT_EQ(devices[0].find("family")->text, "232R");
    EXPECT_EQ(devices[0].find("node")->text, "/dev/ttyUSB0");
    EXPECT_EQ(devices[0].find("driver")->text, "ftdi_sio");
    EXPECT_EQ(devices[0].find("latency_ms")->kind, JsonValue::Kind::Null);
    EXPECT_TRUE(devices[0].find("access")->boolean);
    EXPECT_EQ(devices[1].find("backend")->text, "libusb");

    const auto& problems = parsed->find("problems")->items;
    ASSERT_FALSE(problems.empty());
    for (const JsonValue& problem : problems) {
        EXPECT_EQ(problem.keys(), (std::vector<std::string>{"code", "device", "text", "remedy"}));
    }
    EXPECT_EQ(problems[0].find("code")->text, "other-product");
    // The JSON text field carries the finding's germanText.
    EXPECT_EQ(problems[0].find("text")->text, diagnosis.problems[0].germanText);
}

// With an empty survey and no probe, absent facts become null: no greeting, and no device for the
// no-device finding.
TEST(DiagnosisJson, NullsWhereNothingIsKnown) {
    const std::optional<JsonValue> parsed = JsonReader::parse(diagnosisJson(diagnose(Survey{})));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(parsed->find("devices")->items.empty());
    EXPECT_EQ(parsed->find("greeting")->kind, JsonValue::Kind::Null);
    const auto& problem = parsed->find("problems")->items.at(0);
    EXPECT_EQ(problem.find("code")->text, "no-device");
    EXPECT_EQ(problem.find("device")->kind, JsonValue::Kind::Null);

    // A pseudo-terminal tells no USB facts.
    FoundDevice pty;
    // Only backend, node and latency are set; every USB field must be null while latency_ms keeps
    // its number.
    pty.backend = "serial";
    pty.node = "/dev/pts/3";
    pty.latencyMs = 1;
    const auto device =
        JsonReader::parse(diagnosisJson(diagnose(surveyOf({pty}))))->find("devices")->items.at(0);
    for (const char* key : {"vid", "pid", "description", "serial", "family", "driver"}) {
        EXPECT_EQ(device.find(key)->kind, JsonValue::Kind::Null) << key;
    }
    EXPECT_EQ(device.find("latency_ms")->number, 1);
}

// Six ports go in and the test expects three kept: COM1 has no USB IDs, COM7 has another vendor,
// and COM8 has a five-digit product field. COM5's ID uses plus signs and gives product 0 with no
// description known.
TEST(ComPortSurvey, FtdiPortsFromWhatSetupApiTells) {
    const std::vector<ComPortInfo> ports = {
        {"COM1", {R"(ACPI\PNP0501)"}, ""},
        {"COM4", {R"(FTDIBUS\COMPORT&VID_0403&PID_6001)"}, "FT232R USB UART"},
        {"COM5", {R"(FTDIBUS\VID_0403+PID_0000+A50285BIA\0000)"}, ""},
        {"COM6", {R"(USB\VID_0403&PID_6015&REV_1000)"}, "FT230X Basic UART"},
        {"COM7", {R"(USB\VID_10C4&PID_EA60)"}, "CP2102"},
        {"COM8", {R"(USB\VID_0403&PID_60010)"}, ""},
    };
    const std::vector<FoundDevice> devices = comPortDevices(ports);
    ASSERT_EQ(devices.size(), 3U);
    const struct {
        const char* node;
        std::uint16_t productId;
        bool descriptionKnown;
    } expected[] = {{"COM4", 0x6001, true}, {"COM5", 0x0000, false}, {"COM6", 0x6015, true}};
    for (std::size_t i = 0; i < devices.size(); ++i) {
        EXPECT_EQ(devices[i].backend, "com");
        EXPECT_EQ(devices[i].node, expected[i].node);
        EXPECT_EQ(devices[i].vendorId, 0x0403);
        EXPECT_EQ(devices[i].productId, expected[i].productId) << expected[i].node;
        EXPECT_EQ(devices[i].descriptionKnown, expected[i].descriptionKnown) << expected[i].node;
    }
    // What the rules make of them: the unit's port, a zeroed chip, another product.
    Survey survey = surveyOf(devices);
    // With the library loaded there is no no-library finding; the unit's port on COM4 keeps the
    // verdict reachable despite the two findings.
    survey.libraryNeeded = true;
    survey.libraryLoaded = true;
    const Diagnosis diagnosis = diagnose(survey);
    EXPECT_EQ(codesOf(diagnosis), (std::vector<std::string>{"zero-pid", "other-product"}));
    EXPECT_TRUE(diagnosis.reachable);
}

TEST(ComPortSurvey, TheNamedPortInAnySpelling) {
    const std::vector<ComPortInfo> ports = {
        {"COM1", {R"(ACPI\PNP0501)"}, ""},
        {"COM12", {R"(FTDIBUS\COMPORT&VID_0403&PID_6001)"}, "FT232R USB UART"},
    };
    // Plain, lower-case and device-namespace spellings must all resolve to the same port, reported
    // with its plain node name.
    for (const char* name : {"COM12", "com12", R"(\\.\COM12)"}) {
        const auto device = namedComPort(ports, name);
        ASSERT_TRUE(device.has_value()) << name;
        EXPECT_EQ(device->node, "COM12");
        EXPECT_TRUE(device->usbKnown);
    }
    const auto plain = namedComPort(ports, "COM1");
    ASSERT_TRUE(plain.has_value());
    EXPECT_FALSE(plain->usbKnown); // the user's choice, as the COM backend takes it
    // A COM port not in the list and a POSIX path both give no match.
    EXPECT_FALSE(namedComPort(ports, "COM3").has_value());
    EXPECT_FALSE(namedComPort(ports, "/dev/ttyUSB0").has_value());
}

} // namespace
} // namespace rtw::link
