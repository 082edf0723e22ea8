// The file layer's POSIX side: what a file made new may be read by, and the bound of a read.
#include "support/TempFolder.h"

#include "system/FileAccess.h"
#include "system/FileReplace.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace rtw {
namespace {

namespace fs = std::filesystem;
using test::readAll;
using test::TempFolder;
using test::writeAll;

mode_t modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

void makeHugeFile(const std::string& path, off_t size) {
    // Sparse: no real disk space, and reads as zero bytes.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

// A file for the user alone (a sheet with access codes) is made so from the start; a file
// it replaces keeps its own permissions.
TEST(FileReplace, AFileForTheOwnerAloneIsCreatedPrivate) {
    const TempFolder dir;
    writeAll(dir.file("shared.html"), "old");
    fs::permissions(dir.file("shared.html"), static_cast<fs::perms>(0644));
    const mode_t mask = ::umask(022);
    const auto ownerOnly = system::NewFile::Private;
    EXPECT_TRUE(system::replaceFileAtomically(dir.file("new.html"), "codes", ownerOnly));
    EXPECT_TRUE(system::replaceFileAtomically(dir.file("shared.html"), "codes", ownerOnly));
    EXPECT_TRUE(system::replaceFileAtomically(dir.file("usual.html"), "text"));
    system::setReplaceHooksForTesting(nullptr, false); // the named way too
    EXPECT_TRUE(system::replaceFileAtomically(dir.file("named.html"), "codes", ownerOnly));
    system::setReplaceHooksForTesting(nullptr);
    ::umask(mask);
    EXPECT_EQ(modeOf(dir.file("new.html")), 0600u);
    EXPECT_EQ(modeOf(dir.file("named.html")), 0600u);
    EXPECT_EQ(modeOf(dir.file("shared.html")), 0644u);
    EXPECT_EQ(modeOf(dir.file("usual.html")), 0644u);
    EXPECT_EQ(readAll(dir.file("shared.html")), "codes");
}

TEST(BoundedRead, ReadsRegularFilesUpToTheBound) {
    const TempFolder dir;
    writeAll(dir.file("small"), "abc");
    makeHugeFile(dir.file("huge"), 100 << 20);
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);

    const auto small = system::readFileBounded(dir.file("small"));
    EXPECT_EQ(small.state, system::FileState::Read);
    EXPECT_EQ(small.bytes, "abc");
    const auto huge = system::readFileBounded(dir.file("huge"));
    EXPECT_EQ(huge.state, system::FileState::TooLarge);
    EXPECT_EQ(huge.bytes.size(), system::kMaxFileBytes);
    EXPECT_EQ(system::readFileBounded(dir.file("fifo")).state, system::FileState::Unreadable);
    EXPECT_EQ(system::readFileBounded(dir.path()).state, system::FileState::Unreadable);
    EXPECT_EQ(system::readFileBounded(dir.file("none")).state, system::FileState::Missing);

    std::string exact(system::kMaxFileBytes, 'x');
    writeAll(dir.file("exact"), exact);
    EXPECT_EQ(system::readFileBounded(dir.file("exact")).state, system::FileState::Read);
}

} // namespace
} // namespace rtw
