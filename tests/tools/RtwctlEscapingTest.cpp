// Names and values rtwctl did not write itself (file names, the history's folder, what a
// file holds) reach the terminal escaped in every message that quotes them, on either output.
#include "support/RunRtwctl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace rtw::test {
namespace {

#ifndef _WIN32 // Windows allows no control characters in file names

// A title change, a bell and a colour: what a terminal would act on.
const std::string kEvil = "\x1B]0;x\x07\x1B[31m";
// How kEvil must appear: each control byte as a backslash, an x and two uppercase hex digits, with
// the rest unchanged.
const std::string kShown = "\\x1B]0;x\\x07\\x1B[31m";

// Checks stdout and stderr together, since a message may land on either. No raw control byte may
// appear, and the escaped form must be present.
void expectQuotedEscaped(const Outcome& run, const std::string& what) {
    const std::string both = run.out + run.err;
    EXPECT_EQ(both.find('\x1B'), std::string::npos) << what << "\n" << both;
    EXPECT_EQ(both.find('\x07'), std::string::npos) << what << "\n" << both;
    EXPECT_NE(both.find(kShown), std::string::npos) << what << "\n" << both;
}

// One environment variable set for the life of the object.
class EnvironmentValue {
public:
    // Saves any previous value before setting the new one. The destructor restores that value, or
    // unsets the variable when there was none. name is kept only as a pointer, so the string it
    // points to must outlive the object.
    EnvironmentValue(const char* name, const std::string& value) : m_name(name) {
        if (const char* before = std::getenv(name)) {
            m_before = before;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvironmentValue() {
        if (m_before) {
            ::setenv(m_name, m_before->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }
    // Copying is deleted so that only one object restores the variable.
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_before;
};

// XDG_DATA_HOME points into the temporary folder, so the history stays inside it. Each case then
// makes rtwctl quote, in a complaint or a note, a name or value that carries kEvil.
TEST(RtwctlEscaping, EveryMessageQuotesAFileNameEscaped) {
    const TempFolder dir;
    const EnvironmentValue history("XDG_DATA_HOME", dir.file("data"));
    ASSERT_EQ(rtwctl(dir, {"new", dir.file("ok.pff")}).status, 0);
    const std::string ok = dir.file("ok.pff");
    const std::string named = dir.file("named" + kEvil + ".pff");
    ASSERT_EQ(rtwctl(dir, {"new", named}).status, 0);
    const std::string missing = dir.file("fehlt" + kEvil);
    writeAll(dir.file("k" + kEvil + ".csv"), "Telefon\r\n0301234\r\n");
    writeAll(dir.file("marked" + kEvil + ".pff"), "\xEF\xBB\xBF[CAS]\r\nspinCAS=7\r\n");

    const struct {
        const char* what;
        std::vector<std::string> args;
    } cases[] = {
        {"a file that opens empty", {"check", missing + ".pff"}},
        {"Open's note", {"check", dir.file("marked" + kEvil + ".pff")}},
        {"a file that cannot be read", {"diff", ok, missing + ".pff"}},
        {"a file that cannot be written", {"new", missing + "/neu.pff"}},
        {"read into a folder that is missing", {"read", missing + "/r.pff", "--simulate"}},
        {"a backup that cannot be written",
         {"send", ok, "--simulate", "--backup", missing + "/alt.pff"}},
        {"a trace that cannot be written", {"send", ok, "--simulate", "--trace", missing + "/t"}},
        {"an output that is an input", {"numbers", "export", named, "POV1", named}},
        {"a CSV that is missing", {"numbers", "import", ok, "POV1", missing + ".csv"}},
        {"a CSV that cannot be written", {"numbers", "export", ok, "POV1", missing + "/o.csv"}},
        {"a list that does not exist", {"numbers", "export", ok, kEvil}},
        {"the import's report",
         {"numbers", "import", named, "POV1", dir.file("k" + kEvil + ".csv")}},
        {"a memory file that is missing", {"sim", "--memory", missing + ".bin"}},
    };
    // Every case gets the same check, and its description labels any failure.
    for (const auto& c : cases) {
        expectQuotedEscaped(rtwctl(dir, c.args), c.what);
    }
}

// The history's folder lies below a regular file, so it cannot be created. The send still succeeds
// with exit 0 and a note that quotes that folder escaped.
TEST(RtwctlEscaping, TheHistoryFolderAndAFilesValuesAreQuotedEscaped) {
    const TempFolder dir;
    writeAll(dir.file("plain" + kEvil), "a file where the history wants a folder");
    const EnvironmentValue history("XDG_DATA_HOME", dir.file("plain" + kEvil + "/data"));
    ASSERT_EQ(rtwctl(dir, {"new", dir.file("ok.pff")}).status, 0);
    const Outcome kept = rtwctl(dir, {"send", dir.file("ok.pff"), "--simulate"});
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_NE(kept.err.find("nicht im Verlauf des Wählgeräts aufbewahrt"), std::string::npos)
        << kept.err;
    expectQuotedEscaped(kept, "the history's folder");

    // Send refuses a configuration that cannot be sent, quoting its values.
    writeAll(dir.file("bad.pff"), "[CAS]\r\nspinCAS=" + kEvil + "\r\n");
    const Outcome refused = rtwctl(dir, {"send", dir.file("bad.pff"), "--simulate"});
    EXPECT_EQ(refused.status, 1) << refused.err;
    expectQuotedEscaped(refused, "the problems of a configuration");
}

#endif

} // namespace
} // namespace rtw::test
