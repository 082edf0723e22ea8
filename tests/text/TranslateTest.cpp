#include "text/Translate.h"
#include "text/CatalogueTable.h"
#include "text/Language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

namespace rtw::text {
namespace fixture {
// Written from catalogue/fixture_en.ts by the program's generator.
std::span<const catalogue::Entry> entries(std::string_view code);
} // namespace fixture

namespace {

struct LookupCase {
    const char* context;
    const char* german;
    const char* expected; // nullptr: the German is shown
};

TEST(CatalogueTableTest, TheGeneratorKeepsEveryByteOfTheCatalogue) {
    const LookupCase cases[] = {
        // XML's entities become their characters, "&amp;lt;" only once.
        {"Zeichen", "A & B <b> \"Q\" 'a'", "a & b <i> \"q\" 'x'"},
        {"Zeichen", "&lt; bleibt", "&lt; stays"},
        // C++'s own escapes; semicolons and brackets, which CMake's lists would eat.
        {"Zeichen", "Schräg\\strich; Semikolon [Klammer", "Back\\slash; semicolon [bracket"},
        {"Zeichen", "Zwei\nZeilen", "Two\nlines"},
        // Character references, control characters among them; a digit after an escape.
        {"Zeichen",
         "Tab\tund\tESC\x1b"
         "7",
         "tab\tand\tesc\x1b"
         "7"},
        // Letters beyond ASCII stay UTF-8, from the file or from references.
        {"Zeichen", "Gerät „neu“", "Zariadenie čľ €\xF0\x9F\x98\x80"},
        // Unfinished, empty and vanished translations are not shown.
        {"Zeichen", "Offen", nullptr},
        {"Zeichen", "Leer", nullptr},
        {"Zeichen", "Leer und kurz", nullptr},
        {"Zeichen", "Alt", nullptr},
        // The context is part of the key; a text is found whole, not by its beginning.
        {"A", "b", "short"},
        {"AB", "b", "other context"},
        {"A", "ba", "longer"},
        {"B", "b", nullptr},
        {"A", "", nullptr},
        {"A", "bac", nullptr},
        {"Zeichen", "A & B", nullptr},
    };
    const auto table = fixture::entries("en");
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(std::string(c.context) + " / " + c.german);
        const char* found = catalogue::find(table, c.context, c.german);
        if (c.expected == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_STREQ(found, c.expected);
        }
    }
    EXPECT_TRUE(fixture::entries("sk").empty());
}

// The lookup searches in halves: a table out of order would miss texts it holds.
TEST(CatalogueTableTest, EveryTableIsSortedAsTheLookupSearches) {
    const auto key = [](const catalogue::Entry& e) {
        return std::tuple(std::string_view(e.context), std::string_view(e.german));
    };
    const auto before = [&key](const catalogue::Entry& a, const catalogue::Entry& b) {
        return key(a) < key(b);
    };
    for (const auto table :
         {fixture::entries("en"), catalogue::entries("en"), catalogue::entries("sk")}) {
        EXPECT_TRUE(
            std::adjacent_find(table.begin(), table.end(), [&](const auto& a, const auto& b) {
                return !before(a, b);
            }) == table.end());
    }
}

class TranslateTest : public ::testing::Test {
protected:
    void TearDown() override { setLanguage(Language::German); }
};

TEST_F(TranslateTest, TheCurrentLanguageChoosesTheCatalogueAndGermanIsTheFallback) {
    // A text every catalogue has.
    const char* german = "Das Wählgerät antwortet nicht. Die Konfiguration wurde nicht gelesen!";
    setLanguage(Language::German);
    EXPECT_EQ(translate("Transfers", german), german);
    setLanguage(Language::English);
    EXPECT_STREQ(translate("Transfers", german),
                 "The dialer does not answer. The configuration was not read!");
    setLanguage(Language::Slovak);
    EXPECT_STREQ(translate("Transfers", german),
                 "Vytáčač neodpovedá. Konfigurácia nebola prečítaná!");
    // The context is part of the key.
    EXPECT_EQ(translate("rtwctl", german), german);
    // A text no catalogue has comes back as it is, the same pointer.
    const char* unknown = "Kein Eintrag im Katalog";
    EXPECT_EQ(translate("Transfers", unknown), unknown);
}

struct FillInCase {
    const char* text;
    std::initializer_list<std::string_view> values;
    const char* expected;
};

TEST(FillInTest, PlaceholdersTakeTheirValueWhereverTheTranslationPutsThem) {
    const FillInCase cases[] = {
        {"%1 von %2", {"3", "5"}, "3 von 5"},
        {"%2 z %1", {"5", "3"}, "3 z 5"},
        {"%1, nochmals %1", {"x"}, "x, nochmals x"},
        // A value is not read again for placeholders.
        {"%1 und %2", {"%2", "b"}, "%2 und b"},
        {"100%% fertig", {}, "100% fertig"},
        // A placeholder without a value, %0 and a lone % at the end stay as written.
        {"%1 %2 %3", {"a", "b"}, "a b %3"},
        {"%0 %", {"a"}, "%0 %"},
        {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "9"},
        {"Größe %1", {"ä"}, "Größe ä"},
    };
    for (const FillInCase& c : cases) {
        EXPECT_EQ(fillIn(c.text, c.values), c.expected) << c.text;
    }
}

} // namespace
} // namespace rtw::text
