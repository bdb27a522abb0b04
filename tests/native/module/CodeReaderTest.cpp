// Codes read back into their fields: the forms the dialogs write, codes built
// by the dialogs' own writers (read back, they write the same code again),
// and texts each reader must refuse. Built from the host's reader sources only.
#include <gtest/gtest.h>

#include <cstring>

#include "dialogs/datum/DatumCode.h"
#include "dialogs/rough/RoughCode.h"
#include "dialogs/geotol/GeoTolCode.h"
#include "dialogs/tolerance/ToleranceCode.h"
#include "dialogs/welding/WeldingCode.h"
#include "module/CodeReader.h"

using codes::ReadResult;

namespace {

// Gives the refusal test words to compare, so a failure prints "WrongFamily" against "Malformed".
// Any value other than Ok and WrongFamily comes out as "Malformed", so a new ReadResult value
// needs its own branch here.
const char* Show(ReadResult r) {
    return r == ReadResult::Ok ? "Ok" : r == ReadResult::WrongFamily ? "WrongFamily" : "Malformed";
}

// Reads `text` into fields whose `field` holds `marker`; a refusal must leave the marker.
template <class Fields, class Field>
ReadResult ReadKeeping(ReadResult (*read)(const CString&, Fields&), const char* text, Field Fields::*field,
                       Field marker) {
    Fields fields;
    // The marker goes in before the read, so a reader that clears or partly fills this field
    // before refusing is noticed.
    fields.*field = marker;
    ReadResult result = read(text, fields);
    // On success the field is expected to change, so the marker is compared after refusals only.
    // The comparison covers the one field passed in, not the whole struct. EXPECT_TRUE with ==
    // serves both the text and the number fields.
    if (result != ReadResult::Ok) {
        EXPECT_TRUE(fields.*field == marker) << text;
    }
    return result;
}

// Compares a read frame with the one expected, field by field, so a failure names the field.
void ExpectFrame(const geotol::GeoTolFields& want, const geotol::GeoTolFields& got,
                 const CString& code) {
    // These are EXPECT checks, so one run reports every field that differs. The code is added to
    // each message because the callers loop over many codes.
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

// A tolerance code's fields, as typed or as read.
struct Tolerance { int style; const char *size, *zone, *upper, *lower; };

// Mode, prefix and suffix keep their defaults. A test that needs them sets them on the returned
// struct, as ToleranceFieldsSurviveTheDialogsBuilder does.
tolerance::ToleranceFields FieldsOf(const Tolerance& t) {
    tolerance::ToleranceFields fields;
    fields.style = t.style;
    fields.baseSize = t.size;
    fields.tolCode = t.zone;
    fields.upper = t.upper;
    fields.lower = t.lower;
    return fields;
}

// Takes the same struct that FieldsOf takes, so one table row can serve both as the input of the
// builder and as the expected result of the reader.
void ExpectTolerance(const Tolerance& want, const tolerance::ToleranceFields& got, const CString& code) {
    EXPECT_EQ(want.style, got.style) << code;
    EXPECT_STREQ(want.size, got.baseSize) << code;
    EXPECT_STREQ(want.zone, got.tolCode) << code;
    EXPECT_STREQ(want.upper, got.upper) << code;
    EXPECT_STREQ(want.lower, got.lower) << code;
}

// A code read into a number and two texts: the datum's type, letter and size,
// the roughness symbol and its two values.
struct NumberAndTexts { const char* code; int number; const char* first; const char* second; };

// The member pointers say where the number and the two texts land, which lets the datum and
// roughness tables share one loop although their structs differ. N is deduced from the table, so a
// row can be added without changing a count.
template <class Fields, size_t N>
void ExpectReads(ReadResult (*read)(const CString&, Fields&), int Fields::*number, CString Fields::*first,
                 CString Fields::*second, const NumberAndTexts (&cases)[N]) {
    for (auto& c : cases) {
        Fields f;
        // A failed ASSERT returns from this helper, so the rows after it are not read. The fields
        // of a refused code would not be worth comparing.
        ASSERT_EQ(ReadResult::Ok, read(c.code, f)) << c.code;
        EXPECT_EQ(c.number, f.*number) << c.code;
        EXPECT_STREQ(c.first, f.*first) << c.code;
        EXPECT_STREQ(c.second, f.*second) << c.code;
    }
}

}  // namespace

// The family comes from the opening mark alone, not from a check of the whole code. ToleranceLabel
// is the fallback: "{W1*}" lands there because welding needs "{WH", and so do a text without a
// brace and the empty text.
TEST(CodeReaderTest, FamilyByMark) {
    struct { const char* text; codes::Family family; } cases[] = {
        {"{B0*A*}", codes::Family::Datum},
        {"{WH12*}", codes::Family::Welding},
        {"{R1*3.2*}", codes::Family::Roughness},
        {"{SF0*}", codes::Family::GeometricTolerance},
        {"{T0*30*H7*+0.021* 0}", codes::Family::Tolerance},
        {"Φ30H7", codes::Family::ToleranceLabel},
        {"{W1*}", codes::Family::ToleranceLabel},
        {"xT123", codes::Family::ToleranceLabel},
        {"", codes::Family::ToleranceLabel},
    };
    for (auto& c : cases) EXPECT_EQ(c.family, codes::FamilyOf(c.text)) << c.text;
}

TEST(CodeReaderTest, DatumCodes) {
    // Types 4 and 5 have no digit of their own: they are written as type 3 with a prefix on the
    // size. "{B3*A*%%c6}" reads as type 4 with size "6", and "{B3*A*S%%c6}" as type 5 with size
    // "6".
    const NumberAndTexts cases[] = {  // type, letter, size
        {"{B0*A*}", 0, "A", ""},          {"{B3*B*%%c10}", 4, "B", "10"}, {"{B3*B*S%%c10}", 5, "B", "10"},
        {"{B3*A*5x6}", 3, "A", "5x6"},    {"{B3*A*%%c6}", 4, "A", "6"},   {"{B3*A*S%%c6}", 5, "A", "6"},
        {"{B0*E2*}", 0, "E2", ""},        {"{B1*A*8}", 1, "A", "8"},      {"{B3*A*%%c}", 4, "A", ""},
        // The diameter prefix means a circular target only on type 3.
        {"{B1*A*%%c6}", 1, "A", "%%c6"},
        // A size holding separators stays whole; the letter ends at the first one.
        {"{B3*A*5*6}", 3, "A", "5*6"},   {"{B3*C中*尺寸}}", 3, "C中", "尺寸}"},
    };
    ExpectReads(datum::ReadCode, &datum::DatumFields::type, &datum::DatumFields::letter, &datum::DatumFields::size,
                cases);
}

// Builds a code from each mix of type, letter and size, then checks it two ways: the fields read
// must write the same code again, and they must equal the fields put in.
TEST(CodeReaderTest, DatumFieldsSurviveTheDialogsBuilder) {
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
                // Holds for every combination, so it stands before the skip below, which leaves
                // out the field comparison but not this one.
                EXPECT_STREQ(code, datum::FormatCode(f));
                // Type 3 with size "%%c" and type 4 with an empty size both give "{B3*A*%%c}", so
                // the code cannot tell which was meant. The reader picks type 4.
                if (type == 3 && strncmp(size, "%%c", 3) == 0) continue;  // reads as a circular target
                EXPECT_EQ(type, f.type) << code;
                EXPECT_STREQ(letter, f.letter) << code;
                EXPECT_STREQ(size, f.size) << code;
            }
        }
    }
}

TEST(CodeReaderTest, WeldingCodesFromTheDialogsBuilder) {
    // Both ends are included, so 0 and kSymbolCount itself must read back. The builder writes the
    // number without leading zeros, as the reader refuses "{WH01*}".
    for (int n = 0; n <= welding::kSymbolCount; ++n) {
        welding::WeldingFields f;
        CString code = welding::FormatCode(welding::WeldingFields{n});
        ASSERT_EQ(ReadResult::Ok, welding::ReadCode(code, f)) << code;
        EXPECT_EQ(n, f.symbol) << code;
    }
}

TEST(CodeReaderTest, RoughnessCodes) {
    // Values as the code carries them; the parameter is their prefix.
    const NumberAndTexts cases[] = {  // symbol, value1, value2
        {"{R1*3.2*}", 1, "3.2", ""},      {"{R0*Rz6.3*}", 0, "Rz6.3", ""},
        {"{R1**}", 1, "", ""},            {"{R2*Ry12.5*Rz0.8}", 2, "Ry12.5", "Rz0.8"},
        {"{R1*Ry*}", 1, "Ry", ""},  // Ry chosen, no positive number typed
        {"{R1* .5x*+3}", 1, " .5x", "+3"}, {"{R1*3.2}*}", 1, "3.2}", ""},
    };
    ExpectReads(rough::ReadCode, &rough::RoughFields::symbol, &rough::RoughFields::value1,
                &rough::RoughFields::value2, cases);
}

// Value box texts collected and written by the roughness dialog's own functions.
TEST(CodeReaderTest, RoughnessFieldsSurviveTheDialogsBuilder) {
    // The list mixes plain numbers with texts that do not start with one and texts that hold the
    // separator "*", since CollectValue has to turn each of them into something the reader
    // accepts.
    const char* typed[] = {"3.2", "0.012", "12.5*5", " +6.3", "abc", "*3.2", ""};
    for (int symbol = 0; symbol < 3; ++symbol) {
        for (int param = rough::kRa; param <= rough::kRz; ++param) {
            for (const char* text : typed) {
                rough::RoughFields in;
                in.symbol = symbol;
                in.value1 = rough::CollectValue(text, param, "");
                // The second parameter runs down the list while the first runs up, so the two
                // values of a code are not tied to the same parameter.
                in.value2 = rough::CollectValue(text, rough::kRz - param, "");
                CString code = rough::FormatCode(in);
                rough::RoughFields f;
                ASSERT_EQ(ReadResult::Ok, rough::ReadCode(code, f)) << code;
                EXPECT_EQ(symbol, f.symbol) << code;
                // The comparison is with what CollectValue returned, not with the typed text,
                // because the collected form is what goes into the code.
                EXPECT_STREQ(in.value1, f.value1) << code;
                EXPECT_STREQ(in.value2, f.value2) << code;
                // The dialog splits a stored value back into its parameter list and box.
                EXPECT_EQ(param, rough::SplitStoredValue(f.value1, "").param) << code;
            }
        }
    }
}

// Every combination of set and unset fields, built by the dialog's own builder:
// the code is cut short after the last one set and must still read back whole.
TEST(CodeReaderTest, GeometricToleranceFieldsSurviveTheDialogsBuilder) {
    // Ten bits give 1024 combinations: prefix, value, modifier and material take bits 1, 2, 4 and
    // 8, and each datum takes two more, for its letter and its material. The mask also picks the
    // values. For 37 = 32 + 4 + 1 the prefix is 1, the modifier 1 + 37 % 4 = 2, and the first
    // datum has no letter but material 1 + 37 % 6 = 2.
    for (int mask = 0; mask < 1 << 10; ++mask) {
        geotol::GeoTolFields in;
        in.characteristic = mask % geotol::kCharacteristicCount;
        // Gives 1 for masks below 512 and 2 from there on. Prefixes stop at 2; the reader refuses
        // "P3".
        if (mask & 1) in.prefix = 1 + mask / 512;
        if (mask & 2) in.value = "0.05";
        if (mask & 4) in.modifier = 1 + mask % 4;
        if (mask & 8) in.material = 1 + mask % 6;
        for (int d = 0; d < 3; ++d) {
            // 16 << (2 * d) is 16, 64 and 256, and the material bits below are 32, 128 and 512.
            // The letter and material of a datum are set independently, so a material without a
            // letter is covered too.
            if (mask & (16 << (2 * d))) in.datums[d].letter = CString(static_cast<char>('A' + d));
            if (mask & (32 << (2 * d))) in.datums[d].material = 1 + (mask + d) % 6;
        }
        CString code = geotol::FormatCode(in);
        geotol::GeoTolFields f;
        ASSERT_EQ(ReadResult::Ok, geotol::ReadCode(code, f)) << code;
        ExpectFrame(in, f, code);
        // Comparing fields would not notice separators added or dropped after the last field set.
        // Writing the code again does.
        EXPECT_STREQ(code, geotol::FormatCode(f));
    }
}

TEST(CodeReaderTest, GeometricToleranceCodes) {
    struct Datum { const char* letter; int material; };
    // After the family and the characteristic comes "#", then prefix, value, modifier and
    // material, then "#", letter and material for each datum. In "{SL2*#*P1*0.1**M1*#*A**#*B**}"
    // that gives prefix 1, value "0.1", no modifier, material 1 and the datums A and B without
    // material. An unset number is 0 and an unset text is empty.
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
        // Rows that list fewer than three datums leave the other letter pointers null. They are
        // turned into "" here, before they reach the string field.
        for (int d = 0; d < 3; ++d)
            want.datums[d] = {c.datums[d].letter ? c.datums[d].letter : "", c.datums[d].material};
        ExpectFrame(want, f, c.code);
    }
}

TEST(CodeReaderTest, ToleranceCodes) {
    // The digit after T is the style, followed by size, zone, upper and lower. A blank in front of
    // a deviation is dropped, so " 0" reads as "0" and " 0.064" as "0.064", while "-----" is kept
    // as text. Style 1 may have an empty zone; style 0 may not, as the refusals show.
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
TEST(CodeReaderTest, ToleranceFieldsSurviveTheDialogsBuilder) {
    // Covers every style from 0 to 4, with deviations that are not plain numbers ("-----", "-"),
    // numbers cut at the point (".5", "12."), and two-byte characters in the size and a deviation.
    const Tolerance cases[] = {
        {0, "30", "H7", "+0.021", "0"},       {0, "%%c30", "js6", "-----", "-----"}, {1, "30", "", "+0.05", "-0.02"},
        {1, "120", "h6", "0", ".5"},          {2, "8", "h7", "0", "-0.022"},         {3, "30", "H7/g6", "+0.041", "12."},
        {4, "50", "H8/f7", "+0.064", "0.025"}, {4, "50", "H8", "", ""},               {0, "M30深", "6H", "中", "-"},
    };
    using L = tolerance::LabelCall;
    // Indexed by style. Styles 0 and 3 make a plain label without a call; 1, 2 and 4 each have
    // their own call.
    const L calls[] = {L::None, L::UpDownLabel, L::UpDownLabelWidthBrace, L::None, L::UpDownLabelWithLine};
    for (auto& c : cases) {
        tolerance::ToleranceFields in = FieldsOf(c);
        in.prefix = "2-";
        in.suffix = "深10";
        // Confirms that the row is one the dialog would let through. The round trip below is
        // promised for such fields.
        ASSERT_EQ(tolerance::FieldProblem::None, tolerance::CheckFields(in)) << c.size << c.zone;

        CString code = tolerance::BuildResult(in);
        tolerance::ToleranceFields f;
        ASSERT_EQ(ReadResult::Ok, tolerance::ReadCode(code, f)) << code;
        // The expected row has no prefix or suffix, so this also shows that "2-" and "深10" do not
        // get into the size or the other texts of the code.
        ExpectTolerance(c, f, code);
        EXPECT_STREQ(code, tolerance::BuildResult(f));

        // Mode 1 makes the same builder write a label instead of a code. ReadLabel then takes it
        // apart, and the result has its own struct because a label does not keep size and zone
        // apart.
        in.mode = 1;
        CString label = tolerance::BuildResult(in);
        tolerance::ToleranceLabelFields l;
        ASSERT_EQ(ReadResult::Ok, tolerance::ReadLabel(label, l)) << label;
        EXPECT_EQ(calls[c.style], l.call) << label;
        bool plain = calls[c.style] == L::None;
        // A plain label carries the zone after the suffix: the first row gives "2-30深10H7". With a
        // call the zone is left out of the text, so the style 1 row with "30" gives just
        // "2-30深10".
        EXPECT_STREQ(CString("2-") + c.size + "深10" + (plain ? c.zone : ""), l.text) << label;
        if (c.style == 1 || c.style == 2) {
            EXPECT_STREQ(c.upper, l.first) << label;
            EXPECT_STREQ(c.lower, l.second) << label;
        }
        if (c.style == 4) {
            CString zone = c.zone;
            // Style 4 stacks the two halves of the zone: "H8/f7" gives "H8" and "f7". Without a
            // slash, Find returns -1 and both arguments are expected to be empty, as for the row
            // with zone "H8".
            int slash = zone.Find('/');
            EXPECT_STREQ(slash < 0 ? CString() : zone.Left(slash), l.first) << label;
            EXPECT_STREQ(slash < 0 ? CString() : zone.Mid(slash + 1), l.second) << label;
        }
    }
}

// Texts typed with "*" make codes that several readings fit; the one read
// writes the same code again, so a re-edited dialog gives it back unchanged.
TEST(CodeReaderTest, TextsWithStarsWriteTheSameCodeAgain) {
    struct { const char* value; const char* datum1; const char* datum3; int material3; } frames[] = {
        {"1*", "", "", 0},     {"a*b#c}", " A ", "", 0}, {"*", "*", "*", 0},     {"0.1", "A*B", "", 0},
        {"**", "", "C*", 2},   {"*#*", "#", "", 0},      {"", "", "*M1", 0},     {"1*2*3", "A*", "B**", 5},
    };
    // The fields read are not compared with those put in, because stars can move from one text to
    // another. What must hold is that the code is accepted and comes out the same when written
    // again.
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
    // A5 and M7 are no modifier or material (A4 and M6 are), so they stay in the value together
    // with the stars before them. In the last code the third datum's material is what follows its
    // last star. That is nothing here, so "C**M1" is all letter.
    for (auto& c : typed) {
        geotol::GeoTolFields f;
        ASSERT_EQ(ReadResult::Ok, geotol::ReadCode(c.code, f)) << c.code;
        EXPECT_STREQ(c.value, f.value) << c.code;
        EXPECT_STREQ(c.datum3, f.datums[2].letter) << c.code;
        EXPECT_STREQ(c.code, geotol::FormatCode(f));
    }
    // A star in one text only and nothing after it reads back as typed.
    geotol::GeoTolFields star;
    // Read as value "1" with an empty modifier, this code would be written back one star shorter,
    // since the builder stops after the last field set. The extra star therefore belongs to the
    // value.
    ASSERT_EQ(ReadResult::Ok, geotol::ReadCode("{SF1*#**1**}", star));
    EXPECT_STREQ("1*", star.value);

    // Stars stand in each of the four texts in turn. This does not mean that any surplus star is
    // accepted: "{T0*30*H7*1*2*3}" is among the refusals.
    const Tolerance tolerances[] = {
        {0, "30", "H7", "a*b", "c"},    {0, "4*M6", "6H", "-----", "-----"}, {1, "30", "", "+0.1*", "*-0.1"},
        {3, "30", "H7/g6*", "*", "*"}, {2, "8*", "*h7", "0", "-0.022"},
    };
    for (auto& c : tolerances) {
        CString code = tolerance::BuildResult(FieldsOf(c));
        tolerance::ToleranceFields f;
        ASSERT_EQ(ReadResult::Ok, tolerance::ReadCode(code, f)) << code;
        EXPECT_STREQ(code, tolerance::BuildResult(f));
    }
}

TEST(CodeReaderTest, ToleranceLabels) {
    using L = tolerance::LabelCall;
    // The text is what precedes the brace, and the two quoted arguments lose a leading blank, so
    // "\" 0\"" reads as "0". A label without a call is kept whole, zone included. A slash inside
    // an argument does not split it: "g6/x" stays the second one.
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

// Every reader refuses what is not its family's form and leaves its fields alone.
TEST(CodeReaderTest, RefusalsLeaveTheFieldsAlone) {
    // Inside this test these names hide the Tolerance struct declared above, so Tolerance here
    // means the enumerator that selects a reader.
    enum Reader { Datum, Welding, Roughness, GeoTol, Tolerance, Label };
    // WrongFamily means that the opening mark belongs to another reader; Malformed means that the
    // mark fits but the rest does not. The empty text is WrongFamily for a datum but Malformed for
    // a label, because FamilyOf counts it as a label. Some rows differ from an accepted code by
    // one character: "{SF3*#**0.05*A5}" lacks the final star with which the same text reads as a
    // value.
    struct { Reader reader; const char* text; ReadResult want; } cases[] = {
        {Datum, "", ReadResult::WrongFamily},           {Datum, "{WH12*}", ReadResult::WrongFamily},
        {Datum, "{b0*A*}", ReadResult::WrongFamily},    {Datum, "{B}", ReadResult::Malformed},
        {Datum, "{B0*A}", ReadResult::Malformed},       {Datum, "{B4*A*}", ReadResult::Malformed},
        {Datum, "{B0**}", ReadResult::Malformed},       {Datum, "{B0*a*}", ReadResult::Malformed},
        {Datum, "{B00*A*}", ReadResult::Malformed},     {Datum, "{B0*A*", ReadResult::Malformed},
        {Datum, "{B0*A*\x81}", ReadResult::Malformed},  // the brace is half of a two-byte character
        {Welding, "{B0*A*}", ReadResult::WrongFamily},  {Welding, "{WH*}", ReadResult::Malformed},
        {Welding, "{WH52*}", ReadResult::Malformed},    {Welding, "{WH01*}", ReadResult::Malformed},
        {Welding, "{WH1}", ReadResult::Malformed},      {Welding, "{WH1**}", ReadResult::Malformed},
        {Welding, "{WH-1*}", ReadResult::Malformed},    {Welding, "{WH1*}x", ReadResult::Malformed},
        {Roughness, "{SF0*}", ReadResult::WrongFamily}, {Roughness, "{R0*}", ReadResult::Malformed},
        {Roughness, "{R3*3.2*}", ReadResult::Malformed}, {Roughness, "{R1*3.2}", ReadResult::Malformed},
        {Roughness, "{R1*abc*}", ReadResult::Malformed}, {Roughness, "{R1*0*}", ReadResult::Malformed},
        {Roughness, "{R1*Ra3.2*}", ReadResult::Malformed}, {Roughness, "{R1*-1*}", ReadResult::Malformed},
        {Roughness, "{R1*3.2*1*}", ReadResult::Malformed},
        {GeoTol, "{R1*3.2*}", ReadResult::WrongFamily}, {GeoTol, "{S0*}", ReadResult::Malformed},
        {GeoTol, "{SF7*}", ReadResult::Malformed},      {GeoTol, "{SL0*}", ReadResult::Malformed},
        {GeoTol, "{SL9*}", ReadResult::Malformed},      {GeoTol, "{SF0}", ReadResult::Malformed},
        {GeoTol, "{SF3*#**0.05}", ReadResult::Malformed}, {GeoTol, "{SF3*X**0.05*}", ReadResult::Malformed},
        {GeoTol, "{SF3*#*P3*0.05*}", ReadResult::Malformed}, {GeoTol, "{SF3*#**0.05*A5}", ReadResult::Malformed},
        {GeoTol, "{SL2*#*P1*0.1**M7}", ReadResult::Malformed}, {GeoTol, "{SF3*#*}", ReadResult::Malformed},
        {GeoTol, "{SL4*X**0.02***#*A**}", ReadResult::Malformed},
        {Tolerance, "Φ30H7", ReadResult::WrongFamily},  {Tolerance, "{T5*30*H7*1*2}", ReadResult::Malformed},
        {Tolerance, "{T0**H7*1*2}", ReadResult::Malformed}, {Tolerance, "{T0*30**1*2}", ReadResult::Malformed},
        {Tolerance, "{T0*30*H7*1}", ReadResult::Malformed}, {Tolerance, "{T0*30*H7*1*2*3}", ReadResult::Malformed},
        {Label, "{T0*30*H7*+0.021* 0}", ReadResult::WrongFamily}, {Label, "{WH1*}", ReadResult::WrongFamily},
        {Label, "", ReadResult::Malformed},
        {Label, "{UpDownLabel(\"1\",\"2\")}", ReadResult::Malformed},
        {Label, "Φ30{UpDownLabel(\"1\",\"2\")}mm", ReadResult::Malformed},
        {Label, "Φ30{UpDownLabel(\"1\")}", ReadResult::Malformed},
        {Label, "Φ30{UpDownLabelX(\"1\",\"2\")}", ReadResult::Malformed},
        {Label, "Φ30{UpDownLabel(\"1\",\"2\"}", ReadResult::Malformed},
    };
    for (auto& c : cases) {
        // No row expects Ok, so a reader added to the enum but not to the switch fails its rows
        // instead of passing unnoticed.
        ReadResult got = ReadResult::Ok;
        switch (c.reader) {
        case Datum:
            got = ReadKeeping(datum::ReadCode, c.text, &datum::DatumFields::letter, CString("keep"));
            break;
        case Welding:
            // The marker 99 is no symbol the reader accepts, since it already refuses 52, so it
            // cannot be mistaken for one that was read.
            got = ReadKeeping(welding::ReadCode, c.text, &welding::WeldingFields::symbol, 99);
            break;
        case Roughness:
            got = ReadKeeping(rough::ReadCode, c.text, &rough::RoughFields::symbol, 99);
            break;
        case GeoTol:
            got = ReadKeeping(geotol::ReadCode, c.text, &geotol::GeoTolFields::value,
                              CString("keep"));
            break;
        case Tolerance:
            got = ReadKeeping(tolerance::ReadCode, c.text, &tolerance::ToleranceFields::baseSize, CString("keep"));
            break;
        case Label:
            got = ReadKeeping(tolerance::ReadLabel, c.text, &tolerance::ToleranceLabelFields::text, CString("keep"));
            break;
        }
        EXPECT_STREQ(Show(c.want), Show(got)) << c.text;
    }
}
