// Geometric tolerance codes read back: the forms the dialog writes, frames
// built by its own writer (read back, they write the same code again), texts
// typed with "*", and texts the reader refuses. Built from the host's reader
// sources.
#include <gtest/gtest.h>

#include "dialogs/geotol/GeoTolCode.h"
#include "tests/native/dialogs/ReaderTestSupport.h"

using codes::ReadResult;

namespace {

// Compares a read frame with the one expected, field by field, so a failure names the field.
void ExpectFrame(const geotol::GeoTolFields& want, const geotol::GeoTolFields& got, const CString& code) {
    EXPECT_EQ(want.characteristic, got.characteristic) << code;
    EXPECT_EQ(want.prefix, got.prefix) << code;
    EXPECT_STREQ(want.value, got.value) << code;
    EXPECT_EQ(want.modifier, got.modifier) << code;
    EXPECT_EQ(want.material, got.material) << code;
    for (int d = 0; d < 3; ++d) {
        EXPECT_STREQ(want.datums[d].letter, got.datums[d].letter) << code << " " << d;
        EXPECT_EQ(want.datums[d].material, got.datums[d].material) << code << " " << d;
    }
}

}  // namespace

// Every combination of set and unset fields, built by the dialog's own builder:
// the code is cut short after the last one set and must still read back whole.
TEST(GeoTolReaderTest, FieldsSurviveTheDialogsBuilder) {
    for (int mask = 0; mask < 1 << 10; ++mask) {
        geotol::GeoTolFields in;
        in.characteristic = mask % geotol::kCharacteristicCount;
        if (mask & 1) in.prefix = 1 + mask / 512;
        if (mask & 2) in.value = "0.05";
        if (mask & 4) in.modifier = 1 + mask % 4;
        if (mask & 8) in.material = 1 + mask % 6;
        for (int d = 0; d < 3; ++d) {
            if (mask & (16 << (2 * d))) in.datums[d].letter = CString(static_cast<char>('A' + d));
            if (mask & (32 << (2 * d))) in.datums[d].material = 1 + (mask + d) % 6;
        }
        CString code = geotol::FormatCode(in);
        geotol::GeoTolFields f;
        ASSERT_EQ(ReadResult::Ok, geotol::ReadCode(code, f)) << code;
        ExpectFrame(in, f, code);
        EXPECT_STREQ(code, geotol::FormatCode(f));
    }
}

TEST(GeoTolReaderTest, GeometricToleranceCodes) {
    struct Datum { const char* letter; int material; };
    struct {
        const char* code;
        int characteristic, prefix;
        const char* value;
        int modifier, material;
        Datum datums[3];
    } cases[] = {
        {"{SF0*}", geotol::kNoCharacteristic, 0, "", 0, 0, {}},
        {"{SF3*#**0.05*}", geotol::kFlatness, 0, "0.05", 0, 0, {}},
        {"{SL2*#*P1*0.1**M1*#*A**#*B**}", geotol::kPosition, 1, "0.1", 0, 1, {{"A", 0}, {"B", 0}, {"", 0}}},
        {"{SL4*#**0.02***#*A**}", geotol::kPerpendicularity, 0, "0.02", 0, 0, {{"A", 0}}},
        {"{SL1*#**0.01***#*C*M1*}", geotol::kParallelism, 0, "0.01", 0, 0, {{"C", 1}}},
        {"{SF0*#*****#*A**}", geotol::kNoCharacteristic, 0, "", 0, 0, {{"A", 0}}},
        {"{SF0*#*****#***#***#**M3}", geotol::kNoCharacteristic, 0, "", 0, 0, {{"", 0}, {"", 0}, {"", 3}}},
        {"{SF0*#*P2*}", geotol::kNoCharacteristic, 2, "", 0, 0, {}},
        {"{SL8*#**0.1*A4*}", geotol::kCircularRunout, 0, "0.1", 4, 0, {}},
        {"{SF6*#*P2*SR5*A3*M6*#*A*M2*#*B*M4*#*C*M5}", geotol::kSurfaceProfile, 2, "SR5", 3, 6,
         {{"A", 2}, {"B", 4}, {"C", 5}}},
        // "#" and "}" in typed texts are copied into the code and read back.
        {"{SL6*#**#1}***#*}**}", geotol::kSymmetry, 0, "#1}", 0, 0, {{"}", 0}}},
    };
    for (auto& c : cases) {
        geotol::GeoTolFields f;
        ASSERT_EQ(ReadResult::Ok, geotol::ReadCode(c.code, f)) << c.code;
        geotol::GeoTolFields want;
        want.characteristic = c.characteristic;
        want.prefix = c.prefix;
        want.value = c.value;
        want.modifier = c.modifier;
        want.material = c.material;
        for (int d = 0; d < 3; ++d)
            want.datums[d] = {c.datums[d].letter ? c.datums[d].letter : "", c.datums[d].material};
        ExpectFrame(want, f, c.code);
    }
}

// Texts typed with "*" make codes that several readings fit; the one read
// writes the same code again, so a re-edited dialog gives it back unchanged.
TEST(GeoTolReaderTest, TextsWithStarsWriteTheSameCodeAgain) {
    struct { const char* value; const char* datum1; const char* datum3; int material3; } frames[] = {
        {"1*", "", "", 0},     {"a*b#c}", " A ", "", 0}, {"*", "*", "*", 0},     {"0.1", "A*B", "", 0},
        {"**", "", "C*", 2},   {"*#*", "#", "", 0},      {"", "", "*M1", 0},     {"1*2*3", "A*", "B**", 5},
    };
    for (auto& c : frames) {
        geotol::GeoTolFields in;
        in.characteristic = geotol::kPosition;
        in.value = c.value;
        in.datums[0].letter = c.datum1;
        in.datums[2] = {c.datum3, c.material3};
        CString code = geotol::FormatCode(in);
        geotol::GeoTolFields f;
        ASSERT_EQ(ReadResult::Ok, geotol::ReadCode(code, f)) << code;
        EXPECT_STREQ(code, geotol::FormatCode(f));
    }
    // Codes a split at every "*" misreads: typed stars in the value or a datum letter.
    struct { const char* code; const char* value; const char* datum3; } typed[] = {
        {"{SF3*#**0.05*A5*}", "0.05*A5", ""},
        {"{SL2*#*P1*0.1**M7*}", "0.1**M7", ""},
        {"{SL2*#*P1*0.1**M1*#*A**#*B**#*C**M1*}", "0.1", "C**M1"},
    };
    for (auto& c : typed) {
        geotol::GeoTolFields f;
        ASSERT_EQ(ReadResult::Ok, geotol::ReadCode(c.code, f)) << c.code;
        EXPECT_STREQ(c.value, f.value) << c.code;
        EXPECT_STREQ(c.datum3, f.datums[2].letter) << c.code;
        EXPECT_STREQ(c.code, geotol::FormatCode(f));
    }
    // A star in one text only and nothing after it reads back as typed.
    geotol::GeoTolFields star;
    ASSERT_EQ(ReadResult::Ok, geotol::ReadCode("{SF1*#**1**}", star));
    EXPECT_STREQ("1*", star.value);
}

TEST(GeoTolReaderTest, RefusalsLeaveTheFieldsAlone) {
    const readertest::Refusal cases[] = {
        {"{R1*3.2*}", ReadResult::WrongFamily},     {"{S0*}", ReadResult::Malformed},
        {"{SF7*}", ReadResult::Malformed},          {"{SL0*}", ReadResult::Malformed},
        {"{SL9*}", ReadResult::Malformed},          {"{SF0}", ReadResult::Malformed},
        {"{SF3*#**0.05}", ReadResult::Malformed},   {"{SF3*X**0.05*}", ReadResult::Malformed},
        {"{SF3*#*P3*0.05*}", ReadResult::Malformed}, {"{SF3*#**0.05*A5}", ReadResult::Malformed},
        {"{SL2*#*P1*0.1**M7}", ReadResult::Malformed}, {"{SF3*#*}", ReadResult::Malformed},
        {"{SL4*X**0.02***#*A**}", ReadResult::Malformed},
    };
    readertest::ExpectRefusals(geotol::ReadCode, &geotol::GeoTolFields::value, CString("keep"), cases);
}
