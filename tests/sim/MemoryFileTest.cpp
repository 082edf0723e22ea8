// The memory file of the pseudo-terminal server: exactly 4096 bytes, replaced whole.
#include "sim/MemoryFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>

namespace rtw::sim {
namespace {

namespace fs = std::filesystem;

using test::readAll;
using test::writeAll;

// Each test gets its own temporary folder; dir is a reference to that folder's path, which works
// because folder is declared first and so is built before dir binds to it.
class MemoryFileTest : public ::testing::Test {
protected:
    // Counts the folder's direct entries, the symlink itself included, so a dump that leaves a
    // temporary file behind raises the count.
    [[nodiscard]] std::size_t entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    test::TempFolder folder;
    const fs::path& dir = folder.path();
};

// Byte i is (i * 7 + 1) mod 256. For example, byte 0 is 1 and byte 37 is 4 (260 - 256), so a
// shifted, truncated or zero-filled copy does not compare equal.
MemoryBytes pattern() {
    MemoryBytes memory{};
    for (std::size_t i = 0; i < memory.size(); ++i) {
        memory[i] = static_cast<std::uint8_t>(i * 7 + 1);
    }
    return memory;
}

// Writing through the symlink m must replace real.bin's contents, keep m a link, keep real.bin's
// 0640 mode and leave m.tmp alone, so real.bin, m and m.tmp are the only three entries left.
TEST_F(MemoryFileTest, DumpFollowsLinksKeepsModeAndLeavesOtherFilesAlone) {
    writeAll(dir / "real.bin", "old");
    fs::permissions(dir / "real.bin", static_cast<fs::perms>(0640));
    fs::create_symlink("real.bin", dir / "m");
    writeAll(dir / "m.tmp", "a file of the user's"); // the old dump's temporary name

    writeMemoryFile(dir / "m", pattern());
    EXPECT_TRUE(fs::is_symlink(dir / "m"));
    EXPECT_EQ(readMemoryFile(dir / "m"), pattern());
    EXPECT_EQ(readMemoryFile(dir / "real.bin"), pattern());
    EXPECT_EQ(fs::status(dir / "real.bin").permissions(), static_cast<fs::perms>(0640));
    EXPECT_EQ(readAll(dir / "m.tmp"), "a file of the user's");
    EXPECT_EQ(entries(), 3U) << "no temporary file is left";
}

// Sizes 0, 4095 and 4097 fall on both sides of 4096; a FIFO with no writer must throw rather than
// hang the test.
TEST_F(MemoryFileTest, RefusesWhatIsNotExactly4096BytesOrNoRegularFile) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{4095}, std::size_t{4097}}) {
        EXPECT_FALSE(memoryFromBytes(std::string(size, 'x'))) << size;
        writeAll(dir / "bad.bin", std::string(size, 'x'));
        EXPECT_THROW((void)readMemoryFile(dir / "bad.bin"), std::runtime_error) << size;
    }
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_THROW((void)readMemoryFile(dir / "fifo"), std::runtime_error) << "without blocking";
    EXPECT_THROW((void)readMemoryFile(dir / "missing"), std::runtime_error);
    EXPECT_THROW(writeMemoryFile(dir / "no" / "folder", pattern()), std::runtime_error);
}

} // namespace
} // namespace rtw::sim
