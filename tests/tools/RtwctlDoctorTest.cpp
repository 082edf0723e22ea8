// rtwctl doctor as a user runs it: a separate process, against the emulated unit on a
// pseudo-terminal (rtwctl sim's, and one served here with a fault), and against nothing.
#include "sim/PtyServerPosix.h"
#include "support/MiniJson.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// posix_spawn takes the environment as an argument, so the global environ is declared for it.
extern char** environ;

namespace rtw {
namespace {

using test::JsonReader;
using test::JsonValue;

// status stays -1 when rtwctl could not be started or did not exit normally.
struct DoctorRun {
    int status = -1;
    std::string out;
};

// Wraps arg in single quotes for popen's shell and writes each quote inside it as '\'' (close the
// quote, an escaped quote, reopen). For example, it's becomes 'it'\''s'.
std::string quotedForShell(const std::string& arg) {
    std::string out = "'";
    for (const char c : arg) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// rtwctl with these arguments; its standard output and exit status.
DoctorRun doctor(const std::vector<std::string>& args) {
    std::string command = quotedForShell(RTWCTL_PATH) + " doctor";
    for (const std::string& arg : args) {
        command += " " + quotedForShell(arg);
    }
    // Standard error is dropped, so out holds only the report the tests parse.
    command += " 2>/dev/null";
    DoctorRun run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot start " << command;
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    // Reads until fread returns 0 at the end of the output. pclose then waits for the process and
    // yields its wait status.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), n);
    }
    const int status = ::pclose(pipe);
    // A process ended by a signal has no exit code and counts as -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A parse failure is recorded as a test failure, and an empty JsonValue is returned so the
// caller's own checks still run.
JsonValue parsed(const DoctorRun& run) {
    const std::optional<JsonValue> value = JsonReader::parse(run.out);
    EXPECT_TRUE(value.has_value()) << run.out;
    return value.value_or(JsonValue{});
}

// Collects each problem's code in report order. A report without a problems entry gives an empty
// list, and every problem is expected to carry a code.
std::vector<std::string> codesOf(const JsonValue& json) {
    std::vector<std::string> codes;
    if (const JsonValue* problems = json.find("problems")) {
        for (const JsonValue& problem : problems->items) {
            codes.push_back(problem.find("code")->text);
        }
    }
    return codes;
}

// `rtwctl sim` in its own process; its first line names the pseudo-terminal.
class SimProcess {
public:
    // Spawns rtwctl sim with its standard output on a pipe and its standard error on /dev/null. If
    // the pipe cannot be made, both members stay -1 and firstLine yields nothing.
    SimProcess() {
        int pipeEnds[2] = {-1, -1};
        if (::pipe(pipeEnds) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        // Its notes of every connection would clutter the test's output.
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::string program = RTWCTL_PATH;
        std::string sim = "sim";
        char* argv[] = {program.data(), sim.data(), nullptr};
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        m_out = pipeEnds[0];
    }
    // Stops the child with SIGTERM and reaps it with waitpid before closing the read end.
    ~SimProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
        if (m_out >= 0) {
            ::close(m_out);
        }
    }
    // Copying is deleted so that only one object ever kills the child and closes the descriptor.
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // The first line, waited for up to five seconds.
    std::optional<std::string> firstLine() {
        std::string line;
        while (true) {
            pollfd ready{m_out, POLLIN, 0};
            if (::poll(&ready, 1, 5000) != 1) {
                return std::nullopt;
            }
            char c = 0;
            if (::read(m_out, &c, 1) != 1) {
                return std::nullopt;
            }
            if (c == '\n') {
                return line;
            }
            line += c;
        }
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
};

// The emulated unit with a fault, served on a thread of the test.
class ServedUnit {
public:
    // The server runs on its own thread. The destructor asks it to stop and only then joins the
    // thread, which ends when run() returns.
    explicit ServedUnit(sim::Faults faults) : m_server(options(std::move(faults))) {
        m_thread = std::thread([this] { m_server.run(); });
    }
    ~ServedUnit() {
        m_server.requestStop();
        m_thread.join();
    }
    ServedUnit(const ServedUnit&) = delete;
    ServedUnit& operator=(const ServedUnit&) = delete;
    [[nodiscard]] const std::string& path() const { return m_server.path(); }
    // How many connections the server has accepted; the tests use it to tell whether doctor opened
    // the port.
    [[nodiscard]] int connections() const { return m_server.connections(); }

private:
    static sim::PtyServerOptions options(sim::Faults faults) {
        sim::PtyServerOptions options;
        options.paced = false;
        options.faults = std::move(faults);
        return options;
    }
    sim::PtyServer m_server;
    std::thread m_thread;
};

// The sim prints its pseudo-terminal's path as its first line, and doctor then probes that path,
// first as text and then as JSON.
TEST(RtwctlDoctor, ProbeHearsTheGreetingOfRtwctlSim) {
    SimProcess sim;
    const std::optional<std::string> pty = sim.firstLine();
    ASSERT_TRUE(pty.has_value());

    // --probe opens the port and listens for the greeting. The expected result is exit 0, with the
    // text naming the greeting and saying the unit is reachable.
    const DoctorRun text = doctor({"--port", *pty, "--probe"});
    EXPECT_EQ(text.status, 0) << text.out;
    EXPECT_NE(text.out.find("Gruß des Wählgeräts: „RTW53zem“"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Ergebnis: Das Wählgerät ist erreichbar."), std::string::npos);

    const DoctorRun json = doctor({"--port", *pty, "--probe", "--json"});
    EXPECT_EQ(json.status, 0);
    const JsonValue value = parsed(json);
    EXPECT_TRUE(value.find("reachable")->boolean);
    EXPECT_EQ(value.find("greeting")->text, "RTW53zem");
    EXPECT_TRUE(codesOf(value).empty());
    const auto& devices = value.find("devices")->items;
    ASSERT_EQ(devices.size(), 1U);
    // The one device listed is the sim's node, reported as a serial device the user can access.
    EXPECT_EQ(devices[0].find("node")->text, *pty);
    EXPECT_EQ(devices[0].find("backend")->text, "serial");
    EXPECT_TRUE(devices[0].find("access")->boolean);
}

// Both a unit that sends no greeting and one that greets like another device must end with exit 1
// and exactly one problem code. The JSON greeting is null in the first case and holds what was
// heard in the second.
TEST(RtwctlDoctor, ProbeTellsASilentUnitFromAnotherDevice) {
    sim::Faults silent;
    silent.noGreeting = true;
    sim::Faults other;
    other.greeting = "ATZ\r\nOK";
    const struct {
        const char* name;
        sim::Faults faults;
        const char* code;
        std::optional<std::string> greeting;
    } cases[] = {
        {"silent", silent, "no-greeting", std::nullopt},
        {"another device", other, "wrong-greeting", "ATZ\r\nOK"},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh served unit, which is stopped when the loop body ends.
        const ServedUnit unit(c.faults);
        const DoctorRun json = doctor({"--port", unit.path(), "--probe", "--json"});
        EXPECT_EQ(json.status, 1) << c.name;
        const JsonValue value = parsed(json);
        EXPECT_FALSE(value.find("reachable")->boolean) << c.name;
        EXPECT_EQ(codesOf(value), std::vector<std::string>{c.code}) << c.name;
        if (c.greeting) {
            EXPECT_EQ(value.find("greeting")->text, *c.greeting) << c.name;
        } else {
            EXPECT_EQ(value.find("greeting")->kind, JsonValue::Kind::Null) << c.name;
        }
    }
}

// A survey without --probe must report no greeting and leave the server with no connection. The
// probe that follows does connect.
TEST(RtwctlDoctor, WithoutProbeNothingIsOpened) {
    sim::Faults faults;
    const ServedUnit unit(faults);
    // Opening would reset the unit; a survey only looks.
    const DoctorRun json = doctor({"--port", unit.path(), "--json"});
    EXPECT_EQ(json.status, 0) << json.out;
    EXPECT_EQ(parsed(json).find("greeting")->kind, JsonValue::Kind::Null);
    EXPECT_EQ(unit.connections(), 0);
    EXPECT_EQ(doctor({"--port", unit.path(), "--probe"}).status, 0);
    EXPECT_GT(unit.connections(), 0); // the probe did open it
}

// A port path that does not exist must give exit 1 and the single problem no-device, naming that
// path.
TEST(RtwctlDoctor, ANamedPortThatIsNotThere) {
    const DoctorRun json = doctor({"--port", "/dev/rtw-no-such-port", "--json"});
    EXPECT_EQ(json.status, 1);
    const JsonValue value = parsed(json);
    EXPECT_EQ(codesOf(value), std::vector<std::string>{"no-device"});
    EXPECT_EQ(value.find("problems")->items.at(0).find("device")->text, "/dev/rtw-no-such-port");
}

// A regular file, a folder, a FIFO and two character devices that are not serial ports must each
// be reported as unreachable. The JSON must carry the single code not-serial, both with and
// without --probe.
TEST(RtwctlDoctor, ANamedPathThatIsNoSerialDevice) {
    char folderTemplate[] = "/tmp/rtw-doctor-XXXXXX";
    ASSERT_NE(::mkdtemp(folderTemplate), nullptr);
    const std::string folder = folderTemplate;
    const std::string file = folder + "/file.txt";
    const std::string fifo = folder + "/fifo";
    std::FILE* written = std::fopen(file.c_str(), "w");
    ASSERT_NE(written, nullptr);
    std::fputs("x", written);
    std::fclose(written);
    // Created with mode 0600 inside the folder that mkdtemp made by filling in the XXXXXX.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path :
         {file, folder, fifo, std::string("/dev/zero"), std::string("/dev/null")}) {
        const DoctorRun report = doctor({"--port", path});
        EXPECT_EQ(report.status, 1) << path << report.out;
        EXPECT_NE(report.out.find("Ergebnis: Das Wählgerät ist nicht erreichbar."),
                  std::string::npos)
            << path << report.out;
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"--port", path, "--json"},
              std::vector<std::string>{"--port", path, "--probe", "--json"}}) {
            const DoctorRun json = doctor(args);
            EXPECT_EQ(json.status, 1) << path;
            const JsonValue value = parsed(json);
            EXPECT_FALSE(value.find("reachable")->boolean) << path;
            EXPECT_EQ(codesOf(value), std::vector<std::string>{"not-serial"}) << path;
        }
    }
    std::remove(file.c_str());
    std::remove(fifo.c_str());
    ::rmdir(folder.c_str());
}

// Usage errors must exit with 2: --port without a value, an empty port, an operand and an unknown
// option.
TEST(RtwctlDoctor, Usage) {
    EXPECT_EQ(doctor({"--port"}).status, 2);
    EXPECT_EQ(doctor({"--port", ""}).status, 2);
    EXPECT_EQ(doctor({"extra"}).status, 2);
    EXPECT_EQ(doctor({"--bogus"}).status, 2);
}

} // namespace
} // namespace rtw
