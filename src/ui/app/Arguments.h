#pragma once
// rtwprog's command line.
#include "text/Language.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace rtw::ui {

enum class LinkChoice { Automatic, SerialPort, Simulated };

struct ProgrammerOptions {
    LinkChoice link = LinkChoice::Automatic;
    std::string serialPath;      // LinkChoice::SerialPort
    bool pacedSimulation = true; // LinkChoice::Simulated: like a 9600-baud line
    QString fileToOpen;          // opened at start, as Open would
    // --sheet OUT.pdf: no window; the configuration sheet of fileToOpen goes into sheetPath.
    QString sheetPath;
    bool showCodes = false;
    QPageSize::PageSizeId paper = QPageSize::A4;
    // --lang: the window's language for this run, before the user's choice and the system's.
    std::optional<text::Language> language;
};

// The command line: [--lang de|en|sk] [--simulate | --port PATH] [FILE.pff], or --sheet
// OUT.pdf [--show-codes] [--paper a4|letter] FILE.pff. Nothing on a bad command line;
// the error text says why.
struct ParsedArguments {
    std::optional<ProgrammerOptions> options;
    QString error;
    bool helpShown = false;
    QString hint; // after an error: where to read more
};
// helpShown: help or the version asked for, the text in error, for stdout.
[[nodiscard]] ParsedArguments parseArguments(const QStringList& arguments);
// The arguments without the options QApplication takes itself (-style, -platform, ...),
// so that they can be checked before there is a QApplication.
[[nodiscard]] QStringList withoutQtOptions(const QStringList& arguments);

} // namespace rtw::ui
