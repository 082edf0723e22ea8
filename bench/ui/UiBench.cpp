// How fast the window is: from process start to the main window shown, and Clear and Open
// of a full configuration (all 184 entries and every text at its full length). Not a test:
// run it by hand and read the figures.
//
//   ui_bench [runs]         start-up runs itself as child processes, then times Clear/Open,
//                           then Cancel while the unit is awaited (20 runs each)
//   ui_bench --cancel       Cancel alone
//
// The platform is the one Qt finds (QT_QPA_PLATFORM=offscreen, or a display / Xvfb).
#include "config/Clear.h"
#include "config/ConfigDiff.h"
#include "config/FieldTable.h"
#include "settings/SettingsFile.h"
#include "sim/Clock.h"
#include "sim/EmulatedBackend.h"
#include "sim/EmulatedUnit.h"
#include "ui/app/Programmer.h"
#include "ui/comparison/ComparisonCommands.h"
#include "ui/comparison/ComparisonMarks.h"
#include "ui/dialogs/ProgressDialog.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

constexpr const char* kChildFlag = "--startup-child";

long long monotonicNanos() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

struct Figures {
    double median = 0;
    double worst = 0;
};

Figures summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.back()};
}

// The child: the programmer's own start-up, up to the main window painted on screen.
int startupChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    rtw::ui::ProgrammerOptions options;
    options.link = rtw::ui::LinkChoice::Simulated;
    rtw::ui::Programmer programmer(options);
    programmer.start();
    QWidget& main = programmer.fMain();
    while (main.windowHandle() == nullptr || !main.windowHandle()->isExposed()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QApplication::processEvents(); // the first paint
    std::printf("%lld\n", monotonicNanos());
    return 0;
}

// Starts this program as a child and measures the time until its window was shown.
double startupOnce(const char* self) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    char* childArgs[] = {const_cast<char*>(self), const_cast<char*>(kChildFlag), nullptr};
    pid_t pid = 0;
    const long long started = monotonicNanos();
    if (posix_spawn(&pid, self, &actions, nullptr, childArgs, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    close(pipeFds[1]);
    std::string out;
    char buffer[64];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty()) {
        std::fprintf(stderr, "the start-up child failed\n");
        std::exit(1);
    }
    return static_cast<double>(std::stoll(out) - started) / 1e6;
}

void fillFull(rtw::config::DeviceConfig& config) {
    int serial = 0;
    for (const rtw::config::FieldInfo& f : rtw::config::allFields()) {
        switch (f.kind) {
        case rtw::config::FieldKind::PhoneEntry:
        case rtw::config::FieldKind::DtmfCode:
            config.setText(f.id, std::to_string(10000000000000LL + ++serial));
            break;
        case rtw::config::FieldKind::SmsText:
            config.setText(f.id, std::string(127, static_cast<char>('a' + serial++ % 26)));
            break;
        case rtw::config::FieldKind::Number:
            config.setText(f.id, std::to_string(f.maximum));
            break;
        case rtw::config::FieldKind::Choice:
            break;
        }
    }
    config.setSelected(rtw::config::field::rbVST(2, rtw::config::field::Contact::NC), true);
}

// Time of one command: the change of the model and every control, then the repaint.
std::pair<double, double> timeCommand(const std::function<void()>& command) {
    const auto start = Clock::now();
    command();
    const auto changed = Clock::now();
    QApplication::processEvents();
    const auto painted = Clock::now();
    return {Millis(changed - start).count(), Millis(painted - start).count()};
}

void timeClearAndOpen(int runs) {
    char arg0[] = "ui_bench";
    char* argv[] = {arg0, nullptr};
    int argc = 1;
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    rtw::ui::ProgrammerOptions options;
    options.link = rtw::ui::LinkChoice::Simulated;
    options.pacedSimulation = false;
    rtw::ui::Programmer programmer(options);
    programmer.start();
    QApplication::processEvents();

    QTemporaryDir dir;
    const std::string file = QDir(dir.path()).filePath(QStringLiteral("full.pff")).toStdString();
    rtw::config::DeviceConfig& config = programmer.config();
    fillFull(config);
    rtw::settings::SaveSettingsFile(config, file);
    const rtw::config::DeviceConfig full(config);

    std::vector<double> clearModel, clearPainted, openModel, openPainted;
    for (int i = 0; i < runs; ++i) {
        const auto [cm, cp] = timeCommand([&] { rtw::config::clearConfiguration(config); });
        const auto [om, op] = timeCommand([&] { rtw::settings::OpenSettingsFile(config, file); });
        if (!config.sameValues(full)) {
            std::fprintf(stderr, "Open did not give the full configuration back\n");
            std::exit(1);
        }
        clearModel.push_back(cm);
        clearPainted.push_back(cp);
        openModel.push_back(om);
        openPainted.push_back(op);
    }
    const auto report = [](const char* what, const std::vector<double>& values) {
        const Figures f = summarise(values);
        std::printf("  %-34s median %7.2f ms   worst %7.2f ms\n", what, f.median, f.worst);
    };
    std::printf("Clear and Open of a full configuration (%d runs, target under 30 ms):\n", runs);
    report("Clear", clearModel);
    report("Clear, window repainted", clearPainted);
    report("Open", openModel);
    report("Open, window repainted", openPainted);

    // A comparison in which every field differs: marking all of them and the list.
    const std::vector<rtw::config::FieldDifference> all =
        rtw::config::compareConfigs(config, rtw::config::DeviceConfig());
    std::vector<double> marked, markedPainted;
    for (int i = 0; i < runs; ++i) {
        const auto [mm, mp] = timeCommand([&] {
            programmer.commands().comparison().marks().show(all, QStringLiteral("voll"),
                                                            QStringLiteral("leer"));
        });
        marked.push_back(mm);
        markedPainted.push_back(mp);
        programmer.commands().comparison().marks().clear();
    }
    std::printf("Marking a comparison of %zu differences (%d runs, target under 100 ms):\n",
                all.size(), runs);
    report("Mark", marked);
    report("Mark, window repainted", markedPainted);
}

// From the click on Cancel to the transfer's end, while a unit on the paced line never
// greets or never answers the handshake right. The click comes at a different point of the
// port's read each run.
void timeCancel(int runs) {
    char arg0[] = "ui_bench";
    char* argv[] = {arg0, nullptr};
    int argc = 1;
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    std::printf("Cancel while the unit is awaited (%d runs each, target under 100 ms):\n", runs);
    for (const bool handshake : {false, true}) {
        rtw::sim::EmulatedUnit unit;
        rtw::sim::SteadyClock clock;
        auto backend =
            std::make_unique<rtw::sim::EmulatedBackend>(unit, clock, rtw::sim::Pacing::Paced);
        if (handshake) {
            backend->faults().wrongHandshakeAnswers = 1'000'000;
        } else {
            backend->faults().noGreeting = true;
        }
        rtw::ui::Programmer programmer(std::move(backend));
        programmer.start();
        QApplication::processEvents();
        std::vector<double> reaction;
        // The greeting's end says "Falsche USB-Gerät !": the box marks the end and is closed.
        std::optional<Clock::time_point> boxShown;
        QTimer closer;
        closer.setInterval(1);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (!boxShown) {
                    boxShown = Clock::now();
                }
                box->done(QMessageBox::Ok);
            }
        });
        closer.start();
        for (int i = 0; i < runs; ++i) {
            Clock::time_point clicked;
            boxShown.reset();
            // The greeting wait lasts 2 s; the handshake is under way from about 2.1 s on.
            const int after = (handshake ? 2300 : 300) + (i * 37) % 500;
            QTimer::singleShot(after, [&] {
                clicked = Clock::now();
                programmer.fSend().btnCancel->click();
            });
            programmer.fMain().btnSendClick();
            reaction.push_back(Millis(boxShown.value_or(Clock::now()) - clicked).count());
            QApplication::processEvents();
        }
        const Figures f = summarise(reaction);
        std::printf("  %-34s median %7.2f ms   worst %7.2f ms\n",
                    handshake ? "Cancel during the handshake" : "Cancel during the greeting wait",
                    f.median, f.worst);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) {
        return startupChild(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], "--cancel") == 0) {
        timeCancel(20);
        return 0;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::printf("Platform: %s\n", std::getenv("QT_QPA_PLATFORM") != nullptr
                                      ? std::getenv("QT_QPA_PLATFORM")
                                      : "Qt's default");
    std::vector<double> startup;
    startupOnce(argv[0]); // warms the file cache
    for (int i = 0; i < runs; ++i) {
        startup.push_back(startupOnce(argv[0]));
    }
    const Figures s = summarise(startup);
    std::printf("Process start to main window shown (%d runs, target under 300 ms):\n", runs);
    std::printf("  %-34s median %7.2f ms   worst %7.2f ms\n", "start-up", s.median, s.worst);
    timeClearAndOpen(runs);
    timeCancel(20);
    return 0;
}
