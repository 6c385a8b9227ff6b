// The rules of the two-mode pattern of the satellite and location editors, without windows.
#include "app/dialogs/two_mode_editor_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/dialogs/location_editor_rules.h"
#include "app/dialogs/satellite_editor_rules.h"

namespace {

// Twenty characters lose their last six, while a name of exactly fourteen and an empty one come
// back unchanged.
TEST(TwoModeEditorRulesTest, NamesAreCutToFourteenCharacters) {
    EXPECT_EQ(CutRecordName("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMN");
    EXPECT_EQ(CutRecordName("FOURTEEN-CHARS"), "FOURTEEN-CHARS");
    EXPECT_EQ(CutRecordName(""), "");
}

// A number that is not finite counts as none.
TEST(TwoModeEditorRulesTest, NumberFieldsReadTheLeadingNumberOrZero) {
    // Reading stops at the first character that does not continue the number: "12.5xyz" gives
    // 12.5, and "1,5" gives 1 because only the point is a decimal sign. "1e999" is too large for a
    // double and so gives 0. No range is applied: 500 stays 500.
    const std::pair<const char*, double> cases[] = {
        {"12.5", 12.5},     {"12.5xyz", 12.5}, {"  -7", -7.0}, {"1,5", 1.0},   {".5", 0.5},
        {"1e3", 1000.0},    {"", 0.0},         {"abc", 0.0},   {"-", 0.0},     {"500", 500.0},
        {"nan", 0.0},       {"inf", 0.0},      {"-inf", 0.0},  {"1e999", 0.0}, {"-1e999x", 0.0},
        {" INFINITY", 0.0}, {"nan(0x1)", 0.0},
    };
    for (auto [text, value] : cases) EXPECT_DOUBLE_EQ(FieldNumber(text), value) << text;
}

// The name "50%s %d" would be taken for conversions if it ended up in a printf format; here it
// must come out letter for letter. An empty name leaves just the two quotes.
TEST(TwoModeEditorRulesTest, QuestionsCarryTheNameAsItIs) {
    EXPECT_EQ(QuestionWithName(kSatelliteReplaceQuestion, "AO-10"),
              "Satellite-Data of 'AO-10' already exist.\r\n           Change them ?");
    EXPECT_EQ(QuestionWithName(kSatelliteDeleteQuestion, "50%s %d"),
              "Do You really want delete Satellite-Data of '50%s %d'?");
    EXPECT_EQ(QuestionWithName(kLocationReplaceQuestion, "HOME"),
              "Geographical Data of 'HOME' already exists.\r\n           Change them ?");
    EXPECT_EQ(QuestionWithName(kLocationDeleteQuestion, ""),
              "Do You really Want to Delete the geographical Data of '' ?");
}

}  // namespace
