#include "ui/Programmer.h"

#include "link/Backends.h"
#include "settings/CommandFiles.h"
#include "settings/FileAccess.h"
#include "settings/SettingsFile.h"
#include "sim/EmulatedLink.h"
#include "text/TerminalText.h"
#include "ui/CorePath.h"
#include "ui/EndSignals.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgramIcon.h"
#include "ui/SessionEnd.h"
#include "ui/SheetDocument.h"
#include "ui/WindowLanguage.h"
#include "ui/WindowLook.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QStyleFactory>

#include <cstdio>
#include <cstring>

namespace rtw::ui {

ParsedArguments parseArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Edits, saves, sends and reads the configuration of the RTW 53 zem dialer."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption simulate(
        QStringLiteral("simulate"),
        QStringLiteral("Attach an emulated unit, paced like the real 9600-baud line."));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Reach the unit through this serial device."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption sheet(
        QStringLiteral("sheet"),
        QStringLiteral("Write the configuration sheet of FILE as a PDF, without a window."),
        QStringLiteral("OUT.pdf"));
    const QCommandLineOption showCodes(QStringLiteral("show-codes"),
                                       QStringLiteral("Print the DTMF codes on the sheet."));
    const QCommandLineOption paper(QStringLiteral("paper"),
                                   QStringLiteral("The sheet's paper: a4 (default) or letter."),
                                   QStringLiteral("SIZE"));
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QStringLiteral("The window's language: de, en or sk (default: the one chosen under "
                       "Hilfe > Sprache, else the system's)."),
        QStringLiteral("LANGUAGE"));
    parser.addOption(simulate);
    parser.addOption(port);
    parser.addOption(sheet);
    parser.addOption(showCodes);
    parser.addOption(paper);
    parser.addOption(language);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A settings file (.pff) to open at start."),
                                 QStringLiteral("[FILE]"));

    const QCommandLineOption version = parser.addVersionOption();

    ParsedArguments result;
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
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
    if (parser.isSet(simulate) && parser.isSet(port)) {
        result.error = QStringLiteral("--simulate and --port exclude each other.");
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        result.error = QStringLiteral("Only one FILE can be opened at start.");
        return result;
    }
    ProgrammerOptions options;
    if (parser.isSet(simulate)) {
        options.link = LinkChoice::Simulated;
    } else if (parser.isSet(port)) {
        options.link = LinkChoice::SerialPort;
        options.serialPath = corePath(parser.value(port));
        if (options.serialPath.empty()) {
            result.error = QStringLiteral("--port needs the path of a serial device.");
            return result;
        }
    }
    if (!files.isEmpty()) {
        options.fileToOpen = files.constFirst();
    }
    if (parser.isSet(sheet)) {
        options.sheetPath = parser.value(sheet);
        if (options.sheetPath.isEmpty() || options.fileToOpen.isEmpty()) {
            result.error = QStringLiteral("--sheet needs OUT.pdf and a FILE.pff.");
            return result;
        }
    } else if (parser.isSet(showCodes) || parser.isSet(paper)) {
        result.error = QStringLiteral("--show-codes and --paper go with --sheet.");
        return result;
    }
    options.showCodes = parser.isSet(showCodes);
    if (parser.isSet(paper)) {
        const QString size = parser.value(paper).toLower();
        if (size != QStringLiteral("a4") && size != QStringLiteral("letter")) {
            result.error = QStringLiteral("--paper takes a4 or letter.");
            return result;
        }
        options.paper = size == QStringLiteral("letter") ? QPageSize::Letter : QPageSize::A4;
    }
    if (parser.isSet(language)) {
        options.language = text::languageFromCode(parser.value(language).toStdString());
        if (!options.language) {
            result.error = QStringLiteral("--lang takes de, en or sk.");
            return result;
        }
    }
    result.options = options;
    return result;
}

namespace {

std::unique_ptr<link::D2xxApi> backendFor(const ProgrammerOptions& options) {
    link::LinkOptions link;
    if (options.link == LinkChoice::SerialPort) {
        link.serialPath = options.serialPath;
    } else if (options.link == LinkChoice::Simulated) {
        const sim::Pacing pacing =
            options.pacedSimulation ? sim::Pacing::Paced : sim::Pacing::Instant;
        link.emulatedUnit = [pacing] { return sim::makeEmulatedLink(pacing); };
    }
    return link::chooseBackend(link);
}

} // namespace

// The backend lives as long as the program, so a simulated unit keeps its memory: a Read
// gives back what a Send wrote.
Programmer::Programmer(const ProgrammerOptions& options) : Programmer(backendFor(options)) {
    // A unit on a serial device whose chip tells no serial number is known by the device.
    m_link.portName = options.serialPath;
    switch (options.link) {
    case LinkChoice::Automatic:
        m_main->setLinkDescription(TfMain::tr("automatisch"));
        break;
    case LinkChoice::SerialPort:
        m_main->setLinkDescription(qtPath(options.serialPath));
        break;
    case LinkChoice::Simulated:
        m_main->setLinkDescription(TfMain::tr("emuliertes Gerät"));
        m_main->setEmulatedUnit(true);
        break;
    }
}

Programmer::Programmer(std::unique_ptr<link::D2xxApi> backend)
    : m_backend(std::move(backend)), m_link(*m_backend) {
    QApplication::setWindowIcon(programIcon());
    // The main window first, then the two progress dialogs, hidden.
    m_main = std::make_unique<TfMain>(m_config, m_link, m_flags);
    m_send = std::make_unique<TfSend>(m_link, m_flags, *m_main);
    m_read = std::make_unique<TfRead>(m_link, m_flags, *m_main);
    m_main->setProgressDialogs(*m_send, *m_read);
}

Programmer::~Programmer() = default;

void Programmer::start(const QString& fileToOpen) {
    m_main->show();
    if (!fileToOpen.isEmpty()) {
        // What was left behind waits for a start without a file, where taking it over
        // replaces nothing.
        runCommand(*m_main, [&] { m_main->openSettingsFile(fileToOpen); });
    } else {
        runCommand(*m_main, [&] { m_main->offerRecovery(); });
    }
}

namespace {

bool styleRequested(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE")) {
        return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-style") == 0 || std::strncmp(argv[i], "-style=", 7) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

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
        if (i == 0 || !a.startsWith(QLatin1Char('-')) || a.startsWith(QStringLiteral("--"))) {
            kept.append(a);
            continue;
        }
        const QString name = a.mid(1).section(QLatin1Char('='), 0, 0);
        if (flags.contains(name)) {
            continue;
        }
        if (withValue.contains(name)) {
            if (!a.contains(QLatin1Char('='))) {
                ++i; // the value follows
            }
            continue;
        }
        kept.append(a);
    }
    return kept;
}

namespace {

// A complaint about the command line quotes what was typed (an unknown option, a value):
// the terminal gets it escaped. The help is the program's own text and goes as it is.
QByteArray commandLineAnswer(const ParsedArguments& parsed) {
    QString text = parsed.error.trimmed();
    if (!parsed.helpShown) {
        text = QString::fromStdString(text::terminalTextOfUtf8(text.toStdString()));
    }
    return (text + QLatin1Char('\n')).toLocal8Bit();
}

// What --sheet says on the error output, shown as rtwctl shows it: nothing of a file's name
// reaches the terminal raw.
void tell(std::string_view utf8) {
    std::fputs(("rtwprog: " + text::terminalTextOfUtf8(utf8) + "\n").c_str(), stderr);
}

// --sheet: the sheet of a settings file as a PDF, for scripts; no display is needed. It
// refuses and says what rtwctl sheet refuses and says.
int writeSheet(const ProgrammerOptions& options) {
    const std::string file = corePath(options.fileToOpen);
    const std::string out = corePath(options.sheetPath);
    if (const auto shared = settings::sharedFileProblem({{"FILE", file}}, {{"--sheet", out}})) {
        tell(*shared);
        return 2;
    }
    const settings::FileContent content = settings::readFileBounded(file);
    if (const auto problem = settings::unreadFileProblem(content.state, file)) {
        tell(*problem);
        return 2;
    }
    config::DeviceConfig config;
    if (const auto note = settings::OpenSettingsFile(config, file)) {
        tell(settings::openNote(*note));
    }
    config::SheetOptions sheet;
    sheet.fileName = options.fileToOpen.toStdString();
    sheet.date = sheetDate().toStdString();
    sheet.showCodes = options.showCodes;
    const QString error = writeSheetPdf(
        options.sheetPath, config::makeSheet(config, sheet), QString::fromStdString(sheet.date),
        options.paper, sheet.showCodes ? settings::NewFile::Private : settings::NewFile::Usual);
    if (!error.isEmpty()) {
        tell(error.toStdString());
        return 2;
    }
    return 0;
}

} // namespace

int runProgrammer(int argc, char** argv) {
    bool sheetOnly = false;
    // Help, the version and a wrong command line need no display: they are answered before
    // the window system is asked for one, which aborts the program where there is none.
    {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("rtwprog"));
        const ParsedArguments early =
            parseArguments(withoutQtOptions(QCoreApplication::arguments()));
        if (!early.options) {
            std::fputs(commandLineAnswer(early), early.helpShown ? stdout : stderr);
            if (!early.helpShown) {
                std::fputs("Try 'rtwprog --help'.\n", stderr);
            }
            return early.helpShown ? 0 : 2;
        }
        sheetOnly = !early.options->sheetPath.isEmpty();
    }
    if (sheetOnly) {
        // Fonts need a window system, but nothing is shown: the offscreen one serves. Windows
        // always has its own, and the static program carries no other.
#ifndef _WIN32
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        const QGuiApplication gui(argc, argv);
        const ProgrammerOptions options =
            *parseArguments(withoutQtOptions(QCoreApplication::arguments())).options;
        useLanguage(chooseLanguage(options.language));
        return writeSheet(options);
    }

    const bool ownStyle = !styleRequested(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rtwprog"));
    QApplication::setApplicationVersion(QStringLiteral(RTW_VERSION));
    // Wayland desktops find the icon and name through the installed .desktop file.
    QGuiApplication::setDesktopFileName(QStringLiteral("rtwprog"));
    if (ownStyle) {
        // One look on every desktop: the colours of the window are set against it.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    const ParsedArguments parsed = parseArguments(QApplication::arguments());
    if (!parsed.options) {
        std::fputs(commandLineAnswer(parsed), parsed.helpShown ? stdout : stderr);
        return parsed.helpShown ? 0 : 2;
    }
    // Before the first text of the window is made.
    useLanguage(chooseLanguage(parsed.options->language));

    Programmer programmer(*parsed.options);
    programmer.fMain().enableRecovery(
        settings::RecoveryStore(settings::defaultRecoveryFolder(), settings::currentProcessId()));
    const auto end = [&programmer] { programmer.fMain().endSession(); };
    const EndSignals endSignals(end);
    const SessionEnd sessionEnd(programmer);
    programmer.start(parsed.options->fileToOpen);
    return QApplication::exec();
}

} // namespace rtw::ui
