/*
 * Tests RecoveryStore, which keeps a recovery file per process id in a state folder. On a later
 * start it offers the files whose process the AliveCheck reports as gone. The tests follow a file
 * from write through leftBehind to setAside, adopt or discardOwn, and check which names and file
 * kinds count. They also check the permissions on POSIX, the wording of the restore question, the
 * default folder taken from XDG_STATE_HOME or HOME, and the recent-files list.
 */
#include "settings/Recovery.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <set>

namespace rtw {
namespace {

namespace fs = std::filesystem;
using settings::RecoveryStore;
using test::TempFolder;

// Reports every process as gone, so any file that is not the store's own qualifies to be offered.
const RecoveryStore::AliveCheck kNoneAlive = [](int) { return false; };

// A configuration with one text field set, so a recovered file can be recognised by that value.
config::DeviceConfig typedNumber(const char* number) {
    config::DeviceConfig c;
    c.setText("editPOV1_1", number);
    return c;
}

TEST(Recovery, AWindowThatIsGoneLeavesItsFileForTheNextStart) {
    TempFolder folder;
    // write returns an optional error text, where an empty optional means success; hence the
    // ASSERT_FALSE.
    const RecoveryStore crashed(folder.file("state"), 4711, kNoneAlive);
    ASSERT_FALSE(crashed.write(typedNumber("0911")));

    const RecoveryStore next(folder.file("state"), 4712, kNoneAlive);
    const auto files = next.leftBehind();
    ASSERT_EQ(files.size(), 1U);
    EXPECT_EQ(files[0].pid, 4711);
    config::DeviceConfig recovered;
    // A recovery file is an ordinary settings file and opens with the same function as a user's
    // file.
    settings::OpenSettingsFile(recovered, files[0].path);
    EXPECT_EQ(recovered.text("editPOV1_1"), "0911");

    // A window still running keeps its own file to itself.
    const RecoveryStore other(folder.file("state"), 4713, [](int pid) { return pid == 4711; });
    EXPECT_TRUE(other.leftBehind().empty());
    // And a window never offers its own.
    EXPECT_TRUE(crashed.leftBehind().empty());
}

TEST(Recovery, ADeclinedFileIsKeptAsideUnderADatedNameNeverOverAnother) {
    TempFolder folder;
    const std::string state = folder.file("state");
    std::set<std::string> aside;
    for (int round = 0; round < 2; ++round) {
        const RecoveryStore crashed(state, 100, kNoneAlive);
        ASSERT_FALSE(crashed.write(typedNumber("0300")));
        const RecoveryStore next(state, 101, kNoneAlive);
        auto files = next.leftBehind();
        ASSERT_EQ(files.size(), 1U);
        // With the stamp zeroed, both rounds give setAside the same time. The two distinct kept
        // paths then show it picks a fresh name instead of overwriting the first.
        files[0].written = std::chrono::system_clock::time_point{}; // the same stamp twice
        const std::string kept = next.setAside(files[0]);
        ASSERT_FALSE(kept.empty());
        EXPECT_TRUE(fs::exists(text::pathFromUtf8(kept)));
        aside.insert(kept);
        // After setAside the file is no longer among the offered ones, so it is not offered again
        // on the next start.
        EXPECT_TRUE(next.leftBehind().empty()) << "offered once";
    }
    EXPECT_EQ(aside.size(), 2U);
}

TEST(Recovery, AdoptingMovesTheFileToTheNewWindowAndDiscardRemovesIt) {
    TempFolder folder;
    const RecoveryStore crashed(folder.file("s"), 7, kNoneAlive);
    ASSERT_FALSE(crashed.write(typedNumber("1")));
    const RecoveryStore next(folder.file("s"), 8, kNoneAlive);
    const auto files = next.leftBehind();
    ASSERT_EQ(files.size(), 1U);
    // adopt moves the crashed window's file over to the new window: the old path is gone and the
    // new window's own file exists until discardOwn deletes it.
    next.adopt(files[0], typedNumber("1"));
    EXPECT_FALSE(fs::exists(text::pathFromUtf8(files[0].path)));
    EXPECT_TRUE(fs::exists(text::pathFromUtf8(next.ownFile())));
    next.discardOwn();
    EXPECT_FALSE(fs::exists(text::pathFromUtf8(next.ownFile())));
}

TEST(Recovery, AFolderThatCannotBeWrittenIsSaidNotThrown) {
    TempFolder folder;
    const std::string blocker = folder.file("file");
    { std::ofstream(text::pathFromUtf8(blocker)) << "x"; }
    // The folder path runs through a regular file, so it cannot be created; write returns an error
    // text instead of throwing.
    const RecoveryStore store(blocker + "/rtwprog", 1, kNoneAlive); // a file on the way
    const auto error = store.write(typedNumber("2"));
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->empty());
    // An empty folder path is reported as an error as well.
    EXPECT_TRUE(RecoveryStore("", 1, kNoneAlive).write(typedNumber("2")));
}

TEST(Recovery, OnlyItsOwnNamesCount) {
    TempFolder folder;
    const std::string state = folder.file("st");
    fs::create_directories(text::pathFromUtf8(state));
    for (const char* junk :
         {"recovery-.pff", "recovery-12a.pff", "notes.pff", "recovery-20261213-140500.bak.pff",
          "recovery-99999999999.pff", "recovery-12-0123456789ABCDEF.pff", "recovery-12-0123.pff",
          "recovery--0123456789abcdef.pff"}) {
        std::ofstream(text::pathFromUtf8(state) / junk) << "[x]\n";
    }
    EXPECT_TRUE(RecoveryStore(state, 5, kNoneAlive).leftBehind().empty());
}

// A process id comes round again: after a reboot, in a container, for a window started
// at login. The new window must neither take the earlier run's file for its own (and
// delete it on closing) nor keep it from being offered.
TEST(Recovery, AReusedProcessIdTakesNothingOfTheEarlierRun) {
    TempFolder folder;
    const std::string state = folder.file("state");
    const RecoveryStore crashed(state, 4711, kNoneAlive);
    ASSERT_FALSE(crashed.write(typedNumber("0911")));
    // A file named as earlier versions named it, recovery-<pid>.pff, is always another run's.
    const std::string older = text::utf8FromPath(text::pathFromUtf8(state) / "recovery-4711.pff");
    settings::SaveSettingsFile(typedNumber("0912"), older);

    const auto itself = [](int pid) { return pid == 4711; };
    const RecoveryStore again(state, 4711, itself);
    // A store whose pid repeats still gets a different own file, so closing it cannot delete the
    // crashed run's file.
    EXPECT_NE(again.ownFile(), crashed.ownFile());
    ASSERT_FALSE(again.write(typedNumber("0913")));
    again.discardOwn();
    EXPECT_FALSE(fs::exists(text::pathFromUtf8(again.ownFile())));
    EXPECT_TRUE(fs::exists(text::pathFromUtf8(crashed.ownFile())));
    EXPECT_TRUE(fs::exists(text::pathFromUtf8(older)));

    std::set<std::string> offered;
    for (const settings::RecoveryFile& file : again.leftBehind()) {
        offered.insert(file.path);
    }
    // Both earlier files are offered although pid 4711 is alive, because neither belongs to this
    // run.
    EXPECT_EQ(offered, (std::set<std::string>{crashed.ownFile(), older}));
    // Another window whose process runs keeps its files, of either naming, to itself.
    EXPECT_TRUE(RecoveryStore(state, 4712, itself).leftBehind().empty());
}

// Only a regular file of the recovery's name is offered: a folder, a named pipe (whose
// reading would block or read as empty) or a link out of the folder is none.
TEST(Recovery, OnlyRegularFilesAreOffered) {
    TempFolder folder;
    const fs::path state = folder.path() / "state";
    fs::create_directories(state / "recovery-31.pff");
#ifndef _WIN32
    // A named pipe exists only on POSIX, as does the symbolic link made below; on Windows only the
    // folder and the regular file are set up.
    ASSERT_EQ(::mkfifo((state / "recovery-32.pff").c_str(), 0600), 0);
    settings::SaveSettingsFile(typedNumber("1"), folder.file("elsewhere.pff"));
    fs::create_symlink(folder.path() / "elsewhere.pff", state / "recovery-33.pff");
#endif
    settings::SaveSettingsFile(typedNumber("2"), text::utf8FromPath(state / "recovery-34.pff"));
    const auto files = RecoveryStore(text::utf8FromPath(state), 5, kNoneAlive).leftBehind();
    ASSERT_EQ(files.size(), 1U);
    // Only the regular file recovery-34.pff is offered, which its pid confirms.
    EXPECT_EQ(files[0].pid, 34);
}

#ifndef _WIN32
// It holds the access codes and every customer's number: the user's alone, and so are the
// folders made for it. Folders that were there keep their permissions.
TEST(Recovery, TheFileAndTheFoldersMadeForItAreTheUsersAlone) {
    TempFolder folder;
    fs::create_directory(folder.path() / "home");
    fs::permissions(folder.path() / "home", static_cast<fs::perms>(0755));
    // With umask 022, folders made with default modes would be 0755, so the expected 0700 and 0600
    // show that the store sets the modes itself; the old mask is restored right after.
    const mode_t mask = ::umask(022);
    const RecoveryStore store(folder.file("home/state/rtwprog"), 9, kNoneAlive);
    const auto error = store.write(typedNumber("0911"));
    ::umask(mask);
    ASSERT_FALSE(error) << *error;
    const auto modeOf = [](const fs::path& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    };
    EXPECT_EQ(modeOf(store.ownFile()), 0600U);
    EXPECT_EQ(modeOf(folder.path() / "home" / "state"), 0700U);
    EXPECT_EQ(modeOf(folder.path() / "home" / "state" / "rtwprog"), 0700U);
    // The folder that existed before keeps its 0755.
    EXPECT_EQ(modeOf(folder.path() / "home"), 0755U);
}
#endif

TEST(Recovery, TheQuestionNamesDayAndTime) {
    // mktime reads these fields as local time; tm_mon counts from 0, so 11 is the twelfth month,
    // and tm_isdst -1 lets mktime decide on daylight saving time.
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 13;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_isdst = -1;
    const auto at = std::chrono::system_clock::from_time_t(std::mktime(&t));
    EXPECT_EQ(settings::recoveryQuestion(at),
              "Die Konfiguration vom 13.12.2026 14:05 wurde nicht gespeichert. "
              "Wiederherstellen?");
}

TEST(Recovery, TheFolderFollowsTheStateHome) {
#ifndef _WIN32
    // Both variables are saved, and later restored or unset, so other tests see the environment as
    // it was.
    const char* old = std::getenv("XDG_STATE_HOME");
    const std::string saved = old != nullptr ? old : "";
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome != nullptr ? oldHome : "";
    ::setenv("XDG_STATE_HOME", "/var/tmp/st", 1);
    EXPECT_EQ(settings::defaultRecoveryFolder(), "/var/tmp/st/rtwprog");
    ::setenv("XDG_STATE_HOME", "relative", 1);
    ::setenv("HOME", "/home/inst", 1);
    EXPECT_EQ(settings::defaultRecoveryFolder(), "/home/inst/.local/state/rtwprog");
    ::setenv("HOME", savedHome.c_str(), 1);
    if (old != nullptr) {
        ::setenv("XDG_STATE_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_STATE_HOME");
    }
#endif
}

TEST(RecentFiles, NewestFirstOnceAndAtMostEight) {
    std::vector<std::string> files;
    for (int i = 1; i <= 10; ++i) {
        // withRecentFile returns a new list rather than changing its argument, so the result is
        // assigned back.
        files = settings::withRecentFile(files, "/f" + std::to_string(i));
    }
    ASSERT_EQ(files.size(), 8U);
    EXPECT_EQ(files.front(), "/f10");
    EXPECT_EQ(files.back(), "/f3");
    // Adding a name already in the list moves it to the front without a duplicate, and the size
    // stays at eight.
    files = settings::withRecentFile(files, "/f5");
    EXPECT_EQ(files.front(), "/f5");
    EXPECT_EQ(std::count(files.begin(), files.end(), "/f5"), 1);
    EXPECT_EQ(files.size(), 8U);
}

TEST(RecentFiles, SaysWhyAFileCannotBeOpened) {
    TempFolder folder;
    using settings::RecentProblem;
    EXPECT_EQ(settings::recentFileProblem(folder.file("gone.pff")), RecentProblem::Missing);
    fs::create_directory(folder.path() / "dir.pff");
    EXPECT_EQ(settings::recentFileProblem(folder.file("dir.pff")), RecentProblem::Folder);
    { std::ofstream(folder.path() / "ok.pff") << "[x]\n"; }
    EXPECT_FALSE(settings::recentFileProblem(folder.file("ok.pff")));
    // The description of a folder problem contains the German word for folder.
    EXPECT_NE(settings::describeRecentProblem(RecentProblem::Folder, "/a/dir.pff").find("Ordner"),
              std::string::npos);
}

} // namespace
} // namespace rtw
