#include <gtest/gtest.h>

#include "dialogs/tolerance/ToleranceCode.h"

using tolerance::FieldProblem;
using tolerance::ToleranceFields;

namespace {

TEST(DeviationNumber, SignPointAndDigits) {
    for (const char* text : {"+0.021", "-0.009", "0", ".5", "-.5", "+.5", "12.", "-12.", "7", "0.0105"})
        EXPECT_TRUE(tolerance::IsDeviationNumber(text)) << text;
    for (const char* text : {"", "-----", " 0.5", "0.5 ", "++1", "1.2.3", "+.5.1", ".5.", "1,5", "12a", "..5", "+",
                             "-.", "+-1", "1e3", "a1"})
        EXPECT_FALSE(tolerance::IsDeviationNumber(text)) << text;
}

ToleranceFields Fields(int mode, int style, const char* code, const char* upper, const char* lower) {
    ToleranceFields f;
    f.mode = mode;
    f.style = style;
    f.baseSize = "30";
    f.prefix = "Φ";
    f.tolCode = code;
    f.upper = upper;
    f.lower = lower;
    return f;
}

TEST(ToleranceResult, BothFormsWithTheBlankRule) {
    const struct {
        int mode, style;
        const char* code;
        const char* upper;
        const char* lower;
        const char* result;
    } cases[] = {
        {0, 0, "H7", "+0.021", "0", "{T0*30*H7*+0.021* 0}"},
        {0, 1, "", "+0.05", "-0.02", "{T1*30**+0.05*-0.02}"},
        {0, 3, "H7/g6", "+0.041", "+0.007", "{T3*30*H7/g6*+0.041*+0.007}"},
        {0, 0, "H7", "-----", "-----", "{T0*30*H7*-----*-----}"},
        {0, 2, "h6", "0.025", ".5", "{T2*30*h6* 0.025*.5}"},
        {1, 0, "H7", "+0.021", "0", "Φ30H7"},
        {1, 1, "H7", "+0.021", "0", "Φ30{UpDownLabel(\"+0.021\",\" 0\")}"},
        {1, 2, "h6", "0", "-0.013", "Φ30{UpDownLabelWidthBrace(\" 0\",\"-0.013\")}"},
        {1, 3, "H7/g6", "x", "y", "Φ30H7/g6"},
        {1, 4, "H7/g6", "x", "y", "Φ30{UpDownLabelWithLine(\"H7\",\"g6\")}"},
        {1, 4, "H7", "x", "y", "Φ30{UpDownLabelWithLine(\"\",\"\")}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_STREQ(tolerance::BuildResult(Fields(c.mode, c.style, c.code, c.upper, c.lower)), c.result);
    }
}

TEST(ToleranceResult, SuffixFollowsTheSizeAndFieldsGoInUnchanged) {
    ToleranceFields f = Fields(1, 1, "", "+0.1", "-0.1");
    f.suffix = "\"*深";
    f.prefix = CString('P', 100);
    EXPECT_STREQ(tolerance::BuildResult(f), CString('P', 100) + "30\"*深{UpDownLabel(\"+0.1\",\"-0.1\")}");
    f.mode = 0;
    EXPECT_STREQ(tolerance::BuildResult(f), "{T1*30**+0.1*-0.1}");
}

TEST(ToleranceResult, ChecksInTheirOrder) {
    const struct {
        const char* size;
        int style;
        const char* code;
        const char* upper;
        const char* lower;
        FieldProblem problem;
    } cases[] = {
        {"", 0, "", "", "", FieldProblem::EmptyBaseSize},
        {"30", 0, "", "-----", "-----", FieldProblem::EmptyCode},
        {"30", 1, "", "+0.05", "-0.02", FieldProblem::None},
        {"30", 1, "", "12a", "0", FieldProblem::NotANumber},
        {"30", 1, "", "0", "1,5", FieldProblem::NotANumber},
        {"30", 2, "h6", "-----", "0", FieldProblem::NotANumber},
        {"30", 2, "", "0", "0", FieldProblem::EmptyCode},
        {"30", 0, "H7", "-----", "-----", FieldProblem::None},
        {"30", 4, "H7/g6", "", "", FieldProblem::None},
    };
    for (const auto& c : cases) {
        ToleranceFields f = Fields(0, c.style, c.code, c.upper, c.lower);
        f.baseSize = c.size;
        EXPECT_EQ(tolerance::CheckFields(f), c.problem) << c.size << "|" << c.style << "|" << c.code << "|" << c.upper;
    }
}

// The type a re-edited code opens with: the style's group first, then the code's shape,
// then the layout that holds the fit.
TEST(ToleranceTypeForCode, StyleGroupThenShapeThenLayout) {
    enum { Shaft = tolerance::kShaftZone, Hole = tolerance::kHoleZone, ShaftFit = tolerance::kShaftBasisFit,
           HoleFit = tolerance::kHoleBasisFit, None = -1 };
    const struct {
        int style;
        const char* code;
        int inLayout;  // the fit type whose layout holds the code
        int type;
    } cases[] = {
        {0, "h7", None, Shaft},        {2, "js6", None, Shaft},         {0, "H7", None, Hole},
        {2, "JS7", None, Hole},        {1, "", None, Shaft},            {0, "中7", None, Shaft},
        {0, "6H", None, Hole},         {0, "6g", None, Shaft},
        {0, "H7/g6", None, Hole},      // a fit typed in a zone style stays in the zone group
        {3, "H7/g6", ShaftFit, HoleFit}, {4, "H11/c11", None, HoleFit}, {3, "G7/h6", HoleFit, ShaftFit},
        {3, "H7/h6", None, HoleFit},   {3, "F8/g7", ShaftFit, ShaftFit}, {4, "F8/g7", HoleFit, HoleFit},
        {3, "F8/g7", None, HoleFit},   {3, "K7", None, HoleFit},        {3, "HH7/g6", ShaftFit, ShaftFit},
    };
    for (const auto& c : cases) {
        int type = tolerance::TypeForCode(c.style, c.code, [&](int t) { return t == c.inLayout; });
        EXPECT_EQ(c.type, type) << c.style << " " << c.code;
    }
}

}  // namespace
