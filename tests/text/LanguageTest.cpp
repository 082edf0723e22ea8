/*
 * Tests how the language is chosen from environment variables, how codes turn into languages and
 * back, and that the build's language table matches. languageFromEnvironment takes a lookup
 * function instead of the process environment, so each case fills g_environment and passes lookUp.
 */
#include "text/Language.h"
#include "text/Languages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace rtw::text {
namespace {

// Read by lookUp; each case replaces it whole, so no variable carries over to the next case.
std::map<std::string, std::string> g_environment;

// Gives null for a variable that is not set; the pointer stays valid while the map entry lives.
const char* lookUp(const char* name) {
    const auto found = g_environment.find(name);
    return found == g_environment.end() ? nullptr : found->second.c_str();
}

struct EnvironmentCase {
    std::map<std::string, std::string> variables;
    Language expected;
};

TEST(LanguageTest, TheEnvironmentChoosesAsGettextDoes) {
    // German is the fallback for no variables, a C locale and a language not offered; LC_ALL
    // outranks LC_MESSAGES, which outranks LANG, and an empty LC_ALL counts as unset.
    const EnvironmentCase cases[] = {
        {{}, Language::German},
        {{{"LANG", "C"}}, Language::German},
        {{{"LANG", "C.UTF-8"}}, Language::German},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "sk_SK.UTF-8"}}, Language::Slovak},
        {{{"LANG", "de_AT@euro"}}, Language::German},
        {{{"LANG", "fr_FR.UTF-8"}}, Language::German},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "sk_SK.UTF-8"}}, Language::Slovak},
        {{{"LC_MESSAGES", "sk_SK.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}, Language::English},
        {{{"LC_ALL", ""}, {"LANG", "sk_SK.UTF-8"}}, Language::Slovak},
        // LANGUAGE: the first one we have wins, but not where the locale is C.
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:sk:en"}}, Language::Slovak},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:it"}}, Language::English},
        {{{"LANG", "C"}, {"LANGUAGE", "sk"}}, Language::German},
        {{{"LANGUAGE", "sk"}}, Language::German},
    };
    // On failure only the value of the alphabetically first variable is printed, as std::map
    // orders its keys.
    for (const EnvironmentCase& test : cases) {
        g_environment = test.variables;
        EXPECT_EQ(languageFromEnvironment(lookUp), test.expected)
            << (test.variables.empty() ? "(empty)" : test.variables.begin()->second);
    }
}

TEST(LanguageTest, CodesRoundTripAndUnknownOnesAreRefused) {
    for (const Language language : {Language::German, Language::English, Language::Slovak}) {
        EXPECT_EQ(languageFromCode(languageCode(language)), language);
    }
    // Only an exact code matches: an unsupported language, upper case and an empty code all give
    // nullopt.
    EXPECT_EQ(languageFromCode("fr"), std::nullopt);
    EXPECT_EQ(languageFromCode("EN"), std::nullopt);
    EXPECT_EQ(languageFromCode(""), std::nullopt);
}

// The table the build writes from languages.txt: the names the menu shows (UTF-8 through
// CMake) and the ids Windows reports (LANG_GERMAN, LANG_ENGLISH, LANG_SLOVAK).
TEST(LanguageTest, TheTableGivesEachLanguageItsCodeOwnNameAndWindowsId) {
    const LanguageInfo expected[] = {
        {Language::German, "de", "Deutsch", 0x07},
        {Language::English, "en", "English", 0x09},
        {Language::Slovak, "sk", "Sloven\xC4\x8Dina", 0x1B},
    };
    // The count is checked first so the loop's index cannot run past the table.
    ASSERT_EQ(languages().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const LanguageInfo& row = languages()[i];
        EXPECT_EQ(row.language, expected[i].language) << i;
        EXPECT_EQ(row.code, expected[i].code) << i;
        EXPECT_EQ(row.ownName, expected[i].ownName) << i;
        EXPECT_EQ(row.windowsId, expected[i].windowsId) << i;
        // languageCode must agree with the table's own code for each row.
        EXPECT_EQ(languageCode(row.language), row.code);
    }
}

} // namespace
} // namespace rtw::text
