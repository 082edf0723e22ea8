// rtwctl send, read and sim as a user runs them: separate processes on a real
// pseudo-terminal. Every wait is bounded; no test waits out a transfer time-out.
#include "config/DeviceConfig.h"
#include "image/ConfigImage.h"
#include "settings/SettingsFile.h"
#include "sim/PtyServerPosix.h"
#include "support/ChildProcess.h"
#include "support/Outcome.h"
#include "support/PseudoTerminal.h"
#include "support/TempFolder.h"
#include "text/Cp1252.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace rtw::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Path of the rtwctl binary under test, taken from the RTWCTL_PATH compile definition. Every Child
// runs this binary, after any wrapper program.
const char* const kRtwctl = RTWCTL_PATH;

// rtwctl as a child process, behind a wrapper program when one is given.
class Child : public ChildProcess {
public:
    Child(const std::vector<std::string>& args, const fs::path& out, const fs::path& err,
          bool stdoutPipe = false, int errFd = -1, const std::vector<std::string>& wrapper = {})
        : ChildProcess(commandLine(args, wrapper), out, err, stdoutPipe, errFd) {}

private:
    // Builds the argument vector as wrapper words, then the rtwctl path, then the rtwctl
    // arguments. With an empty wrapper the line starts at rtwctl itself; with setpriv words,
    // setpriv runs rtwctl as another user.
    static std::vector<std::string> commandLine(const std::vector<std::string>& args,
                                                const std::vector<std::string>& wrapper) {
        std::vector<std::string> line = wrapper;
        line.emplace_back(kRtwctl);
        line.insert(line.end(), args.begin(), args.end());
        return line;
    }
};

class RtwctlTransfer : public ::testing::Test {
protected:
    fs::path file(const std::string& name) const { return m_dir / name; }

    // Runs rtwctl to the end with stdout and stderr in the shared out.txt and err.txt, so each
    // call overwrites the last one's output. A run that outlives the limit is reported with EXPECT
    // rather than ASSERT, so the test goes on with status -1.
    Outcome run(const std::vector<std::string>& args, std::chrono::milliseconds limit = 20s) {
        Child child(args, file("out.txt"), file("err.txt"));
        const auto status = child.wait(limit);
        EXPECT_TRUE(status.has_value()) << "rtwctl did not end in time";
        return {status.value_or(-1), readAll(file("out.txt")), readAll(file("err.txt"))};
    }

    // A configuration that sets text, number and selection fields, including CP1252 text with
    // umlauts and a CR LF line break. Several tests save it as the file to send.
    static config::DeviceConfig sample() {
        config::DeviceConfig config;
        config.setText("editPOV1_1", "+421905123456");
        config.setText("editPOV1_2", "0905111222");
        config.setText("editTCV2_1", "112");
        config.setText("memoSMSV1", text::cp1252FromUtf8("Eingang 1 ausgelöst\r\nbitte prüfen"));
        config.setText("MemoDTMFZAP1", "4711");
        config.setText("spinCAS", "23");
        config.setText("spinDELAY2", "255");
        config.setSelected("rbVST1_2", true);
        return config;
    }

    TempFolder m_folder;
    // Binds to the folder's path, so m_folder must stay declared before it; members are
    // initialised in declaration order.
    const fs::path& m_dir = m_folder.path();
};

// Encodes the configuration into blocks and stores each one in an image. The memory is returned as
// a byte string so it can be compared with the sim's memory and dump files.
std::string imageOf(const config::DeviceConfig& config) {
    image::ConfigImage image;
    for (const image::ImageBlock& block : image::EncodeImage(config)) {
        image.store(block);
    }
    return std::string(image.memory().begin(), image.memory().end());
}

TEST_F(RtwctlTransfer, ReadSendAndReadAgainThroughTheEmulatedUnit) {
    const config::DeviceConfig first = sample();
    config::DeviceConfig second;
    second.setText("editPZS1_1", "0900123123");
    second.setText("memoSMSVYP2", "aus");
    settings::SaveSettingsFile(first, file("first.pff").string());
    settings::SaveSettingsFile(second, file("second.pff").string());
    {
        std::ofstream memory(file("memory.bin"), std::ios::binary);
        memory << imageOf(first);
    }

    // The sim starts unpaced, with its memory preloaded from the first configuration, and writes
    // its memory to dump.bin when it ends. Its standard output is a pipe, and its first line names
    // the pseudo-terminal that clients open.
    Child sim({"sim", "--no-pace", "--memory", file("memory.bin").string(), "--dump",
               file("dump.bin").string()},
              {}, file("sim.txt"), true);
    const std::optional<std::string> pty = sim.firstLine(5s);
    ASSERT_TRUE(pty.has_value()) << readAll(file("sim.txt"));
    // rfind with position 0 tests only whether the line starts with "/dev/".
    ASSERT_EQ(pty->rfind("/dev/", 0), 0U) << *pty;

    // Options before and after FILE.
    const Outcome readFirst = run({"read", file("got1.pff").string(), "--port", *pty});
    EXPECT_EQ(readFirst.status, 0) << readFirst.err;
    EXPECT_EQ(readAll(file("got1.pff")), readAll(file("first.pff")));

    const Outcome send = run({"send", "--port", *pty, file("second.pff").string()});
    EXPECT_EQ(send.status, 0) << send.err;
    EXPECT_EQ(send.err, ""); // no progress line when stderr is no terminal
    // The emulated unit writes its dump as the last echo goes out, in its own process.
    const auto dumped = Clock::now() + 2s;
    while (readAll(file("dump.bin")) != imageOf(second) && Clock::now() < dumped) {
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(readAll(file("dump.bin")), imageOf(second));

    const Outcome readSecond = run({"read", file("got2.pff").string(), "--port", *pty});
    EXPECT_EQ(readSecond.status, 0) << readSecond.err;
    EXPECT_EQ(readAll(file("got2.pff")), readAll(file("second.pff")));

    // After SIGINT the sim must still exit with status 0.
    sim.signal(SIGINT);
    EXPECT_EQ(sim.wait(5s), 0);
}

TEST_F(RtwctlTransfer, SimStopsCleanlyOnInterruptAndOnTheSessionsEnd) {
    // The same run repeats for each of the three signals. Each must end the sim with status 0 and
    // a dump of 4096 bytes.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        // Removes the previous round's dump, so the size check only sees a dump written by this
        // sim.
        std::filesystem::remove(file("dump.bin"));
        Child sim({"sim", "--no-pace", "--dump", file("dump.bin").string()}, {}, file("sim.txt"),
                  true);
        // The first line shows the sim is up and serving before the signal is sent.
        ASSERT_TRUE(sim.firstLine(5s).has_value()) << readAll(file("sim.txt"));
        sim.signal(signal);
        EXPECT_EQ(sim.wait(5s), 0);
        EXPECT_EQ(readAll(file("dump.bin")).size(), 4096U);
    }
}

TEST_F(RtwctlTransfer, ProgressLineOnATerminalOnly) {
    settings::SaveSettingsFile(sample(), file("sent.pff").string());
    for (const bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "quiet" : "progress");
        PseudoTerminal terminal;
        // The terminal's slave side becomes rtwctl's standard error, so rtwctl sees a terminal
        // there.
        const int slave = ::open(terminal.slavePath().c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(slave, 0);
        // Raw mode turns off output processing such as newline translation. The bytes read from
        // the master are then exactly what rtwctl wrote.
        termios t{};
        ::tcgetattr(slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(slave, TCSANOW, &t);

        std::vector<std::string> args = {"send", file("sent.pff").string(), "--simulate"};
        if (quiet) {
            args.emplace_back("--quiet");
        }
        // The child gets the slave as stderr. The parent closes its own copy right after, so only
        // rtwctl holds it.
        Child send(args, file("out.txt"), {}, false, slave);
        ::close(slave);
        // Drain the terminal while rtwctl runs, or a full terminal would stop it.
        std::string shown;
        std::optional<int> status;
        const auto end = Clock::now() + 20s;
        while (Clock::now() < end) {
            // Reads for up to 20 ms at a time. While data keeps coming, the loop reads again
            // before it looks at the process.
            const std::vector<std::uint8_t> got = terminal.receive(4096, 20);
            if (!got.empty()) {
                shown.append(got.begin(), got.end());
                continue;
            }
            if (status) {
                break; // ended, and nothing more to read
            }
            // A wait of zero only checks whether rtwctl has ended. The loop then stops at the
            // first empty read after the exit, so output written just before the end is still
            // collected.
            status = send.wait(0ms);
        }
        terminal.hangUp();
        EXPECT_EQ(status, 0) << shown;
        if (quiet) {
            EXPECT_EQ(shown, "");
        } else {
            EXPECT_NE(shown.find("Sende Daten: Enwarte ich Antwort... (Strg+C: abbrechen)"),
                      std::string::npos)
                << shown;
            EXPECT_NE(shown.find("Sende Daten: Sende Daten.Bitte warten... 50%"),
                      std::string::npos);
            EXPECT_NE(shown.find("Sende Daten: Sende Daten.Bitte warten... 100%"),
                      std::string::npos);
            // The line is taken off again at the end.
            EXPECT_EQ(shown.substr(shown.size() - 4), "\r\x1b[K");
            // Only whole states are drawn, never a caption without its label.
            const std::string clear = "\r\x1b[K";
            // Splits the output at each clear sequence, a carriage return then erase to end of
            // line. The search starts at at + 1 so the clear already at at is not found again.
            // Example: in "\r\x1b[KA\r\x1b[KB" the first piece is the 5 bytes before position 5
            // and gives "A"; the rest gives "B".
            for (std::size_t at = 0; at < shown.size();) {
                const std::size_t next = shown.find(clear, at + 1);
                // When no further clear follows, npos takes the substring to the end.
                const std::string drawn =
                    shown.substr(at, next == std::string::npos ? next : next - at);
                at = next == std::string::npos ? shown.size() : next;
                const std::string line =
                    drawn.starts_with(clear) ? drawn.substr(clear.size()) : drawn;
                EXPECT_TRUE(line.empty() ||
                            line == "Sende Daten: Enwarte ich Antwort... (Strg+C: abbrechen)" ||
                            line.starts_with("Sende Daten: Sende Daten.Bitte warten... "))
                    << line;
            }
        }
    }
}

// One rtwctl invocation, with the exit status it must end with and text its stderr must contain.
struct CommandCase {
    const char* name;
    std::vector<std::string> args; // "{sent}" and "{dir}" are replaced
    int status;
    std::string errContains; // UTF-8
};

TEST_F(RtwctlTransfer, ExitStatusAndMessages) {
    settings::SaveSettingsFile(sample(), file("sent.pff").string());
    config::DeviceConfig invalid;
    invalid.setText("spinCAS", "99");
    settings::SaveSettingsFile(invalid, file("invalid.pff").string());

    // Exit status 0 is success, 1 a failed transfer or missing unit, and 2 a problem with the
    // command line or with local files. The cases test these exact values.
    const CommandCase cases[] = {
        {"send to the emulated unit", {"send", "{dir}/sent.pff", "--simulate"}, 0, ""},
        {"read from the emulated unit", {"read", "--simulate", "{dir}/new.pff"}, 0, ""},
        {"no unit on the named port",
         {"send", "{dir}/sent.pff", "--port", "{dir}/no-tty"},
         1,
         "Nicht verbunden Wählgerät!"},
        {"the named port is a file",
         {"read", "--port", "{dir}/invalid.pff", "{dir}/never.pff"},
         1,
         "ist kein serielles Gerät"},
        {"the named port is a folder",
         {"send", "{dir}/sent.pff", "--port", "{dir}"},
         1,
         "ist kein serielles Gerät"},
        {"configuration that cannot be sent",
         {"send", "{dir}/invalid.pff", "--simulate"},
         1,
         "Die Konfiguration kann nicht gesendet werden:"},
        {"missing file", {"send", "{dir}/missing.pff", "--simulate"}, 2, "gibt es nicht"},
        {"file that cannot be written",
         {"read", "{dir}/no/such/folder.pff", "--simulate"},
         2,
         "Unable to write to"},
        {"port and simulate",
         {"send", "{dir}/sent.pff", "--simulate", "--port", "x"},
         2,
         "gehen nicht zusammen"},
        {"trace that cannot be written",
         {"send", "{dir}/sent.pff", "--simulate", "--trace", "{dir}/no/trace.txt"},
         2,
         "die Protokolldatei"},
        {"no file", {"read", "--simulate"}, 2, ""},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args;
        for (std::string a : c.args) {
            // Only the first "{dir}" in each argument is replaced, which is enough because no
            // argument holds two.
            if (const auto at = a.find("{dir}"); at != std::string::npos) {
                a.replace(at, 5, m_dir.string());
            }
            args.push_back(a);
        }
        const Outcome r = run(args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.errContains), std::string::npos) << r.err;
    }
    // A Read writes its file only when the whole memory arrived.
    EXPECT_TRUE(fs::exists(file("new.pff")));
    // never.pff was to be read through a port that is a plain file, so the run failed before any
    // file was written.
    EXPECT_FALSE(fs::exists(file("never.pff")));
}

TEST_F(RtwctlTransfer, TraceLogsEveryByteWithTime) {
    settings::SaveSettingsFile(sample(), file("sent.pff").string());
    const Outcome r = run(
        {"send", file("sent.pff").string(), "--simulate", "--trace", file("trace.txt").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string trace = readAll(file("trace.txt"));
    // The trace prints each transfer as direction, bytes done / bytes asked, then the bytes in
    // hex. These lines check the greeting read, the one byte written after it, and the first and
    // last kind of data frame.
    EXPECT_NE(trace.find(" read  8/8  52 54 57 35 33 7A 65 6D\n"), std::string::npos);
    EXPECT_NE(trace.find(" write 1/1  AA\n"), std::string::npos);
    EXPECT_NE(trace.find(" write 18/18  00 00 0D 2B 34 32 31 39"), std::string::npos) << trace;
    EXPECT_NE(trace.find(" write 18/18  80 80 "), std::string::npos);
    // 255 frames with their echoes, and the handshake's answer.
    auto lines = [&](const std::string& what) {
        std::size_t n = 0;
        for (auto at = trace.find(what); at != std::string::npos; at = trace.find(what, at + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(lines(" write 18/18  "), 255U);
    EXPECT_EQ(lines(" read  16/16  "), 256U);
}

// A unit of the test's own on a pseudo-terminal, for what the emulated one never does on
// request: falling silent at a chosen step while rtwctl is interrupted, or skipping blocks
// in a Read.
class ScriptedPty {
public:
    // BeforeGreeting stays silent once the client has opened the terminal. AtHandshake greets,
    // takes the client's one byte and then answers nothing. Never plays a whole Send, or a Read
    // that skips blocks.
    enum class Stop { BeforeGreeting, AtHandshake, Never };

    // Opens a pseudo-terminal master, sets it raw so bytes pass unchanged, and starts the serving
    // thread. m_path names the slave side, which rtwctl opens as its port.
    explicit ScriptedPty(Stop stop) : m_stop(stop) {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ::grantpt(m_master);
        ::unlockpt(m_master);
        m_path = ::ptsname(m_master);
        termios t{};
        ::tcgetattr(m_master, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(m_master, TCSANOW, &t);
        m_thread = std::thread([this] { serve(); });
    }
    // Sets m_quit before joining. Every wait in serve polls for at most 20 ms, so the thread
    // notices within that time. The master is closed only after the join, so the thread never uses
    // a closed descriptor.
    ~ScriptedPty() {
        m_quit = true;
        m_thread.join();
        ::close(m_master);
    }
    ScriptedPty(const ScriptedPty&) = delete;
    ScriptedPty& operator=(const ScriptedPty&) = delete;

    [[nodiscard]] const std::string& path() const { return m_path; }
    // Set once the unit got as far as the script goes (and a bit of the data phase).
    std::atomic<bool> reachedStop{false};

private:
    // Collects n bytes over as many reads as it takes, polling 20 ms at a time. Failed or empty
    // reads are retried. It returns false only when m_quit is set before n bytes arrived.
    bool readExactly(std::uint8_t* into, std::size_t n) {
        std::size_t got = 0;
        while (got < n && !m_quit) {
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, 20) == 1 && (p.revents & POLLIN)) {
                const ssize_t r = ::read(m_master, into + got, n - got);
                if (r > 0) {
                    got += static_cast<std::size_t>(r);
                }
            }
        }
        return got == n;
    }
    void writeAll(const std::vector<std::uint8_t>& bytes) const {
        [[maybe_unused]] const ssize_t ignored = ::write(m_master, bytes.data(), bytes.size());
    }
    void serve() {
        // The other side opened the terminal once POLLHUP is gone. Greet once it has held it
        // for a while: a presence probe closes again at once, and the real open purges what
        // came before it, however slowly a loaded machine gets there.
        auto openSince = Clock::now();
        bool open = false;
        // Leaves the loop once the slave has been open for 150 ms without a break. Each return of
        // POLLHUP resets the start of that time.
        while (!m_quit && !(open && Clock::now() - openSince >= 150ms)) {
            pollfd p{m_master, POLLIN, 0};
            ::poll(&p, 1, 5);
            const bool nowOpen = (p.revents & POLLHUP) == 0;
            if (nowOpen && !open) {
                openSince = Clock::now();
            }
            open = nowOpen;
        }
        if (m_stop == Stop::BeforeGreeting) {
            reachedStop = true;
            return;
        }
        // The Send path answers with 16 bytes that start with 0x06. It then takes up to 255 frames
        // of 18 bytes and echoes each frame without its first two bytes, 16 bytes per echo.
        writeAll({'R', 'T', 'W', '5', '3', 'z', 'e', 'm'});
        std::uint8_t byte = 0;
        if (!readExactly(&byte, 1)) {
            return;
        }
        if (m_stop == Stop::AtHandshake) {
            reachedStop = true;
            return;
        }
        // A 0x60 after the greeting starts the Read path. Any other byte is served as a Send.
        if (byte == 0x60) {
            serveJumpingRead();
            return;
        }
        std::vector<std::uint8_t> answer(16, 0);
        answer[0] = 0x06;
        writeAll(answer);
        for (int frame = 0; frame < 255 && !m_quit; ++frame) {
            std::array<std::uint8_t, 18> f{};
            if (!readExactly(f.data(), f.size())) {
                return;
            }
            writeAll({f.begin() + 2, f.end()});
            // At frame 20 the test is told to interrupt. The 100 ms pause lets the interrupt
            // arrive while the client is still in the data phase.
            if (frame == 20) {
                reachedStop = true;
                std::this_thread::sleep_for(100ms); // the interrupt lands in the data phase
            }
        }
    }

    // A Read that jumps from block 10 to the last block, 4080.
    void serveJumpingRead() {
        // Answers with 16 bytes that start with 0x60. Before each of 12 packets it takes one byte
        // from the client, then sends 18 bytes whose first two give the address high byte first.
        std::vector<std::uint8_t> answer(16, 0);
        answer[0] = 0x60;
        writeAll(answer);
        for (int block = 0; block <= 11 && !m_quit; ++block) {
            std::uint8_t ack = 0;
            if (!readExactly(&ack, 1)) {
                return;
            }
            // Blocks 0 to 10 go to addresses 0 to 160 in steps of 16. Block 11 goes to 4080,
            // packed as 0x0F then 0xF0, so addresses 176 to 4079 never come.
            const int address = block == 11 ? 4080 : block * 16;
            std::vector<std::uint8_t> packet(18, 0);
            packet[0] = static_cast<std::uint8_t>(address >> 8);
            packet[1] = static_cast<std::uint8_t>(address & 0xFF);
            writeAll(packet);
        }
        // Set only after all 12 packets went out, which shows the client asked for each of them.
        reachedStop = true;
    }

    Stop m_stop;
    int m_master = -1;
    std::string m_path;
    std::atomic<bool> m_quit{false};
    std::thread m_thread;
};

// errLacks is checked only when it is not empty. It catches a message from the wrong phase.
struct InterruptCase {
    const char* name;
    ScriptedPty::Stop stop;
    int status;
    std::string errContains;
    std::string errLacks;
};

TEST_F(RtwctlTransfer, CtrlCCancelsWhileTheUnitIsAwaitedOnly) {
    settings::SaveSettingsFile(sample(), file("sent.pff").string());
    // SIGINT while the greeting is awaited ends rtwctl with the wrong-device message. During the
    // handshake it cancels the transfer. In the data phase it is ignored, and the Send still ends
    // with status 0.
    const InterruptCase cases[] = {
        {"greeting wait", ScriptedPty::Stop::BeforeGreeting, 1, "Falsche USB-Gerät !", ""},
        {"handshake", ScriptedPty::Stop::AtHandshake, 1, "abgebrochen", "Falsche"},
        {"data phase", ScriptedPty::Stop::Never, 0, "Strg+C übergangen", "abgebrochen"},
    };
    for (const InterruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPty unit(c.stop);
        Child send({"send", file("sent.pff").string(), "--port", unit.path()}, file("out.txt"),
                   file("err.txt"));
        const auto end = Clock::now() + 5s;
        // Polls the unit's flag every 5 ms for up to 5 s. The signal is sent only once the chosen
        // step is reached.
        while (!unit.reachedStop && Clock::now() < end) {
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_TRUE(unit.reachedStop);
        send.signal(SIGINT);
        const auto status = send.wait(10s);
        const std::string err = readAll(file("err.txt"));
        EXPECT_EQ(status, c.status) << err;
        EXPECT_NE(err.find(c.errContains), std::string::npos) << err;
        if (!c.errLacks.empty()) {
            EXPECT_EQ(err.find(c.errLacks), std::string::npos) << err;
        }
    }
}

// The emulated unit on a pseudo-terminal, served on a thread of the test.
class ServedUnit {
public:
    // The server is built before the thread that runs it, since m_server comes first among the
    // members.
    explicit ServedUnit(sim::PtyServerOptions options) : m_server(std::move(options)) {
        m_thread = std::thread([this] { m_server.run(); });
    }
    // The server is asked to stop and the thread is joined before m_server is destroyed.
    ~ServedUnit() {
        m_server.requestStop();
        m_thread.join();
    }
    ServedUnit(const ServedUnit&) = delete;
    ServedUnit& operator=(const ServedUnit&) = delete;
    [[nodiscard]] const std::string& path() const { return m_server.path(); }

private:
    sim::PtyServer m_server;
    std::thread m_thread;
};

// Unpaced, so the test spends no time on transfer speed, only on the wait for an answer.
sim::PtyServerOptions greetsOnly() {
    sim::PtyServerOptions options;
    options.paced = false;
    options.faults.stopAnsweringAfter = 0; // greets, then answers nothing, the handshake neither
    return options;
}

const std::string kSendSilent =
    "Das Wählgerät antwortet nicht. Die Konfiguration wurde nicht vollständig gesendet!";
const std::string kReadSilent =
    "Das Wählgerät antwortet nicht. Die Konfiguration wurde nicht gelesen!";

TEST_F(RtwctlTransfer, TimeoutEndsTheWaitForTheHandshake) {
    settings::SaveSettingsFile(sample(), file("sent.pff").string());
    ServedUnit unit(greetsOnly());
    // The time-out is given as a separate word here and with "=" for the read below, so both
    // option forms are used.
    const Outcome send =
        run({"send", file("sent.pff").string(), "--port", unit.path(), "--timeout", "0.5"});
    EXPECT_EQ(send.status, 1) << send.err;
    EXPECT_NE(send.err.find(kSendSilent), std::string::npos) << send.err;
    EXPECT_EQ(send.err.find("abgebrochen"), std::string::npos) << send.err;

    const Outcome read =
        run({"read", file("got.pff").string(), "--port", unit.path(), "--timeout=1"});
    EXPECT_EQ(read.status, 1) << read.err;
    EXPECT_NE(read.err.find(kReadSilent), std::string::npos) << read.err;
    EXPECT_FALSE(fs::exists(file("got.pff")));

    // Negative, non-numeric, empty, overflowing and NaN values must each be refused as a usage
    // error (2) that names the option.
    for (const char* bad : {"-1", "x", "", "1e99", "nan"}) {
        const Outcome r = run({"send", file("sent.pff").string(), "--simulate", "--timeout", bad});
        EXPECT_EQ(r.status, 2) << bad << ": " << r.err;
        EXPECT_NE(r.err.find("--timeout"), std::string::npos) << r.err;
    }
}

TEST_F(RtwctlTransfer, WithoutATerminalTheHandshakeWaitEndsAfterThirtySeconds) {
    settings::SaveSettingsFile(sample(), file("sent.pff").string());
    ServedUnit unit(greetsOnly());
    const auto start = Clock::now();
    // The run limit of 120 s is well above the 30 s wait, so the test measures rtwctl's own
    // time-out, not the limit of run.
    const Outcome send = run({"send", file("sent.pff").string(), "--port", unit.path()}, 120s);
    EXPECT_EQ(send.status, 1) << send.err;
    EXPECT_NE(send.err.find(kSendSilent), std::string::npos) << send.err;
    EXPECT_GE(Clock::now() - start, 30s);
}

// Waits until the trace shows the transfer in its data phase.
bool awaitTrace(const fs::path& trace, const std::string& mark) {
    const auto end = Clock::now() + 20s;
    while (Clock::now() < end) {
        if (readAll(trace).find(mark) != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

// mark is the trace text that shows the phase was reached. errContains is what stderr must hold
// after the signal.
struct SignalCase {
    const char* name;
    std::string command; // send or read
    int signal;
    std::string mark; // in the trace once the phase is reached; empty: at once
    std::string errContains;
};

TEST_F(RtwctlTransfer, EndSignalsEndEveryPhaseCleanly) {
    settings::SaveSettingsFile(sample(), file("sent.pff").string());
    // Default options, so the unit is paced.
    sim::PtyServerOptions paced; // 9600 baud: a Send takes seconds, time to be interrupted
    ServedUnit unit(paced);
    const SignalCase cases[] = {
        {"send, greeting wait", "send", SIGTERM, "", "durch SIGTERM beendet"},
        {"send, data phase", "send", SIGTERM, " write 18/18  00 30 ",
         "Die Konfiguration wurde nicht vollständig gesendet!"},
        {"send, data phase, hang-up", "send", SIGHUP, " write 18/18  00 30 ",
         "durch SIGHUP beendet"},
        {"read, data phase", "read", SIGTERM, " read  18/18  00 30 ",
         "Die Konfiguration wurde nicht gelesen!"},
    };
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file("trace.txt"));
        // A send uses the saved sent.pff. A read targets got.pff, which must never exist after an
        // interrupted transfer.
        const std::string target = c.command == "send" ? "sent.pff" : "got.pff";
        Child child({c.command, file(target).string(), "--port", unit.path(), "--trace",
                     file("trace.txt").string()},
                    file("out.txt"), file("err.txt"));
        if (!c.mark.empty()) {
            ASSERT_TRUE(awaitTrace(file("trace.txt"), c.mark)) << readAll(file("err.txt"));
        } else {
            // With no mark, the signal goes out as soon as the trace records that the port was
            // opened.
            ASSERT_TRUE(awaitTrace(file("trace.txt"), "open"));
        }
        child.signal(c.signal);
        const auto status = child.wait(10s);
        const std::string err = readAll(file("err.txt"));
        EXPECT_EQ(status, 1) << err;
        EXPECT_NE(err.find(c.errContains), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(file("got.pff")));
        // Each interrupted run must still record the port's close in its trace.
        EXPECT_NE(readAll(file("trace.txt")).find(" close"), std::string::npos);
    }
    // Each ended with the port given back, so the next client gets the unit at once.
    const Outcome next =
        run({"read", file("got.pff").string(), "--port", unit.path(), "--timeout", "10"});
    EXPECT_EQ(next.status, 0) << next.err;
}

TEST_F(RtwctlTransfer, AKilledClientLeavesTheEmulatedUnitToTheNextUser) {
    // As root every open gets past a terminal's exclusive mode; the fault shows for others.
    std::vector<std::string> asUser;
    // Only when running as root are the clients run as user and group 65534 through setpriv. The
    // folder is opened up to all so that user can read the files and write traces.
    if (::geteuid() == 0) {
        if (!fs::exists("/usr/bin/setpriv")) {
            GTEST_SKIP() << "setpriv is needed to run the clients as another user";
        }
        asUser = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        fs::permissions(m_dir, fs::perms::all);
        // A --version run as the other user checks that the binary can be reached and run before
        // the test relies on it.
        Child probe({"--version"}, file("out.txt"), file("err.txt"), false, -1, asUser);
        if (probe.wait(10s) != 0) {
            GTEST_SKIP() << "the other user cannot run " << kRtwctl << " from here";
        }
    }
    settings::SaveSettingsFile(sample(), file("sent.pff").string());
    fs::permissions(file("sent.pff"), fs::perms::all);
    // The sim also runs as the other user, so the clients meet the terminal's exclusive mode as an
    // ordinary user would.
    Child sim({"sim"}, {}, file("sim.txt"), true, -1, asUser);
    const std::optional<std::string> pty = sim.firstLine(5s);
    ASSERT_TRUE(pty.has_value()) << readAll(file("sim.txt"));

    for (const int signal : {SIGKILL, SIGTERM}) {
        SCOPED_TRACE(signal == SIGKILL ? "SIGKILL" : "SIGTERM");
        const fs::path trace = file(std::to_string(signal) + "-trace.txt");
        {
            // The victim lives in its own scope, so it is gone before the next client opens the
            // port.
            Child victim(
                {"send", file("sent.pff").string(), "--port", *pty, "--trace", trace.string()},
                file("out.txt"), file("err.txt"), false, -1, asUser);
            // Waits for the data frame that starts with 00 20, so the signal hits in the middle of
            // the transfer.
            ASSERT_TRUE(awaitTrace(trace, " write 18/18  00 20 ")) << readAll(file("err.txt"));
            victim.signal(signal);
            EXPECT_TRUE(victim.wait(10s).has_value());
        }
        // The next client must complete a whole Send with exit status 0 within 30 s.
        Child next({"send", file("sent.pff").string(), "--port", *pty, "--timeout", "10"},
                   file("out.txt"), file("err.txt"), false, -1, asUser);
        EXPECT_EQ(next.wait(30s), 0) << readAll(file("err.txt"));
    }
    sim.signal(SIGTERM);
    EXPECT_EQ(sim.wait(5s), 0);
}

TEST_F(RtwctlTransfer, ANamedTerminalGetsItsSettingsBack) {
    // A console named by mistake: nothing greets there, and it must not be left raw.
    PseudoTerminal console;
    const std::string& path = console.slavePath();
    // The observer keeps the terminal open to read its settings before and after rtwctl uses it.
    const int observer = ::open(path.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(observer, 0);
    termios before{};
    ASSERT_EQ(::tcgetattr(observer, &before), 0);
    // A new pseudo-terminal starts with echo on. A raw mode left behind by rtwctl would show in
    // the flag comparison below.
    ASSERT_NE(before.c_lflag & ECHO, 0U);
    settings::SaveSettingsFile(sample(), file("sent.pff").string());

    const Outcome r = run({"send", file("sent.pff").string(), "--port", path});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Falsche USB-Gerät !"), std::string::npos) << r.err;
    termios after{};
    ASSERT_EQ(::tcgetattr(observer, &after), 0);
    // Compares the four mode-flag words as tuples, so one assertion covers all of them.
    EXPECT_EQ(std::tie(after.c_iflag, after.c_oflag, after.c_cflag, after.c_lflag),
              std::tie(before.c_iflag, before.c_oflag, before.c_cflag, before.c_lflag));
    ::close(observer);
}

TEST_F(RtwctlTransfer, AReadThatSkipsBlocksFailsAndWritesNoFile) {
    ScriptedPty unit(ScriptedPty::Stop::Never);
    // The scripted unit sends blocks 0 to 10, then 4080. rtwctl must fail with status 1 and the
    // incomplete-transfer message, and write no file.
    const Outcome r = run({"read", file("got.pff").string(), "--port", unit.path()});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Das Wählgerät hat die Konfiguration nicht vollständig gesendet."),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(file("got.pff")));
    EXPECT_TRUE(unit.reachedStop);
}

// Each case names the settings file again as the trace: by the same path, through "sub/..",
// through a symlink or a hard link, or through a dangling symlink to the file a Read would create.
TEST_F(RtwctlTransfer, TraceNeverTakesTheSettingsFilesPlace) {
    settings::SaveSettingsFile(sample(), file("s.pff").string());
    const std::string saved = readAll(file("s.pff"));
    fs::create_symlink("s.pff", file("link.pff"));
    fs::create_hard_link(file("s.pff"), file("hard.pff"));
    fs::create_symlink("new.pff", file("dangling.txt"));
    fs::create_directory(file("sub"));
    const std::string dir = m_dir.string();
    // Every case must be refused with status 2. s.pff must stay unchanged and new.pff must not be
    // created.
    const std::vector<std::vector<std::string>> cases = {
        {"send", dir + "/s.pff", "--simulate", "--trace", dir + "/s.pff"},
        {"send", dir + "/s.pff", "--simulate", "--trace=" + dir + "/sub/../s.pff"},
        {"read", dir + "/s.pff", "--simulate", "--trace", dir + "/link.pff"},
        {"read", dir + "/link.pff", "--simulate", "--trace", dir + "/hard.pff"},
        {"read", dir + "/new.pff", "--simulate", "--trace", dir + "/sub/../new.pff"},
        {"read", dir + "/new.pff", "--simulate", "--trace", dir + "/dangling.txt"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[1] + " " + args.back());
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find(" ist dieselbe Datei wie FILE "), std::string::npos) << r.err;
        EXPECT_EQ(readAll(file("s.pff")), saved);
        EXPECT_FALSE(fs::exists(file("new.pff")));
    }
}

// Whatever rtwctl could not write is said on the error output and ends as trouble (2): a
// trace on a full disk, a full standard output (for diff never "they differ"), a settings
// file too large to be saved over (said before the unit is read), a CSV too large to import.
TEST_F(RtwctlTransfer, WhatCannotBeWrittenOrReadIsSaidBeforeItCostsTheUnit) {
    settings::SaveSettingsFile(sample(), file("s.pff").string());
    settings::SaveSettingsFile(config::DeviceConfig(), file("t.pff").string());
    {
        // Writing to /dev/full fails with "no space left", so the trace cannot be written.
        const Outcome r =
            run({"send", file("s.pff").string(), "--simulate", "--trace", "/dev/full"});
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find("die Protokolldatei /dev/full konnte nicht geschrieben werden"),
                  std::string::npos)
            << r.err;
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"diff", file("s.pff").string(), file("t.pff").string()},
          std::vector<std::string>{"image", file("s.pff").string()}}) {
        SCOPED_TRACE(args.front());
        // Standard output goes to /dev/full. The diff of two different files must still end with
        // 2, not with a result.
        Child child(args, "/dev/full", file("err.txt"));
        EXPECT_EQ(child.wait(20s), 2);
        EXPECT_NE(
            readAll(file("err.txt")).find("die Standardausgabe konnte nicht geschrieben werden"),
            std::string::npos)
            << readAll(file("err.txt"));
    }
    // One mebibyte of ';' after the header makes each file larger than 1048576 bytes: by the
    // header, 12 bytes for the settings file and 5 bytes for the CSV.
    const std::string big(std::size_t{1} << 20, ';');
    std::ofstream(file("big.pff"), std::ios::binary) << "[Allgemein]\n" << big;
    std::ofstream(file("big.csv"), std::ios::binary) << "0301\n" << big;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> savedXdg =
        xdg != nullptr ? std::optional<std::string>(xdg) : std::nullopt;
    ::setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    const Outcome read = run({"read", file("big.pff").string(), "--simulate"});
    EXPECT_EQ(read.status, 2) << read.err;
    EXPECT_NE(read.err.find("zu groß"), std::string::npos) << read.err;
    EXPECT_FALSE(fs::exists(m_dir / "rtwprog")) << "the unit was read first";
    const Outcome csv =
        run({"numbers", "import", file("t.pff").string(), "POV1", file("big.csv").string()});
    EXPECT_EQ(csv.status, 2) << csv.err;
    EXPECT_NE(csv.err.find("ist zu groß: eine CSV-Datei darf höchstens 1048576 Bytes haben"),
              std::string::npos)
        << csv.err;
    if (savedXdg) {
        ::setenv("XDG_DATA_HOME", savedXdg->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

TEST_F(RtwctlTransfer, TraceIsAppendedAfterAHeader) {
    settings::SaveSettingsFile(sample(), file("s.pff").string());
    // The earlier trace must stay first in the file. The new trace then follows after a blank line
    // and a header of its own.
    const std::string earlier = "# an earlier trace\n   0.000001 open\n";
    std::ofstream(file("trace.txt"), std::ios::binary) << earlier;
    const Outcome r =
        run({"send", file("s.pff").string(), "--simulate", "--trace", file("trace.txt").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string trace = readAll(file("trace.txt"));
    EXPECT_EQ(trace.rfind(earlier + "\n# rtwctl trace, started ", 0), 0U) << trace;
    EXPECT_NE(trace.find(" write 1/1  AA\n"), std::string::npos);
}
} // namespace
} // namespace rtw::test
