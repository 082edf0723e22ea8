#include "ui/app/Programmer.h"

#include "ui/app/Accessibility.h"

#include "image/Fingerprint.h"
#include "link/Backends.h"
#include "settings/CommandFiles.h"
#include "settings/SettingsFile.h"
#include "sim/EmulatedLink.h"
#include "system/FileAccess.h"
#include "system/Process.h"
#include "text/TerminalText.h"
#include "ui/app/CorePath.h"
#include "ui/app/DesktopPlatform.h"
#include "ui/app/EndSignals.h"
#include "ui/app/ProgramIcon.h"
#include "ui/app/SessionEnd.h"
#include "ui/app/WindowLanguage.h"
#include "ui/connection/ConnectionCommands.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/files/FileCommands.h"
#include "ui/recovery/RecoveryCommands.h"
#include "ui/sheet/SheetDocument.h"
#include "ui/window/WindowLook.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QStyleFactory>

#include <cstdio>
#include <cstring>

namespace rtw::ui {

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
        m_commands->connection().setEmulatedUnit(true);
        break;
    }
}

Programmer::Programmer(std::unique_ptr<link::D2xxApi> backend)
    : m_backend(std::move(backend)), m_keeping(
                                         *m_backend,
                                         [this](std::string_view line) {
                                             m_traceText += line;
                                             return true;
                                         },
                                         "rtwprog", link::TraceBytes::Counted),
      m_link(m_keeping) {
    m_keeping.startsAnewAfterClose([this] {
        m_traces.keep(m_traceText);
        m_traceText.clear();
    });
    QApplication::setWindowIcon(programIcon());
    installAccessibility();
    useWindowFaceEverywhere();
    // The main window first, then the two progress dialogs, hidden.
    m_main = std::make_unique<TfMain>(m_config, m_link, m_flags);
    m_send = std::make_unique<TfSend>(m_link, m_flags, *m_main, *m_main);
    m_read = std::make_unique<TfRead>(m_link, m_flags, *m_main, *m_main);
    m_main->setProgressDialogs(*m_send, *m_read);
    m_commands = std::make_unique<WindowCommands>(*m_main);
}

Programmer::~Programmer() = default;

void Programmer::start(const QString& fileToOpen) {
    m_main->show();
    if (!fileToOpen.isEmpty()) {
        // What was left behind waits for a start without a file, where taking it over
        // replaces nothing.
        runCommand(*m_main, [&] { m_commands->files().openSettingsFile(fileToOpen); });
    } else {
        runCommand(*m_main, [&] { m_commands->recovery().offerRecovery(); });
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
    const system::FileContent content = system::readFileBounded(file);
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
    sheet.fingerprint = image::fingerprintTextOf(config);
    sheet.showCodes = options.showCodes;
    const QString error =
        writeSheetPdf(options.sheetPath, config::makeSheet(config, sheet), options.paper,
                      sheet.showCodes ? system::NewFile::Private : system::NewFile::Usual);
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
                std::fputs((early.hint + QLatin1Char('\n')).toLocal8Bit(), stderr);
            }
            return early.helpShown ? 0 : 2;
        }
        sheetOnly = !early.options->sheetPath.isEmpty();
    }
    if (sheetOnly) {
        chooseHeadlessWindowSystem();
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
    programmer.commands().recovery().enableRecovery(
        settings::RecoveryStore(settings::defaultRecoveryFolder(), system::currentProcessId()));
    const auto end = [&programmer] { programmer.fMain().endSession(); };
    const EndSignals endSignals(end);
    const SessionEnd sessionEnd(programmer.fMain(), programmer.link());
    programmer.start(parsed.options->fileToOpen);
    return QApplication::exec();
}

} // namespace rtw::ui
