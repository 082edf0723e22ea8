// Pictures of the real window for the guide, in one language: the window with an example
// configuration and the dialogs the guide shows, drawn without a display into PNG files,
// so that the guide never shows an older window than the program it comes with.
//   rtw_guide_pictures LANG EXAMPLE.pff OUTDIR
// The build runs it with a fixed clock and time zone and empty per-user folders.
#include "config/DeviceConfig.h"
#include "settings/SettingsFile.h"
#include "settings/UnitHistory.h"
#include "text/Language.h"
#include "ui/app/Programmer.h"
#include "ui/app/WindowLanguage.h"
#include "ui/connection/ConnectionCommands.h"
#include "ui/help/HelpCommands.h"
#include "ui/history/HistoryCommands.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace {

using rtw::ui::Programmer;

// Opens a dialog with OPEN, draws it into FILE once it shows, and closes it. A modal dialog
// is the active modal widget; a modeless one is found by its object name.
bool picture(const QString& file, const QString& objectName, const std::function<void()>& open) {
    bool saved = false;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        if (shown == nullptr) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && top->objectName() == objectName) {
                    shown = top;
                }
            }
        }
        if (shown == nullptr) {
            return;
        }
        poll.stop();
        saved = shown->grab().save(file);
        shown->close();
        loop.quit();
    });
    poll.start();
    open();
    if (poll.isActive()) {
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!saved) {
        std::fprintf(stderr, "rtw_guide_pictures: %s not drawn\n", qPrintable(file));
    }
    return saved;
}

// A few entries of a unit in the history, at fixed times, for the history's picture.
void fillHistory(Programmer& programmer) {
    int minute = 0;
    const auto clock = [&minute] {
        ++minute;
        return rtw::settings::HistoryStamp{2026, 5, 4, 9, 30 + minute, 0};
    };
    const rtw::settings::UnitHistory history(rtw::settings::defaultHistoryFolder(), clock);
    for (const auto kind : {rtw::settings::HistoryKind::Read, rtw::settings::HistoryKind::Send,
                            rtw::settings::HistoryKind::Read}) {
        [[maybe_unused]] const auto kept = history.record("A50XK3QZ", programmer.config(), kind);
    }
    programmer.commands().history().setUnitHistory(
        rtw::settings::UnitHistory(rtw::settings::defaultHistoryFolder()));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const auto language = arguments.size() == 4
                              ? rtw::text::languageFromCode(arguments[1].toStdString())
                              : std::nullopt;
    if (!language) {
        std::fputs("usage: rtw_guide_pictures LANG EXAMPLE.pff OUTDIR\n", stderr);
        return 2;
    }
    const QDir out(arguments[3]);
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "rtw_guide_pictures: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    rtw::ui::useLanguage(*language);
    rtw::ui::ProgrammerOptions options;
    options.link = rtw::ui::LinkChoice::Simulated;
    options.pacedSimulation = false;
    Programmer programmer(options);
    programmer.start(arguments[2]);
    QApplication::processEvents();

    bool good = programmer.fMain().grab().save(out.filePath(QStringLiteral("window.png")));
    fillHistory(programmer);
    rtw::ui::WindowCommands& commands = programmer.commands();
    good = picture(out.filePath(QStringLiteral("history.png")), {},
                   [&] { commands.history().historyClick(); }) &&
           good;
    good = picture(out.filePath(QStringLiteral("shortcuts.png")), {},
                   [&] { commands.help().helpShortcuts(); }) &&
           good;
    good = picture(out.filePath(QStringLiteral("about.png")), {},
                   [&] { commands.help().helpAbout(); }) &&
           good;
    good = picture(out.filePath(QStringLiteral("connection-check.png")),
                   QStringLiteral("ConnectionCheck"),
                   [&] { commands.connection().showConnectionCheck(); }) &&
           good;
    return good ? 0 : 1;
}
