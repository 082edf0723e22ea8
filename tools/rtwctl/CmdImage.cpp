/*
 * Validates FILE as Send would and, if it passes, prints the memory image Send writes, one line
 * per block in encoding order. Problems go to the error output here, so the normal output only
 * ever holds image lines.
 */
#include "config/DeviceConfig.h"
#include "config/Validation.h"
#include "image/ConfigImage.h"
#include "rtwctl/Commands.h"
#include "rtwctl/Output.h"
#include "text/Translate.h"

#include <cstdio>
#include <ostream>

namespace rtw::cli {
namespace {

// "0000: 0A 31 32 ..." - the address as four hex digits, then the 16 bytes.
std::string blockLine(const image::ImageBlock& block) {
    // Eight bytes hold the widest piece written: "0010:" with its terminator, or " 3F" with its
    // terminator. For example, address 0x0010 with bytes 0A 31 gives "0010: 0A 31".
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04X:", static_cast<unsigned>(block.address));
    std::string line = buffer;
    for (const std::uint8_t byte : block.data) {
        std::snprintf(buffer, sizeof buffer, " %02X", static_cast<unsigned>(byte));
        line += buffer;
    }
    return line;
}

int cmdImage(Args& args) {
    config::DeviceConfig config;
    openForCommand(args, args.operand(0), config);
    // Any problem stops the command before encoding, so no partial image reaches the output.
    if (const auto problems = config::validateForSend(config); !problems.empty()) {
        printLines(args.err(), problems);
        return kExitFailure;
    }
    for (const image::ImageBlock& block : image::EncodeImage(config)) {
        args.out() << blockLine(block) << '\n';
    }
    return kExitOk;
}

} // namespace

const CommandSpec kImageCommand{
    "image",
    "FILE",
    1,
    1,
    RTW_TRANSLATE_NOOP("rtwctl", "das Speicherabbild ausgeben, das FILE dem Wählgerät gibt"),
    RTW_TRANSLATE_NOOP(
        "rtwctl",
        "Öffnet FILE wie Open im Fenster und gibt die 254 Blöcke aus, die Send in das\n"
        "Wählgerät schreibt, in der Reihenfolge von Send, je eine Zeile: die Adresse als vier\n"
        "Hexziffern, \": \", dann die 16 Bytes hexadezimal. Bei einer Konfiguration, die nicht\n"
        "gesendet werden kann, stehen stattdessen ihre Probleme in der Fehlerausgabe, mit\n"
        "Rückgabewert 1. Der Block der Uhr wird nicht ausgegeben."),
    {},
    cmdImage,
};

} // namespace rtw::cli
