// The unit history: entries named by unit and time, kept with the atomic Save, pruned to
// the newest 100, and never a failure of the transfer it records.
#include "support/TempFolder.h"
#include "support/TransferFakes.h"

#include "settings/SettingsFile.h"
#include "settings/UnitHistory.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>

#include <time.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rtw {
namespace {

using test::readAll;
using test::TempFolder;
using test::writeAll;

// A clock that moves one second per reading, from a fixed time.
struct SteppingClock {
    // Starts at 14:05:09 on 11 December 2026; the first entry's name carries this time.
    settings::HistoryStamp now{2026, 12, 11, 14, 5, 9};
    // Seconds added per reading. Tests set it to 0 to keep every entry in the same second.
    int step = 1;
    // Returns the current time, then advances it, so each call yields the time before the step.
    settings::HistoryStamp operator()() {
        const settings::HistoryStamp shown = now;
        now.second += step;
        // Seconds carry into minutes and minutes into hours, so one step from 14:05:59 gives
        // 14:06:00. Hours are not carried into days.
        for (; now.second >= 60; now.second -= 60) {
            ++now.minute;
        }
        for (; now.minute >= 60; now.minute -= 60) {
            ++now.hour;
        }
        return shown;
    }
};

std::vector<std::string> names(const std::vector<settings::HistoryEntry>& entries) {
    std::vector<std::string> out;
    for (const settings::HistoryEntry& e : entries) {
        out.push_back(e.name);
    }
    return out;
}

TEST(UnitHistory, EachEntrySaysWhatMadeIt) {
    const TempFolder dir;
    SteppingClock clock;
    clock.step = 0;
    // std::ref makes the history read this clock object itself, so later changes to clock.now
    // reach it.
    const settings::UnitHistory history((dir.path() / "history").string(), std::ref(clock));
    const config::DeviceConfig config;
    for (const settings::HistoryKind kind :
         {settings::HistoryKind::Compare, settings::HistoryKind::Backup,
          settings::HistoryKind::Send}) {
        ASSERT_TRUE(history.record("U1", config, kind).kept);
    }
    // The number comes first and increases by one per entry, and the kind is the last word of the
    // name.
    EXPECT_EQ(names(history.entries("U1")),
              (std::vector<std::string>{"000001-2026-12-11T14-05-09Z-compare.pff",
                                        "000002-2026-12-11T14-05-09Z-backup.pff",
                                        "000003-2026-12-11T14-05-09Z-send.pff"}));
    // Numbered names end in Z with no suffix; older names have no number and may carry a -N
    // suffix.
    const struct {
        const char* name;
        settings::HistoryKind kind;
    } cases[] = {
        {"000001-2026-12-11T14-05-09Z-compare.pff", settings::HistoryKind::Compare},
        {"000002-2026-12-11T14-05-09Z-backup.pff", settings::HistoryKind::Backup},
        {"000003-2026-12-11T14-05-09Z-read.pff", settings::HistoryKind::Read},
        {"2026-12-11T14-05-09-read.pff", settings::HistoryKind::Read}, // an earlier version's
        {"2026-12-11T14-05-09-send-3.pff", settings::HistoryKind::Send},
    };
    for (const auto& c : cases) {
        const auto parsed = settings::parseEntryName(c.name);
        ASSERT_TRUE(parsed) << c.name;
        EXPECT_EQ(parsed->kind, c.kind) << c.name;
    }
    // The kind must match a whole word, so near misses like compared or back are rejected.
    for (const char* other :
         {"000001-2026-12-11T14-05-09Z-compared.pff", "000001-2026-12-11T14-05-09Z-back.pff"}) {
        EXPECT_FALSE(settings::parseEntryName(other)) << other;
    }
}

#ifndef _WIN32
// The names keep UTC; the window shows the local time, as it writes every time.
TEST(UnitHistory, EntryTimesAreShownInLocalTime) {
    // Keeps TZ so it can be restored at the end; a null pointer means TZ was unset and gets unset
    // again.
    const char* const zoneBefore = std::getenv("TZ");
    const std::optional<std::string> kept =
        zoneBefore != nullptr ? std::optional<std::string>(zoneBefore) : std::nullopt;
    ::setenv("TZ", "CET-1", 1);
    ::tzset();
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"000001-2026-12-11T14-05-09Z-read.pff", "11.12.2026 15:05"},
        {"000002-2026-12-31T23-30-00Z-send.pff", "01.01.2027 00:30"},
        // An earlier version named its entries by the local time already.
        {"2026-12-11T14-05-09-read.pff", "11.12.2026 14:05"},
    };
    for (const auto& c : cases) {
        const auto parsed = settings::parseEntryName(c.name);
        ASSERT_TRUE(parsed) << c.name;
        EXPECT_EQ(settings::localEntryTime(*parsed), c.shown) << c.name;
    }
    // Restores the caller's zone so later tests do not run in the one set here.
    if (kept) {
        ::setenv("TZ", kept->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}
#endif

TEST(UnitHistory, KeepsEachTransferAsASettingsFileNamedByUnitAndTime) {
    const TempFolder dir;
    SteppingClock clock;
    clock.step = 0; // all in the same second
    const settings::UnitHistory history((dir.path() / "history").string(), std::ref(clock));
    config::DeviceConfig config;
    config.setText("editPOV1_1", "0301234567");

    // With step 0, all three entries share one second, and only the number keeps their names
    // apart.
    const settings::HistoryRecord read =
        history.record("A5XK3Q", config, settings::HistoryKind::Read);
    ASSERT_TRUE(read.kept) << read.error;
    EXPECT_EQ(
        read.path,
        (dir.path() / "history" / "A5XK3Q" / "000001-2026-12-11T14-05-09Z-read.pff").string());
    EXPECT_TRUE(history.record("A5XK3Q", config, settings::HistoryKind::Send).kept);
    EXPECT_TRUE(history.record("A5XK3Q", config, settings::HistoryKind::Read).kept);
    EXPECT_EQ(names(history.entries("A5XK3Q")),
              (std::vector<std::string>{"000001-2026-12-11T14-05-09Z-read.pff",
                                        "000002-2026-12-11T14-05-09Z-send.pff",
                                        "000003-2026-12-11T14-05-09Z-read.pff"}));

    // The entry is exactly what Save writes.
    settings::SaveSettingsFile(config, dir.file("saved.pff"));
    // The entry file must match byte for byte what SaveSettingsFile writes for the same config.
    EXPECT_EQ(readAll(read.path), readAll(dir.file("saved.pff")));

    EXPECT_EQ(history.units(), std::vector<std::string>{"A5XK3Q"});
    // The lookup ignores case and returns the stored spelling; an unknown unit gives nullopt.
    EXPECT_EQ(history.findUnit("a5xk3q"), "A5XK3Q");
    EXPECT_EQ(history.findUnit("B"), std::nullopt);

    // An old name: its time has no UTC mark, its sequence comes from the -2 suffix, and numbered
    // is false.
    const auto parsed = settings::parseEntryName("2026-12-11T14-05-09-send-2.pff");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->time, "2026-12-11 14:05:09");
    EXPECT_EQ(parsed->kind, settings::HistoryKind::Send);
    EXPECT_EQ(parsed->sequence, 2);
    EXPECT_FALSE(parsed->numbered);
    // A numbered name: the sequence comes from the leading digits (000012 gives 12), and the time
    // is marked UTC.
    const auto numbered = settings::parseEntryName("000012-2026-12-11T14-05-09Z-send.pff");
    ASSERT_TRUE(numbered);
    EXPECT_EQ(numbered->time, "2026-12-11 14:05:09 UTC");
    EXPECT_EQ(numbered->kind, settings::HistoryKind::Send);
    EXPECT_EQ(numbered->sequence, 12);
    EXPECT_TRUE(numbered->numbered);
    // Rejected names: a non-entry name, a wrong extension or kind, a non-digit suffix, a number
    // under six digits, a numbered name without Z or with a suffix, and a non-digit inside the
    // number.
    for (const char* other :
         {"notes.pff", "2026-12-11T14-05-09-read.txt", "2026-12-11T14-05-09-sent.pff",
          "2026-12-11T14-05-09-read-x.pff", "12-2026-12-11T14-05-09Z-read.pff",
          "000012-2026-12-11T14-05-09-read.pff", "000012-2026-12-11T14-05-09Z-read-2.pff",
          "00001x-2026-12-11T14-05-09Z-read.pff"}) {
        EXPECT_FALSE(settings::parseEntryName(other)) << other;
    }
}

TEST(UnitHistory, KeepsTheNewest100EntriesOfAUnit) {
    const TempFolder dir;
    SteppingClock clock;
    // Step 1 gives each record its own second.
    const settings::UnitHistory history(dir.path().string(), std::ref(clock));
    const config::DeviceConfig config;
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(
            history
                .record("U1", config,
                        i % 2 == 0 ? settings::HistoryKind::Read : settings::HistoryKind::Send)
                .kept);
    }
    // Listing and pruning pass over this file, because its name does not parse as an entry.
    writeAll(dir.file("U1/meine-notizen.pff"), "x"); // not an entry: never removed
    // Recording for another unit must not prune U1, which still holds exactly 100 entries
    // afterwards.
    ASSERT_TRUE(history.record("U2", config, settings::HistoryKind::Read).kept);
    ASSERT_EQ(history.entries("U1").size(), 100u);
    EXPECT_EQ(history.entries("U1").front().name, "000001-2026-12-11T14-05-09Z-read.pff");

    // The 101st and 102nd entries push out 000001 and 000002. Entries 1 to 100 read 14:05:09 to
    // 14:06:48, U2 took 14:06:49, so entry 102 gets 14:06:51.
    ASSERT_TRUE(history.record("U1", config, settings::HistoryKind::Send).kept);
    ASSERT_TRUE(history.record("U1", config, settings::HistoryKind::Read).kept);
    const auto entries = history.entries("U1");
    ASSERT_EQ(entries.size(), settings::kHistoryLimit);
    EXPECT_EQ(entries.front().name, "000003-2026-12-11T14-05-11Z-read.pff");
    EXPECT_EQ(entries.back().name, "000102-2026-12-11T14-06-51Z-read.pff");
    EXPECT_FALSE(std::filesystem::exists(dir.file("U1/000001-2026-12-11T14-05-09Z-read.pff")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("U1/meine-notizen.pff")));
    EXPECT_EQ(history.entries("U2").size(), 1u);
}

// Failure comes back as kept = false with a message, not as an exception, so the transfer that
// records it is unaffected.
TEST(UnitHistory, AFolderThatCannotBeWrittenIsReportedNotThrown) {
    const TempFolder dir;
    writeAll(dir.file("blocked"), "a file where the folder should be");
    // A file occupies the place of the history folder, so creating the unit's folder beneath it
    // fails.
    const settings::UnitHistory blocked(dir.file("blocked"));
    const settings::HistoryRecord record =
        blocked.record("U1", config::DeviceConfig(), settings::HistoryKind::Read);
    EXPECT_FALSE(record.kept);
    EXPECT_EQ(record.error, "Der Ordner für den Verlauf kann nicht angelegt werden: " +
                                (dir.path() / "blocked" / "U1").string());

    // The unit's folder there, but the entry's name taken by a folder: the next number.
    SteppingClock clock;
    const settings::UnitHistory history(dir.path().string(), std::ref(clock));
    // A folder blocks the first name, so the record moves on to number 2 instead of failing.
    std::filesystem::create_directories(dir.file("U2/000001-2026-12-11T14-05-09Z-read.pff"));
    const settings::HistoryRecord taken =
        history.record("U2", config::DeviceConfig(), settings::HistoryKind::Read);
    EXPECT_TRUE(taken.kept) << taken.error;
    EXPECT_EQ(taken.path, (dir.path() / "U2" / "000002-2026-12-11T14-05-09Z-read.pff").string());

    // An empty history folder keeps nothing and reports kept = false.
    const settings::HistoryRecord nowhere =
        settings::UnitHistory("").record("U1", config::DeviceConfig(), settings::HistoryKind::Read);
    EXPECT_FALSE(nowhere.kept);
}

// The newest entry is the last one whatever the clock did: set back, a time zone or daylight
// saving time changed, or another program recording in the same second. Entries of earlier
// versions, named by local time, stay readable and come first.
TEST(UnitHistory, TheOrderFollowsTheTransfersNotTheClock) {
    const TempFolder dir;
    std::filesystem::create_directories(dir.file("U1"));
    // Two older unnumbered entries whose local time, 20:00, is later than anything recorded below.
    writeAll(dir.file("U1/2026-12-11T20-00-00-read.pff"), "[Allgemein]\r\n");
    writeAll(dir.file("U1/2026-12-11T20-00-00-send-2.pff"), "[Allgemein]\r\n");
    SteppingClock clock;
    clock.now = {2026, 12, 11, 10, 0, 0};
    clock.step = 0;
    const settings::UnitHistory history(dir.path().string(), std::ref(clock));
    config::DeviceConfig config;
    config.setText("spinCAS", "1");
    ASSERT_TRUE(history.record("U1", config, settings::HistoryKind::Read).kept);
    // The next name carries 09-00-00 although it is recorded after the 10:00 entry.
    clock.now.hour = 9; // the clock set back an hour
    config.setText("spinCAS", "2");
    // Another program claimed the next name at this very moment.
    writeAll(dir.file("U1/000002-2026-12-11T09-00-00Z-send.pff"), "theirs");
    const settings::HistoryRecord kept = history.record("U1", config, settings::HistoryKind::Send);
    ASSERT_TRUE(kept.kept) << kept.error;
    EXPECT_EQ(readAll(dir.file("U1/000002-2026-12-11T09-00-00Z-send.pff")), "theirs");
    // Unnumbered entries come first, then numbered ones by number, whatever their times, so 09:00
    // follows 10:00.
    EXPECT_EQ(names(history.entries("U1")),
              (std::vector<std::string>{
                  "2026-12-11T20-00-00-read.pff", "2026-12-11T20-00-00-send-2.pff",
                  "000001-2026-12-11T10-00-00Z-read.pff", "000002-2026-12-11T09-00-00Z-send.pff",
                  "000003-2026-12-11T09-00-00Z-send.pff"}));
    config::DeviceConfig newest;
    // The last listed entry holds the value from the last record, "2", which confirms it is the
    // newest.
    settings::OpenSettingsFile(newest, history.entries("U1").back().path);
    EXPECT_EQ(newest.text("spinCAS"), "2");
}

// The number has room far beyond any count of transfers, but a stray entry may carry any
// number: past 15 digits the numbering goes on and stays listed, and at the highest number
// a name can hold the history says so instead of keeping entries it would never list.
TEST(UnitHistory, TheNumberingHoldsUpToItsLimitAndSaysSoThere) {
    const TempFolder dir;
    SteppingClock clock;
    clock.step = 0;
    const settings::UnitHistory history(dir.path().string(), std::ref(clock));
    std::filesystem::create_directories(dir.file("U1"));
    // A stray entry with fifteen nines; the next number, one more, no longer fits the six-digit
    // padding.
    writeAll(dir.file("U1/999999999999999-2026-12-11T14-05-09Z-read.pff"), "[TCV]\r\n");
    const settings::HistoryRecord next =
        history.record("U1", config::DeviceConfig(), settings::HistoryKind::Send);
    ASSERT_TRUE(next.kept) << next.error;
    // make_preferred puts both paths in the platform's separator form before comparing.
    EXPECT_EQ(std::filesystem::path(next.path),
              std::filesystem::path(dir.file("U1/1000000000000000-2026-12-11T14-05-09Z-send.pff"))
                  .make_preferred());
    ASSERT_EQ(history.entries("U1").size(), 2u);
    EXPECT_EQ(history.entries("U1").back().path, next.path);

    // Leading zeros do not count toward the limit: a 22-digit field with the value 42 parses.
    const auto parsed =
        settings::parseEntryName("0000000000000000000042-2026-12-11T14-05-09Z-read.pff");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->sequence, 42);
    // A value of 10^18 is above what an entry name can hold, so it is not an entry.
    EXPECT_FALSE(settings::parseEntryName("1000000000000000000-2026-12-11T14-05-09Z-read.pff"));

    // The highest accepted number. Recording after it fails, names this entry in the error, and
    // adds no file to U2.
    const std::string highest = "999999999999999999-2026-12-11T14-05-09Z-read.pff";
    std::filesystem::create_directories(dir.file("U2"));
    writeAll(dir.file("U2/" + highest), "[TCV]\r\n");
    const settings::HistoryRecord full =
        history.record("U2", config::DeviceConfig(), settings::HistoryKind::Send);
    EXPECT_FALSE(full.kept);
    EXPECT_NE(full.error.find(highest), std::string::npos) << full.error;
    EXPECT_EQ(names(history.entries("U2")),
              std::vector<std::string>{"999999999999999999-2026-12-11T14-05-09Z-read.pff"});
}

#ifndef _WIN32
// A symbolic link in the history, to a unit's folder or as an entry, leads anywhere: to
// files that are no entries of this unit. Nothing is listed, copied or written through one.
TEST(UnitHistory, FollowsNoLinkOutOfTheHistory) {
    const TempFolder dir;
    SteppingClock clock;
    const settings::UnitHistory history(dir.file("history"), std::ref(clock));
    std::filesystem::create_directories(dir.file("outside"));
    writeAll(dir.file("outside/000001-2026-12-11T14-05-09Z-read.pff"), "[secret]\r\n");
    ASSERT_TRUE(history.record("U1", config::DeviceConfig(), settings::HistoryKind::Read).kept);
    // A link named like U1's next entry, pointing at a file outside the history.
    std::filesystem::create_symlink(dir.file("outside/000001-2026-12-11T14-05-09Z-read.pff"),
                                    dir.file("history/U1/000002-2026-12-11T14-05-10Z-read.pff"));
    // A link standing in for a unit's folder, pointing outside.
    std::filesystem::create_symlink(dir.file("outside"), dir.file("history/LINKED"));

    // Linked unit folders are not listed as units and are not found by name.
    EXPECT_EQ(history.units(), std::vector<std::string>{"U1"});
    EXPECT_EQ(history.findUnit("linked"), std::nullopt);
    EXPECT_EQ(names(history.entries("U1")),
              std::vector<std::string>{"000001-2026-12-11T14-05-09Z-read.pff"});
    EXPECT_TRUE(history.entries("LINKED").empty());

    const settings::HistoryRecord through =
        history.record("LINKED", config::DeviceConfig(), settings::HistoryKind::Send);
    // The record refuses to write through the linked folder, and the error names that path.
    EXPECT_FALSE(through.kept);
    EXPECT_NE(through.error.find(dir.file("history/LINKED")), std::string::npos) << through.error;
    // The outside folder still holds only its one file, so nothing was written there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("outside")),
                            std::filesystem::directory_iterator()),
              1);
    // An entry that became a link after it was listed is not read.
    const settings::HistoryEntry swapped{
        "000002-2026-12-11T14-05-10Z-read.pff",
        dir.file("history/U1/000002-2026-12-11T14-05-10Z-read.pff")};
    // Reading checks the entry again, so a link is refused even when the entry came from
    // elsewhere; the real entry still reads.
    EXPECT_EQ(history.readEntry(swapped).state, system::FileState::Unreadable);
    EXPECT_EQ(history.readEntry(history.entries("U1").back()).state, system::FileState::Read);
}

// The entries hold the access codes and every customer's number: the user's alone, and so
// are the folders made for them.
TEST(UnitHistory, EntriesAndTheFoldersMadeForThemAreTheUsersAlone) {
    const TempFolder dir;
    std::filesystem::create_directory(dir.file("home"));
    // The existing parent folder's mode must stay as it is; only folders the history creates are
    // restricted.
    std::filesystem::permissions(dir.file("home"), static_cast<std::filesystem::perms>(0755));
    const settings::UnitHistory history(dir.file("home/share/rtwprog/history"));
    // With umask 022, files would otherwise be 0644 and folders 0755; the history must still make
    // them 0600 and 0700.
    const mode_t mask = ::umask(022);
    const settings::HistoryRecord record =
        history.record("U1", config::DeviceConfig(), settings::HistoryKind::Read);
    ::umask(mask);
    ASSERT_TRUE(record.kept) << record.error;
    const auto modeOf = [](const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    };
    EXPECT_EQ(modeOf(record.path), 0600u);
    for (const char* made : {"home/share", "home/share/rtwprog", "home/share/rtwprog/history",
                             "home/share/rtwprog/history/U1"}) {
        EXPECT_EQ(modeOf(dir.file(made)), 0700u) << made;
    }
    EXPECT_EQ(modeOf(dir.file("home")), 0755u);
}
#endif

// The serial wins when present. Otherwise the port is used without /dev/, with / turned into - and
// a space into _. Separators, colons and bytes above 0x7F become _, and "..", an empty result or
// no name at all give "unbekannt".
TEST(UnitHistory, AUnitIsNamedByItsChipsSerialNumberOrItsPort) {
    struct Case {
        const char* serial;
        const char* port;
        const char* folder;
    };
    for (const Case c :
         {Case{"A5XK3Q", "/dev/pts/3", "A5XK3Q"}, Case{"", "/dev/pts/3", "pts-3"},
          Case{"", "/dev/serial/by-id/usb-FTDI x", "serial-by-id-usb-FTDI_x"},
          Case{"../..", "", ".._.."}, Case{"..", "", "unbekannt"}, Case{"", "", "unbekannt"},
          Case{"A/B\\C:D", "", "A_B_C_D"}, Case{"\xE4x", "", "_x"}}) {
        EXPECT_EQ(settings::unitFolderName(c.serial, c.port), c.folder)
            << c.serial << " " << c.port;
    }
}

#ifndef _WIN32 // Windows keeps it under LOCALAPPDATA
TEST(UnitHistory, TheFolderFollowsTheXdgBaseDirectories) {
    const auto set = [](const char* name, const char* value) {
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    };
    // Both variables are saved and restored at the end, so later tests see the caller's
    // environment.
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const std::string xdg = savedXdg != nullptr ? savedXdg : "";
    const char* savedHome = std::getenv("HOME");
    const std::string home = savedHome != nullptr ? savedHome : "";

    set("XDG_DATA_HOME", "/srv/data");
    // An absolute XDG_DATA_HOME gets rtwprog/history appended to it.
    EXPECT_EQ(settings::defaultHistoryFolder(), "/srv/data/rtwprog/history");
    set("XDG_DATA_HOME", "relative"); // not absolute: ignored, as XDG says
    set("HOME", "/home/inst");
    // With XDG_DATA_HOME not absolute, the folder falls back to HOME/.local/share.
    EXPECT_EQ(settings::defaultHistoryFolder(), "/home/inst/.local/share/rtwprog/history");
    set("XDG_DATA_HOME", nullptr);
    set("HOME", nullptr);
    // With neither variable set there is no folder, and an empty folder records nothing, as the
    // blocked-folder test shows.
    EXPECT_EQ(settings::defaultHistoryFolder(), "");

    set("XDG_DATA_HOME", savedXdg != nullptr ? xdg.c_str() : nullptr);
    set("HOME", savedHome != nullptr ? home.c_str() : nullptr);
}
#endif

// A Read and a Send against the emulated unit: Connect keeps the chip's serial number, which
// names the unit's folder, and the entries hold what moved.
TEST(UnitHistory, ReadAndSendOfTheEmulatedUnitAreKeptUnderItsSerialNumber) {
    const TempFolder dir;
    SteppingClock clock;
    const settings::UnitHistory history(dir.path().string(), std::ref(clock));
    test::TransferRig rig;
    const config::DeviceConfig sent = test::sampleConfig();
    ASSERT_EQ(rig.send(sent), protocol::TransferResult::Done);
    // Connect stores the backend's serial number in the link, and it then names the unit's folder.
    EXPECT_EQ(rig.link.serialNumber, sim::EmulatedBackend::kSerialNumber);
    const std::string unit = settings::unitFolderName(rig.link.serialNumber, rig.link.portName);
    ASSERT_TRUE(history.record(unit, sent, settings::HistoryKind::Send).kept);

    config::DeviceConfig read;
    ASSERT_EQ(rig.read(read), protocol::TransferResult::Done);
    ASSERT_TRUE(history.record(unit, read, settings::HistoryKind::Read).kept);

    // The folder is named by the emulated chip's serial number, not by the port.
    const auto entries = history.entries("RTW00001");
    // The Send entry takes the first clock reading and the Read entry the next, one second later.
    ASSERT_EQ(names(entries), (std::vector<std::string>{"000001-2026-12-11T14-05-09Z-send.pff",
                                                        "000002-2026-12-11T14-05-10Z-read.pff"}));
    config::DeviceConfig kept;
    settings::OpenSettingsFile(kept, entries[1].path);
    // The kept Read entry opens to the same values that were sent.
    EXPECT_TRUE(kept.sameValues(sent));
}

} // namespace
} // namespace rtw
