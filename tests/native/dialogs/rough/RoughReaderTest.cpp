// Roughness codes read back: the forms the dialog writes, codes built from
// value box texts by its own functions, and texts the reader refuses. Built
// from the host's reader sources.
#include <gtest/gtest.h>

#include "dialogs/rough/RoughCode.h"
#include "tests/native/dialogs/ReaderTestSupport.h"

using codes::ReadResult;

TEST(RoughReaderTest, RoughnessCodes) {
    // Values as the code carries them; the parameter is their prefix.
    const readertest::NumberAndTexts cases[] = {  // symbol, value1, value2
        {"{R1*3.2*}", 1, "3.2", ""},      {"{R0*Rz6.3*}", 0, "Rz6.3", ""},
        {"{R1**}", 1, "", ""},            {"{R2*Ry12.5*Rz0.8}", 2, "Ry12.5", "Rz0.8"},
        {"{R1*Ry*}", 1, "Ry", ""},  // Ry chosen, no positive number typed
        {"{R1* .5x*+3}", 1, " .5x", "+3"}, {"{R1*3.2}*}", 1, "3.2}", ""},
    };
    readertest::ExpectReads(rough::ReadCode, &rough::RoughFields::symbol, &rough::RoughFields::value1,
                            &rough::RoughFields::value2, cases);
}

// Value box texts collected and written by the roughness dialog's own functions.
TEST(RoughReaderTest, FieldsSurviveTheDialogsBuilder) {
    const char* typed[] = {"3.2", "0.012", "12.5*5", " +6.3", "abc", "*3.2", ""};
    for (int symbol = 0; symbol < 3; ++symbol) {
        for (int param = rough::kRa; param <= rough::kRz; ++param) {
            for (const char* text : typed) {
                rough::RoughFields in;
                in.symbol = symbol;
                in.value1 = rough::CollectValue(text, param, "");
                in.value2 = rough::CollectValue(text, rough::kRz - param, "");
                CString code = rough::FormatCode(in);
                rough::RoughFields f;
                ASSERT_EQ(ReadResult::Ok, rough::ReadCode(code, f)) << code;
                EXPECT_EQ(symbol, f.symbol) << code;
                EXPECT_STREQ(in.value1, f.value1) << code;
                EXPECT_STREQ(in.value2, f.value2) << code;
                // The dialog splits a stored value back into its parameter list and box.
                EXPECT_EQ(param, rough::SplitStoredValue(f.value1, "").param) << code;
            }
        }
    }
}

TEST(RoughReaderTest, RefusalsLeaveTheFieldsAlone) {
    const readertest::Refusal cases[] = {
        {"{SF0*}", ReadResult::WrongFamily},    {"{R0*}", ReadResult::Malformed},
        {"{R3*3.2*}", ReadResult::Malformed},   {"{R1*3.2}", ReadResult::Malformed},
        {"{R1*abc*}", ReadResult::Malformed},   {"{R1*0*}", ReadResult::Malformed},
        {"{R1*Ra3.2*}", ReadResult::Malformed}, {"{R1*-1*}", ReadResult::Malformed},
        {"{R1*3.2*1*}", ReadResult::Malformed},
    };
    readertest::ExpectRefusals(rough::ReadCode, &rough::RoughFields::symbol, 99, cases);
}
