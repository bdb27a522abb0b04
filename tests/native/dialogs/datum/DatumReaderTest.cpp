// Datum codes read back: the forms the dialog writes, codes built by its own
// writer, and texts the reader refuses. Built from the host's reader sources.
#include <gtest/gtest.h>

#include <cstring>

#include "dialogs/datum/DatumCode.h"
#include "tests/native/dialogs/ReaderTestSupport.h"

using codes::ReadResult;

TEST(DatumReaderTest, DatumCodes) {
    const readertest::NumberAndTexts cases[] = {  // type, letter, size
        {"{B0*A*}", 0, "A", ""},          {"{B3*B*%%c10}", 4, "B", "10"}, {"{B3*B*S%%c10}", 5, "B", "10"},
        {"{B3*A*5x6}", 3, "A", "5x6"},    {"{B3*A*%%c6}", 4, "A", "6"},   {"{B3*A*S%%c6}", 5, "A", "6"},
        {"{B0*E2*}", 0, "E2", ""},        {"{B1*A*8}", 1, "A", "8"},      {"{B3*A*%%c}", 4, "A", ""},
        // The diameter prefix means a circular target only on type 3.
        {"{B1*A*%%c6}", 1, "A", "%%c6"},
        // A size holding separators stays whole; the letter ends at the first one.
        {"{B3*A*5*6}", 3, "A", "5*6"},   {"{B3*C中*尺寸}}", 3, "C中", "尺寸}"},
    };
    readertest::ExpectReads(datum::ReadCode, &datum::DatumFields::type, &datum::DatumFields::letter,
                            &datum::DatumFields::size, cases);
}

TEST(DatumReaderTest, FieldsSurviveTheDialogsBuilder) {
    const char* letters[] = {"A", "H", "E2", "Z中"};
    const char* sizes[] = {"", "5x6", "10", "φ8", "%%c"};
    for (int type = 0; type < datum::kTypeCount; ++type) {
        for (const char* letter : letters) {
            for (const char* size : sizes) {
                datum::DatumFields in;
                in.type = type;
                in.letter = letter;
                in.size = size;
                CString code = datum::FormatCode(in);
                datum::DatumFields f;
                ASSERT_EQ(ReadResult::Ok, datum::ReadCode(code, f)) << code;
                EXPECT_STREQ(code, datum::FormatCode(f));
                if (type == 3 && strncmp(size, "%%c", 3) == 0) continue;  // reads as a circular target
                EXPECT_EQ(type, f.type) << code;
                EXPECT_STREQ(letter, f.letter) << code;
                EXPECT_STREQ(size, f.size) << code;
            }
        }
    }
}

TEST(DatumReaderTest, RefusalsLeaveTheFieldsAlone) {
    const readertest::Refusal cases[] = {
        {"", ReadResult::WrongFamily},           {"{WH12*}", ReadResult::WrongFamily},
        {"{b0*A*}", ReadResult::WrongFamily},    {"{B}", ReadResult::Malformed},
        {"{B0*A}", ReadResult::Malformed},       {"{B4*A*}", ReadResult::Malformed},
        {"{B0**}", ReadResult::Malformed},       {"{B0*a*}", ReadResult::Malformed},
        {"{B00*A*}", ReadResult::Malformed},     {"{B0*A*", ReadResult::Malformed},
        {"{B0*A*\x81}", ReadResult::Malformed},  // the brace is half of a two-byte character
    };
    readertest::ExpectRefusals(datum::ReadCode, &datum::DatumFields::letter, CString("keep"), cases);
}
