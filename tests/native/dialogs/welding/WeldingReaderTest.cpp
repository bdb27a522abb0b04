// Welding codes read back. Built from the host's reader sources.
#include <gtest/gtest.h>

#include "dialogs/welding/WeldingCode.h"
#include "tests/native/dialogs/ReaderTestSupport.h"

using codes::ReadResult;

TEST(WeldingReaderTest, CodesFromTheDialogsBuilder) {
    // The bound is inclusive and 0 counts as a symbol, so kSymbolCount + 1 codes are read back.
    for (int n = 0; n <= welding::kSymbolCount; ++n) {
        welding::WeldingFields f;
        CString code = welding::FormatCode(welding::WeldingFields{n});
        ASSERT_EQ(ReadResult::Ok, welding::ReadCode(code, f)) << code;
        EXPECT_EQ(n, f.symbol) << code;
    }
}

TEST(WeldingReaderTest, RefusalsLeaveTheFieldsAlone) {
    // The number must be in range and written plainly, without sign or leading zero, then exactly
    // one star and the brace. "{WH52*}" tests the upper bound, so it must stay above kSymbolCount.
    const readertest::Refusal cases[] = {
        {"{B0*A*}", ReadResult::WrongFamily}, {"{WH*}", ReadResult::Malformed},  {"{WH52*}", ReadResult::Malformed},
        {"{WH01*}", ReadResult::Malformed},   {"{WH1}", ReadResult::Malformed},  {"{WH1**}", ReadResult::Malformed},
        {"{WH-1*}", ReadResult::Malformed},   {"{WH1*}x", ReadResult::Malformed},
    };
    readertest::ExpectRefusals(welding::ReadCode, &welding::WeldingFields::symbol, 99, cases);
}
