/*
 * Checks that writeObstacle names what would stop a save to a given path, or nothing when the save
 * could go ahead, over a table of cases. Each case builds its situation in a fresh TempFolder and
 * returns the path to check. Cases whose result rests on permission bits are skipped when running
 * as root. Cases that need symbolic links, a device or POSIX permission bits are compiled only
 * where _WIN32 is not defined.
 */
#include "support/TempFolder.h"

#include "system/FileAccess.h"
#include "system/WriteCheck.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace rtw {
namespace {

namespace fs = std::filesystem;
using system::WriteObstacle;
using test::TempFolder;
using test::writeAll;

// One row of the table: a label shown on failure, a setup that returns the path, and the obstacle
// expected, where nullopt means no obstacle.
struct Case {
    const char* what;
    std::function<std::string(const TempFolder&)> prepare; // returns the file to check
    std::optional<WriteObstacle> expected;
    bool needsPermissions = false; // permission bits do not bind root
};

// False only when the effective user id is zero on POSIX; on Windows the permission cases always
// run.
bool permissionsBind() {
#ifdef _WIN32
    return true;
#else
    return ::geteuid() != 0;
#endif
}

TEST(WriteCheck, NamesWhatWouldStopSave) {
    const Case cases[] = {
        {"a new file", [](const TempFolder& d) { return d.file("neu.pff"); }, std::nullopt},
        {"an existing file",
         [](const TempFolder& d) {
             writeAll(d.file("alt.pff"), "[Kunde]\r\n");
             return d.file("alt.pff");
         },
         std::nullopt},
        {"a missing folder", [](const TempFolder& d) { return d.file("nicht-da/neu.pff"); },
         WriteObstacle::FolderMissing},
        {"a file where the folder should be",
         [](const TempFolder& d) {
             writeAll(d.file("datei"), "x");
             // The path runs through a regular file, so its folder part names no folder and the
             // check reports the folder as missing.
             return d.file("datei/neu.pff");
         },
         WriteObstacle::FolderMissing},
        {"a folder",
         [](const TempFolder& d) {
             fs::create_directory(d.path() / "ordner.pff");
             return d.file("ordner.pff");
         },
         WriteObstacle::IsFolder},
        {"a name that ends in a separator",
         [](const TempFolder& d) {
             fs::create_directory(d.path() / "ordner");
             // The trailing separator makes the name a folder's name, even though that folder
             // exists.
             return d.file("ordner") + "/";
         },
         WriteObstacle::NamesFolder},
        {"a file too large to read whole",
         [](const TempFolder& d) {
             writeAll(d.file("gross.pff"), "");
             // One byte past kMaxFileBytes; resize_file grows the empty file without the test
             // writing the bytes itself.
             fs::resize_file(d.path() / "gross.pff", system::kMaxFileBytes + 1);
             return d.file("gross.pff");
         },
         WriteObstacle::TooLarge},
        {"a read-only file",
         [](const TempFolder& d) {
             writeAll(d.file("ro.pff"), "x");
             fs::permissions(d.path() / "ro.pff", fs::perms::owner_read);
             return d.file("ro.pff");
         },
         WriteObstacle::NotReadWritable, true},
#ifndef _WIN32
        {"links that loop",
         [](const TempFolder& d) {
             // Each link names the other by a relative name, so following a.pff never reaches a
             // file.
             fs::create_symlink("b.pff", d.path() / "a.pff");
             fs::create_symlink("a.pff", d.path() / "b.pff");
             return d.file("a.pff");
         },
         WriteObstacle::LinksLoop},
        {"a device", [](const TempFolder&) { return std::string("/dev/null"); },
         WriteObstacle::NoRegularFile},
        {"a file that cannot be read",
         [](const TempFolder& d) {
             writeAll(d.file("wo.pff"), "x");
             fs::permissions(d.path() / "wo.pff", fs::perms::owner_write);
             return d.file("wo.pff");
         },
         WriteObstacle::NotReadWritable, true},
        {"a read-only folder",
         [](const TempFolder& d) {
             fs::create_directory(d.path() / "ro");
             // Without owner_write nothing can be created inside; the folder can still be entered
             // and listed.
             fs::permissions(d.path() / "ro", fs::perms::owner_read | fs::perms::owner_exec);
             return d.file("ro/neu.pff");
         },
         WriteObstacle::FolderNotWritable, true},
#endif
    };
    for (const Case& c : cases) {
        if (c.needsPermissions && !permissionsBind()) {
            continue;
        }
        // A new folder per case keeps one case's files and permissions out of the next; its
        // destructor gives write access back before removing them.
        const TempFolder dir;
        EXPECT_EQ(system::writeObstacle(c.prepare(dir)), c.expected) << c.what;
    }
}

} // namespace
} // namespace rtw
