// rtwctl in the language the system asks for or --lang names: the same commands and exit
// codes in every language, and German byte for byte whichever way German is chosen.
#include "support/RunRtwctl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rtw::test {
namespace {

// The variables the language is chosen by, set for one run and restored after it.
class LanguageEnvironment {
public:
    // Records the current value of each of the four variables, then sets or unsets it from the
    // map, so a variable the map does not name is unset for the run; for example, {{"LANG", "C"}}
    // leaves LANGUAGE, LC_ALL and LC_MESSAGES unset.
    explicit LanguageEnvironment(const std::map<std::string, std::string>& values) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* before = std::getenv(name);
            m_before.emplace(name,
                             before != nullptr ? std::optional<std::string>(before) : std::nullopt);
            set(name, values.contains(name) ? std::optional(values.at(name)) : std::nullopt);
        }
    }
    // Puts back each value recorded in the constructor, and unsets the variables that were unset
    // before, so the next case starts from the process's own environment.
    ~LanguageEnvironment() {
        for (const auto& [name, value] : m_before) {
            set(name, value);
        }
    }
    // Copying is not allowed, since each copy would restore the same variables again when it is
    // destroyed.
    LanguageEnvironment(const LanguageEnvironment&) = delete;
    LanguageEnvironment& operator=(const LanguageEnvironment&) = delete;

private:
    // With no value, the variable is removed: unsetenv on POSIX, and on Windows _putenv_s with an
    // empty value, which deletes the variable there.
    static void set(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
        ::_putenv_s(name.c_str(), value.value_or("").c_str());
#else
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
#endif
    }
    // Value of each variable before the run, keyed by name; nullopt means it was not set.
    std::map<std::string, std::optional<std::string>> m_before;
};

// The outcome of each command one language case runs, filled by runAll and then checked or
// compared field by field.
struct Commands {
    Outcome check;   // a file with problems
    Outcome refused; // an output that is an input
    Outcome help;
    Outcome commandHelp;
    Outcome optionsHelp; // a command with options
    Outcome unknownLanguage;
    Outcome version;
};

// The same commands, with the language options given (before or after the command name).
Commands runAll(const TempFolder& dir, const std::vector<std::string>& before,
                const std::vector<std::string>& after) {
    // Builds the arguments as before, then the command name, then after, then the rest of the
    // command; for example, after {"--lang=sk"} turns {"check", file} into "check --lang=sk file".
    const auto with = [&](std::vector<std::string> command) {
        std::vector<std::string> args = before;
        args.push_back(command.front());
        args.insert(args.end(), after.begin(), after.end());
        args.insert(args.end(), command.begin() + 1, command.end());
        return rtwctl(dir, args);
    };
    Commands c;
    // The file from writeBadFile has an out-of-range value, so check reports it in the chosen
    // language.
    c.check = with({"check", dir.file("bad.pff")});
    // The output path is the same as the input path, so the tool refuses the export.
    c.refused = with({"numbers", "export", dir.file("bad.pff"), "POV1", dir.file("bad.pff")});
    c.help = with({"--help"});
    c.commandHelp = with({"check", "--help"});
    c.optionsHelp = with({"numbers", "--help"});
    // This --lang comes after the case's own options, so the unknown "fr" is the last --lang given
    // and must be reported in the language chosen before it.
    c.unknownLanguage = with({"check", "--lang", "fr", dir.file("bad.pff")});
    // --version has no command name, so its arguments are put together here as before, --version,
    // after.
    std::vector<std::string> version = before;
    version.emplace_back("--version");
    version.insert(version.end(), after.begin(), after.end());
    c.version = rtwctl(dir, version);
    return c;
}

// spinCAS=24 is outside 0 to 23, so check reports a problem and exits 1.
void writeBadFile(const TempFolder& dir) {
    writeAll(dir.file("bad.pff"), "[CAS]\r\nspinCAS=24\r\n");
}

// One way of choosing a language, with the text each command is expected to print in that
// language.
struct LanguageCase {
    const char* name;
    std::map<std::string, std::string> environment;
    std::vector<std::string> before; // options before the command name
    std::vector<std::string> after;  // and after it
    // What each command says in that language.
    const char* problem;
    // A fragment of the refusal, looked for anywhere in stderr.
    const char* refusal;
    // The text the general help output must start with.
    const char* usage;
    // The help line for --lang, looked for in both the general help and a command's help.
    const char* languageLine;
    const char* unknownLanguage;
    // The second line of the unknown-language error, including its newline.
    const char* tryHelp;
};

const char* const kGermanProblem = "Tel. Nr. für Status-SMS / Zeitpunkt: (00:Uhr): Der Wert 24 "
                                   "liegt nicht zwischen 0 und 23.\n";
const char* const kEnglishProblem =
    "Tel. no. for status SMS / Time: (o'clock): The value 24 is not between 0 and 23.\n";
const char* const kSlovakProblem =
    "Tel. č. pre stavové SMS / Čas: (hod.): Hodnota 24 nie je medzi 0 a 23.\n";

// Each case is run with the same commands; the exit codes must match in every language and only
// the text may change.
TEST(RtwctlLanguage, TheSystemOrLangChoosesTheLanguageAndTheExitCodesStay) {
    const TempFolder dir;
    writeBadFile(dir);
    // The base cases leave name, environment and options empty; variant fills them for each case.
    const LanguageCase german{"",
                              {},
                              {},
                              {},
                              kGermanProblem,
                              " ist dieselbe Datei wie FILE.pff ",
                              "Aufruf: rtwctl COMMAND",
                              "  --lang LANG  in der Sprache LANG",
                              "Die Sprache „fr“ gibt es nicht; --lang nimmt de, en oder sk.",
                              "Mehr Auskunft gibt „rtwctl --help“.\n"};
    const LanguageCase english{"",
                               {},
                               {},
                               {},
                               kEnglishProblem,
                               " is the same file as FILE.pff ",
                               "Usage: rtwctl COMMAND",
                               "  --lang LANG  speak LANG",
                               "There is no language “fr”; --lang takes de, en or sk.",
                               "Try 'rtwctl --help'.\n"};
    const LanguageCase slovak{"",
                              {},
                              {},
                              {},
                              kSlovakProblem,
                              " je ten istý súbor ako FILE.pff ",
                              "Použitie: rtwctl PRÍKAZ",
                              "  --lang LANG  jazyk LANG",
                              "Jazyk „fr“ neexistuje; --lang berie de, en alebo sk.",
                              "Skúste 'rtwctl --help'.\n"};
    // Takes the base case by value, so each variant is an independent copy with its own name,
    // environment and options.
    const auto variant = [](LanguageCase c, const char* name,
                            std::map<std::string, std::string> environment,
                            std::vector<std::string> before, std::vector<std::string> after) {
        c.name = name;
        c.environment = std::move(environment);
        c.before = std::move(before);
        c.after = std::move(after);
        return c;
    };
    // These cases choose the language with --lang, so they also run on Windows; the German one
    // shows that --lang wins over a Slovak system.
    std::vector<LanguageCase> cases = {
        variant(english, "--lang en", {{"LANG", "C"}}, {"--lang", "en"}, {}),
        variant(slovak, "--lang=sk after the command", {{"LANG", "C"}}, {}, {"--lang=sk"}),
        variant(german, "--lang de on a Slovak system", {{"LANG", "sk_SK.UTF-8"}}, {},
                {"--lang", "de"}),
    };
#ifndef _WIN32
    // Windows asks for the user's language, not the environment.
    cases.push_back(variant(english, "LANG=en_US.UTF-8", {{"LANG", "en_US.UTF-8"}}, {}, {}));
    // LANG by itself chooses Slovak.
    cases.push_back(variant(slovak, "LANG=sk_SK.UTF-8", {{"LANG", "sk_SK.UTF-8"}}, {}, {}));
    // LANGUAGE is consulted before LANG: "sk:en" gives Slovak even though LANG asks for English.
    cases.push_back(variant(slovak, "LANGUAGE before LANG",
                            {{"LANGUAGE", "sk:en"}, {"LANG", "en_US.UTF-8"}}, {}, {}));
    // LC_ALL is consulted before LANG: an English LC_ALL wins over a Slovak LANG.
    cases.push_back(variant(english, "LC_ALL before LANG",
                            {{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "sk_SK.UTF-8"}}, {}, {}));
    // An unsupported system language falls back to German.
    cases.push_back(
        variant(german, "a language we do not have", {{"LANG", "fr_FR.UTF-8"}}, {}, {}));
#endif
    for (const LanguageCase& c : cases) {
        // Labels each failure with the case's name.
        SCOPED_TRACE(c.name);
        // Sets the case's variables for this iteration only; they are restored when the loop body
        // ends.
        const LanguageEnvironment environment(c.environment);
        const Commands run = runAll(dir, c.before, c.after);
        EXPECT_EQ(run.check.status, 1);
        EXPECT_NE(run.check.out.find(c.problem), std::string::npos) << run.check.out;
        EXPECT_EQ(run.refused.status, 2);
        EXPECT_NE(run.refused.err.find(c.refusal), std::string::npos) << run.refused.err;
        EXPECT_EQ(run.help.status, 0);
        // rfind with position 0 only matches at the start, so comparing the result with 0 checks
        // that the output begins with the usage line.
        EXPECT_EQ(run.help.out.rfind(c.usage, 0), 0u) << run.help.out;
        EXPECT_NE(run.help.out.find(c.languageLine), std::string::npos) << run.help.out;
        EXPECT_EQ(run.version.status, 0);
        EXPECT_EQ(run.version.out.rfind("rtwctl ", 0), 0u) << run.version.out << run.version.err;
        EXPECT_EQ(run.commandHelp.status, 0);
        EXPECT_NE(run.commandHelp.out.find(c.languageLine), std::string::npos)
            << run.commandHelp.out;
        // A command's usage names its options as the tool's usage line does.
        const std::string usage = run.optionsHelp.out.substr(0, run.optionsHelp.out.find('\n'));
        const std::size_t after = usage.find(" numbers ");
        const std::size_t before = usage.find(" export|import");
        ASSERT_TRUE(after != std::string::npos && before != std::string::npos) << usage;
        // The word between " numbers " (9 characters) and " export|import"; for a usage line "X
        // numbers [OPT] export|import", after + 9 points at "[OPT]" and the length is before -
        // after - 9.
        const std::string placeholder = usage.substr(after + 9, before - after - 9);
        EXPECT_NE(placeholder, "");
        // The tool's usage line must contain the same placeholder between spaces.
        EXPECT_NE(run.help.out.substr(0, run.help.out.find('\n')).find(" " + placeholder + " "),
                  std::string::npos)
            << usage << "\n"
            << run.help.out;
        // The last --lang wins, and an unknown one is bad usage, said in the language the
        // system (or an earlier --lang) asked for.
        EXPECT_EQ(run.unknownLanguage.status, 2);
        // An unknown language is a usage error: nothing goes to stdout, and stderr holds exactly
        // the message line followed by the try-help line.
        EXPECT_EQ(run.unknownLanguage.out, "");
        EXPECT_EQ(run.unknownLanguage.err,
                  "rtwctl: " + std::string(c.unknownLanguage) + "\n" + c.tryHelp)
            << run.unknownLanguage.err;
    }
}

#ifndef _WIN32
// Each environment below must lead to German, and every run must be identical to the first.
TEST(RtwctlLanguage, GermanIsTheSameByteForByteWhicheverWayItIsChosen) {
    const TempFolder dir;
    writeBadFile(dir);
    // None of the variables set, the C locale, a German locale, and LC_ALL=C overriding a Slovak
    // LANG.
    const std::map<std::string, std::string> environments[] = {
        {}, {{"LANG", "C"}}, {{"LANG", "de_DE.UTF-8"}}, {{"LC_ALL", "C"}, {"LANG", "sk_SK.UTF-8"}}};
    std::optional<Commands> first;
    for (const auto& values : environments) {
        const LanguageEnvironment environment(values);
        const Commands run = runAll(dir, {}, {});
        // The first run becomes the baseline, and only that run is checked for the German problem
        // text; later runs are compared with it.
        if (!first) {
            first = run;
            EXPECT_NE(run.check.out.find(kGermanProblem), std::string::npos) << run.check.out;
            continue;
        }
        // Compares the status, stdout and stderr of check, refused, help and commandHelp; the
        // other outcomes are not compared.
        for (const auto& [now, then] :
             {std::pair(&run.check, &first->check), std::pair(&run.refused, &first->refused),
              std::pair(&run.help, &first->help),
              std::pair(&run.commandHelp, &first->commandHelp)}) {
            EXPECT_EQ(now->status, then->status);
            EXPECT_EQ(now->out, then->out);
            EXPECT_EQ(now->err, then->err);
        }
    }
}
#endif

} // namespace
} // namespace rtw::test
