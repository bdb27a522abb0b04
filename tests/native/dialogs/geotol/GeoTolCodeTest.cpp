#include <gtest/gtest.h>

#include "dialogs/geotol/GeoTolCode.h"

using geotol::GeoTolFields;

namespace {

GeoTolFields Frame(int symbol, int prefix, const char* value, int modifier, int material, const char* d1 = "",
                  int m1 = 0, const char* d2 = "", int m2 = 0, const char* d3 = "", int m3 = 0) {
    GeoTolFields c;
    c.characteristic = symbol;
    c.prefix = prefix;
    c.value = value;
    c.modifier = modifier;
    c.material = material;
    c.datums[0] = {d1, m1};
    c.datums[1] = {d2, m2};
    c.datums[2] = {d3, m3};
    return c;
}

}  // namespace

TEST(GeoTolCodeTest, CodeEndsAfterTheLastFieldThatIsSet) {
    struct {
        GeoTolFields choice;
        const char* code;
    } cases[] = {
        {Frame(0, 0, "", 0, 0), "{SF0*}"},
        {Frame(3, 0, "0.05", 0, 0), "{SF3*#**0.05*}"},
        {Frame(8, 1, "0.1", 0, 1, "A", 0, "B"), "{SL2*#*P1*0.1**M1*#*A**#*B**}"},
        {Frame(10, 0, "0.02", 0, 0, "A"), "{SL4*#**0.02***#*A**}"},
        {Frame(7, 0, "0.01", 0, 0, "C", 1), "{SL1*#**0.01***#*C*M1*}"},
        {Frame(0, 0, "", 0, 0, "A"), "{SF0*#*****#*A**}"},
        {Frame(0, 0, "", 0, 0, "", 0, "", 0, "", 3), "{SF0*#*****#***#***#**M3}"},
        {Frame(6, 0, "", 0, 0), "{SF6*}"},
        {Frame(14, 2, "", 0, 0), "{SL8*#*P2*}"},
        {Frame(1, 0, "", 4, 0), "{SF1*#***A4*}"},
        {Frame(1, 0, "", 0, 6), "{SF1*#****M6*}"},
        {Frame(9, 2, "0.1", 1, 2, "A", 3, "B", 4, "C", 5),
         "{SL3*#*P2*0.1*A1*M2*#*A*M3*#*B*M4*#*C*M5}"},
        {Frame(12, 0, "", 0, 0, "", 0, "B"), "{SL6*#*****#***#*B**}"},
        {Frame(0, 0, "", 0, 0, "", 2), "{SF0*#*****#**M2*}"},
        // Texts go in as typed, marks of the code and GBK included.
        {Frame(1, 0, "a*b#c}", 0, 0, " A ", 0, "甲"), "{SF1*#**a*b#c}***#* A **#*甲**}"},
    };
    for (auto& c : cases) EXPECT_STREQ(c.code, geotol::FormatCode(c.choice)) << c.code;
}

TEST(GeoTolCodeTest, EachCharacteristicOpensTheTableOfItsKind) {
    // Palette index -> table number (0: none) and first grade.
    struct {
        int symbol;
        int table;
        int firstGrade;
    } cases[] = {
        {0, 0, 1},  {1, 1, 1},  {2, 2, 0},  {3, 1, 1},  {4, 0, 1},  {5, 2, 0},  {6, 0, 1}, {7, 3, 1},
        {8, 0, 1},  {9, 4, 1},  {10, 3, 1}, {11, 4, 1}, {12, 4, 1}, {13, 3, 1}, {14, 4, 1}, {-1, 0, 1},
        {15, 0, 1},
    };
    for (auto& c : cases) {
        geotol::ValueTable t = geotol::ValueTableFor(c.symbol);
        EXPECT_EQ(c.table, t.number) << c.symbol;
        EXPECT_EQ(c.table != 0, t.Exists()) << c.symbol;
        if (t.Exists()) {
            EXPECT_EQ(c.firstGrade, t.firstGrade) << c.symbol;
        }
    }
    EXPECT_STREQ("C:\\Data\\Dat\\Shapos2.dat", geotol::ValueTablePath("C:\\Data\\Dat\\", geotol::ValueTableFor(5)));
}
