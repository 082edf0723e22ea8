/*
 * Tests runTool's command-line handling against a table of two commands. demo takes one or two
 * operands, a port option with a value and a verbose flag; other takes nothing. Every case goes
 * through run(), which clears g_seen and captures the status and both streams. runDemo records
 * what the parsed Args handed it, so an empty g_seen proves the command never ran. Usage errors
 * must exit with two and write only to stderr, help must go to stdout with exit zero, and anything
 * typed or thrown must be quoted back escaped.
 */
#include "rtwctl/Args.h"
#include "support/Outcome.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace rtw::cli {
namespace {

// What the last run of the demo command saw.
std::vector<std::string> g_seen;

// Records the operands first, then "verbose" and "port=VALUE" when given. The fixed return of 7
// lets the tests tell the command's own status apart from the tool's exit codes.
int runDemo(Args& args) {
    g_seen = args.operands();
    if (args.has("verbose")) {
        g_seen.push_back("verbose");
    }
    if (const auto port = args.value("port")) {
        g_seen.push_back("port=" + *port);
    }
    return 7;
}

// Each entry holds a long name, a short letter, a value name and a description. verbose has an
// empty value name and so takes no value, which is why --verbose=1 is refused.
constexpr std::array<OptionSpec, 2> kDemoOptions = {{
    {"port", 'p', "NAME", "the port"},
    {"verbose", 'v', {}, "say more"},
}};
// The numbers 1 and 2 bound the operands: demo alone fails with "es fehlt FILE [MORE]", and a
// third operand is reported as unexpected.
const CommandSpec kDemo{"demo",          "FILE [MORE]", 1,      2, "a demo",
                        "Does nothing.", kDemoOptions,  runDemo};
// Takes no operands and no options, so any operand is refused, and its help usage line holds only
// the name.
const CommandSpec kOther{"other", "", 0, 0, "another", "Nothing either.", {}, runDemo};
const CommandSpec* const kTable[] = {&kDemo, &kOther};

using test::Outcome;

// g_seen is cleared first, so a case in which the command never runs leaves it empty.
Outcome run(std::vector<std::string> argv) {
    g_seen.clear();
    return test::caught(
        [&](std::ostream& out, std::ostream& err) { return runTool(kTable, argv, out, err); });
}

TEST(Args, ParsesOptionsAndOperandsInAnyOrder) {
    struct Case {
        std::vector<std::string> argv;
        std::vector<std::string> seen;
    };
    // The "-p a … -pb" case shows that a later value replaces an earlier one and that a short
    // option's value may be attached to it. The "--port --verbose" case takes the next word as the
    // value even though it looks like an option. After "--" every word is an operand, and a lone
    // "-" is an operand too.
    const Case cases[] = {
        {{"demo", "f"}, {"f"}},
        {{"demo", "f", "g"}, {"f", "g"}},
        {{"demo", "-v", "f"}, {"f", "verbose"}},
        {{"demo", "f", "--verbose"}, {"f", "verbose"}},
        {{"demo", "--port", "/dev/x", "f"}, {"f", "port=/dev/x"}},
        {{"demo", "f", "--port=/dev/x"}, {"f", "port=/dev/x"}},
        {{"demo", "-p", "a", "f", "-pb"}, {"f", "port=b"}},
        {{"demo", "--port=", "f"}, {"f", "port="}},
        {{"demo", "--", "-v", "--help"}, {"-v", "--help"}},
        {{"demo", "-", "--verbose"}, {"-", "verbose"}},
        {{"demo", "--port", "--verbose", "f"}, {"f", "port=--verbose"}},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.argv);
        // 7 is runDemo's return, passed through unchanged as the exit status.
        EXPECT_EQ(o.status, 7) << c.argv.back() << "\n" << o.err;
        EXPECT_EQ(g_seen, c.seen) << c.argv.back();
        EXPECT_EQ(o.err, "");
    }
}

TEST(Args, RefusesBadUsageWithExitTwo) {
    struct Case {
        std::vector<std::string> argv;
        const char* message;
    };
    const Case cases[] = {
        {{}, "rtwctl: kein Befehl angegeben\nMehr Auskunft gibt „rtwctl --help“.\n"},
        {{"nope"}, "rtwctl: unbekannter Befehl „nope“\n"},
        {{"--nope"}, "rtwctl: unbekannte Option „--nope“\n"},
        {{"demo"}, "rtwctl demo: es fehlt FILE [MORE]\nMehr Auskunft gibt „rtwctl demo --help“.\n"},
        {{"demo", "a", "b", "c"}, "rtwctl demo: unerwarteter Operand „c“\n"},
        {{"demo", "--nope", "f"}, "rtwctl demo: unbekannte Option „--nope“\n"},
        {{"demo", "-x", "f"}, "rtwctl demo: unbekannte Option „-x“\n"},
        {{"demo", "-vv", "f"}, "rtwctl demo: unbekannte Option „-vv“\n"},
        {{"demo", "f", "--port"}, "rtwctl demo: die Option „--port“ braucht NAME\n"},
        {{"demo", "f", "--verbose=1"}, "rtwctl demo: die Option „--verbose“ nimmt keinen Wert\n"},
        {{"other", "f"}, "rtwctl other: unerwarteter Operand „f“\n"},
        // The same words for a command that does not exist, whether run or asked about.
        {{"help", "nope"},
         "rtwctl: unbekannter Befehl „nope“\nMehr Auskunft gibt „rtwctl --help“.\n"},
        {{"help", "nope", "demo"}, "rtwctl: unbekannter Befehl „nope“\n"},
        {{"help", "demo", "other"}, "rtwctl: help nimmt einen Befehlsnamen\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.argv);
        EXPECT_EQ(o.status, kExitUsage) << c.message;
        EXPECT_EQ(o.out, "") << c.message;
        // rfind at position 0 only checks that err starts with the expected message.
        EXPECT_EQ(o.err.rfind(c.message, 0), 0u) << o.err;
        EXPECT_TRUE(g_seen.empty()) << "the command must not run: " << c.message;
    }
}

TEST(Args, ShowsHelpOnStdout) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--help"}, "Aufruf: rtwctl COMMAND"},
        {{"-h"}, "Aufruf: rtwctl COMMAND"},
        {{"help"}, "Aufruf: rtwctl COMMAND"},
        {{"help", "demo"}, "Aufruf: rtwctl demo [OPTIONS] FILE [MORE]\n\nDoes nothing."},
        {{"demo", "--help"}, "Aufruf: rtwctl demo [OPTIONS] FILE [MORE]"},
        {{"demo", "f", "-h", "--nope"}, "Aufruf: rtwctl demo"},
        {{"other", "-h"}, "Aufruf: rtwctl other\n"},
    };
    for (const auto& [argv, start] : cases) {
        const Outcome o = run(argv);
        // Help wins over other problems: "demo f -h --nope" still exits 0 with the help, and the
        // command does not run.
        EXPECT_EQ(o.status, kExitOk) << start;
        EXPECT_EQ(o.out.rfind(start, 0), 0u) << o.out;
        EXPECT_EQ(o.err, "");
        EXPECT_TRUE(g_seen.empty());
    }
    const Outcome tool = run({"--help"});
    EXPECT_NE(tool.out.find("  demo FILE [MORE]  a demo\n"), std::string::npos) << tool.out;
    // Command names are padded to the widest entry plus two spaces. "demo FILE [MORE]" has 16
    // characters, so "other" (5) gets 13 spaces to reach column 18.
    EXPECT_NE(tool.out.find("  other" + std::string(13, ' ') + "another\n"), std::string::npos)
        << tool.out;
    const Outcome demo = run({"demo", "--help"});
    // Options align the same way. "-p, --port NAME" has 15 characters, so "-v, --verbose" (13)
    // gets 4 spaces and "-h, --help" (10) gets 7, and every description starts at column 17.
    EXPECT_NE(demo.out.find("  -p, --port NAME  the port\n"), std::string::npos) << demo.out;
    EXPECT_NE(demo.out.find("  -v, --verbose    say more\n"), std::string::npos) << demo.out;
    EXPECT_NE(demo.out.find("  -h, --help       diese Hilfe zeigen\n"), std::string::npos);
}

// What was typed is quoted back escaped: a control character in it never reaches the
// terminal raw, wherever the parser or a command complains about it.
TEST(Args, WhatWasTypedIsQuotedBackEscaped) {
    const std::string evil = "\x1B]0;x\x07\x1B[31m";
    // Each control byte must appear as a backslash, an x and two uppercase hex digits; printable
    // characters stay as they are.
    const std::string shown = "\\x1B]0;x\\x07\\x1B[31m";
    // The cases reach the escaping through several routes. These are the command name, an unknown
    // long option, help's operand, a --lang value before and after the command, an unknown short
    // option, a value given to a flag and an extra operand.
    const std::vector<std::string> cases[] = {
        {evil},
        {"--" + evil},
        {"help", evil},
        {"--lang", evil, "demo", "f"},
        {"demo", "--lang=" + evil, "f"},
        {"demo", "-" + evil, "f"},
        {"demo", "--" + evil + "=1", "f"},
        {"demo", "a", "b", evil},
    };
    for (const std::vector<std::string>& argv : cases) {
        const Outcome o = run(argv);
        EXPECT_EQ(o.status, kExitUsage) << o.err;
        EXPECT_EQ(o.err.find('\x1B'), std::string::npos) << o.err;
        EXPECT_EQ(o.err.find('\x07'), std::string::npos) << o.err;
        EXPECT_NE(o.err.find(shown), std::string::npos) << o.err;
    }
}

// What the command threw is said; a message of the system may name a file as it was given.
std::string g_thrown;

// A command that throws must end with kExitFailure and one line naming the command and the escaped
// message. The newline inside the message becomes \x0A, so the output stays one line.
TEST(Args, AnEscapingExceptionIsAFailure) {
    static const CommandSpec throwing{
        "boom", "", 0, 0, "", "", {}, [](Args&) -> int { throw std::runtime_error(g_thrown); }};
    const CommandSpec* const table[] = {&throwing};
    const std::pair<const char*, const char*> cases[] = {
        {"kaputt", "rtwctl boom: kaputt\n"},
        {"cannot open a\x1B[2Jb\nc", "rtwctl boom: cannot open a\\x1B[2Jb\\x0Ac\n"},
    };
    for (const auto& [thrown, said] : cases) {
        g_thrown = thrown;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runTool(table, std::vector<std::string>{"boom"}, out, err), kExitFailure);
        EXPECT_EQ(err.str(), said);
    }
}

} // namespace
} // namespace rtw::cli
