// The diagnosis as JSON for scripts and support, and as lines for a person.
#include "link/Diagnosis.h"
#include "text/Cp1252.h"

#include <cstdio>

namespace rtw::link {
namespace {

std::string cp(std::string_view utf8) {
    return text::cp1252FromUtf8(utf8);
}

std::string hex4(std::uint16_t value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04x", static_cast<unsigned>(value));
    return buffer;
}

// A JSON string of a CP1252 text: UTF-8, with quotes, backslashes and every control
// character escaped.
std::string jsonString(std::string_view cp1252) {
    std::string out = "\"";
    for (const char c : text::utf8FromCp1252(cp1252)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(byte));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string jsonStringOrNull(const std::string& cp1252) {
    return cp1252.empty() ? "null" : jsonString(cp1252);
}

std::string jsonDevice(const FoundDevice& device) {
    const auto family = device.deviceType ? familyName(*device.deviceType) : std::nullopt;
    std::string out = "{\"backend\": " + jsonString(device.backend);
    out += ", \"vid\": " + (device.usbKnown ? jsonString(hex4(device.vendorId)) : "null");
    out += ", \"pid\": " + (device.usbKnown ? jsonString(hex4(device.productId)) : "null");
    out += ", \"description\": " + jsonStringOrNull(device.description);
    out += ", \"serial\": " + jsonStringOrNull(device.serialNumber);
    out += ", \"family\": " + (family ? jsonString(*family) : "null");
    out += ", \"node\": " + jsonStringOrNull(device.node);
    out += ", \"driver\": " + jsonStringOrNull(device.driver);
    out += ", \"latency_ms\": " + (device.latencyMs ? std::to_string(*device.latencyMs) : "null");
    out += std::string(", \"access\": ") + (device.access ? "true" : "false") + "}";
    return out;
}

std::string deviceLine(const FoundDevice& device) {
    std::string line = "  " + device.backend;
    if (device.usbKnown) {
        line += " " + hex4(device.vendorId) + ":" + hex4(device.productId);
    } else {
        line += cp(" (ohne USB-Angaben)");
    }
    if (!device.description.empty()) {
        line += cp(" „") + device.description + cp("“");
    }
    if (!device.serialNumber.empty()) {
        line += cp(", Seriennummer ") + device.serialNumber;
    }
    if (device.deviceType) {
        const auto family = familyName(*device.deviceType);
        line += cp(", Familie ") + (family ? *family : cp("unbekannt"));
    }
    return line;
}

std::string nodeLine(const FoundDevice& device) {
    std::string line = cp("      ");
    line += device.node.empty() ? cp("kein Gerät zum Öffnen") : device.node;
    if (!device.alias.empty()) {
        line += " (" + device.alias + ")";
    }
    if (device.driverKnown) {
        line += cp(", Treiber ") + (device.driver.empty() ? cp("keiner") : device.driver);
    }
    if (device.latencyMs) {
        line += cp(", Latenz ") + std::to_string(*device.latencyMs) + " ms";
    }
    line += cp(", Zugriff ") + (device.access ? cp("ja") : cp("nein"));
    return line;
}

} // namespace

std::string diagnosisJson(const Diagnosis& diagnosis) {
    std::string out = "{\"reachable\": ";
    out += diagnosis.reachable ? "true" : "false";
    out += ", \"devices\": [";
    const char* separator = "";
    for (const FoundDevice& device : diagnosis.survey.devices) {
        out += separator + jsonDevice(device);
        separator = ", ";
    }
    out += "], \"problems\": [";
    separator = "";
    for (const Finding& finding : diagnosis.problems) {
        out += separator;
        out += "{\"code\": " + jsonString(std::string(problemCodeName(finding.code)));
        out += ", \"device\": " + jsonStringOrNull(finding.device);
        out += ", \"text\": " + jsonString(finding.text);
        out += ", \"remedy\": " + jsonString(finding.remedy) + "}";
        separator = ", ";
    }
    out += "], \"greeting\": ";
    const bool greeted = diagnosis.probe && !diagnosis.probe->received.empty();
    out += greeted ? jsonString(diagnosis.probe->received) : "null";
    return out + "}";
}

std::vector<std::string> diagnosisReport(const Diagnosis& diagnosis) {
    std::vector<std::string> lines;
    lines.push_back(cp("Gefundene Geräte:"));
    for (const FoundDevice& device : diagnosis.survey.devices) {
        lines.push_back(deviceLine(device));
        lines.push_back(nodeLine(device));
    }
    if (diagnosis.survey.devices.empty()) {
        lines.push_back(cp("  keine"));
    }
    if (diagnosis.survey.libraryNeeded || diagnosis.survey.libraryLoaded) {
        lines.push_back(cp("Bibliothek des Chip-Herstellers: ") + diagnosis.survey.libraryName +
                        (diagnosis.survey.libraryLoaded ? cp(" geladen") : cp(" fehlt")));
    }
    if (diagnosis.survey.modemManagerPid) {
        lines.push_back(cp("ModemManager läuft (PID ") +
                        std::to_string(*diagnosis.survey.modemManagerPid) + ").");
    }
    if (!diagnosis.survey.allHoldersVisible && !diagnosis.survey.devices.empty()) {
        lines.push_back(cp("Welche Programme anderer Benutzer (etwa ModemManager) ein Gerät "
                           "offen halten, sieht nur root: sudo rtwctl doctor."));
    }
    if (const auto& probe = diagnosis.probe) {
        if (!probe->connected) {
            lines.push_back(cp("Öffnen wie beim Senden: ") + probe->connectMessage);
        } else if (probe->received.empty()) {
            lines.push_back(cp("Gruß des Wählgeräts: keiner"));
        } else {
            std::string shown;
            for (const char c : probe->received) {
                shown += static_cast<unsigned char>(c) < 0x20 ? '.' : c;
            }
            lines.push_back(cp("Gruß des Wählgeräts: „") + shown + cp("“"));
        }
    }
    lines.push_back(cp("Probleme:"));
    for (const Finding& finding : diagnosis.problems) {
        std::string head = "  " + std::string(problemCodeName(finding.code));
        if (!finding.device.empty()) {
            head += " (" + finding.device + ")";
        }
        lines.push_back(head + ": " + finding.text);
        lines.push_back(cp("      Abhilfe: ") + finding.remedy);
    }
    if (diagnosis.problems.empty()) {
        lines.push_back(cp("  keine"));
    }
    lines.push_back(diagnosis.reachable ? cp("Ergebnis: Das Wählgerät ist erreichbar.")
                                        : cp("Ergebnis: Das Wählgerät ist nicht erreichbar."));
    return lines;
}

} // namespace rtw::link
