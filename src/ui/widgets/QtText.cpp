/*
 * Converts text between the model's CP1252 bytes and Qt strings one character at a time, through
 * the core's table, and turns the model's CR LF line ends into LF.
 */
#include "ui/widgets/QtText.h"

#include "text/Cp1252.h"

#include <QList>

namespace rtw::ui {

QString qStringFromCp1252(std::string_view cp1252) {
    QString out;
    // One QChar per byte, so the result has the input's length.
    out.reserve(static_cast<qsizetype>(cp1252.size()));
    for (char byte : cp1252) {
        // Every CP1252 code point lies in the Basic Multilingual Plane.
        out +=
            QChar(static_cast<char16_t>(text::unicodeFromCp1252(static_cast<unsigned char>(byte))));
    }
    return out;
}

std::string cp1252FromQString(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // toUcs4 joins surrogate pairs, so a character outside the BMP gives one byte, not two.
    for (char32_t codePoint : text.toUcs4()) {
        out += text::cp1252FromUnicode(codePoint);
    }
    return out;
}

char cp1252FromQChar(char32_t codePoint) {
    return text::cp1252FromUnicode(codePoint);
}

QString displayFromModelLines(const QString& modelText) {
    QString out = modelText;
    // Only CR LF pairs change; a lone CR stays.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

} // namespace rtw::ui
