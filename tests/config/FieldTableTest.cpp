/*
 * Checks the static field table that every configuration is built on. It covers how many fields
 * there are of each kind, and lookup by name regardless of letter case. It also checks number
 * ranges, list sizes and labels, and the typed identifiers. Further tests cover rows and sections,
 * and the captions and hints the window shows. A field's id is its index in allFields(), and
 * fieldInfo returns that same row, so ids, names, rows and display names can be converted in both
 * directions.
 */
#include "config/FieldTable.h"
#include "text/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace rtw {
namespace {

// The kinds add up to the total: 184 + 8 + 4 + 7 + 4 = 207. The two lists of 64 entries account
// for 128 of the phone entries. The address comparison shows fieldInfo returns the table's own
// row, not a copy.
TEST(FieldTable, HoldsEveryFieldOnceByKind) {
    std::map<config::FieldKind, int> kinds;
    for (const config::FieldInfo& f : config::allFields()) {
        ++kinds[f.kind];
        EXPECT_EQ(&config::fieldInfo(f.id), &f);
    }
    EXPECT_EQ(config::allFields().size(), 207u);
    EXPECT_EQ(kinds[config::FieldKind::PhoneEntry], 184);
    EXPECT_EQ(kinds[config::FieldKind::SmsText], 8);
    EXPECT_EQ(kinds[config::FieldKind::DtmfCode], 4);
    EXPECT_EQ(kinds[config::FieldKind::Number], 7);
    EXPECT_EQ(kinds[config::FieldKind::Choice], 4);
}

// Lookup ignores case, but the table's spelling wins, and that spelling is not uniform:
// SpinCASRELE1 but spinCAS, MemoDTMFZAP1 but memoSMSZAP1. An unknown name gives an empty optional
// from findField but throws invalid_argument from fieldId. An index past the list, or a name
// without its number, is unknown.
TEST(FieldTable, LookUpIgnoresLetterCaseAndYieldsTheCanonicalName) {
    const std::pair<const char*, const char*> cases[] = {
        {"spincasrele1", "SpinCASRELE1"}, {"spinCASRELE2", "SpinCASRELE2"},
        {"memoDTMFZAP1", "MemoDTMFZAP1"}, {"MemoSMSZAP1", "memoSMSZAP1"},
        {"EDITPOV2_64", "editPOV2_64"},   {"rbvst2_2", "rbVST2_2"},
    };
    for (const auto& [query, canonical] : cases) {
        const auto id = config::findField(query);
        ASSERT_TRUE(id) << query;
        EXPECT_EQ(config::fieldInfo(*id).name, canonical);
    }
    EXPECT_FALSE(config::findField("editPOV1_65"));
    EXPECT_FALSE(config::findField("spinCASRELE"));
    EXPECT_THROW((void)config::fieldId("nothing"), std::invalid_argument);
}

// typedLimit is the number of digits that can be typed. Each range fits in its limit: 23 needs 2
// digits, 255 needs 3 and 9 needs 1. Only the two delays start at 1, matching their minimum.
TEST(FieldTable, NumberFieldsCarryTheirRangesAndDefaults) {
    struct Row {
        const char* name;
        int digits, minimum, maximum;
        const char* defaultText;
    };
    const Row rows[] = {
        {"spinINTERVAL", 3, 0, 180, "0"}, {"spinCAS", 2, 0, 23, "0"},
        {"SpinCASRELE1", 3, 0, 255, "0"}, {"SpinCASRELE2", 3, 0, 255, "0"},
        {"spinDELAY1", 3, 1, 255, "1"},   {"spinDELAY2", 3, 1, 255, "1"},
        {"spinKREDIT", 1, 0, 9, "0"},
    };
    for (const Row& r : rows) {
        const config::FieldInfo& f = config::fieldInfo(config::fieldId(r.name));
        EXPECT_EQ(f.kind, config::FieldKind::Number) << r.name;
        EXPECT_EQ(f.typedLimit, r.digits) << r.name;
        EXPECT_EQ(f.minimum, r.minimum) << r.name;
        EXPECT_EQ(f.maximum, r.maximum) << r.name;
        EXPECT_EQ(f.step, 1) << r.name;
        EXPECT_EQ(f.defaultText, r.defaultText) << r.name;
    }
    // Hidden marks fields the window does not show, such as the credit and the DTMF codes; the SMS
    // texts are shown.
    EXPECT_TRUE(config::fieldInfo(config::fieldId("spinKREDIT")).hidden);
    EXPECT_TRUE(config::fieldInfo(config::fieldId("MemoDTMFVYP2")).hidden);
    EXPECT_FALSE(config::fieldInfo(config::fieldId("memoSMSVYP2")).hidden);
}

// Labels differ between lists and are kept exactly as the table holds them: TCV1 has "5.Nummer",
// TCV2 "5 Nummer" and POV1 "64.Num.".
TEST(FieldTable, ListsAndTheirWindowTexts) {
    EXPECT_EQ(config::listInfo(config::ListId::POV2).size, 64);
    EXPECT_EQ(config::fieldInfo(config::entryField(config::ListId::POV2, 64)).name, "editPOV2_64");
    EXPECT_EQ(config::fieldInfo(config::entryField(config::ListId::POV1, 64)).label, "64.Num.");
    EXPECT_EQ(config::fieldInfo(config::entryField(config::ListId::TCZSSMS, 3)).name,
              "editTCZSSMS_3");
    EXPECT_EQ(config::fieldInfo(config::entryField(config::ListId::TCV1, 5)).label, "5.Nummer");
    EXPECT_EQ(config::fieldInfo(config::entryField(config::ListId::TCV2, 5)).label, "5 Nummer");
    EXPECT_EQ(config::fieldInfo(config::fieldId("editTCV2_1")).page, "2. Eingang");
    EXPECT_EQ(config::displayName(config::fieldInfo(config::fieldId("editTCV1_3"))),
              "Tel. Nr. für SMS-Versand / 1. Eingang / 3.Nummer");
    EXPECT_EQ(config::fieldInfo(config::fieldId("MemoDTMFZAP2")).hint,
              "DTMF kód, ktorým sa bude zapínať 2.výstup");
}

// Each typed identifier must name its field, and fieldId must give the same id back from the name.
TEST(FieldTable, TypedIdentifiersNameTheirFields) {
    using config::field::Contact;
    const std::pair<config::FieldId, const char*> cases[] = {
        {config::field::spinINTERVAL, "spinINTERVAL"},
        {config::field::spinCAS, "spinCAS"},
        {config::field::spinKREDIT, "spinKREDIT"},
        {config::field::SpinCASRELE(2), "SpinCASRELE2"},
        {config::field::spinDELAY(1), "spinDELAY1"},
        {config::field::memoSMSV(2), "memoSMSV2"},
        {config::field::memoSMSNV(1), "memoSMSNV1"},
        {config::field::memoSMSZAP(2), "memoSMSZAP2"},
        {config::field::memoSMSVYP(1), "memoSMSVYP1"},
        {config::field::MemoDTMFZAP(2), "MemoDTMFZAP2"},
        {config::field::MemoDTMFVYP(1), "MemoDTMFVYP1"},
        {config::field::rbVST(1, config::field::Contact::NO), "rbVST1_1"},
        {config::field::rbVST(2, config::field::Contact::NC), "rbVST2_2"},
        {config::entryField(config::ListId::POO2, 1), "editPOO2_1"},
        {entryField(config::ListId::TCZSSMS, 8), "editTCZSSMS_8"},
        {entryField(config::ListId::PZS1, 8), "editPZS1_8"},
    };
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(config::fieldInfo(id).name, name);
        EXPECT_EQ(config::fieldId(name), id);
    }
    // fieldOf can be evaluated at compile time, so the named constant and the row lookup are
    // checked to agree before the program runs.
    static_assert(config::field::spinCAS == config::fieldOf(config::FieldRowId::CAS));
}

// Indices count from 1. memoSMSV takes 1 or 2, SpinCASRELE stops at 2, TCV1 has 8 entries and POV2
// 64. fieldOf refuses an index for the CAS row.
TEST(FieldTable, IdentifiersOutsideTheirRowsAreRefused) {
    EXPECT_THROW((void)config::field::memoSMSV(0), std::out_of_range);
    EXPECT_THROW((void)config::field::SpinCASRELE(3), std::out_of_range);
    EXPECT_THROW((void)config::entryField(config::ListId::TCV1, 9), std::out_of_range);
    EXPECT_THROW((void)config::entryField(config::ListId::POV2, 0), std::out_of_range);
    EXPECT_NO_THROW((void)config::entryField(config::ListId::POV2, 64));
    EXPECT_THROW((void)config::fieldOf(config::FieldRowId::CAS, 1), std::out_of_range);
}

// The rows share out all 207 fields: every field falls in exactly one row, and each field's row is
// the one that lists it. The ids run 0, 1, 2… in table order.
TEST(FieldTable, RowsExpandIntoEveryFieldOnceInFileOrder) {
    std::vector<int> seen(config::allFields().size());
    for (std::size_t r = 0; r < config::kFieldRowCount; ++r) {
        const auto row = static_cast<config::FieldRowId>(r);
        for (const config::FieldId id : rowFields(row)) {
            EXPECT_EQ(config::fieldInfo(id).row, row);
            ++seen.at(id);
        }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 207);
    for (std::size_t i = 0; i < config::allFields().size(); ++i) {
        EXPECT_EQ(config::allFields()[i].id, i);
    }
    // A section with two rows runs by input first.
    EXPECT_EQ(config::field::rbVST(1, config::field::Contact::NC),
              config::field::rbVST(1, config::field::Contact::NO) + 1);
    // In the two-row contact section the input changes slowest: input 1 NO, input 1 NC, then input
    // 2 NO are consecutive ids.
    EXPECT_EQ(config::field::rbVST(2, config::field::Contact::NO),
              config::field::rbVST(1, config::field::Contact::NC) + 1);
}

// The section strings are used as the table holds them: a whole list may share one, like "TCV" or
// "POV", while others carry a number or trailing underscore, like "POO1_" or "CASRELE2".
TEST(FieldTable, EachFieldCarriesItsSettingsSection) {
    const std::pair<config::FieldId, const char*> cases[] = {
        {config::entryField(config::ListId::TCV2, 8), "TCV"},
        {entryField(config::ListId::POO1, 1), "POO1_"},
        {entryField(config::ListId::POO2, 8), "POO2_"},
        {config::field::MemoDTMFVYP(2), "DTMFVYP"},
        {entryField(config::ListId::POV2, 64), "POV"},
        {config::field::SpinCASRELE(2), "CASRELE2"},
        {config::field::spinDELAY(1), "DELAY1"},
        {config::field::spinKREDIT, "KREDIT"},
        {config::field::rbVST(2, config::field::Contact::NO), "AKT-DEAKT"},
    };
    for (const auto& [id, section] : cases) {
        EXPECT_EQ(config::fieldInfo(id).section, section) << config::fieldInfo(id).name;
    }
}

// groupCaption returns the caption with its trailing blank, yet display names show the caption
// without it. pageHint is empty where the window gives a page no hint. labelLines splits a label
// into the lines the window shows.
TEST(FieldTable, WindowTextsOfGroupsPagesAndFields) {
    EXPECT_EQ(config::groupCaption(config::WindowGroup::Status), "Tel. Nr. für Status-SMS ");
    EXPECT_EQ(config::groupHint(config::WindowGroup::Status),
              "Text Nachricht mit Status-Meldungen an folgende Nummern");
    EXPECT_EQ(config::groupHint(config::WindowGroup::OutputSms), "SMS für Ausgang Fernsteuerung");
    EXPECT_EQ(config::pageCaption(config::WindowPage::Input, 2), "2. Eingang");
    EXPECT_EQ(config::pageHint(config::WindowPage::Input, 2), "");
    EXPECT_EQ(config::pageCaption(config::WindowPage::Reception, 2), "2.Ausgang - Empfang");
    EXPECT_EQ(config::pageHint(config::WindowPage::SmsControl, 1),
              "Telefon Nummern für 1.Ausgang SMS-Fernsteuerung");
    EXPECT_EQ(config::pageHint(config::WindowPage::Output, 2), "SMS für 2.Ausgang Fernsteuerung");

    EXPECT_EQ(config::labelLines(config::fieldInfo(config::field::memoSMSNV(1))),
              (std::vector<std::string>{"Text SMS", "bei Eingang", "Rücksetzen"}));
    EXPECT_EQ(config::labelLines(config::fieldInfo(config::field::spinCAS)),
              std::vector<std::string>{"Zeitpunkt:"});
    EXPECT_EQ(config::fieldInfo(config::field::spinCAS).unit, "00:Uhr");
    EXPECT_EQ(config::fieldInfo(config::entryField(config::ListId::PZS2, 1)).heading,
              "Tel. Nr. für Sprachnachrichten");
    EXPECT_EQ(config::fieldInfo(config::field::rbVST(2, config::field::Contact::NC)).label, "NC");
    EXPECT_EQ(config::fieldInfo(config::field::SpinCASRELE(2)).hint, "Einschaltdauer 2. Ausgang");
    EXPECT_EQ(config::fieldInfo(config::field::memoSMSZAP(1)).hint,
              "Text SMS für 1.Ausgang einschalten");
}

// Messages name a field by these; rtwctl check prints them. The input group's caption
// names its SMS numbers alone, not the voice numbers, texts, delay and contact type beside
// them.
TEST(FieldTable, DisplayNamesFollowTheWindow) {
    // The parts of a display name depend on the field. The group caption comes first for the
    // SMS-sending list, but not for the voice list on an input page, which starts with its page
    // and heading instead. The status group has no page, and a number's unit follows its label, as
    // in "(Tage)" and "(€)".
    const std::pair<config::FieldId, const char*> cases[] = {
        {config::entryField(config::ListId::PZS1, 3),
         "1. Eingang / Tel. Nr. für Sprachnachrichten / 3.Nummer"},
        {entryField(config::ListId::TCZSSMS, 2), "Tel. Nr. für Status-SMS / 2.Nummer"},
        {entryField(config::ListId::POV2, 64),
         "Telefon Nummern für Ausgang Fernsteuerung / 2.Ausgang - Empfang / 64.Num."},
        {config::field::memoSMSV(2), "2. Eingang / Text SMS bei Eingang Auslösen"},
        {config::field::memoSMSVYP(1),
         "SMS für Ausgang Fernsteuerung / 1.Ausgang / Text SMS - auschalten"},
        {config::field::MemoDTMFZAP(2),
         "SMS für Ausgang Fernsteuerung / 2.Ausgang / DTMF-Code einschalten"},
        {config::field::spinINTERVAL, "Tel. Nr. für Status-SMS / Senden Alle: (Tage)"},
        {config::field::spinKREDIT, "Tel. Nr. für Status-SMS / Kredit (€)"},
        {config::field::spinDELAY(2), "2. Eingang / Verzögerung (sek.)"},
        {config::field::rbVST(1, config::field::Contact::NC), "1. Eingang / Art der Eingang / NC"},
        {config::entryField(config::ListId::TCV2, 8),
         "Tel. Nr. für SMS-Versand / 2. Eingang / 8.Nummer"},
    };
    for (const auto& [id, shown] : cases) {
        EXPECT_EQ(config::displayName(config::fieldInfo(id)), shown);
    }
}

} // namespace
} // namespace rtw
