#include <gtest/gtest.h>

#include "dialogs/datum/DatumCode.h"

TEST(DatumCodeTest, LetterMustStartWithACapital) {
    struct { const char* letter; datum::LetterCheck want; } cases[] = {
        {"", datum::LetterCheck::Empty},           {"A", datum::LetterCheck::Ok},
        {"Z9x", datum::LetterCheck::Ok},           {"a1", datum::LetterCheck::NotUppercaseStart},
        {"1A", datum::LetterCheck::NotUppercaseStart}, {"中A", datum::LetterCheck::NotUppercaseStart},
        {"[", datum::LetterCheck::NotUppercaseStart},
    };
    for (auto& c : cases) EXPECT_EQ(c.want, datum::CheckLetter(c.letter)) << c.letter;
}

TEST(DatumCodeTest, TargetsAreWrittenAsTypeThree) {
    struct { int type; const char* size; const char* code; } cases[] = {
        {0, "", "{B0*A*}"},       {2, "x", "{B2*A*x}"},        {3, "5x6", "{B3*A*5x6}"},
        {4, "6", "{B3*A*%%c6}"}, {5, "6", "{B3*A*S%%c6}"},   {4, "", "{B3*A*%%c}"},
    };
    for (auto& c : cases) {
        datum::DatumFields fields;
        fields.type = c.type;
        fields.letter = "A";
        fields.size = c.size;
        EXPECT_STREQ(c.code, datum::FormatCode(fields)) << c.type;
    }
}
