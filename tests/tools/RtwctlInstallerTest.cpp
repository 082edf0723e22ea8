// What an installer does with rtwctl beyond Send and Read: comparing configurations, phone
// lists in and out, and the history of every unit, run as the installed program.
#include "support/RunRtwctl.h"

#include "config/DeviceConfig.h"
#include "settings/SettingsFile.h"
#include "settings/UnitHistory.h"
#include "system/FileLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace rtw::test {
namespace {

// Each test keeps its history in its own folder.
class RtwctlInstaller : public ::testing::Test {
protected:
    RtwctlInstaller() {
#ifdef _WIN32
        ::_putenv_s("LOCALAPPDATA", dir.file("data").c_str());
#else
        ::setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
        ::setenv("XDG_STATE_HOME", dir.file("state").c_str(), 1);
#endif
    }

    [[nodiscard]] std::string historyOf(const std::string& unit) const {
        return (dir.path() / "data" / "rtwprog" / "history" / unit).string();
    }
    [[nodiscard]] std::vector<settings::HistoryEntry> entries(const std::string& unit) const {
        return settings::UnitHistory((dir.path() / "data" / "rtwprog" / "history").string())
            .entries(unit);
    }

    TempFolder dir;
};

std::string savedWith(const TempFolder& dir, const std::string& name,
                      const std::vector<std::pair<const char*, const char*>>& texts) {
    config::DeviceConfig config;
    for (const auto& [field, text] : texts) {
        config.setText(field, text);
    }
    settings::SaveSettingsFile(config, dir.file(name));
    return dir.file(name);
}

TEST_F(RtwctlInstaller, DiffPrintsOneLinePerDifferingFieldAndExitsByTheOutcome) {
    const std::string a = savedWith(dir, "a.pff", {{"editPOV1_1", "0301"}, {"spinCAS", "7"}});
    const std::string b = savedWith(
        dir, "b.pff", {{"editPOV1_1", "0301"}, {"editPOV1_2", "0302"}, {"memoSMSVYP2", "AUS"}});
    const Outcome same = rtwctl(dir, {"diff", a, a});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "");

    const Outcome differ = rtwctl(dir, {"diff", a, b});
    EXPECT_EQ(differ.status, 1) << differ.err;
    EXPECT_EQ(differ.out,
              "Tel. Nr. für Status-SMS / Zeitpunkt: (00:Uhr): \"7\" | \"0\"\n"
              "SMS für Ausgang Fernsteuerung / 2.Ausgang / Text SMS - auschalten: \"\" | \"AUS\" "
              "(ab Zeichen 1)\n"
              "Telefon Nummern für Ausgang Fernsteuerung / 1.Ausgang - Empfang / 2.Num.: \"\" | "
              "\"0302\"\n");

    // Trouble is 2: a file that is not there would otherwise compare as an empty one.
    const Outcome missing = rtwctl(dir, {"diff", a, dir.file("fehlt.pff")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "rtwctl diff: " + dir.file("fehlt.pff") + " gibt es nicht\n");
    EXPECT_EQ(rtwctl(dir, {"diff", a}).status, 2);
    EXPECT_EQ(rtwctl(dir, {"diff", a, b, "--simulate"}).status, 2);
}

TEST_F(RtwctlInstaller, DiffWithTheUnitReadsItAndKeepsItInTheHistory) {
    const Outcome same = rtwctl(dir, {"diff", fixture("cleared.pff"), "--simulate"});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "");

    const std::string changed =
        savedWith(dir, "k.pff", {{"editTCZSSMS_1", "0301"}, {"spinDELAY2", "9"}});
    const Outcome differ = rtwctl(dir, {"diff", changed, "--simulate"});
    EXPECT_EQ(differ.status, 1) << differ.err;
    // The same as comparing with what a Read of the unit gives.
    ASSERT_EQ(rtwctl(dir, {"read", dir.file("unit.pff"), "--simulate"}).status, 0);
    EXPECT_EQ(differ.out, rtwctl(dir, {"diff", changed, dir.file("unit.pff")}).out);
    EXPECT_NE(differ.out.find("Tel. Nr. für Status-SMS / 1.Nummer: \"0301\" | \"\"\n"),
              std::string::npos)
        << differ.out;

    // Three Reads of the unit: both diffs and the read, each kept as what made it.
    const auto kept = entries("RTW00001");
    ASSERT_EQ(kept.size(), 3u);
    const settings::HistoryKind kinds[] = {settings::HistoryKind::Compare,
                                           settings::HistoryKind::Compare,
                                           settings::HistoryKind::Read};
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(settings::parseEntryName(kept[i].name)->kind, kinds[i]) << kept[i].name;
    }
}

TEST_F(RtwctlInstaller, NumbersImportReportsEveryLineAndSavesOnlyWhenANumberWasTaken) {
    const std::string file = savedWith(dir, "tor.pff", {{"spinCAS", "5"}});
    const Outcome run =
        rtwctl(dir, {"numbers", "import", file, "POV1", fixture("csv/contacts-utf8-bom.csv")});
    EXPECT_EQ(run.status, 1) << run.err; // "Büro" was refused
    EXPECT_EQ(run.out,
              "POV1 (Telefon Nummern für Ausgang Fernsteuerung / 1.Ausgang - Empfang), Spalte 2 "
              "von " +
                  fixture("csv/contacts-utf8-bom.csv") +
                  ":\n"
                  "Zeile 1 „Telefon“ ist die Kopfzeile\n"
                  "Zeile 2 „+49 (0) 30 / 123-45“ als „+493012345“ in Eintrag 1\n"
                  "Zeile 3 „Büro“ enthält keine Ziffern\n"
                  "Zeile 5 „030 1234567“ steht schon in Zeile 4\n"
                  "Zeile 6 „+421 905 123 456“ als „+421905123456“ in Eintrag 3\n"
                  "Übernommen: 3 (davon 2 umgeschrieben), nicht übernommen: 1, doppelt: 1, ohne "
                  "Platz: 0.\n"
                  "Die Liste steht jetzt in " +
                  file + " (3 von 64 Einträgen belegt).\n");
    config::DeviceConfig saved;
    settings::OpenSettingsFile(saved, file);
    EXPECT_EQ(saved.text("editPOV1_3"), "+421905123456");
    EXPECT_EQ(saved.text("spinCAS"), "5");

    // Out again, as a spreadsheet reads it; and that file goes in with every line taken.
    const Outcome out = rtwctl(dir, {"numbers", "export", file, "editPOV1_"});
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.out, "Nummer\r\n+493012345\r\n0301234567\r\n+421905123456\r\n");
    ASSERT_EQ(rtwctl(dir, {"numbers", "export", file, "pov1", dir.file("pov1.csv")}).status, 0);
    EXPECT_EQ(readAll(dir.file("pov1.csv")), out.out);
    const Outcome back = rtwctl(dir, {"numbers", "import", file, "TCZSSMS", dir.file("pov1.csv")});
    EXPECT_EQ(back.status, 0) << back.out;

    // Nothing taken: the file is not touched.
    writeAll(dir.file("leer.csv"), "Name;Telefon\r\nBüro;Büro\r\n");
    const std::string before = readAll(file);
    const Outcome none = rtwctl(dir, {"numbers", "import", file, "POO1", dir.file("leer.csv")});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(readAll(file), before);

    // Usage: a list that is none, an action that is none, a column that is no number.
    EXPECT_EQ(rtwctl(dir, {"numbers", "import", file, "POV3", dir.file("pov1.csv")}).status, 2);
    EXPECT_EQ(rtwctl(dir, {"numbers", "copy", file, "POV1"}).status, 2);
    EXPECT_EQ(
        rtwctl(dir, {"numbers", "import", file, "POV1", dir.file("pov1.csv"), "--column", "0"})
            .status,
        2);
    const Outcome beyond =
        rtwctl(dir, {"numbers", "import", file, "POV1", dir.file("pov1.csv"), "--column", "2"});
    EXPECT_EQ(beyond.status, 2);
    EXPECT_EQ(
        beyond.err.rfind("rtwctl numbers: " + dir.file("pov1.csv") + " hat keine Spalte 2\n", 0),
        0u)
        << beyond.err;
    const Outcome help = rtwctl(dir, {"numbers", "--help"});
    for (const char* alias :
         {"TCV1", "TCV2", "PZS1", "PZS2", "TCZSSMS", "POV1", "POV2", "POO1", "POO2"}) {
        EXPECT_NE(help.out.find(std::string("  ") + alias + " "), std::string::npos) << alias;
    }
}

// Another program saves the file while an import runs (here: this test, holding the lock
// as every program of ours does from reading to writing). Neither change is lost.
TEST_F(RtwctlInstaller, AnImportWaitsForAnotherProgramsSaveAndKeepsItsChange) {
    const std::string file = savedWith(dir, "tor.pff", {{"spinCAS", "5"}});
    writeAll(dir.file("pov1.csv"), "Nummer\r\n0301\r\n");
    std::optional<system::FileLock> other;
    other.emplace(file);
    std::atomic<bool> done{false};
    Outcome run;
    std::thread import([&] {
        run = rtwctl(dir, {"numbers", "import", file, "POV1", dir.file("pov1.csv")});
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(done) << "the import did not wait for the other program";
    config::DeviceConfig theirs;
    settings::OpenSettingsFile(theirs, file);
    theirs.setText("editPOO1_1", "0777");
    settings::SaveSettingsFile(theirs, file);
    other.reset();
    import.join();
    EXPECT_EQ(run.status, 0) << run.err;
    config::DeviceConfig saved;
    settings::OpenSettingsFile(saved, file);
    EXPECT_EQ(saved.text("editPOV1_1"), "0301");
    EXPECT_EQ(saved.text("editPOO1_1"), "0777");
    EXPECT_EQ(saved.text("spinCAS"), "5");
}

// A stray quote in one line and a postal code column before the phones: the line is
// reported by its number, the rest taken from the phone column, and the exit says a line
// was not taken.
TEST_F(RtwctlInstaller, NumbersImportReportsAnUnreadableLineAndTakesTheRest) {
    const std::string file = savedWith(dir, "tor.pff", {});
    writeAll(dir.file("k.csv"),
             "PLZ;Name;Telefon\r\n10115;\"Meier;030111111\r\n80331;Schulz;089222222\r\n"
             "20095;Lang;040333333\r\n");
    const Outcome run = rtwctl(dir, {"numbers", "import", file, "POO1", dir.file("k.csv")});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find(", Spalte 3 von "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Zeile 2 kann nicht gelesen werden: ein Anführungszeichen wird nicht "
                           "geschlossen\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(", nicht lesbar: 1.\n"), std::string::npos) << run.out;
    config::DeviceConfig saved;
    settings::OpenSettingsFile(saved, file);
    EXPECT_EQ(saved.text("editPOO1_1"), "089222222");
    EXPECT_EQ(saved.text("editPOO1_2"), "040333333");
}

// A file may hold anything in a text (Open does not filter): the export keeps it one cell and
// no formula, and the terminal gets no control character raw.
TEST_F(RtwctlInstaller, ExportAndPrintoutsKeepWhatAFileHoldsHarmless) {
    const std::string file = savedWith(dir, "roh.pff",
                                       {{"editPOV1_1", "=cmd|' /c calc'!A0"},
                                        {"editPOV1_2", "0301,0302"},
                                        {"editPOV1_3", "+49301234"},
                                        {"memoSMSV1", "Alarm\x1B]0;title\x07\x1B[31m"}});
    const Outcome out = rtwctl(dir, {"numbers", "export", file, "POV1"});
    EXPECT_EQ(out.status, 0) << out.err;
    EXPECT_EQ(out.out, "Nummer\r\n'=cmd|' /c calc'!A0\r\n\"0301,0302\"\r\n+49301234\r\n");

    const std::string plain = savedWith(dir, "leer.pff", {});
    const Outcome diff = rtwctl(dir, {"diff", plain, file});
    EXPECT_EQ(diff.status, 1) << diff.err;
    EXPECT_EQ(diff.out.find('\x1B'), std::string::npos) << diff.out;
    EXPECT_EQ(diff.out.find('\x07'), std::string::npos) << diff.out;
    EXPECT_NE(diff.out.find("\"Alarm\\x1B]0;title\\x07\\x1B[31m\""), std::string::npos) << diff.out;

    writeAll(dir.file("k.csv"), "Telefon\x1B[H\x07\r\n0301\x07\r\n");
    const Outcome import = rtwctl(dir, {"numbers", "import", plain, "POV1", dir.file("k.csv")});
    EXPECT_EQ(import.out.find('\x1B'), std::string::npos) << import.out;
    EXPECT_EQ(import.out.find('\x07'), std::string::npos) << import.out;
    EXPECT_NE(import.out.find("„Telefon\\x1B[H\\x07“ ist die Kopfzeile"), std::string::npos)
        << import.out;
}

#ifndef _WIN32 // Windows allows no control characters in names
// A folder name in the history is printed as harmlessly as a file's text.
TEST_F(RtwctlInstaller, TheHistoryPrintsNoControlCharacterRaw) {
    const std::string unit = "EVIL\x1B]0;x\x07";
    std::filesystem::create_directories(historyOf(unit));
    writeAll(historyOf(unit) + "/000001-2026-12-11T14-05-09Z-read.pff", "[TCV]\r\n");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"history"}, std::vector<std::string>{"history", unit}}) {
        const Outcome run = rtwctl(dir, args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.find('\x1B'), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find('\x07'), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("EVIL\\x1B]0;x\\x07"), std::string::npos) << run.out;
    }
}

// Whatever the history's folder is called, rtwctl prints its name harmlessly.
TEST_F(RtwctlInstaller, TheHistorysFolderIsPrintedWithNoControlCharacterRaw) {
    ::setenv("XDG_DATA_HOME", dir.file("da\x1B[2Jta").c_str(), 1);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"history"}, std::vector<std::string>{"history", "NIEMAND"}}) {
        const Outcome run = rtwctl(dir, args);
        EXPECT_EQ(run.err.find('\x1B'), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("da\\x1B[2Jta"), std::string::npos) << run.err;
    }
}

// A symbolic link in the history leads out of it: --last copies no file through one.
TEST_F(RtwctlInstaller, TheNewestEntryIsNeverFetchedThroughALink) {
    std::filesystem::create_directories(historyOf("U1"));
    writeAll(historyOf("U1") + "/000001-2026-12-11T14-05-09Z-read.pff", "[TCV]\r\n");
    std::filesystem::create_directories(dir.file("outside"));
    writeAll(dir.file("outside/000001-2026-12-11T14-05-09Z-read.pff"), "[secret]\r\n");
    std::filesystem::create_symlink(dir.file("outside/000001-2026-12-11T14-05-09Z-read.pff"),
                                    historyOf("U1") + "/000002-2026-12-11T14-05-10Z-read.pff");
    std::filesystem::create_symlink(dir.file("outside"), historyOf("LINKED"));

    const Outcome last = rtwctl(dir, {"history", "--last", "U1", dir.file("out.pff")});
    EXPECT_EQ(last.status, 0) << last.err;
    EXPECT_EQ(readAll(dir.file("out.pff")), "[TCV]\r\n");
    EXPECT_EQ(rtwctl(dir, {"history", "--last", "LINKED", dir.file("other.pff")}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("other.pff")));
    EXPECT_EQ(rtwctl(dir, {"history"}).out.find("LINKED"), std::string::npos);
}
#endif

TEST_F(RtwctlInstaller, EveryReadAndSendIsKeptAndTheNewestCanBeFetched) {
    const std::string file = savedWith(dir, "neu.pff", {{"editPOO2_1", "0905"}});
    ASSERT_EQ(rtwctl(dir, {"read", dir.file("r.pff"), "--simulate"}).status, 0);
    ASSERT_EQ(rtwctl(dir, {"send", file, "--simulate"}).status, 0);

    const auto kept = entries("RTW00001");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(settings::parseEntryName(kept[0].name)->kind, settings::HistoryKind::Read);
    EXPECT_EQ(settings::parseEntryName(kept[1].name)->kind, settings::HistoryKind::Send);

    const Outcome units = rtwctl(dir, {"history"});
    EXPECT_EQ(units.status, 0) << units.err;
    EXPECT_EQ(units.out, "RTW00001  2 Einträge, neuester " +
                             settings::parseEntryName(kept[1].name)->time + " send\n");
    const Outcome list = rtwctl(dir, {"history", "rtw00001"});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, settings::parseEntryName(kept[0].name)->time + "  read  " + kept[0].path +
                            "\n" + settings::parseEntryName(kept[1].name)->time + "  send  " +
                            kept[1].path + "\n");

    const Outcome last = rtwctl(dir, {"history", "--last", "RTW00001", dir.file("zuletzt.pff")});
    EXPECT_EQ(last.status, 0) << last.err;
    EXPECT_EQ(readAll(dir.file("zuletzt.pff")), readAll(kept[1].path));
    EXPECT_EQ(readAll(kept[1].path), readAll(file));

    EXPECT_EQ(rtwctl(dir, {"history", "NIEMAND"}).status, 1);
    EXPECT_EQ(rtwctl(dir, {"history", "--last", "RTW00001"}).status, 2);
}

TEST_F(RtwctlInstaller, SendWithBackupReadsFirstAndSendsOnlyWhenTheBackupIsKept) {
    const std::string file = savedWith(dir, "neu.pff", {{"editPOO2_1", "0905"}});
    const Outcome run =
        rtwctl(dir, {"send", file, "--simulate", "--backup", dir.file("vorher.pff")});
    EXPECT_EQ(run.status, 0) << run.err;
    config::DeviceConfig before;
    settings::OpenSettingsFile(before, dir.file("vorher.pff"));
    EXPECT_TRUE(
        before.sameValues(config::DeviceConfig())); // the emulated unit starts with the defaults
    const auto kept = entries("RTW00001");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(readAll(kept[0].path), readAll(dir.file("vorher.pff")));
    EXPECT_EQ(settings::parseEntryName(kept[0].name)->kind, settings::HistoryKind::Backup);
    EXPECT_EQ(settings::parseEntryName(kept[1].name)->kind, settings::HistoryKind::Send);

    // A backup that could never be written: said before the unit is touched, and no Send.
    const Outcome blocked =
        rtwctl(dir, {"send", file, "--simulate", "--backup", dir.file("fehlt/vorher.pff")});
    EXPECT_EQ(blocked.status, 2);
    EXPECT_NE(blocked.err.find("nichts wurde gesendet"), std::string::npos) << blocked.err;
    EXPECT_EQ(entries("RTW00001").size(), 2u);
}

// No output of a command may be written into one of its inputs or into another output, by
// whatever name: the file would be lost (or mixed with another), and the command would still
// report success.
TEST_F(RtwctlInstaller, NoOutputTakesTheFileOfAnInputOrAnotherOutput) {
    const std::string file = savedWith(dir, "f.pff", {{"editPOV1_1", "0301"}});
    const std::string other = savedWith(dir, "g.pff", {{"editPOV1_1", "0302"}});
    std::filesystem::create_directory(dir.file("sub"));
    std::filesystem::create_hard_link(file, dir.file("hard.pff"));
#ifndef _WIN32
    std::filesystem::create_symlink("f.pff", dir.file("link.pff"));
#endif
    writeAll(dir.file("t.csv"), "Nummer\r\n0309\r\n");
    ASSERT_EQ(rtwctl(dir, {"read", dir.file("kept.pff"), "--simulate"}).status, 0);
    const std::string sub = dir.file("sub") + "/../";
    const std::vector<std::vector<std::string>> cases = {
        {"send", file, "--simulate", "--backup", file},
        {"send", file, "--simulate", "--backup", sub + "f.pff"},
        {"send", file, "--simulate", "--backup", dir.file("hard.pff")},
        {"send", file, "--simulate", "--backup", dir.file("b.pff"), "--trace", dir.file("b.pff")},
        {"read", dir.file("r.pff"), "--simulate", "--trace", sub + "r.pff"},
        {"diff", file, other, "--trace", other},
        {"numbers", "export", file, "POV1", file},
        {"numbers", "export", file, "POV1", dir.file("hard.pff")},
        {"numbers", "import", file, "POV1", sub + "f.pff"},
        {"history", "--last", "RTW00001", entries("RTW00001").back().path},
        {"sheet", file, file},
        {"sheet", file, sub + "f.pff"},
        {"sheet", dir.file("hard.pff"), file},
#ifndef _WIN32
        {"send", file, "--simulate", "--backup", dir.file("link.pff")},
        {"numbers", "export", dir.file("link.pff"), "POV1", file},
        {"sheet", file, dir.file("link.pff")},
#endif
    };
    const std::string before = readAll(file);
    const std::string otherBefore = readAll(other);
    const std::string entryBefore = readAll(entries("RTW00001").back().path);
    for (const auto& args : cases) {
        std::string line;
        for (const std::string& a : args) {
            line += a + " ";
        }
        SCOPED_TRACE(line);
        const Outcome run = rtwctl(dir, args);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find(" ist dieselbe Datei wie "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Nichts wurde verändert."), std::string::npos) << run.err;
        EXPECT_EQ(readAll(file), before);
        EXPECT_EQ(readAll(other), otherBefore);
        EXPECT_EQ(readAll(entries("RTW00001").back().path), entryBefore);
        EXPECT_FALSE(std::filesystem::exists(dir.file("b.pff")));
        EXPECT_FALSE(std::filesystem::exists(dir.file("r.pff")));
    }
    // Only the unit's own reading was kept: nothing was sent or read.
    EXPECT_EQ(entries("RTW00001").size(), 1u);
    // Files of their own are fine.
    EXPECT_EQ(rtwctl(dir, {"numbers", "export", file, "POV1", dir.file("e.csv")}).status, 0);
}

// The refusal names both files, in German (the sheet once said "OUT.html is FILE.pff itself").
TEST_F(RtwctlInstaller, TheSheetsRefusalNamesBothFiles) {
    const std::string file = savedWith(dir, "f.pff", {});
    const Outcome run = rtwctl(dir, {"sheet", file, file});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "rtwctl sheet: OUT.html " + file + " ist dieselbe Datei wie FILE.pff " +
                           file +
                           "; jede Ausgabe braucht eine eigene Datei. Nichts wurde "
                           "verändert.\n");
}

#ifndef _WIN32
// A sheet with the DTMF codes is the user's alone when it is made; a file it replaces keeps
// its permissions, as Save keeps them.
TEST_F(RtwctlInstaller, ASheetWithTheCodesIsCreatedForTheUserAlone) {
    const std::string file = savedWith(dir, "f.pff", {{"MemoDTMFZAP1", "4711"}});
    const mode_t mask = ::umask(022);
    const Outcome codes = rtwctl(dir, {"sheet", file, dir.file("codes.html"), "--show-codes"});
    const Outcome masked = rtwctl(dir, {"sheet", file, dir.file("masked.html")});
    writeAll(dir.file("shared.html"), "old");
    std::filesystem::permissions(dir.file("shared.html"), std::filesystem::perms(0640));
    const Outcome replaced = rtwctl(dir, {"sheet", file, dir.file("shared.html"), "--show-codes"});
    ::umask(mask);
    for (const Outcome* run : {&codes, &masked, &replaced}) {
        EXPECT_EQ(run->status, 0) << run->err;
    }
    const auto mode = [&](const char* name) {
        return static_cast<unsigned>(std::filesystem::status(dir.file(name)).permissions());
    };
    EXPECT_EQ(mode("codes.html"), 0600u);
    EXPECT_EQ(mode("masked.html"), 0644u);
    EXPECT_EQ(mode("shared.html"), 0640u);
    EXPECT_NE(readAll(dir.file("shared.html")).find("4711"), std::string::npos);
}

// A trace holds every byte of the configuration on the wire, the access codes among them:
// a new one is the user's alone; one it goes on with keeps its permissions.
TEST_F(RtwctlInstaller, ATraceIsCreatedForTheUserAlone) {
    const std::string file = savedWith(dir, "f.pff", {{"MemoDTMFZAP1", "4711"}});
    writeAll(dir.file("shared.txt"), "earlier\n");
    std::filesystem::permissions(dir.file("shared.txt"), std::filesystem::perms(0640));
    const mode_t mask = ::umask(022);
    const Outcome fresh =
        rtwctl(dir, {"send", "--simulate", "--quiet", "--trace", dir.file("new.txt"), file});
    const Outcome goneOn =
        rtwctl(dir, {"send", "--simulate", "--quiet", "--trace", dir.file("shared.txt"), file});
    ::umask(mask);
    EXPECT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_EQ(goneOn.status, 0) << goneOn.err;
    const auto mode = [&](const char* name) {
        return static_cast<unsigned>(std::filesystem::status(dir.file(name)).permissions());
    };
    EXPECT_EQ(mode("new.txt"), 0600u);
    EXPECT_EQ(mode("shared.txt"), 0640u);
    EXPECT_EQ(readAll(dir.file("shared.txt")).rfind("earlier\n", 0), 0u);
}
#endif

// What the sheet says of a file name reaches the terminal escaped, as every name rtwctl
// prints.
TEST_F(RtwctlInstaller, TheSheetsMessagesEscapeFileNames) {
    const std::string file = savedWith(dir, "f.pff", {});
    const std::string escaped = "\\x1B[31m";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"sheet", dir.file("fehlt\x1b[31m.pff")},
          std::vector<std::string>{"sheet", file, dir.file("fehlt/\x1b[31m.html")}}) {
        const Outcome run = rtwctl(dir, args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(escaped), std::string::npos) << run.err;
    }
}

TEST_F(RtwctlInstaller, AHistoryThatCannotBeWrittenIsANoteNotAFailure) {
    writeAll(dir.file("data"), "a file where the folder should be");
    const Outcome read = rtwctl(dir, {"read", dir.file("r.pff"), "--simulate"});
    EXPECT_EQ(read.status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("r.pff")));
    EXPECT_EQ(
        read.err.rfind("rtwctl read: Hinweis: nicht im Verlauf des Wählgeräts aufbewahrt: ", 0), 0u)
        << read.err;
}

// The support report names the last transfers but none of the numbers and codes that were
// sent, unless the user asks for the configuration in so many words. The codes are long so
// that no time, size or folder name in the report holds them by chance.
TEST_F(RtwctlInstaller, TheReportHoldsNumbersAndCodesOnlyWhenAskedFor) {
    const std::vector<std::pair<const char*, const char*>> secrets{
        {"editPOV1_1", "+4930123456"},   {"editTCV1_1", "0905111222"},
        {"editTCZSSMS_1", "0903999888"}, {"MemoDTMFZAP1", "7351908264"},
        {"MemoDTMFVYP1", "8642017359"},
    };
    const std::string file = savedWith(dir, "anlage.pff", secrets);
    config::DeviceConfig sent;
    ASSERT_FALSE(settings::OpenSettingsFile(sent, file).has_value());
    const settings::UnitHistory history((dir.path() / "data" / "rtwprog" / "history").string());
    ASSERT_TRUE(history.record("A50XK3QZ", sent, settings::HistoryKind::Send).kept);

    // A Send leaves a log of the line, with the bytes only counted.
    const Outcome send = rtwctl(dir, {"send", "--simulate", "--quiet", file});
    ASSERT_EQ(send.status, 0) << send.err;

    const Outcome plain = rtwctl(dir, {"report", dir.file("bericht.txt")});
    EXPECT_EQ(plain.status, 0) << plain.err;
    const std::string report = readAll(dir.file("bericht.txt"));
    EXPECT_NE(report.find("A50XK3QZ"), std::string::npos) << report;
    EXPECT_NE(report.find("# rtwctl trace, started"), std::string::npos) << report;
    EXPECT_NE(report.find("write 18/18  (18 bytes)"), std::string::npos) << report;
    EXPECT_NE(report.find("\"problems\""), std::string::npos) << report;
    for (const auto& [field, secret] : secrets) {
        EXPECT_EQ(report.find(secret), std::string::npos) << field;
    }

    const Outcome asked =
        rtwctl(dir, {"report", dir.file("mit.txt"), "--with-configuration", file});
    EXPECT_EQ(asked.status, 0) << asked.err;
    const std::string full = readAll(dir.file("mit.txt"));
    for (const auto& [field, secret] : secrets) {
        EXPECT_NE(full.find(secret), std::string::npos) << field;
    }
    // The report never takes the configuration's place.
    const std::string before = readAll(file);
    EXPECT_EQ(rtwctl(dir, {"report", file, "--with-configuration", file}).status, 2);
    EXPECT_EQ(readAll(file), before);
}

} // namespace
} // namespace rtw::test
