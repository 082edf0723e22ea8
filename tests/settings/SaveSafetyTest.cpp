/*
 * Checks that saving a settings file either completes or fails with "Unable to write to <full
 * name>", leaving any existing file's bytes and mode unchanged and adding nothing to its folder.
 * Failure cases are tables of FailureCase. Each runs through expectSaveFails, which records the
 * target's size, mode and folder entry count, calls SaveSettingsFile, then compares those values
 * again. Other tests cover symlinks, new-file modes and names up to 255 bytes. Forked children
 * that die at a chosen ReplaceStep, through hooks set with setReplaceHooksForTesting, must leave
 * the old or the whole new content and no temporary file. The last test reads a file larger than
 * kMaxFileBytes.
 */
#include "support/TempFolder.h"

#include "config/DeviceConfig.h"
#include "settings/SettingsFile.h"
#include "system/FileAccess.h"
#include "system/FileReplace.h"
#include "text/Cp1252.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace rtw {
namespace {

namespace fs = std::filesystem;
using test::readAll;
using test::TempFolder;
using test::writeAll;

// Stands for a section the program does not own. After a failed save the file must still equal it
// byte for byte. After a successful save over it, the file must still begin with it.
constexpr const char* kOld = "[Kunde]\r\nName=alt\r\n";

// Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and sticky
// bits, so a regular file created as 0640 compares equal to 0640u. If stat fails, the test gets a
// non-fatal failure and the zeroed struct gives 0.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Counts direct entries, dot files included, so a leftover temporary file such as ".rtw-…" raises
// the count.
std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

void makeHugeFile(const std::string& path, off_t size) {
    // Sparse: no real disk space, and reads as zero bytes.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // ASSERT_* in a void helper returns from this helper only; the calling case then goes on with
    // whatever file exists.
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

// Pairs a label for failure messages with a setup step that builds the situation inside a fresh
// folder.
struct FailureCase {
    const char* what;
    std::function<std::string(const TempFolder&)> prepare; // returns the file to save
};

// Save must fail with the message, leave an existing file as it was and leave no temporary
// file behind.
void expectSaveFails(const FailureCase& c) {
    // A fresh folder per case keeps one case's leftovers out of the next case's entry count.
    const TempFolder dir;
    const std::string file = c.prepare(dir);
    const fs::path folder = fs::path(file).parent_path();
    const bool folderExists = fs::is_directory(folder);
    // The missing-folder case has no folder to count, so its leftover check is skipped below.
    const std::size_t entriesBefore = folderExists ? entriesIn(folder) : 0;
    const bool fileExisted = fs::is_regular_file(file);
    // fs::file_size throws for a missing path, so size and mode are read only when a regular file
    // is there.
    const auto oldSize = fileExisted ? fs::file_size(file) : 0;
    const auto oldMode = fileExisted ? modeOf(file) : 0;

    try {
        settings::SaveSettingsFile(config::DeviceConfig(), file);
        // Reached only if SaveSettingsFile returned normally, which every case here counts as a
        // failure.
        ADD_FAILURE() << c.what << ": saved";
    } catch (const settings::SettingsWriteError& e) {
        // e.what() is a const char*, so the comparison goes through the std::string on the right.
        // For file "/tmp/t/nicht-da/neu.pff" the expected text is "Unable to write to
        // /tmp/t/nicht-da/neu.pff".
        EXPECT_EQ(e.what(), "Unable to write to " + file) << c.what;
    }
    if (fileExisted) {
        EXPECT_EQ(modeOf(file), oldMode) << c.what;
        EXPECT_EQ(fs::file_size(file), oldSize) << c.what;
        // The 64 MiB sparse file is not read back. Every file under 1024 bytes in these tables was
        // written with kOld.
        if (oldSize < 1024) {
            // The write-only case has no read bit, so readAll needs owner_read added. The mode was
            // already compared above, so this change does not hide a mode change made by the save.
            fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
            EXPECT_EQ(readAll(file), kOld) << c.what; // every small file here holds kOld
        }
    }
    if (folderExists) {
        EXPECT_EQ(entriesIn(folder), entriesBefore) << c.what << ": a temporary file is left";
    }
}

// Each refusal here comes from the file system's structure rather than permission bits, so the
// test also holds when run as root.
TEST(SaveSafety, FailsWhereNoFileCanBeWritten) {
    const FailureCase cases[] = {
        {"missing folder", [](const TempFolder& d) { return d.file("nicht-da/neu.pff"); }},
        {"a file where the folder should be",
         [](const TempFolder& d) {
             // "datei" is a regular file, so a path below it cannot be created even though its
             // parent folder exists.
             writeAll(d.file("datei"), kOld);
             return d.file("datei/neu.pff");
         }},
        {"a folder where the file should be",
         [](const TempFolder& d) {
             fs::create_directory(d.file("ordner.pff"));
             return d.file("ordner.pff");
         }},
        {"a file too large to read whole",
         [](const TempFolder& d) {
             // 64 << 20 is 67108864 bytes, past the bound a settings file may have, so the old
             // content cannot be read in whole to merge into.
             makeHugeFile(d.file("gross.pff"), 64 << 20);
             return d.file("gross.pff");
         }},
    };
    for (const FailureCase& c : cases) {
        expectSaveFails(c);
    }
}

TEST(SaveSafety, FailsWherePermissionsForbidIt) {
    // Root bypasses the permission bits set below, so these saves would succeed.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not bind root; FailsWhereNoFileCanBeWritten "
                        "covers the same refusals";
    }
    const FailureCase cases[] = {
        {"a read-only file",
         [](const TempFolder& d) {
             writeAll(d.file("ro.pff"), kOld);
             // Mode 0400: the file can be read but not written.
             fs::permissions(d.file("ro.pff"), fs::perms::owner_read);
             return d.file("ro.pff");
         }},
        {"a file that cannot be read",
         [](const TempFolder& d) {
             writeAll(d.file("wo.pff"), kOld);
             // Mode 0200: the file can be written, but its old content cannot be read to keep the
             // sections the program does not own.
             fs::permissions(d.file("wo.pff"), fs::perms::owner_write);
             return d.file("wo.pff");
         }},
        {"a read-only folder",
         [](const TempFolder& d) {
             fs::create_directory(d.file("ro"));
             writeAll(d.file("ro/alt.pff"), kOld);
             // The folder becomes 0500. The file itself is still writable, yet the save is
             // expected to fail because no entry can be added to the folder.
             fs::permissions(d.file("ro"), fs::perms::owner_read | fs::perms::owner_exec);
             return d.file("ro/alt.pff");
         }},
        {"a new file in a read-only folder",
         [](const TempFolder& d) {
             fs::create_directory(d.file("ro"));
             // Without write permission on the folder, no new name can be created in it, so a new
             // file cannot appear.
             fs::permissions(d.file("ro"), fs::perms::owner_read | fs::perms::owner_exec);
             return d.file("ro/neu.pff");
         }},
    };
    for (const FailureCase& c : cases) {
        expectSaveFails(c);
    }
}

TEST(SaveSafety, TheMessageNamesTheFullFileName) {
    const TempFolder dir;
    const fs::path old = fs::current_path();
    // The save gets a relative name, and this sets what it is relative to. The old working folder
    // is restored at the end.
    fs::current_path(dir.path());
    try {
        settings::SaveSettingsFile(config::DeviceConfig(), "fehlt/\xC3\xBC.pff"); // ü in UTF-8
        ADD_FAILURE() << "saved";
    } catch (const settings::SettingsWriteError& e) {
        // The message must carry the absolute name, working folder joined with the relative one,
        // with the UTF-8 bytes unchanged.
        EXPECT_EQ(std::string(e.what()),
                  "Unable to write to " + dir.path().string() + "/fehlt/\xC3\xBC.pff");
    }
    fs::current_path(old);
}

TEST(SaveSafety, ReplacingKeepsModeAndFollowsLinks) {
    const TempFolder dir;
    writeAll(dir.file("real.pff"), kOld);
    // A mode other than the usual default, so a replace that dropped the mode would show here.
    fs::permissions(dir.file("real.pff"), static_cast<fs::perms>(0640));
    // Builds the chain link2.pff -> link.pff -> real.pff; the first link is relative, the second
    // absolute.
    fs::create_symlink("real.pff", dir.file("link.pff"));
    fs::create_symlink(dir.file("link.pff"), dir.file("link2.pff"));

    settings::SaveSettingsFile(config::DeviceConfig(), dir.file("link2.pff"));
    // Both links must still be links, so the save went through to real.pff instead of putting a
    // plain file in place of a link.
    EXPECT_TRUE(fs::is_symlink(dir.file("link.pff")));
    EXPECT_TRUE(fs::is_symlink(dir.file("link2.pff")));
    const std::string saved = readAll(dir.file("real.pff"));
    // rfind(…, 0) == 0 tests for a prefix: the old content stays at the start and the program's
    // sections follow.
    EXPECT_EQ(saved.rfind(kOld, 0), 0u) << "the foreign section stays first";
    EXPECT_NE(saved.find("[AKT-DEAKT]"), std::string::npos);
    EXPECT_EQ(modeOf(dir.file("real.pff")), 0640u);
    // Only real.pff and the two links: nothing temporary is left beside them.
    EXPECT_EQ(entriesIn(dir.path()), 3u);

    // A dangling link gets its file; the link stays.
    fs::create_symlink("later.pff", dir.file("dangling.pff"));
    settings::SaveSettingsFile(config::DeviceConfig(), dir.file("dangling.pff"));
    EXPECT_TRUE(fs::is_symlink(dir.file("dangling.pff")));
    EXPECT_TRUE(fs::is_regular_file(dir.file("later.pff")));

    // A new file gets the usual mode, or the user's alone where asked.
    const mode_t mask = ::umask(027);
    settings::SaveSettingsFile(config::DeviceConfig(), dir.file("neu.pff"));
    settings::SaveSettingsFile(config::DeviceConfig(), dir.file("privat.pff"),
                               system::NewFile::Private);
    ::umask(mask);
    EXPECT_EQ(modeOf(dir.file("neu.pff")), 0640u);
    EXPECT_EQ(modeOf(dir.file("privat.pff")), 0600u);
    // That asks nothing of a file that is there: it keeps its mode.
    settings::SaveSettingsFile(config::DeviceConfig(), dir.file("real.pff"),
                               system::NewFile::Private);
    EXPECT_EQ(modeOf(dir.file("real.pff")), 0640u);
}

TEST(SaveSafety, LinksThatLoopCannotBeWritten) {
    const TempFolder dir;
    // a.pff -> b.pff -> a.pff never reaches a file, so resolving it fails (ELOOP on POSIX) and the
    // save must throw.
    fs::create_symlink("b.pff", dir.file("a.pff"));
    fs::create_symlink("a.pff", dir.file("b.pff"));
    EXPECT_THROW(settings::SaveSettingsFile(config::DeviceConfig(), dir.file("a.pff")),
                 settings::SettingsWriteError);
    // The loop must be left as it was: a.pff is not turned into a regular file.
    EXPECT_TRUE(fs::is_symlink(dir.file("a.pff")));
}

TEST(SaveSafety, NamesUpToTheFileSystemsLimitSave) {
    const TempFolder dir;
    // Covers lengths up to 255 bytes, the usual name limit of Linux file systems. For length 255
    // the name is 251 'n's plus ".pff".
    for (std::size_t length = 248; length <= 255; ++length) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".pff";
        const std::string file = dir.file(name);
        // The first save creates the file. writeAll then puts kOld in it, so the second save
        // merges into an existing file of the same long name.
        settings::SaveSettingsFile(config::DeviceConfig(), file); // new
        writeAll(file, kOld);
        config::DeviceConfig c;
        c.setText("spinCAS", "7");
        settings::SaveSettingsFile(c, file); // over an existing one
        EXPECT_EQ(readAll(file).rfind(kOld, 0), 0u);
        config::DeviceConfig back;
        settings::OpenSettingsFile(back, file);
        EXPECT_EQ(back.text("spinCAS"), "7");
        // Removed so that, after all eight lengths, an empty folder shows no temporary file
        // survived any of them.
        fs::remove(file);
    }
    EXPECT_EQ(entriesIn(dir.path()), 0u);
}

// Saves in a child process that is killed right after the given step, as a power cut or
// SIGKILL would; returns whether the child got that far.
bool saveKilledAt(const std::string& file, system::ReplaceStep step, bool allowUnnamed) {
    // The hook lambda captures nothing, so the step reaches it through this static. It is set
    // before fork, so the child's copy already holds it.
    static system::ReplaceStep g_killAt;
    g_killAt = step;
    const pid_t child = ::fork();
    if (child == 0) {
        // The hooks are installed only in the forked child, so the parent test process is
        // unchanged.
        system::setReplaceHooksForTesting(
            [](system::ReplaceStep reached) {
                // SIGKILL cannot be caught or blocked, so the child stops exactly here with no
                // cleanup, as after a power cut.
                if (reached == g_killAt) {
                    ::raise(SIGKILL);
                }
            },
            allowUnnamed);
        config::DeviceConfig c;
        c.setText("spinCAS", "7");
        // A failed save is swallowed and the child leaves through _exit(0), which skips the copied
        // test framework's teardown. The parent then sees a normal exit and returns false.
        try {
            settings::SaveSettingsFile(c, file);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // True only if the child died of SIGKILL, that is, the hook saw the requested step.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        names.push_back(e.path().filename().string());
    }
    // Sorted so comparisons do not depend on the order the directory lists its entries.
    std::sort(names.begin(), names.end());
    return names;
}

// The old content, or the whole new one (after the old, where there was one).
bool holdsEitherWhole(const std::string& file, bool existed) {
    const std::string now = readAll(file);
    config::DeviceConfig c;
    settings::OpenSettingsFile(c, file);
    // An existing file that still equals kOld passes. Otherwise the content must start with kOld
    // (for a new file that check is dropped), must read back spinCAS as "7" and must contain the
    // [AKT-DEAKT] section.
    return (existed && now == kOld) ||
           ((!existed || now.rfind(kOld, 0) == 0) && c.text("spinCAS") == "7" &&
            now.find("[AKT-DEAKT]") != std::string::npos);
}

struct KillCase {
    const char* name;
    system::ReplaceStep step;
    // Whether k.pff holds kOld before the save starts.
    bool existing;
};

TEST(SaveSafety, AKillAtAnyStepLeavesNoTemporaryFile) {
    {
        // Where the file system has no unnamed files there is nothing to show here.
        const TempFolder probe;
        // O_TMPFILE asks for a file with no name in the folder; it fails where the file system
        // does not support it. Every case below relies on that way of saving.
        const int fd = ::open(probe.path().c_str(), O_TMPFILE | O_WRONLY, 0600);
        if (fd < 0) {
            GTEST_SKIP() << "no O_TMPFILE here";
        }
        ::close(fd);
    }
    const KillCase cases[] = {
        {"new file, created", system::ReplaceStep::Created, false},
        {"new file, written", system::ReplaceStep::Written, false},
        {"new file, in place", system::ReplaceStep::Replaced, false},
        {"existing file, created", system::ReplaceStep::Created, true},
        {"existing file, written", system::ReplaceStep::Written, true},
        {"existing file, in place", system::ReplaceStep::Replaced, true},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder dir;
        const std::string file = dir.file("k.pff");
        if (c.existing) {
            writeAll(file, kOld);
        }
        // true lets the save use an unnamed file, so a kill before Replaced has no named temporary
        // file to leave.
        ASSERT_TRUE(saveKilledAt(file, c.step, true));
        // Only after the Replaced step does the new content stand under the target's name.
        const bool saved = c.step == system::ReplaceStep::Replaced;
        if (c.existing || saved) {
            EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"k.pff"});
            EXPECT_TRUE(holdsEitherWhole(file, c.existing));
            // The content differs from kOld exactly when the kill came after the replacement.
            EXPECT_EQ(readAll(file) != kOld, saved);
        } else {
            // A new file killed before Replaced leaves neither a partial target nor a temporary
            // file.
            EXPECT_TRUE(namesIn(dir.path()).empty());
        }
    }
}

// The one instant an unnamed file has a temporary name (to replace an existing file), and
// the named way on a file system without unnamed files: a kill that cannot be held back
// leaves that name, and the next save into the folder removes it at once, since saves take
// turns there and so no other save can be writing it.
TEST(SaveSafety, TheNextSaveRemovesWhatAKilledSaveLeft) {
    const KillCase cases[] = {
        {"unnamed, just named", system::ReplaceStep::Named, true},
        {"named, created", system::ReplaceStep::Created, false},
        {"named, written", system::ReplaceStep::Written, true},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the Named step uses unnamed files; the other cases force the named way, which
        // writes under a temporary name from the start.
        const bool unnamed = c.step == system::ReplaceStep::Named;
        const TempFolder dir;
        const std::string file = dir.file("k.pff");
        // Every case starts from kOld, so after the kill the target must still be exactly that.
        writeAll(file, kOld);
        // Returns false only when the Named step never came, which can happen only when unnamed
        // files are unavailable.
        if (!saveKilledAt(file, c.step, unnamed)) {
            ASSERT_TRUE(unnamed) << "the named way always gets there";
            continue; // no unnamed files here: covered by the named cases
        }
        EXPECT_EQ(readAll(file), kOld);
        std::vector<std::string> names = namesIn(dir.path());
        // The two names are the leftover and k.pff. '.' (0x2E) sorts before 'k', so the leftover
        // is names[0].
        ASSERT_EQ(names.size(), 2u);
        const std::string left = dir.file(names[0]);
        // 15 characters, starting with ".rtw-".
        EXPECT_EQ(names[0].size(), 15u) << names[0];
        EXPECT_EQ(names[0].rfind(".rtw-", 0), 0u) << names[0];

        // Young, but nobody's: every save of ours holds the folder's lock while it writes.
        const timespec old[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
        // Same prefix but a different suffix and length, so it does not match the leftover pattern
        // and must survive.
        writeAll(dir.file(".rtw-abcdef.txt"), "not ours"); // another pattern
        fs::create_directory(dir.file(".rtw-ABCDEF.tmp")); // not a file
        ::utimensat(AT_FDCWD, dir.file(".rtw-ABCDEF.tmp").c_str(), old, 0);
        // A save of a different file in the same folder; the leftover next to k.pff must be gone
        // afterwards.
        settings::SaveSettingsFile(config::DeviceConfig(), dir.file("other.pff"));
        EXPECT_FALSE(fs::exists(left));
        EXPECT_TRUE(fs::exists(dir.file(".rtw-abcdef.txt")));
        EXPECT_TRUE(fs::is_directory(dir.file(".rtw-ABCDEF.tmp")));
        // The cleanup touches only the leftover, not the file it was meant to replace.
        EXPECT_EQ(readAll(file), kOld);
    }
}

// An end signal (SIGTERM, SIGINT, SIGHUP) while the new file has its temporary name waits
// until it stands under the target's name: nothing is left behind, and the file is whole.
TEST(SaveSafety, AnEndSignalAtTheTemporaryNameWaitsForTheRename) {
    const KillCase cases[] = {
        {"unnamed, just named", system::ReplaceStep::Named, true},
        {"named, written", system::ReplaceStep::Written, true},
    };
    for (const KillCase& c : cases) {
        // Each of these signals ends the process by default; the child has no handler of its own.
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(signal));
            const bool unnamed = c.step == system::ReplaceStep::Named;
            const TempFolder dir;
            const std::string file = dir.file("k.pff");
            writeAll(file, kOld);
            // Statics for the same reason as g_killAt above: the hook captures nothing.
            static system::ReplaceStep g_at;
            static int g_signal;
            g_at = c.step;
            g_signal = signal;
            const pid_t child = ::fork();
            if (child == 0) {
                system::setReplaceHooksForTesting(
                    [](system::ReplaceStep reached) {
                        if (reached == g_at) {
                            ::raise(g_signal);
                        }
                    },
                    unnamed);
                config::DeviceConfig config;
                config.setText("spinCAS", "7");
                try {
                    settings::SaveSettingsFile(config, file);
                } catch (...) {
                }
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            // The child must die of the signal: it is delivered in the end, not swallowed, even
            // though the save holds it back at this step.
            ASSERT_TRUE(WIFSIGNALED(status)) << "the signal was never raised";
            EXPECT_EQ(WTERMSIG(status), signal);
            // Held until after the rename, the signal leaves no temporary name in the folder.
            EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"k.pff"});
            EXPECT_TRUE(holdsEitherWhole(file, true));
            if (unnamed && readAll(file) == kOld) {
                continue; // no unnamed files here: the step was never reached
            }
            // The signal took effect only after the rename, so the new content stands in place.
            EXPECT_NE(readAll(file), kOld);
        }
    }
}

TEST(BoundedRead, OfAHugeFileOnlyTheWholeLinesWithinTheBoundCount) {
    std::string content = "[SMSV]\r\nmemoSMSV1=vorne\r\n";
    // "vorne" is set before a long run of ';', which forms one comment line and pads the content
    // to kMaxFileBytes - 20 bytes.
    content.resize(system::kMaxFileBytes - 20, ';');
    content += "\r\n[CAS]\r\n";
    // "\r\n[CAS]\r\n" adds 9 bytes, so this 24-byte line spans kMaxFileBytes - 11 to kMaxFileBytes
    // + 13.
    content += "spinCAS=12345678901234\r\n"; // crosses the bound
    content += "[DELAY1]\r\nspinDELAY1=7\r\n";
    // Pads with '#' to three times the bound, so the file is far larger than what is read.
    content.resize(3 * system::kMaxFileBytes, '#');
    const TempFolder dir;
    writeAll(dir.file("big.pff"), content);

    config::DeviceConfig c;
    settings::OpenSettingsFile(c, dir.file("big.pff"));
    EXPECT_EQ(c.text("memoSMSV1"), "vorne");
    EXPECT_EQ(c.text("spinCAS"), "") << "a line cut by the bound is absent";
    // Lies wholly beyond the bound, so it is not applied either.
    EXPECT_EQ(c.text("spinDELAY1"), "");
}

} // namespace
} // namespace rtw
