#include <gtest/gtest.h>

#include "dialogs/rough/RoughCode.h"

using namespace rough;

TEST(RoughCodeTest, ValueBoxTextBecomesTheCodeValue) {
    struct {
        const char* text;
        int param;
        const char* want;
    } cases[] = {
        {"3.2", kRa, "3.2"},       {"6.3", kRy, "Ry6.3"},     {"12.5", kRz, "Rz12.5"},
        {"3.2*5", kRa, "3.2"},     {"*3.2", kRa, ""},         {"0", kRa, ""},
        {"-1", kRy, "Ry"},         {"abc", kRz, "Rz"},        {"", kRa, ""},
        {"[无]", kRa, ""},         {"无", kRa, ""},           {" 3.2", kRa, " 3.2"},
        {"3.2abc", kRa, "3.2abc"}, {"0.0001e2", kRa, "0.0001e2"}, {"-0.0", kRa, ""},
        {"3*", kRy, "Ry3"},        {"6.3", -1, "kept"},       {"6.3", 3, "kept"},
    };
    for (auto& c : cases) EXPECT_STREQ(c.want, CollectValue(c.text, c.param, "kept")) << c.text << " " << c.param;
}

TEST(RoughCodeTest, PositiveReadingFollowsTheRuntimeNumberSyntax) {
    struct {
        const char* text;
        bool positive;
    } cases[] = {
        {"1", true},      {"+.5", true},     {".", false},      {"\t\n 2", true},  {"1e", true},
        {"1e-400", false}, {"0x10", false},   {"inf", false},    {"nan", false},    {"5e+", true},
        {"- 1", false},   {"0.000", false},  {"1e99999", true}, {"00012", true},   {"e5", false},
    };
    for (auto& c : cases) EXPECT_EQ(c.positive, ReadsAsPositive(c.text)) << c.text;
}

TEST(RoughCodeTest, AdditionalParameterIsCollectedWithoutANumberTest) {
    EXPECT_STREQ("", CollectExtra("0.05", kExtraNone, "", "kept"));
    EXPECT_STREQ("Sm0.05", CollectExtra("0.05*1", kExtraSm, "", "kept"));
    EXPECT_STREQ("Sabc", CollectExtra("abc", kExtraS, "x", "kept"));
    EXPECT_STREQ("tp50,C20", CollectExtra("50", kExtraTp, "20", "kept"));
    EXPECT_STREQ("tp*1,C", CollectExtra("*1", kExtraTp, "", "kept"));
    EXPECT_STREQ("kept", CollectExtra("50", -1, "20", "kept"));
}

TEST(RoughCodeTest, StoredValueSplitsIntoParameterAndText) {
    struct {
        const char* stored;
        int param;
        const char* value;
    } cases[] = {
        {"Ra3.2", kRa, "3.2"}, {"Ry6.3", kRy, "6.3"}, {"Rz", kRz, ""},      {"R", kRa, ""},
        {"3.2", kRa, "3.2"},   {"", kRa, "无"},       {"Rq1", kRa, "1"},    {"ry1", kRa, "ry1"},
    };
    for (auto& c : cases) {
        SplitValue split = SplitStoredValue(c.stored, "无");
        EXPECT_EQ(c.param, split.param) << c.stored;
        EXPECT_STREQ(c.value, split.value) << c.stored;
    }
    EXPECT_STREQ("[无]", SplitStoredValue("", "[无]").value);
}

TEST(RoughCodeTest, StoredAdditionalParameterSplitsByItsName) {
    struct {
        const char* stored;
        int kind;
        bool hasValue, hasLevel;
        const char* value;
        const char* level;
    } cases[] = {
        {"", kExtraNone, false, false, "", ""},
        {"Sm0.05", kExtraSm, true, false, "0.05", ""},
        {"S0.1", kExtraS, true, false, "0.1", ""},
        {"S", kExtraS, true, false, "", ""},
        {"tp50,C20", kExtraTp, true, true, "50", "20"},
        {"tp50", kExtraTp, false, false, "", ""},
        {"tp,C", kExtraTp, true, true, "", ""},
        {"Xy1", kExtraSm, true, false, "1", ""},
        {"t5", kExtraSm, true, false, "5", ""},
    };
    for (auto& c : cases) {
        SplitExtra split = SplitStoredExtra(c.stored);
        EXPECT_EQ(c.kind, split.kind) << c.stored;
        EXPECT_EQ(c.hasValue, split.hasValue) << c.stored;
        EXPECT_EQ(c.hasLevel, split.hasLevel) << c.stored;
        EXPECT_STREQ(c.value, split.value) << c.stored;
        EXPECT_STREQ(c.level, split.level) << c.stored;
    }
}

TEST(RoughCodeTest, CodeAndLayTexts) {
    struct {
        int symbol;
        const char *value1, *value2, *code;
    } cases[] = {{1, "3.2", "", "{R1*3.2*}"},
                 {0, "Rz6.3", "", "{R0*Rz6.3*}"},
                 {2, "Ry6.3", "Rz12.5", "{R2*Ry6.3*Rz12.5}"},
                 {1, "", "", "{R1**}"}};
    for (auto& c : cases) {
        RoughFields fields;
        fields.symbol = c.symbol;
        fields.value1 = c.value1;
        fields.value2 = c.value2;
        EXPECT_STREQ(c.code, FormatCode(fields));
        // What the dialog only shows stays out of the code.
        fields.lay = 3;
        fields.allowance = "0.5";
        fields.treatment = "镀铬";
        fields.sampling = "0.8";
        fields.extra = "Sm0.05";
        EXPECT_STREQ(c.code, FormatCode(fields));
    }
    const char* lays[] = {"", "＝", "⊥", "Ｘ", "Ｍ", "Ｃ", "Ｒ", "Ｐ"};
    for (int i = 0; i < 8; ++i) EXPECT_STREQ(lays[i], LayText(i)) << i;
    EXPECT_STREQ("", LayText(-1));
    EXPECT_STREQ("", LayText(8));
    EXPECT_EQ(2, CString(LayText(1)).GetLength());  // full-width: one GBK character
}
