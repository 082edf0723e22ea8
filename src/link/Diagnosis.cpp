#include "link/Diagnosis.h"

#include "link/FTDItypes.h"
#include "text/Cp1252.h"
#include "wire/ProtocolConstants.h"

#include <algorithm>
#include <cstdio>

namespace rtw::link {
namespace {

std::string cp(std::string_view utf8) {
    return text::cp1252FromUtf8(utf8);
}

std::string quoted(const std::string& cp1252) {
    return cp("„") + cp1252 + cp("“");
}

std::string hex4(std::uint16_t value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04x", static_cast<unsigned>(value));
    return buffer;
}

// What a finding names its device by: the serial number where there is one, so that two
// backends that see the same chip give one finding.
std::string label(const FoundDevice& device) {
    if (!device.serialNumber.empty()) {
        return device.serialNumber;
    }
    if (!device.node.empty()) {
        return device.node;
    }
    return device.usbKnown ? hex4(device.vendorId) + ":" + hex4(device.productId) : device.backend;
}

bool isZeroPid(const FoundDevice& device) {
    return device.usbKnown && device.vendorId == kFtdiVendorId && device.productId == 0;
}

bool isOtherProduct(const FoundDevice& device) {
    return device.usbKnown && device.descriptionKnown &&
           device.description != wire::kUsbDescription;
}

bool isOtherFamily(const FoundDevice& device) {
    return device.deviceType && *device.deviceType != FT_DEVICE_232R;
}

bool isUnitChip(const FoundDevice& device) {
    return !isZeroPid(device) && !isOtherProduct(device) && !isOtherFamily(device);
}

// Only the kernel driver's terminal needs the driver; libusb and the maker's library do not.
bool driverMissing(const FoundDevice& device) {
    return device.backend == "tty" && device.driverKnown && device.driver.empty();
}

bool isModemManager(const NodeHolder& holder) {
    return holder.name == "ModemManager";
}

// Whether Connect could open the unit through this backend.
bool usable(const FoundDevice& device) {
    return isUnitChip(device) && !device.node.empty() && device.access && device.holders.empty() &&
           !driverMissing(device);
}

std::string holderList(const std::vector<NodeHolder>& holders) {
    std::string list;
    for (const NodeHolder& holder : holders) {
        if (!list.empty()) {
            list += ", ";
        }
        if (holder.pid <= 0) {
            list += cp("ein anderes Programm");
            continue;
        }
        list += (holder.name.empty() ? cp("unbekannt") : holder.name) + " (PID " +
                std::to_string(holder.pid) + ")";
    }
    return list;
}

// The remedy for a node this user may not open. A terminal goes to the dialout group, the
// USB device that libusb opens to plugdev; the shipped rule grants both to the seat's user.
std::string accessRemedy(const FoundDevice& device) {
    const bool terminal = device.backend == "tty" || device.backend == "serial";
    return cp("Die mitgelieferte udev-Regel 60-rtw53.rules einrichten (das Paket legt sie nach "
              "/usr/lib/udev/rules.d; aus den Quellen: sudo cp packaging/60-rtw53.rules "
              "/etc/udev/rules.d/), dann: sudo udevadm control --reload-rules && sudo udevadm "
              "trigger. Oder: sudo usermod -aG ") +
           (terminal ? "dialout" : "plugdev") + cp(" $USER, danach neu anmelden.");
}

class Findings {
public:
    void add(ProblemCode code, std::string device, std::string text, std::string remedy) {
        const bool known = std::any_of(m_list.begin(), m_list.end(), [&](const Finding& f) {
            return f.code == code && f.device == device;
        });
        if (!known) {
            m_list.push_back(Finding{code, std::move(device), std::move(text), std::move(remedy)});
        }
    }
    [[nodiscard]] std::vector<Finding> take() { return std::move(m_list); }

private:
    std::vector<Finding> m_list;
};

void judgeIdentity(Findings& findings, const FoundDevice& device) {
    const std::string name = label(device);
    if (isZeroPid(device)) {
        findings.add(ProblemCode::ZeroPid, name,
                     cp("Der Chip meldet die Produkt-ID 0000 statt 6001: ein Treiber hat sie "
                        "gelöscht, wie es der Treiber des Herstellers mit nachgemachten Chips "
                        "tut. So erkennt ihn kein Treiber."),
                     cp("Die Produkt-ID im EEPROM des Chips wieder auf 6001 setzen (unter Linux "
                        "mit ftdi_eeprom aus dem Paket ftdi-eeprom) oder den Chip tauschen."));
        return;
    }
    if (isOtherProduct(device)) {
        findings.add(ProblemCode::OtherProduct, name,
                     cp("Der Chip nennt sich ") + quoted(device.description) + cp(" statt ") +
                         quoted(std::string(wire::kUsbDescription)) +
                         cp(": das ist nicht der Chip des Wählgeräts."),
                     cp("Das Wählgerät anschließen. Ist es doch das Wählgerät, wurde der Name im "
                        "EEPROM seines Chips geändert: ihn wieder auf ") +
                         quoted(std::string(wire::kUsbDescription)) + cp(" setzen."));
    }
    if (isOtherFamily(device)) {
        const auto family = familyName(*device.deviceType);
        findings.add(ProblemCode::OtherFamily, name,
                     cp("Der Chip ist ") +
                         (family ? cp("ein FT") + *family : cp("aus keiner bekannten Familie")) +
                         cp(", das Wählgerät hat einen FT232R."),
                     cp("Das Wählgerät anschließen; ein anderes FTDI-Gerät mit demselben Namen "
                        "abziehen."));
    }
}

void judgeAccess(Findings& findings, const FoundDevice& device) {
    const std::string name = label(device);
    if (driverMissing(device)) {
        findings.add(ProblemCode::NoDriver, name,
                     cp("An den Chip ist kein Treiber gebunden (ftdi_sio): es gibt kein serielles "
                        "Gerät für ihn."),
                     cp("libftdi1 erreicht den Chip auch so. Für das serielle Gerät: sudo "
                        "modprobe ftdi_sio, dann das Kabel abziehen und wieder anstecken."));
    }
    if (!device.node.empty() && !device.access) {
        findings.add(ProblemCode::NoAccess, name,
                     cp("Dieser Benutzer darf ") + device.node + cp(" nicht öffnen."),
                     accessRemedy(device));
    }
    std::vector<NodeHolder> others;
    for (const NodeHolder& holder : device.holders) {
        if (isModemManager(holder)) {
            findings.add(ProblemCode::ModemManager, name,
                         cp("ModemManager hält ") + device.node +
                             cp(" offen und fragt den Chip mit AT-Befehlen ab (PID ") +
                             std::to_string(holder.pid) + ").",
                         cp("sudo systemctl stop ModemManager. Auf Dauer hält die mitgelieferte "
                            "udev-Regel 60-rtw53.rules ModemManager vom Wählgerät fern."));
        } else {
            others.push_back(holder);
        }
    }
    if (!others.empty()) {
        findings.add(ProblemCode::Busy, name,
                     device.node + cp(" ist schon geöffnet von: ") + holderList(others) + ".",
                     cp("Dieses Programm beenden, dann erneut prüfen."));
    }
}

void judgeGreeting(Findings& findings, Diagnosis& diagnosis, const GreetingOutcome& probe) {
    std::string device = diagnosis.survey.namedPort;
    if (device.empty()) {
        const auto& devices = diagnosis.survey.devices;
        const auto unit = std::find_if(devices.begin(), devices.end(), usable);
        if (unit != devices.end()) {
            device = label(*unit);
        }
    }
    diagnosis.reachable = false;
    if (!probe.connected) {
        return; // Connect said why; the survey's findings say more
    }
    if (probe.received.empty()) {
        findings.add(ProblemCode::NoGreeting, device,
                     cp("Das Wählgerät hat sich nach dem Öffnen nicht gemeldet."),
                     cp("Prüfen, ob das Wählgerät eingeschaltet ist und das Kabel an beiden "
                        "Enden steckt; dann erneut prüfen."));
    } else if (probe.received != wire::kGreeting) {
        findings.add(ProblemCode::WrongGreeting, device,
                     cp("Am Anschluss meldet sich ein anderes Gerät: es sendet nicht den Gruß "
                        "des Wählgeräts."),
                     cp("Das Wählgerät anschließen und prüfen, dass kein anderes Gerät an "
                        "diesem Anschluss hängt."));
    } else {
        diagnosis.reachable = true;
    }
}

} // namespace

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
    }
    return "unknown";
}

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

Diagnosis diagnose(Survey survey, std::optional<GreetingOutcome> probe) {
    Diagnosis diagnosis;
    diagnosis.survey = std::move(survey);
    diagnosis.probe = std::move(probe);
    Findings findings;
    const Survey& seen = diagnosis.survey;
    if (seen.devices.empty()) {
        if (seen.namedPort.empty()) {
            findings.add(ProblemCode::NoDevice, "",
                         cp("Kein USB-Seriell-Chip von FTDI gefunden: das Wählgerät ist nicht "
                            "angeschlossen, nicht eingeschaltet oder das Kabel ist defekt."),
                         cp("Das Wählgerät mit dem USB-Kabel anschließen und einschalten; eine "
                            "andere USB-Buchse oder ein anderes Kabel versuchen."));
        } else {
            findings.add(ProblemCode::NoDevice, seen.namedPort,
                         cp("Das Gerät ") + seen.namedPort + cp(" gibt es nicht."),
                         cp("Den Namen des Anschlusses prüfen, oder ohne --port suchen lassen."));
        }
    }
    for (const FoundDevice& device : seen.devices) {
        judgeIdentity(findings, device);
        if (isUnitChip(device)) {
            judgeAccess(findings, device);
        }
    }
    diagnosis.reachable = std::any_of(seen.devices.begin(), seen.devices.end(), usable);
    if (seen.libraryNeeded && !seen.libraryLoaded) {
        findings.add(
            ProblemCode::NoLibrary, seen.libraryName,
            cp("Die Bibliothek ") + seen.libraryName +
                cp(" des Chip-Herstellers lässt sich nicht laden."),
            cp("Den Treiber des Chip-Herstellers (FTDI, CDM-Paket) installieren: er bringt ") +
                seen.libraryName + cp(" mit. Bis dahin geht es nur über den COM-Anschluss."));
    }
    if (diagnosis.probe) {
        judgeGreeting(findings, diagnosis, *diagnosis.probe);
    }
    diagnosis.problems = findings.take();
    return diagnosis;
}

} // namespace rtw::link
