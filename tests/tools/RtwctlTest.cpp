// rtwctl new, check and image, run as the installed program would be.
#include "support/RunRtwctl.h"

#include "config/DeviceConfig.h"
#include "config/Validation.h"
#include "image/ConfigImage.h"
#include "image/Fingerprint.h"
#include "settings/SettingsFile.h"
#include "text/Cp1252.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace rtw::test {
namespace {

// Puts "\n" after every line, so an empty list gives "" and the output of a clean check can be
// compared directly.
std::string joinedLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\n";
    }
    return out;
}

TEST(Rtwctl, NewWritesWhatSaveWritesAfterClear) {
    const TempFolder dir;
    // new prints nothing on success and writes the same bytes as the cleared fixture.
    const Outcome run = rtwctl(dir, {"new", dir.file("neu.pff")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readAll(dir.file("neu.pff")), readAll(fixture("cleared.pff")));

    // Over an existing file, as Save: foreign lines stay, the keys take the defaults.
    writeAll(dir.file("alt.pff"), "[Kunde]\r\nName=A\r\n[CAS]\r\nspinCAS=12\r\n");
    EXPECT_EQ(rtwctl(dir, {"new", dir.file("alt.pff")}).status, 0);
    const std::string merged = readAll(dir.file("alt.pff"));
    // The foreign [Kunde] section stays ahead of the others, and spinCAS goes from 12 back to its
    // default of 0.
    EXPECT_EQ(merged.rfind("[Kunde]\r\nName=A\r\n[CAS]\r\nspinCAS=0\r\n[TCV]\r\n", 0), 0u)
        << merged;

    // The folder "fehlt" does not exist, so writing fails with exit status 2 and a message naming
    // the path.
    const Outcome failed = rtwctl(dir, {"new", dir.file("fehlt/neu.pff")});
    EXPECT_EQ(failed.status, 2);
    EXPECT_EQ(failed.err, "rtwctl new: Unable to write to " + dir.file("fehlt/neu.pff") + "\n");
}

TEST(Rtwctl, CheckPrintsEachProblemInUtf8) {
    const TempFolder dir;
    EXPECT_EQ(rtwctl(dir, {"new", dir.file("ok.pff")}).status, 0);
    const Outcome ok = rtwctl(dir, {"check", dir.file("ok.pff")});
    EXPECT_EQ(ok.status, 0) << ok.out << ok.err;
    // A file written by new holds the default configuration, so check prints the fingerprint of a
    // default DeviceConfig.
    EXPECT_EQ(ok.out, "Fingerabdruck: " + image::fingerprintTextOf(config::DeviceConfig()) + "\n");
    EXPECT_EQ(ok.err, "");

    // Three problems in one file: a value out of range, a byte that is not a number, and a
    // 128-character memo.
    writeAll(dir.file("bad.pff"), "[CAS]\r\nspinCAS=24\r\n[KREDIT]\r\nspinKREDIT=\xE4\r\n"
                                  "[SMSV]\r\nmemoSMSV1=" +
                                      std::string(128, 'x') + "\r\n");
    // The expected lines come from the library's own reading and validation of the same file, so
    // the tool must print exactly that list.
    config::DeviceConfig expected;
    settings::OpenSettingsFile(expected, dir.file("bad.pff"));
    const Outcome bad = rtwctl(dir, {"check", dir.file("bad.pff")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, joinedLines(config::validateForSend(expected)));
    EXPECT_NE(bad.out.find("Tel. Nr. für Status-SMS / Zeitpunkt: (00:Uhr): Der Wert 24 liegt "
                           "nicht zwischen 0 und 23.\n"),
              std::string::npos)
        << bad.out;
    // The non-ASCII byte from the file must come back as UTF-8 inside the message.
    EXPECT_NE(bad.out.find("\"ä\" ist keine ganze Zahl."), std::string::npos) << bad.out;

    // Letters and separators in a phone entry, as a file or a drop may bring them.
    writeAll(dir.file("phone.pff"), "[TCV]\r\neditTCV2_1=0301;abc\r\n");
    const Outcome phone = rtwctl(dir, {"check", dir.file("phone.pff")});
    EXPECT_EQ(phone.status, 1);
    EXPECT_NE(phone.out.find("\"0301;abc\" ist keine Telefonnummer"), std::string::npos)
        << phone.out;

    // A file that is not there opens empty: its numbers are missing, and a note says why.
    const Outcome missing = rtwctl(dir, {"check", dir.file("fehlt.pff")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("Es ist keine Zahl eingetragen."), std::string::npos);
    EXPECT_NE(missing.err.find("gibt es nicht"), std::string::npos) << missing.err;
}

// check names the fingerprint the sheet carries, so a unit's configuration read later can
// be matched to its sheet; a file the unit could not hold has none.
TEST(Rtwctl, CheckAndSheetNameTheSameFingerprint) {
    const TempFolder dir;
    config::DeviceConfig config;
    config.setText("editTCV1_1", "0301");
    config.setText("spinCAS", "12");
    settings::SaveSettingsFile(config, dir.file("a.pff"));
    const std::string line = "Fingerabdruck: " + image::fingerprintTextOf(config);
    // Only the length is checked against the example "A1B2-C3D4", since the fingerprint itself
    // depends on the configuration.
    ASSERT_EQ(line.size(), std::string("Fingerabdruck: A1B2-C3D4").size());
    const Outcome check = rtwctl(dir, {"check", dir.file("a.pff")});
    EXPECT_EQ(check.out, line + "\n");
    const Outcome sheet = rtwctl(dir, {"sheet", dir.file("a.pff")});
    EXPECT_EQ(sheet.status, 0) << sheet.err;
    // The sheet carries the same line, ending a paragraph.
    EXPECT_NE(sheet.out.find(line + "</p>"), std::string::npos) << sheet.out;

    config.setText("editTCV1_1", "0302");
    settings::SaveSettingsFile(config, dir.file("b.pff"));
    // Changing one digit of a phone number changes the fingerprint.
    EXPECT_NE(rtwctl(dir, {"check", dir.file("b.pff")}).out, check.out);

    writeAll(dir.file("bad.pff"), "[CAS]\r\nspinCAS=24\r\n");
    // A configuration that fails validation has no fingerprint in either output.
    EXPECT_EQ(rtwctl(dir, {"check", dir.file("bad.pff")}).out.find("Fingerabdruck"),
              std::string::npos);
    EXPECT_EQ(rtwctl(dir, {"sheet", dir.file("bad.pff")}).out.find("Fingerabdruck"),
              std::string::npos);
}

TEST(Rtwctl, ImagePrintsTheBlocksInSendOrder) {
    const TempFolder dir;
    config::DeviceConfig config;
    config.setText("editPOV1_1", "0123456789");
    config.setText("spinCAS", "23");
    config.setText("spinDELAY2", "255");
    config.setSelected("rbVST2_2", true);
    config.setText("memoSMSVYP2", "AUS");
    settings::SaveSettingsFile(config, dir.file("k.pff"));

    const Outcome run = rtwctl(dir, {"image", dir.file("k.pff")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::string expected;
    // Builds the expected text from EncodeImage: for each block, "%04X:" with its address, then "
    // %02X" for each byte, then a newline; the 8-character buffer holds either piece plus its
    // terminating NUL.
    for (const image::ImageBlock& block : image::EncodeImage(config)) {
        char line[8];
        std::snprintf(line, sizeof line, "%04X:", block.address);
        expected += line;
        for (const auto byte : block.data) {
            std::snprintf(line, sizeof line, " %02X", byte);
            expected += line;
        }
        expected += "\n";
    }
    EXPECT_EQ(run.out, expected);
    // The first block, at address 0000, carries the phone number set above.
    EXPECT_EQ(run.out.rfind("0000: 0A 30 31 32 33 34 35 36 37 38 39 00 00 00 00 00\n", 0), 0u);
    EXPECT_NE(run.out.find("\n0BC0: 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("\n0BD0: 02 00 23 00 00 00 00 FE 00 00 00 00 00 00 00 00\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("\n0F80: 03 41 55 53 00"), std::string::npos);
    // One line per block, 254 lines in all.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 254);
}

TEST(Rtwctl, ImageOfAConfigurationThatCannotBeSentPrintsItsProblems) {
    const TempFolder dir;
    // A 16-digit phone number makes the configuration impossible to send.
    writeAll(dir.file("bad.pff"), "[TCV]\r\neditTCV1_1=0123456789012345\r\n");
    config::DeviceConfig expected;
    settings::OpenSettingsFile(expected, dir.file("bad.pff"));
    const Outcome run = rtwctl(dir, {"image", dir.file("bad.pff")});
    // image writes nothing to stdout, puts the validation problems on stderr and exits 1.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, joinedLines(config::validateForSend(expected)));
}

TEST(Rtwctl, FollowsTheCommandLineConventions) {
    const TempFolder dir;
    EXPECT_EQ(rtwctl(dir, {"new", dir.file("-a.pff")}).status, 0);
    // "--" ends the options, so "-a.pff" is taken as a file name and not as an option.
    const Outcome dashed = rtwctl(dir, {"check", "--", dir.file("-a.pff")});
    EXPECT_EQ(dashed.status, 0) << dashed.err;

    const Outcome help = rtwctl(dir, {"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"  new FILE", "  check FILE", "  image FILE"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }
    // -h placed after the arguments still shows the command's help, in German by default.
    const Outcome commandHelp = rtwctl(dir, {"image", dir.file("x.pff"), "-h"});
    EXPECT_EQ(commandHelp.status, 0);
    EXPECT_EQ(commandHelp.out.rfind("Aufruf: rtwctl image FILE\n", 0), 0u) << commandHelp.out;

    // A missing FILE is bad usage: exit status 2, nothing on stdout, and a hint to the command's
    // help.
    const Outcome usage = rtwctl(dir, {"check"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.out, "");
    EXPECT_EQ(usage.err,
              "rtwctl check: es fehlt FILE\nMehr Auskunft gibt „rtwctl check --help“.\n");
}

// Turns each run of spaces and newlines into one space and drops leading ones; for example, "a
// \n\nb\n" becomes "a b ". Tabs are kept as they are.
std::string oneLine(std::string text) {
    std::string out;
    bool blank = false;
    for (const char c : text) {
        const bool isBlank = c == ' ' || c == '\n';
        if (isBlank && !blank && !out.empty()) {
            out += ' ';
        } else if (!isBlank) {
            out += c;
        }
        blank = isBlank;
    }
    return out;
}

// What the README tells a script writer, held against what the tool does.
TEST(Rtwctl, TheReadmesCommandsAndExitStatusHold) {
#ifdef _WIN32
    GTEST_SKIP() << "the README's commands are the POSIX build's (sim, device paths)";
#endif
    const TempFolder dir;
    const std::string readme = oneLine(readAll(RTW_SOURCE_DIR "/README.md"));
    const std::string statuses = "Exit status: 0 done, 1 problems found, unit unreachable or "
                                 "transfer failed, 2 bad usage or a file that cannot be read or "
                                 "written.";
    // After whitespace is collapsed, the exit-status sentence must appear word for word in the
    // README and in the English help.
    EXPECT_NE(readme.find(statuses), std::string::npos);
    // The README is English: its sentence is the English help's.
    const Outcome help = rtwctl(dir, {"--lang", "en", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(oneLine(help.out).find(statuses), std::string::npos) << help.out;

    // Every command the README names exists and explains itself.
    std::size_t named = 0;
    // Looks at each "`rtwctl " in the README; start skips those 8 characters, and the word runs up
    // to the next space or backtick.
    for (std::size_t at = readme.find("`rtwctl "); at != std::string::npos;
         at = readme.find("`rtwctl ", at + 1)) {
        const std::size_t start = at + 8;
        const std::string word = readme.substr(start, readme.find_first_of(" `", start) - start);
        // Options such as --version and the placeholder COMMAND are not commands, so they are
        // skipped.
        if (word.starts_with("-") || word == "COMMAND") {
            continue;
        }
        ++named;
        const Outcome commandHelp = rtwctl(dir, {word, "--help"});
        EXPECT_EQ(commandHelp.status, 0) << word;
        EXPECT_NE(commandHelp.out.find("Aufruf: rtwctl " + word), std::string::npos) << word;
    }
    // Counts each mention, repeats included, so a README that lost its command examples fails.
    EXPECT_GE(named, 6U);

    const Outcome version = rtwctl(dir, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("rtwctl ", 0), 0U) << version.out;
    EXPECT_NE(readme.find("`rtwctl --version`"), std::string::npos);

    writeAll(dir.file("bad.pff"), "[CAS]\r\nspinCAS=24\r\n");
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // One case for each exit status the README promises; "no-tty" does not exist, so send cannot
    // reach a unit and exits 1, and "soon" is not a valid timeout.
    const Case cases[] = {
        {{"new", dir.file("ok.pff")}, 0},
        {{"check", dir.file("ok.pff")}, 0},
        {{"image", dir.file("ok.pff")}, 0},
        {{"check", dir.file("bad.pff")}, 1},
        {{"image", dir.file("bad.pff")}, 1},
        {{"send", dir.file("ok.pff"), "--port", dir.file("no-tty")}, 1},
        {{"new", dir.file("no/folder.pff")}, 2},
        {{"read", dir.file("no/folder.pff"), "--port", dir.file("no-tty")}, 2},
        {{"send", dir.file("missing.pff"), "--simulate"}, 2},
        {{"check"}, 2},
        {{"bogus"}, 2},
        {{"send", dir.file("ok.pff"), "--simulate", "--timeout", "soon"}, 2},
    };
    for (const Case& c : cases) {
        const Outcome run = rtwctl(dir, c.args);
        // The failure message shows the command and its last argument, so it is clear which case
        // broke.
        EXPECT_EQ(run.status, c.status) << c.args[0] << " " << c.args.back() << ": " << run.err;
    }
}

TEST(Rtwctl, ReadRefusesAFileItCouldNotWriteBeforeAskingTheUnit) {
#ifdef _WIN32
    GTEST_SKIP() << "a --port that is no COM port is refused as usage first on Windows";
#endif
    const TempFolder dir;
    // A directory named folder.pff cannot be written as a file, and neither can a file in the
    // missing folder "missing".
    std::filesystem::create_directory(dir.file("folder.pff"));
    for (const std::string& file : {dir.file("folder.pff"), dir.file("missing/x.pff")}) {
        // The port does not exist: asked first, it would answer "Nicht verbunden".
        const Outcome run = rtwctl(dir, {"read", file, "--port", dir.file("no-tty")});
        // read must fail with exit status 2 on the file it cannot write, before it tries the port.
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_EQ(run.err.rfind("rtwctl read: Unable to write to " + file + ": ", 0), 0U)
            << run.err;
        EXPECT_EQ(run.err.find("Nicht verbunden"), std::string::npos);
    }
}

TEST(Rtwctl, AUtf8MarkIsNoted) {
    const TempFolder dir;
    ASSERT_EQ(rtwctl(dir, {"new", dir.file("plain.pff")}).status, 0);
    // Puts the three-byte UTF-8 byte-order mark before an otherwise valid file.
    writeAll(dir.file("marked.pff"), "\xEF\xBB\xBF" + readAll(dir.file("plain.pff")));
    const Outcome run = rtwctl(dir, {"check", dir.file("marked.pff")});
    // The file still checks clean (exit 0); the only thing on stderr is a note that the first
    // section is skipped.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "rtwctl check: Hinweis: Die Datei marked.pff beginnt mit einer UTF-8-Kennung; "
              "der erste Abschnitt wird übergangen.\n");
}

} // namespace
} // namespace rtw::test
