/*
 * Turns a survey of the devices seen, plus an optional greeting probe, into a Diagnosis: a list of
 * findings and a verdict on whether the unit is reachable. diagnose reports nodes that are not
 * serial devices, judges every other device's identity, and judges access only for chips that
 * could be the unit. It then checks the vendor library and, last, the greeting, whose verdict
 * replaces the survey's. Each finding carries a code, a device label, and a text and remedy both
 * in German and in the current language. Findings drops repeats of a code for the same device. An
 * unreachable unit with no finding gets the Unexplained code.
 */
#include "link/Diagnosis.h"

#include "link/FTDItypes.h"
#include "text/Cp1252.h"
#include "text/Translate.h"
#include "wire/ProtocolConstants.h"

#include <algorithm>
#include <cstdio>

namespace rtw::link {
namespace {

// Keeps both wordings of one text together; a Finding stores the two of them side by side.
struct Said {
    std::string german;
    std::string shown;
};

// A text of a finding in German, which `rtwctl doctor --json` gives whatever the language
// so that scripts read one wording, and in the current language, for a person.
Said say(const char* german, std::initializer_list<std::string_view> values = {}) {
    // The same values fill both the German text and its translation, so each translation must use
    // the same %1, %2 placeholders.
    return {text::fillIn(german, values),
            text::fillIn(text::translate("Diagnosis", german), values)};
}

// A text of the surveys (CP1252) as it goes into a finding.
std::string utf8(const std::string& cp1252) {
    return text::utf8FromCp1252(cp1252);
}

// Four lowercase hex digits, zero-padded: 0x2b becomes "002b". The buffer holds the four digits
// and the terminator with room to spare.
std::string hex4(std::uint16_t value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04x", static_cast<unsigned>(value));
    return buffer;
}

// What a finding names its device by: the serial number where there is one, so that two
// backends that see the same chip give one finding.
std::string label(const FoundDevice& device) {
    // Falls back in this order: serial number, then node, then vendor:product, then backend name.
    // Example: no serial and no node, vendor 0x1a2b, product 0x3 gives "1a2b:0003".
    if (!device.serialNumber.empty()) {
        return device.serialNumber;
    }
    if (!device.node.empty()) {
        return device.node;
    }
    return device.usbKnown ? hex4(device.vendorId) + ":" + hex4(device.productId) : device.backend;
}

// Needs the USB ids to be known; a backend that cannot read them never reports a zero product id.
bool isZeroPid(const FoundDevice& device) {
    return device.usbKnown && device.vendorId == kFtdiVendorId && device.productId == 0;
}

// Needs both the ids and the description to be known; an unread description is not taken as a
// wrong one.
bool isOtherProduct(const FoundDevice& device) {
    return device.usbKnown && device.descriptionKnown &&
           device.description != wire::kUsbDescription;
}

// An unknown device type is not counted against the chip.
bool isOtherFamily(const FoundDevice& device) {
    return device.deviceType && *device.deviceType != FT_DEVICE_232R;
}

// Facts a backend could not learn count as passing, so a device it knows little about still counts
// as the unit's chip.
bool isUnitChip(const FoundDevice& device) {
    return !isZeroPid(device) && !isOtherProduct(device) && !isOtherFamily(device);
}

// Only the kernel driver's terminal needs the driver; libusb and the maker's library do not.
bool driverMissing(const FoundDevice& device) {
    // Requires the driver to have been looked up; an unknown driver does not count as missing.
    return device.backend == "tty" && device.driverKnown && device.driver.empty();
}

bool isModemManager(const NodeHolder& holder) {
    return holder.name == "ModemManager";
}

// Whether Connect could open the unit through this backend.
bool usable(const FoundDevice& device) {
    // Each condition must hold, so any holder at all, ModemManager included, makes the device
    // unusable.
    return device.serialDevice && isUnitChip(device) && !device.node.empty() && device.access &&
           device.holders.empty() && !driverMissing(device);
}

Said holderList(const std::vector<NodeHolder>& holders) {
    // Both strings start empty and grow in step, one entry per holder, separated by commas.
    Said list;
    for (const NodeHolder& holder : holders) {
        // A pid of zero or less gives the generic wording; a pid without a name gives "unknown"
        // with the pid; otherwise the name, converted from CP1252, goes with the pid.
        Said one = holder.pid <= 0 ? say(RTW_TRANSLATE_NOOP("Diagnosis", "ein anderes Programm"))
                   : holder.name.empty()
                       ? say(RTW_TRANSLATE_NOOP("Diagnosis", "unbekannt (PID %1)"),
                             {std::to_string(holder.pid)})
                       : say(RTW_TRANSLATE_NOOP("Diagnosis", "%1 (PID %2)"),
                             {utf8(holder.name), std::to_string(holder.pid)});
        // Deciding from the German string alone is enough, because both strings get an entry on
        // every pass.
        const std::string_view separator = list.german.empty() ? "" : ", ";
        list.german += std::string(separator) + one.german;
        list.shown += std::string(separator) + one.shown;
    }
    return list;
}

// The remedy for a node this user may not open. A terminal goes to the dialout group, the
// USB device that libusb opens to plugdev; the shipped rule grants both to the seat's user.
Said accessRemedy(const FoundDevice& device) {
    // Both serial-terminal backends get dialout; any other backend, the libusb one included, gets
    // plugdev.
    const bool terminal = device.backend == "tty" || device.backend == "serial";
    return say(RTW_TRANSLATE_NOOP(
                   "Diagnosis",
                   "Die mitgelieferte udev-Regel 60-rtw53.rules einrichten (das Paket legt sie "
                   "nach /usr/lib/udev/rules.d; aus den Quellen: sudo cp packaging/60-rtw53.rules "
                   "/etc/udev/rules.d/), dann: sudo udevadm control --reload-rules && sudo "
                   "udevadm trigger. Oder: sudo usermod -aG %1 $USER, danach neu anmelden."),
               {terminal ? "dialout" : "plugdev"});
}

class Findings {
public:
    // First wins: a later finding with the same code and device is dropped. Two backends that
    // report one chip under the same serial-number label therefore give one finding.
    void add(ProblemCode code, std::string device, Said text, Said remedy) {
        const bool known = std::any_of(m_list.begin(), m_list.end(), [&](const Finding& f) {
            return f.code == code && f.device == device;
        });
        if (!known) {
            // Finding's fields go in this order: code, device, shown text, shown remedy, German
            // text, German remedy.
            m_list.push_back(Finding{code, std::move(device), std::move(text.shown),
                                     std::move(remedy.shown), std::move(text.german),
                                     std::move(remedy.german)});
        }
    }
    // Moves the list out; meant to be called once, after the last add.
    [[nodiscard]] std::vector<Finding> take() { return std::move(m_list); }

private:
    std::vector<Finding> m_list;
};

void judgeIdentity(Findings& findings, const FoundDevice& device) {
    const std::string name = label(device);
    if (isZeroPid(device)) {
        findings.add(ProblemCode::ZeroPid, name,
                     say(RTW_TRANSLATE_NOOP(
                         "Diagnosis", "Der Chip meldet die Produkt-ID 0000 statt 6001: ein "
                                      "Treiber hat sie gelöscht, wie es der Treiber des "
                                      "Herstellers mit nachgemachten Chips tut. So erkennt ihn "
                                      "kein Treiber.")),
                     say(RTW_TRANSLATE_NOOP(
                         "Diagnosis", "Die Produkt-ID im EEPROM des Chips wieder auf 6001 setzen "
                                      "(unter Linux mit ftdi_eeprom aus dem Paket ftdi-eeprom) "
                                      "oder den Chip tauschen.")));
        // A cleared product id ends the identity checks for this device, so no product or family
        // finding is added for it.
        return;
    }
    // Product and family are judged independently; one device can get both findings.
    if (isOtherProduct(device)) {
        findings.add(
            ProblemCode::OtherProduct, name,
            say(RTW_TRANSLATE_NOOP("Diagnosis", "Der Chip nennt sich „%1“ statt „%2“: "
                                                "das ist nicht der Chip des Wählgeräts."),
                {utf8(device.description), wire::kUsbDescription}),
            say(RTW_TRANSLATE_NOOP("Diagnosis", "Das Wählgerät anschließen. Ist es doch das "
                                                "Wählgerät, wurde der Name im EEPROM seines Chips "
                                                "geändert: ihn wieder auf „%1“ setzen."),
                {wire::kUsbDescription}));
    }
    if (isOtherFamily(device)) {
        // familyName yields nothing for an unknown type, which selects the generic wording.
        const auto family = familyName(*device.deviceType);
        findings.add(
            ProblemCode::OtherFamily, name,
            family
                ? say(RTW_TRANSLATE_NOOP("Diagnosis", "Der Chip ist ein FT%1, das "
                                                      "Wählgerät hat einen FT232R."),
                      {*family})
                : say(RTW_TRANSLATE_NOOP("Diagnosis", "Der Chip ist aus keiner bekannten Familie, "
                                                      "das Wählgerät hat einen FT232R.")),
            say(RTW_TRANSLATE_NOOP("Diagnosis", "Das Wählgerät anschließen; ein anderes FTDI-Gerät "
                                                "mit demselben Namen abziehen.")));
    }
}

void judgeAccess(Findings& findings, const FoundDevice& device) {
    const std::string name = label(device);
    // A missing driver does not stop the checks below; the same device can still get access or
    // holder findings.
    if (driverMissing(device)) {
        findings.add(ProblemCode::NoDriver, name,
                     say(RTW_TRANSLATE_NOOP("Diagnosis",
                                            "An den Chip ist kein Treiber gebunden (ftdi_sio): es "
                                            "gibt kein serielles Gerät für ihn.")),
                     say(RTW_TRANSLATE_NOOP("Diagnosis",
                                            "libftdi1 erreicht den Chip auch so. Für das serielle "
                                            "Gerät: sudo modprobe ftdi_sio, dann das Kabel "
                                            "abziehen und wieder anstecken.")));
    }
    // Only a device with a node can get this finding.
    if (!device.node.empty() && !device.access) {
        findings.add(ProblemCode::NoAccess, name,
                     say(RTW_TRANSLATE_NOOP("Diagnosis", "Dieser Benutzer darf %1 nicht öffnen."),
                         {utf8(device.node)}),
                     accessRemedy(device));
    }
    // Each ModemManager holder produces its own finding, but Findings keeps only one per device.
    // All other holders are collected into a single Busy finding.
    std::vector<NodeHolder> others;
    for (const NodeHolder& holder : device.holders) {
        if (isModemManager(holder)) {
            findings.add(
                ProblemCode::ModemManager, name,
                say(RTW_TRANSLATE_NOOP("Diagnosis", "ModemManager hält %1 offen und fragt den Chip "
                                                    "mit AT-Befehlen ab (PID %2)."),
                    {utf8(device.node), std::to_string(holder.pid)}),
                say(RTW_TRANSLATE_NOOP("Diagnosis",
                                       "sudo systemctl stop ModemManager. Auf Dauer hält "
                                       "die mitgelieferte udev-Regel 60-rtw53.rules "
                                       "ModemManager vom Wählgerät fern.")));
        } else {
            others.push_back(holder);
        }
    }
    if (!others.empty()) {
        const Said holders = holderList(others);
        // Built by hand rather than with say, because each wording needs the holder list in its
        // own language: the German text gets the German list, the translation gets the translated
        // list.
        const char* busy = RTW_TRANSLATE_NOOP("Diagnosis", "%1 ist schon geöffnet von: %2.");
        findings.add(
            ProblemCode::Busy, name,
            {text::fillIn(busy, {utf8(device.node), holders.german}),
             text::fillIn(text::translate("Diagnosis", busy), {utf8(device.node), holders.shown})},
            say(RTW_TRANSLATE_NOOP("Diagnosis", "Dieses Programm beenden, dann erneut prüfen.")));
    }
}

void judgeGreeting(Findings& findings, Diagnosis& diagnosis, const GreetingOutcome& probe) {
    // Greeting findings name the named port if there is one, else the first usable device, else
    // nothing.
    std::string device = diagnosis.survey.namedPort;
    if (device.empty()) {
        const auto& devices = diagnosis.survey.devices;
        const auto unit = std::find_if(devices.begin(), devices.end(), usable);
        if (unit != devices.end()) {
            device = label(*unit);
        }
    }
    // Replaces the survey's verdict: from here on, only a correct greeting makes the unit
    // reachable.
    diagnosis.reachable = false;
    // With no connection, nothing is added here; if no other finding exists either, diagnose adds
    // the Unexplained one.
    if (!probe.connected) {
        return; // Connect said why; the survey's findings say more
    }
    // Three cases: no bytes at all gives NoGreeting, other bytes give WrongGreeting, and an exact
    // match with kGreeting makes the unit reachable.
    if (probe.received.empty()) {
        findings.add(
            ProblemCode::NoGreeting, device,
            say(RTW_TRANSLATE_NOOP("Diagnosis", "Das Wählgerät hat sich nach dem Öffnen nicht "
                                                "gemeldet.")),
            say(RTW_TRANSLATE_NOOP("Diagnosis",
                                   "Prüfen, ob das Wählgerät eingeschaltet ist und das "
                                   "Kabel an beiden Enden steckt; dann erneut prüfen.")));
    } else if (probe.received != wire::kGreeting) {
        findings.add(
            ProblemCode::WrongGreeting, device,
            say(RTW_TRANSLATE_NOOP("Diagnosis", "Am Anschluss meldet sich ein anderes Gerät: es "
                                                "sendet nicht den Gruß des Wählgeräts.")),
            say(RTW_TRANSLATE_NOOP("Diagnosis", "Das Wählgerät anschließen und prüfen, dass kein "
                                                "anderes Gerät an diesem Anschluss hängt.")));
    } else {
        diagnosis.reachable = true;
    }
}

} // namespace

// Stable names that scripts read. Any value outside the enum yields "unknown".
std::string_view problemCodeName(ProblemCode code) {
    switch (code) {
    case ProblemCode::NoDevice:
        return "no-device";
    case ProblemCode::ZeroPid:
        return "zero-pid";
    case ProblemCode::OtherProduct:
        return "other-product";
    case ProblemCode::OtherFamily:
        return "other-family";
    case ProblemCode::NoAccess:
        return "no-access";
    case ProblemCode::Busy:
        return "busy";
    case ProblemCode::ModemManager:
        return "modemmanager";
    case ProblemCode::NoDriver:
        return "no-driver";
    case ProblemCode::NoLibrary:
        return "no-library";
    case ProblemCode::NoGreeting:
        return "no-greeting";
    case ProblemCode::WrongGreeting:
        return "wrong-greeting";
    case ProblemCode::NotSerial:
        return "not-serial";
    case ProblemCode::Unexplained:
        return "unexplained";
    }
    return "unknown";
}

// Gives the text after "FT" in a family name. Unlisted types yield nullopt, which the caller turns
// into the generic wording.
std::optional<std::string> familyName(std::uint32_t deviceType) {
    switch (deviceType) {
    case FT_DEVICE_BM:
        return "BM";
    case FT_DEVICE_AM:
        return "AM";
    case FT_DEVICE_100AX:
        return "100AX";
    case FT_DEVICE_2232C:
        return "2232C";
    case FT_DEVICE_232R:
        return "232R";
    case FT_DEVICE_2232H:
        return "2232H";
    case FT_DEVICE_4232H:
        return "4232H";
    case FT_DEVICE_232H:
        return "232H";
    case FT_DEVICE_X_SERIES:
        return "X";
    default:
        return std::nullopt;
    }
}

// Both inputs move into the result, and `seen` refers to that stored copy for the rest of the
// function.
Diagnosis diagnose(Survey survey, std::optional<GreetingOutcome> probe) {
    Diagnosis diagnosis;
    diagnosis.survey = std::move(survey);
    diagnosis.probe = std::move(probe);
    Findings findings;
    const Survey& seen = diagnosis.survey;
    // An emulated unit needs no device. When a port was named, the finding names that port;
    // otherwise the device field is empty.
    if (seen.devices.empty() && !seen.emulated) {
        if (seen.namedPort.empty()) {
            findings.add(
                ProblemCode::NoDevice, "",
                say(RTW_TRANSLATE_NOOP("Diagnosis", "Kein USB-Seriell-Chip von FTDI gefunden: das "
                                                    "Wählgerät ist nicht angeschlossen, nicht "
                                                    "eingeschaltet oder das Kabel ist defekt.")),
                say(RTW_TRANSLATE_NOOP("Diagnosis",
                                       "Das Wählgerät mit dem USB-Kabel anschließen und "
                                       "einschalten; eine andere USB-Buchse oder ein "
                                       "anderes Kabel versuchen.")));
        } else {
            findings.add(ProblemCode::NoDevice, seen.namedPort,
                         say(RTW_TRANSLATE_NOOP("Diagnosis", "Das Gerät %1 gibt es nicht."),
                             {utf8(seen.namedPort)}),
                         say(RTW_TRANSLATE_NOOP("Diagnosis", "Den Namen des Anschlusses prüfen, "
                                                             "oder ohne --port suchen lassen.")));
        }
    }
    for (const FoundDevice& device : seen.devices) {
        // A node that is not a serial device only gets NotSerial; its identity and access are not
        // judged.
        if (!device.serialDevice) {
            // Who else has /dev/null open, or whether a file may be written, is beside the point.
            findings.add(
                ProblemCode::NotSerial, label(device),
                say(RTW_TRANSLATE_NOOP("Diagnosis", "%1 ist kein serielles Gerät: dort kann "
                                                    "kein Wählgerät antworten."),
                    {utf8(device.node)}),
                say(RTW_TRANSLATE_NOOP("Diagnosis",
                                       "Den Anschluss des Wählgeräts angeben (etwa /dev/ttyUSB0 "
                                       "oder seinen Namen unter /dev/serial/by-id), oder ohne "
                                       "--port suchen lassen.")));
            continue;
        }
        judgeIdentity(findings, device);
        // A chip that is not the unit gets no access or holder findings, since opening it would
        // not help.
        if (isUnitChip(device)) {
            judgeAccess(findings, device);
        }
    }
    // The survey's verdict; judgeGreeting replaces it when a probe was made.
    diagnosis.reachable =
        seen.emulated || std::any_of(seen.devices.begin(), seen.devices.end(), usable);
    // The finding is keyed by the library's name, so it appears once however many devices were
    // seen.
    if (seen.libraryNeeded && !seen.libraryLoaded) {
        findings.add(
            ProblemCode::NoLibrary, seen.libraryName,
            say(RTW_TRANSLATE_NOOP(
                    "Diagnosis", "Die Bibliothek %1 des Chip-Herstellers lässt sich nicht laden."),
                {utf8(seen.libraryName)}),
            say(RTW_TRANSLATE_NOOP("Diagnosis",
                                   "Den Treiber des Chip-Herstellers (FTDI, CDM-Paket) "
                                   "installieren: er bringt %1 mit. Bis dahin geht es nur über den "
                                   "COM-Anschluss."),
                {utf8(seen.libraryName)}));
    }
    // Run last, so that its verdict on reachability is the final one.
    if (diagnosis.probe) {
        judgeGreeting(findings, diagnosis, *diagnosis.probe);
    }
    diagnosis.problems = findings.take();
    // A script reads the codes: an unreachable unit without one would look like no trouble.
    if (!diagnosis.reachable && diagnosis.problems.empty()) {
        // A separate Findings is used because the first one's list has already been taken. The
        // finding names the named port, or nothing when the search was automatic.
        Findings fallback;
        fallback.add(
            ProblemCode::Unexplained, seen.namedPort,
            say(RTW_TRANSLATE_NOOP("Diagnosis", "Keine der Prüfungen zeigt, warum das "
                                                "Wählgerät nicht erreichbar ist.")),
            say(RTW_TRANSLATE_NOOP("Diagnosis", "Das USB-Kabel abziehen und wieder anstecken, dann "
                                                "erneut prüfen. Hilft das nicht, diesen Bericht an "
                                                "den Kundendienst geben.")));
        diagnosis.problems = fallback.take();
    }
    return diagnosis;
}

} // namespace rtw::link
