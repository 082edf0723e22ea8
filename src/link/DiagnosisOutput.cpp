// The diagnosis as JSON for scripts and support, and as lines for a person.
#include "link/Diagnosis.h"
#include "text/Cp1252.h"
#include "text/Translate.h"

#include <cstdio>

namespace rtw::link {
namespace {

// A text of the surveys (CP1252) as it goes into a line or the JSON.
std::string utf8(std::string_view cp1252) {
    return text::utf8FromCp1252(cp1252);
}

// Formats a USB ID as four lowercase, zero-padded hex digits, so 0x403 becomes "0403". A 16-bit
// value never needs more than four digits, so the 8-byte buffer always holds the result and its
// terminator.
std::string hex4(std::uint16_t value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04x", static_cast<unsigned>(value));
    return buffer;
}

// A JSON string of a UTF-8 text, with quotes, backslashes and every control character
// escaped.
std::string jsonString(std::string_view utf8Text) {
    // Escapes byte by byte. Every byte of a multi-byte UTF-8 sequence is 0x80 or above, so such
    // sequences pass through unchanged.
    std::string out = "\"";
    for (const char c : utf8Text) {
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

// An empty text and an unknown one both become null, so a script cannot tell them apart. An empty
// Finding::device is written the same way.
std::string jsonStringOrNull(const std::string& cp1252) {
    return cp1252.empty() ? "null" : jsonString(utf8(cp1252));
}

std::string jsonDevice(const FoundDevice& device) {
    // Null when the backend gave no type, and also when familyName does not know the type.
    const auto family = device.deviceType ? familyName(*device.deviceType) : std::nullopt;
    std::string out = "{\"backend\": " + jsonString(utf8(device.backend));
    // Both IDs are null together when the backend cannot tell them, as for a pseudo-terminal.
    // Otherwise 0x0403 is written as the string "0403", not as a number.
    out += ", \"vid\": " + (device.usbKnown ? jsonString(hex4(device.vendorId)) : "null");
    out += ", \"pid\": " + (device.usbKnown ? jsonString(hex4(device.productId)) : "null");
    out += ", \"description\": " + jsonStringOrNull(device.description);
    out += ", \"serial\": " + jsonStringOrNull(device.serialNumber);
    out += ", \"family\": " + (family ? jsonString(*family) : "null");
    out += ", \"node\": " + jsonStringOrNull(device.node);
    out += ", \"driver\": " + jsonStringOrNull(device.driver);
    // The latency is a bare JSON number, unlike the IDs.
    out += ", \"latency_ms\": " + (device.latencyMs ? std::to_string(*device.latencyMs) : "null");
    // The std::string wrapper is required here: adding two string literals directly would be
    // adding two pointers, which does not compile.
    out += std::string(", \"access\": ") + (device.access ? "true" : "false") + "}";
    return out;
}

// A device's facts one after another, each a text of its own.
std::string deviceLine(const FoundDevice& device) {
    // Each device line starts with two spaces and each node line with six, so a device's node line
    // sits under it in the report.
    std::string line = "  " + utf8(device.backend);
    if (device.usbKnown) {
        line += " " + hex4(device.vendorId) + ":" + hex4(device.productId);
    } else {
        line += " " + std::string(text::translate("Diagnosis", "(ohne USB-Angaben)"));
    }
    if (!device.description.empty()) {
        line += " „" + utf8(device.description) + "“";
    }
    if (!device.serialNumber.empty()) {
        line += ", " + text::fillIn(text::translate("Diagnosis", "Seriennummer %1"),
                                    {utf8(device.serialNumber)});
    }
    // A type that is present but not known shows "Familie unbekannt". A device without a type
    // shows no family at all.
    if (device.deviceType) {
        const auto family = familyName(*device.deviceType);
        line += ", " + (family ? text::fillIn(text::translate("Diagnosis", "Familie %1"), {*family})
                               : std::string(text::translate("Diagnosis", "Familie unbekannt")));
    }
    return line;
}

// The driver appears only when the backend can tell it: an empty driver then reads "Treiber
// keiner" rather than being left out. Access always comes last on the line.
std::string nodeLine(const FoundDevice& device) {
    std::string line = "      ";
    line += device.node.empty() ? std::string(text::translate("Diagnosis", "kein Gerät zum Öffnen"))
                                : utf8(device.node);
    if (!device.alias.empty()) {
        line += " (" + utf8(device.alias) + ")";
    }
    if (device.driverKnown) {
        line += ", " + (device.driver.empty()
                            ? std::string(text::translate("Diagnosis", "Treiber keiner"))
                            : text::fillIn(text::translate("Diagnosis", "Treiber %1"),
                                           {utf8(device.driver)}));
    }
    if (device.latencyMs) {
        line += ", " + text::fillIn(text::translate("Diagnosis", "Latenz %1 ms"),
                                    {std::to_string(*device.latencyMs)});
    }
    line += ", " + std::string(device.access ? text::translate("Diagnosis", "Zugriff ja")
                                             : text::translate("Diagnosis", "Zugriff nein"));
    return line;
}

} // namespace

std::string diagnosisJson(const Diagnosis& diagnosis) {
    // Keys are written in the fixed order reachable, devices, problems, greeting, and no newline
    // is added.
    std::string out = "{\"reachable\": ";
    out += diagnosis.reachable ? "true" : "false";
    out += ", \"devices\": [";
    // The separator is empty before the first element and ", " before each later one, so the
    // arrays never end with a trailing comma.
    const char* separator = "";
    for (const FoundDevice& device : diagnosis.survey.devices) {
        out += separator + jsonDevice(device);
        separator = ", ";
    }
    out += "], \"problems\": [";
    separator = "";
    for (const Finding& finding : diagnosis.problems) {
        out += separator;
        // problemCodeName returns a string_view; it is copied into a std::string to pass it to
        // jsonString.
        out += "{\"code\": " + jsonString(std::string(problemCodeName(finding.code)));
        out += ", \"device\": " + jsonStringOrNull(finding.device);
        // The German texts are written in every language. They are already UTF-8, so unlike the
        // device they do not go through utf8().
        out += ", \"text\": " + jsonString(finding.germanText);
        out += ", \"remedy\": " + jsonString(finding.germanRemedy) + "}";
        separator = ", ";
    }
    out += "], \"greeting\": ";
    // The greeting is null when the unit was not opened, and also when nothing arrived. The
    // received bytes are read as CP1252; any control bytes among them are escaped by jsonString.
    const bool greeted = diagnosis.probe && !diagnosis.probe->received.empty();
    out += greeted ? jsonString(utf8(diagnosis.probe->received)) : "null";
    return out + "}";
}

std::vector<std::string> diagnosisReport(const Diagnosis& diagnosis) {
    std::vector<std::string> lines;
    lines.emplace_back(text::translate("Diagnosis", "Gefundene Geräte:"));
    for (const FoundDevice& device : diagnosis.survey.devices) {
        lines.push_back(deviceLine(device));
        lines.push_back(nodeLine(device));
    }
    // For the emulated unit this line takes the place of "keine". Real devices, if any were found,
    // are still listed above it.
    if (diagnosis.survey.emulated) {
        lines.push_back("  " + std::string(text::translate(
                                   "Diagnosis", "das emulierte Wählgerät im Programm, ohne USB")));
    } else if (diagnosis.survey.devices.empty()) {
        lines.push_back("  " + std::string(text::translate("Diagnosis", "keine")));
    }
    // On POSIX libraryNeeded stays false, so there the library is mentioned only when it loaded.
    // On Windows it is mentioned either way.
    if (diagnosis.survey.libraryNeeded || diagnosis.survey.libraryLoaded) {
        lines.push_back(text::fillIn(
            diagnosis.survey.libraryLoaded
                ? text::translate("Diagnosis", "Bibliothek des Chip-Herstellers: %1 geladen")
                : text::translate("Diagnosis", "Bibliothek des Chip-Herstellers: %1 fehlt"),
            {utf8(diagnosis.survey.libraryName)}));
    }
    if (diagnosis.survey.modemManagerPid) {
        lines.push_back(text::fillIn(text::translate("Diagnosis", "ModemManager läuft (PID %1)."),
                                     {std::to_string(*diagnosis.survey.modemManagerPid)}));
    }
    // Shown only to a user who is not root, and only when a device was seen whose holders might be
    // hidden.
    if (!diagnosis.survey.allHoldersVisible && !diagnosis.survey.devices.empty()) {
        lines.emplace_back(text::translate("Diagnosis",
                                           "Welche Programme anderer Benutzer (etwa ModemManager) "
                                           "ein Gerät offen halten, sieht nur root: sudo rtwctl "
                                           "doctor."));
    }
    if (const auto& probe = diagnosis.probe) {
        if (!probe->connected) {
            // connectMessage is already UTF-8 and goes in unconverted.
            lines.push_back(text::fillIn(text::translate("Diagnosis", "Öffnen wie beim Senden: %1"),
                                         {probe->connectMessage}));
        } else if (probe->received.empty()) {
            lines.emplace_back(text::translate("Diagnosis", "Gruß des Wählgeräts: keiner"));
        } else {
            std::string shown;
            // Bytes below 0x20 become '.', so "OK\r\n" shows as "OK..". Bytes from 0x7f up are
            // kept and then converted from CP1252.
            for (const char c : probe->received) {
                shown += static_cast<unsigned char>(c) < 0x20 ? '.' : c;
            }
            lines.push_back(text::fillIn(text::translate("Diagnosis", "Gruß des Wählgeräts: „%1“"),
                                         {utf8(shown)}));
        }
    }
    lines.emplace_back(text::translate("Diagnosis", "Probleme:"));
    for (const Finding& finding : diagnosis.problems) {
        // Each problem takes three lines: its code and device with the text, the remedy, and where
        // the guide explains it.
        std::string head = "  " + std::string(problemCodeName(finding.code));
        if (!finding.device.empty()) {
            head += " (" + utf8(finding.device) + ")";
        }
        lines.push_back(head + ": " + finding.text);
        lines.push_back(
            "      " + text::fillIn(text::translate("Diagnosis", "Abhilfe: %1"), {finding.remedy}));
        // Where the guide tells more: its chapter's title and the code in its section's.
        lines.push_back(
            "      " + text::fillIn(text::translate("Diagnosis", "Anleitung: Kapitel „Wenn das "
                                                                 "Wählgerät nicht erreichbar ist“, "
                                                                 "Abschnitt „(%1)“"),
                                    {std::string(problemCodeName(finding.code))}));
    }
    // Without this line, an empty problem list would leave "Probleme:" with nothing under it.
    if (diagnosis.problems.empty()) {
        lines.push_back("  " + std::string(text::translate("Diagnosis", "keine")));
    }
    // The verdict is always the last line and depends only on reachable, not on the problem list.
    lines.emplace_back(
        diagnosis.reachable
            ? text::translate("Diagnosis", "Ergebnis: Das Wählgerät ist erreichbar.")
            : text::translate("Diagnosis", "Ergebnis: Das Wählgerät ist nicht erreichbar."));
    return lines;
}

} // namespace rtw::link
