// Save on Windows: UTF-8 names reach the file system whole, and a Save that cannot replace
// the file leaves it as it was, with nothing left beside it.
#include "support/TempFolder.h"

#include "config/DeviceConfig.h"
#include "settings/SettingsFile.h"
#include "text/Cp1252.h"
#include "text/WideText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>

namespace rtw {
namespace {

namespace fs = std::filesystem;
using config::DeviceConfig;
using settings::OpenSettingsFile;
using settings::SaveSettingsFile;
using settings::SettingsWriteError;
using test::readAll;
using test::TempFolder;
using test::writeAll;
using text::cp1252FromUtf8;
using text::pathFromUtf8;
using text::utf8FromPath;
using text::wideFromUtf8;

// Content of an existing file before a save that must fail; afterwards it must read back
// unchanged.
constexpr const char* kOld = "[Kunde]\r\nName=alt\r\n";

// Mixes a phone number, an SMS text converted from UTF-8 to CP1252 and one selected choice, so a
// round trip covers non-ASCII text and selections.
DeviceConfig sample() {
    DeviceConfig config;
    config.setText("editTCV1_1", "+421905123456");
    config.setText("memoSMSV1", cp1252FromUtf8("Tür offen, Wählgerät prüfen"));
    config.setText("spinCAS", "12");
    config.setSelected("rbVST2_2", true);
    return config;
}

// Counts folder entries, so a leftover temporary file shows as one more.
std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(SaveSafetyWin, AFolderWithANonAsciiNameTakesTheFileAndGivesItBackWhole) {
    const TempFolder dir;
    const std::string folder = dir.file("W\xC3\xA4hlger\xC3\xA4te");
    // Every file system call here takes the UTF-8 name through pathFromUtf8, so the folder gets
    // the same name the save is given.
    ASSERT_TRUE(fs::create_directory(pathFromUtf8(folder)));
    const std::string file = folder + "\\K\xC3\xBC"
                                      "che.pff";
    const DeviceConfig saved = sample();
    SaveSettingsFile(saved, file);

    // The name Windows holds is the wide one, not the UTF-8 bytes read as ANSI.
    EXPECT_NE(::GetFileAttributesW(wideFromUtf8(file).c_str()), INVALID_FILE_ATTRIBUTES);
    // The folder must hold only the new file.
    EXPECT_EQ(entriesIn(pathFromUtf8(folder)), 1u);
    DeviceConfig opened;
    OpenSettingsFile(opened, file);
    // A field-by-field comparison of all values that were saved.
    EXPECT_TRUE(opened.sameValues(saved));

    // Saved again over itself: replaced whole, nothing left beside it.
    DeviceConfig changed = sample();
    changed.setText("spinCAS", "7");
    // A second save over the existing file, with one number changed.
    SaveSettingsFile(changed, file);
    OpenSettingsFile(opened, file);
    EXPECT_TRUE(opened.sameValues(changed));
    EXPECT_EQ(entriesIn(pathFromUtf8(folder)), 1u);
}

struct FailureCase {
    const char* what;
    std::function<std::string(const TempFolder&)> prepare; // returns the file to save
};

TEST(SaveSafetyWin, AFailedSaveLeavesTheOldFile) {
    // Captured by reference in the last case. The loop closes the handle after that case's save,
    // before reading the file back.
    HANDLE held = INVALID_HANDLE_VALUE;
    const FailureCase cases[] = {
        {"missing folder", [](const TempFolder& d) { return d.file("nicht-da\\neu.pff"); }},
        {"a folder where the file should be",
         [](const TempFolder& d) {
             fs::create_directory(pathFromUtf8(d.file("ordner.pff")));
             return d.file("ordner.pff");
         }},
        {"a read-only file",
         [](const TempFolder& d) {
             writeAll(d.file("ro.pff"), kOld);
             ::SetFileAttributesW(wideFromUtf8(d.file("ro.pff")).c_str(), FILE_ATTRIBUTE_READONLY);
             return d.file("ro.pff");
         }},
        {"a file another program holds open without sharing",
         [&held](const TempFolder& d) {
             writeAll(d.file("offen.pff"), kOld);
             // A share mode of 0 means no one else can open the file while this handle stays open,
             // so the save must fail on it.
             held = ::CreateFileW(wideFromUtf8(d.file("offen.pff")).c_str(), GENERIC_READ, 0,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
             EXPECT_NE(held, INVALID_HANDLE_VALUE);
             return d.file("offen.pff");
         }},
    };
    for (const FailureCase& c : cases) {
        const TempFolder dir;
        const std::string file = c.prepare(dir);
        // Counted after the setup, so files the case created itself are included.
        const std::size_t entriesBefore = entriesIn(dir.path());
        const bool existed = fs::is_regular_file(pathFromUtf8(file));
        // The message must name the absolute path, so the expected name is made absolute here and
        // turned back into UTF-8.
        const std::string fullName = utf8FromPath(fs::absolute(pathFromUtf8(file)));
        try {
            SaveSettingsFile(sample(), file);
            ADD_FAILURE() << c.what << ": saved";
        } catch (const SettingsWriteError& e) {
            EXPECT_EQ(e.what(), "Unable to write to " + fullName) << c.what;
        }
        // Closed before the readback, since the unshared handle would also block readAll.
        if (held != INVALID_HANDLE_VALUE) {
            ::CloseHandle(held);
            held = INVALID_HANDLE_VALUE;
        }
        if (existed) {
            ::SetFileAttributesW(wideFromUtf8(file).c_str(), FILE_ATTRIBUTE_NORMAL);
            EXPECT_EQ(readAll(file), kOld) << c.what;
        }
        // A failed save must not leave a temporary file in the folder.
        EXPECT_EQ(entriesIn(dir.path()), entriesBefore) << c.what << ": a temporary file is left";
    }
}

} // namespace
} // namespace rtw
