/*
 * Turns the program's command line either into ProgrammerOptions or into a text to print.
 * parseArguments first switches to the language the run will speak, found by a pre-scan for
 * --lang, so that QCommandLineParser's help and every error come out in it. It then parses the
 * line and brings back the earlier language. withoutQtOptions strips the options QApplication
 * consumes, so the same check can run before an application object exists.
 */
#include "ui/app/Arguments.h"

#include "ui/app/CorePath.h"
#include "ui/app/WindowLanguage.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace rtw::ui {
namespace {

// The language --lang names, if it names one we have; the last --lang counts, as for the
// parser. Read before the parser so that its help and complaints speak that language.
std::optional<text::Language> languageAsked(const QStringList& arguments) {
    std::optional<text::Language> asked;
    // Index 0 is the program. A bare "--" ends the options, so a "--lang" after it is not read as
    // one.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QStringLiteral("--")) {
            break;
        }
        QString code;
        // A --lang with nothing after it is skipped here, and the parser reports it later. mid(7)
        // drops the seven characters of "--lang=".
        if (a == QStringLiteral("--lang") && i + 1 < arguments.size()) {
            code = arguments[++i];
        } else if (a.startsWith(QStringLiteral("--lang="))) {
            code = a.mid(7);
        } else {
            continue;
        }
        // Each match overwrites the last, even with an unknown code: "--lang de --lang xx" leaves
        // nothing asked, and the choice falls to chooseLanguage.
        asked = text::languageFromCode(code.toStdString());
    }
    return asked;
}

// The catalogues of the language the window will speak, for as long as the command line is
// read; the language that was in use before comes back afterwards, so that reading a
// command line changes nothing else.
class CommandLineLanguage {
public:
    explicit CommandLineLanguage(const QStringList& arguments) : m_before(text::currentLanguage()) {
        useLanguage(chooseLanguage(languageAsked(arguments)));
    }
    // Restores the earlier language on every way out of parseArguments, early returns included.
    ~CommandLineLanguage() { useLanguage(m_before); }
    CommandLineLanguage(const CommandLineLanguage&) = delete;
    CommandLineLanguage& operator=(const CommandLineLanguage&) = delete;

private:
    text::Language m_before;
};

// The command line read in the language already in use.
ParsedArguments parseSpoken(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "Arguments", "Bearbeitet, speichert, sendet und liest die Konfiguration des GSM-Wählgeräts "
                     "RTW 53."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption simulate(
        QStringLiteral("simulate"),
        QCoreApplication::translate("Arguments",
                                    "Ein nachgebildetes Wählgerät anschließen, im Takt der echten "
                                    "9600-Baud-Leitung."));
    const QCommandLineOption port(
        QStringLiteral("port"),
        QCoreApplication::translate("Arguments",
                                    "Das Wählgerät über dieses serielle Gerät erreichen."),
        QStringLiteral("PATH"));
    const QCommandLineOption sheet(
        QStringLiteral("sheet"),
        QCoreApplication::translate(
            "Arguments", "Das Konfigurationsblatt von FILE als PDF schreiben, ohne Fenster."),
        QStringLiteral("OUT.pdf"));
    const QCommandLineOption showCodes(
        QStringLiteral("show-codes"),
        QCoreApplication::translate("Arguments", "Die DTMF-Codes auf das Blatt drucken."));
    const QCommandLineOption paper(
        QStringLiteral("paper"),
        QCoreApplication::translate("Arguments",
                                    "Das Papier des Blatts: a4 (Vorgabe) oder letter."),
        QStringLiteral("SIZE"));
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QCoreApplication::translate(
            "Arguments",
            "Die Sprache des Fensters: de, en oder sk (sonst die unter Hilfe > Sprache "
            "gewählte, sonst die des Systems)."),
        QStringLiteral("LANGUAGE"));
    parser.addOption(simulate);
    parser.addOption(port);
    parser.addOption(sheet);
    parser.addOption(showCodes);
    parser.addOption(paper);
    parser.addOption(language);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("Arguments",
                                    "Eine Einstellungsdatei (.pff), die beim Start geöffnet wird."),
        QStringLiteral("[FILE]"));

    const QCommandLineOption version = parser.addVersionOption();

    ParsedArguments result;
    // A parse error, such as an unknown option or a missing value, returns at once with the
    // parser's text and no options.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    // Version is checked before help, so when both are given the version line wins. Both set
    // helpShown, and the text in error then goes to stdout.
    if (parser.isSet(version)) {
        result.helpShown = true;
        result.error = QStringLiteral("rtwprog ") + QStringLiteral(RTW_VERSION);
        return result;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        result.helpShown = true;
        result.error = parser.helpText();
        return result;
    }
    // Conflicts are checked only after help and version, so "--help" given with both "--simulate"
    // and "--port" still shows the help.
    if (parser.isSet(simulate) && parser.isSet(port)) {
        result.error = QCoreApplication::translate("Arguments",
                                                   "--simulate und --port schließen einander aus.");
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        result.error = QCoreApplication::translate(
            "Arguments", "Beim Start kann nur eine FILE geöffnet werden.");
        return result;
    }
    ProgrammerOptions options;
    if (parser.isSet(simulate)) {
        options.link = LinkChoice::Simulated;
    } else if (parser.isSet(port)) {
        options.link = LinkChoice::SerialPort;
        // An empty result from corePath is refused, just like a missing path.
        options.serialPath = corePath(parser.value(port));
        if (options.serialPath.empty()) {
            result.error = QCoreApplication::translate(
                "Arguments", "--port braucht den Pfad eines seriellen Geräts.");
            return result;
        }
    }
    if (!files.isEmpty()) {
        options.fileToOpen = files.constFirst();
    }
    // The sheet needs both its output file and a FILE. --show-codes and --paper without --sheet
    // are refused rather than ignored.
    if (parser.isSet(sheet)) {
        options.sheetPath = parser.value(sheet);
        if (options.sheetPath.isEmpty() || options.fileToOpen.isEmpty()) {
            result.error = QCoreApplication::translate(
                "Arguments", "--sheet braucht OUT.pdf und eine FILE.pff.");
            return result;
        }
    } else if (parser.isSet(showCodes) || parser.isSet(paper)) {
        result.error = QCoreApplication::translate("Arguments",
                                                   "--show-codes und --paper gehören zu --sheet.");
        return result;
    }
    options.showCodes = parser.isSet(showCodes);
    if (parser.isSet(paper)) {
        // Lower-cased first, so "A4" and "Letter" are accepted too; any other value is refused.
        const QString size = parser.value(paper).toLower();
        if (size != QStringLiteral("a4") && size != QStringLiteral("letter")) {
            result.error =
                QCoreApplication::translate("Arguments", "--paper nimmt a4 oder letter.");
            return result;
        }
        options.paper = size == QStringLiteral("letter") ? QPageSize::Letter : QPageSize::A4;
    }
    // --lang is checked here although languageAsked already read it, because only here does an
    // unknown code become an error.
    if (parser.isSet(language)) {
        options.language = text::languageFromCode(parser.value(language).toStdString());
        if (!options.language) {
            result.error = QCoreApplication::translate("Arguments", "--lang nimmt de, en oder sk.");
            return result;
        }
    }
    result.options = options;
    return result;
}

} // namespace

ParsedArguments parseArguments(const QStringList& arguments) {
    const CommandLineLanguage speaking(arguments);
    ParsedArguments result = parseSpoken(arguments);
    // The hint goes only with real errors, not with help or version text. It is translated while
    // the chosen language is still in use.
    if (!result.options && !result.helpShown) {
        result.hint =
            QCoreApplication::translate("Arguments", "Mehr Auskunft gibt „rtwprog --help“.");
    }
    return result;
}

QStringList withoutQtOptions(const QStringList& arguments) {
    // The options QApplication takes away itself, with or without a value.
    static const QStringList withValue = {
        QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),
        QStringLiteral("qmljsdebugger"),
        QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),
        QStringLiteral("session"),
        QStringLiteral("display"),
        QStringLiteral("geometry"),
        QStringLiteral("style"),
        QStringLiteral("stylesheet"),
        QStringLiteral("title"),
        QStringLiteral("name"),
        QStringLiteral("visual"),
        QStringLiteral("qwindowstylesheet"),
    };
    static const QStringList flags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                      QStringLiteral("nograb"), QStringLiteral("dograb"),
                                      QStringLiteral("sync")};
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Kept as they are: the program name, anything not starting with '-', and every "--"
        // option, so "--style" is left for the parser.
        if (i == 0 || !a.startsWith(QLatin1Char('-')) || a.startsWith(QStringLiteral("--"))) {
            kept.append(a);
            continue;
        }
        // The name runs from after the '-' up to any '=': "-style=fusion" gives "style".
        const QString name = a.mid(1).section(QLatin1Char('='), 0, 0);
        if (flags.contains(name)) {
            continue;
        }
        if (withValue.contains(name)) {
            // Without '=', the value is the next argument and is dropped too. So "-style fusion"
            // removes two entries and "-style=fusion" removes one.
            if (!a.contains(QLatin1Char('='))) {
                ++i; // the value follows
            }
            continue;
        }
        // Single-dash options Qt does not take stay in the list, so the parser can report them.
        kept.append(a);
    }
    return kept;
}

} // namespace rtw::ui
