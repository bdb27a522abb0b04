// Tolerance codes and label texts read back: the forms the dialog writes,
// fields built by its own builder in both modes, texts typed with "*", and
// texts the readers refuse. Built from the host's reader sources.
#include <gtest/gtest.h>

#include "dialogs/tolerance/ToleranceCode.h"
#include "tests/native/dialogs/ReaderTestSupport.h"

using codes::ReadResult;

namespace {

// A tolerance code's fields, as typed or as read.
struct Tolerance { int style; const char *size, *zone, *upper, *lower; };

// Sets the style and the four texts only. Prefix, suffix and mode keep the defaults of
// ToleranceFields, with which BuildResult writes a code; a test that wants a label sets mode
// itself.
tolerance::ToleranceFields FieldsOf(const Tolerance& t) {
    tolerance::ToleranceFields fields;
    fields.style = t.style;
    fields.baseSize = t.size;
    fields.tolCode = t.zone;
    fields.upper = t.upper;
    fields.lower = t.lower;
    return fields;
}

void ExpectTolerance(const Tolerance& want, const tolerance::ToleranceFields& got, const CString& code) {
    EXPECT_EQ(want.style, got.style) << code;
    EXPECT_STREQ(want.size, got.baseSize) << code;
    EXPECT_STREQ(want.zone, got.tolCode) << code;
    EXPECT_STREQ(want.upper, got.upper) << code;
    EXPECT_STREQ(want.lower, got.lower) << code;
}

}  // namespace

TEST(ToleranceReaderTest, ToleranceCodes) {
    // A blank in front of a deviation belongs to the code, not to the field: "* 0}" reads as "0"
    // and "* 0.064" as "0.064". Style 1 may leave the tolerance code empty, which shows as two
    // stars in a row.
    struct { const char* code; Tolerance want; } cases[] = {
        {"{T0*30*H7*+0.021* 0}", {0, "30", "H7", "+0.021", "0"}},
        {"{T1*30**+0.05*-0.02}", {1, "30", "", "+0.05", "-0.02"}},
        {"{T3*30*H7/g6*+0.041*+0.007}", {3, "30", "H7/g6", "+0.041", "+0.007"}},
        {"{T0*30*H7*-----*-----}", {0, "30", "H7", "-----", "-----"}},
        {"{T2*%%c30*h6* 0*-0.013}", {2, "%%c30", "h6", "0", "-0.013"}},
        {"{T4*50*H8/f7* 0.064* 0.025}", {4, "50", "H8/f7", "0.064", "0.025"}},
    };
    for (auto& c : cases) {
        tolerance::ToleranceFields f;
        ASSERT_EQ(ReadResult::Ok, tolerance::ReadCode(c.code, f)) << c.code;
        ExpectTolerance(c.want, f, c.code);
    }
}

// Fields the tolerance dialog accepts, built in both modes by its own builder and read back.
TEST(ToleranceReaderTest, FieldsSurviveTheDialogsBuilder) {
    const Tolerance cases[] = {
        {0, "30", "H7", "+0.021", "0"},       {0, "%%c30", "js6", "-----", "-----"}, {1, "30", "", "+0.05", "-0.02"},
        {1, "120", "h6", "0", ".5"},          {2, "8", "h7", "0", "-0.022"},         {3, "30", "H7/g6", "+0.041", "12."},
        {4, "50", "H8/f7", "+0.064", "0.025"}, {4, "50", "H8", "", ""},               {0, "M30深", "6H", "中", "-"},
    };
    using L = tolerance::LabelCall;
    // Indexed by the style: 0 and 3 write plain text, while 1, 2 and 4 each have a call of their
    // own. A case with a new style needs an entry here, or calls[c.style] reads past the end.
    const L calls[] = {L::None, L::UpDownLabel, L::UpDownLabelWidthBrace, L::None, L::UpDownLabelWithLine};
    for (auto& c : cases) {
        tolerance::ToleranceFields in = FieldsOf(c);
        in.prefix = "2-";
        in.suffix = "深10";
        // Makes sure first that the builder gets fields the dialog would take. Among them are
        // ".5", "12." and a style 4 with neither slash nor deviations.
        ASSERT_EQ(tolerance::FieldProblem::None, tolerance::CheckFields(in)) << c.size << c.zone;

        CString code = tolerance::BuildResult(in);
        tolerance::ToleranceFields f;
        ASSERT_EQ(ReadResult::Ok, tolerance::ReadCode(code, f)) << code;
        ExpectTolerance(c, f, code);
        // Rebuilding from what was read compares the whole code, so a blank the reader dropped has
        // to come back in its place.
        EXPECT_STREQ(code, tolerance::BuildResult(f));

        in.mode = 1;
        CString label = tolerance::BuildResult(in);
        tolerance::ToleranceLabelFields l;
        ASSERT_EQ(ReadResult::Ok, tolerance::ReadLabel(label, l)) << label;
        EXPECT_EQ(calls[c.style], l.call) << label;
        bool plain = calls[c.style] == L::None;
        // The suffix follows the size, and the tolerance code comes last, only where there is no
        // call: style 0 gives "2-30深10H7", but style 1 with "120" and "h6" gives "2-120深10", so
        // that label no longer holds the "h6".
        EXPECT_STREQ(CString("2-") + c.size + "深10" + (plain ? c.zone : ""), l.text) << label;
        if (c.style == 1 || c.style == 2) {
            EXPECT_STREQ(c.upper, l.first) << label;
            EXPECT_STREQ(c.lower, l.second) << label;
        }
        // Style 4 passes the two halves of the tolerance code, not the deviations: in "H8/f7" Find
        // gives 2, so the arguments are "H8" and "f7". "H8" alone has no slash, Find gives -1, and
        // both are expected empty.
        if (c.style == 4) {
            CString zone = c.zone;
            int slash = zone.Find('/');
            EXPECT_STREQ(slash < 0 ? CString() : zone.Left(slash), l.first) << label;
            EXPECT_STREQ(slash < 0 ? CString() : zone.Mid(slash + 1), l.second) << label;
        }
    }
}

// Texts typed with "*" make codes that several readings fit; the one read
// writes the same code again, so a re-edited dialog gives it back unchanged.
TEST(ToleranceReaderTest, TextsWithStarsWriteTheSameCodeAgain) {
    const Tolerance typed[] = {
        {0, "30", "H7", "a*b", "c"},    {0, "4*M6", "6H", "-----", "-----"}, {1, "30", "", "+0.1*", "*-0.1"},
        {3, "30", "H7/g6*", "*", "*"}, {2, "8*", "*h7", "0", "-0.022"},
    };
    for (auto& c : typed) {
        // The fields read may differ from the typed ones, so only the codes are compared: "30",
        // "H7", "a*b", "c" come back as "30*H7", "a", "b", "c", which join to the same text.
        CString code = tolerance::BuildResult(FieldsOf(c));
        tolerance::ToleranceFields f;
        ASSERT_EQ(ReadResult::Ok, tolerance::ReadCode(code, f)) << code;
        EXPECT_STREQ(code, tolerance::BuildResult(f));
    }
    // Which reading: the code, the upper and the lower deviation take the
    // fewest extra pieces in turn, the size the rest, as long as the reading
    // writes the code again.
    struct { const char* code; Tolerance want; } readings[] = {
        {"{T0*4*M6*6H*-----*-----}", {0, "4*M6", "6H", "-----", "-----"}},
        {"{T0*30*H7*a*b*c}", {0, "30*H7", "a", "b", "c"}},
        {"{T1*30**+0.1***-0.1}", {1, "30**+0.1", "", "", "-0.1"}},
        {"{T3*30*H7/g6****}", {3, "30", "H7/g6", "", "**"}},  // the size cannot take the code's place
        {"{T0*30*H7* 1* 2*x}", {0, "30*H7", " 1", "2", "x"}},
    };
    // For example, "30**+0.1***-0.1" splits at its stars into six pieces for four fields. Lower
    // takes "-0.1", upper and code one empty piece each, and the size keeps the first three,
    // "30**+0.1".
    for (auto& c : readings) {
        tolerance::ToleranceFields f;
        ASSERT_EQ(ReadResult::Ok, tolerance::ReadCode(c.code, f)) << c.code;
        ExpectTolerance(c.want, f, c.code);
    }
}

TEST(ToleranceReaderTest, ToleranceLabels) {
    using L = tolerance::LabelCall;
    // A slash splits nothing here: it stays in the text of "Φ30H7/g6" and in the argument "g6/x".
    // Two empty arguments are still a valid call.
    struct { const char* label; const char* text; L call; const char* first; const char* second; } cases[] = {
        {"Φ30H7", "Φ30H7", L::None, "", ""},
        {"Φ30H7/g6", "Φ30H7/g6", L::None, "", ""},
        {"Φ30{UpDownLabel(\"+0.021\",\" 0\")}", "Φ30", L::UpDownLabel, "+0.021", "0"},
        {"Φ30{UpDownLabelWidthBrace(\" 0\",\"-0.013\")}", "Φ30", L::UpDownLabelWidthBrace, "0", "-0.013"},
        {"Φ30{UpDownLabelWithLine(\"H7\",\"g6\")}", "Φ30", L::UpDownLabelWithLine, "H7", "g6"},
        {"Φ30{UpDownLabelWithLine(\"\",\"\")}", "Φ30", L::UpDownLabelWithLine, "", ""},
        {"2-M30深{UpDownLabelWithLine(\"H7\",\"g6/x\")}", "2-M30深", L::UpDownLabelWithLine, "H7", "g6/x"},
    };
    for (auto& c : cases) {
        tolerance::ToleranceLabelFields f;
        ASSERT_EQ(ReadResult::Ok, tolerance::ReadLabel(c.label, f)) << c.label;
        EXPECT_STREQ(c.text, f.text) << c.label;
        EXPECT_EQ(c.call, f.call) << c.label;
        EXPECT_STREQ(c.first, f.first) << c.label;
        EXPECT_STREQ(c.second, f.second) << c.label;
    }
}

TEST(ToleranceReaderTest, RefusalsLeaveTheFieldsAlone) {
    // Extra pieces alone do not make a code malformed: "{T0*30*H7*a*b*c}" is read above, yet the
    // same shape with 1*2*3 is refused. An empty tolerance code is refused for style 0, though
    // style 1 allows it.
    const readertest::Refusal codes[] = {
        {"Φ30H7", ReadResult::WrongFamily},        {"{T5*30*H7*1*2}", ReadResult::Malformed},
        {"{T0**H7*1*2}", ReadResult::Malformed},   {"{T0*30**1*2}", ReadResult::Malformed},
        {"{T0*30*H7*1}", ReadResult::Malformed},   {"{T0*30*H7*1*2*3}", ReadResult::Malformed},
    };
    readertest::ExpectRefusals(tolerance::ReadCode, &tolerance::ToleranceFields::baseSize, CString("keep"), codes);
    // Another code in braces is the wrong family, but a call with no text before it is malformed,
    // as is text after the call.
    const readertest::Refusal labels[] = {
        {"{T0*30*H7*+0.021* 0}", ReadResult::WrongFamily}, {"{WH1*}", ReadResult::WrongFamily},
        {"", ReadResult::Malformed},
        {"{UpDownLabel(\"1\",\"2\")}", ReadResult::Malformed},
        {"Φ30{UpDownLabel(\"1\",\"2\")}mm", ReadResult::Malformed},
        {"Φ30{UpDownLabel(\"1\")}", ReadResult::Malformed},
        {"Φ30{UpDownLabelX(\"1\",\"2\")}", ReadResult::Malformed},
        {"Φ30{UpDownLabel(\"1\",\"2\"}", ReadResult::Malformed},
    };
    readertest::ExpectRefusals(tolerance::ReadLabel, &tolerance::ToleranceLabelFields::text, CString("keep"), labels);
}
