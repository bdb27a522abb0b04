#include <gtest/gtest.h>

#include <string>

#include "ToleranceTestData.h"
#include "dialogs/tolerance/ToleranceTable.h"

using tolerance::Lookup;

namespace {

// Ranges, a decimal entry, a code that only starts like another, a repeated
// code, an unreadable entry, a second range that also holds 8 mm, and a
// comment longer than one read whose rest starts like an entry.
const std::string kTable =
    "; limit deviations\r\n"
    "0 3\r\n"
    "H7 10 0\r\n"
    "js7 5 -5\r\n"
    "3 6\r\n"
    "H7X 1 1\r\n"
    "H7 12 0\r\n"
    "K4 0.5 -3.5\r\n"
    "H7 99 99\r\n"
    "E9 x 1\r\n"
    "E9 40 20\r\n"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ 1 2\r\n"
    "6 10\r\n"
    "g6 -5 -14\r\n"
    ";" + std::string(126, '.') + "F8 35 13\r\n"
    "3 10\r\n"
    "h6 0 -9\r\n";

struct Case {
    double size;
    const char* code;
    Lookup result;
    double upper, lower;
};

TEST(DeviationTable, FirstRangeHoldingTheSizeAndFirstEntryWithTheCode) {
    const Case cases[] = {
        {3.0, "H7", Lookup::Found, 10, 0},        // hi belongs to the range
        {3.0001, "H7", Lookup::Found, 12, 0},     // lo does not; H7X is another code
        {4, "K4", Lookup::Found, 0.5, -3.5},      // decimals
        {1, "js7", Lookup::Found, 5, -5},
        {1, "JS7", Lookup::NotFound, 0, 0},       // case counts
        {0, "H7", Lookup::NotFound, 0, 0},        // 0 lies in no range
        {-2, "H7", Lookup::NotFound, 0, 0},
        {3150, "H7", Lookup::NotFound, 0, 0},
        {4, "E9", Lookup::NotFound, 0, 0},        // the first E9 decides, and it is unreadable
        {4, "g6", Lookup::NotFound, 0, 0},        // the next header ends the range
        {8, "g6", Lookup::Found, -5, -14},
        {8, "h6", Lookup::NotFound, 0, 0},        // 3 10 also holds 8 but comes later
        {8, "F8", Lookup::Found, 35, 13},         // the rest of a long line is read as a line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " at " + std::to_string(c.size));
        double upper = 777, lower = 777;
        Lookup result = tolerance::LookupDeviationInText(kTable.data(), kTable.size(), c.code, c.size, &upper, &lower);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(upper, c.result == Lookup::Found ? c.upper : 777);
        EXPECT_EQ(lower, c.result == Lookup::Found ? c.lower : 777);
    }
}

TEST(DeviationTable, FileReaderAgreesWithTheTextReaderAndRefusesWithoutOpening) {
    toltest::TempTable table(kTable);
    double upper = 0, lower = 0;
    EXPECT_EQ(tolerance::LookupDeviation(table.Path(), "K4", 5, &upper, &lower), Lookup::Found);
    EXPECT_EQ(upper, 0.5);
    EXPECT_EQ(lower, -3.5);
    EXPECT_EQ(tolerance::LookupDeviation(table.Path(), "F8", 7, &upper, &lower), Lookup::Found);
    EXPECT_EQ(upper, 35);

    const char* missing = "/nonexistent/Dat/Shtable.dat";
    for (const char* refused : {"H23", "ABC7", "H", "", "7H"})
        EXPECT_EQ(tolerance::LookupDeviation(missing, refused, 30, &upper, &lower), Lookup::Refused) << refused;
    for (const char* admitted : {"H22", "JS7", "ZC8", "Js", "H7abcdefghijklmnop"})
        EXPECT_EQ(tolerance::LookupDeviation(missing, admitted, 30, &upper, &lower), Lookup::CannotOpen) << admitted;
}

TEST(DeviationTable, PiecesAcrossTheFileReadersBlocksAndALastLineWithoutBreak) {
    // A long comment crosses the reader's block: its 128th character
    // starts a piece of its own, which reads as an entry.
    std::string text = "0 10\n";
    while (text.size() < tolerance::kTableBlockChars - 42) text += "; filler\n";
    text += ";" + std::string(126, '.') + "H7 12 0\ng6 -5 -14";
    toltest::TempTable table(text);
    double upper = 0, lower = 0;
    EXPECT_EQ(tolerance::LookupDeviation(table.Path(), "H7", 5, &upper, &lower), Lookup::Found);
    EXPECT_EQ(upper, 12);
    EXPECT_EQ(tolerance::LookupDeviation(table.Path(), "g6", 5, &upper, &lower), Lookup::Found);
    EXPECT_EQ(lower, -14);
}

// A fit's two zones from one read, with the statuses of two lookups in turn.
TEST(DeviationTable, PairLookupReportsAsTwoLookupsInTurn) {
    toltest::TempTable table(kTable);
    struct PairCase {
        const char* hole;
        const char* shaft;
        double size;
        Lookup result;
    };
    const PairCase cases[] = {
        {"H7", "js7", 2, Lookup::Found},
        {"js7", "H7", 2, Lookup::Found},     // the order of the entries does not matter
        {"H7", "H7", 2, Lookup::Found},
        {"H", "js7", 2, Lookup::Refused},    // the hole decides first
        {"F8", "H", 2, Lookup::NotFound},
        {"H7", "H", 2, Lookup::Refused},
        {"H7", "g6", 2, Lookup::NotFound},   // g6 only in the next range
        {"E9", "K4", 4, Lookup::NotFound},   // an unreadable first entry
        {"K4", "E9", 4, Lookup::NotFound},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(std::string(c.hole) + "/" + c.shaft + " at " + std::to_string(c.size));
        double expected[4] = {777, 777, 777, 777}, got[4] = {777, 777, 777, 777};
        Lookup first = tolerance::LookupDeviation(table.Path(), c.hole, c.size, &expected[0], &expected[1]);
        Lookup inTurn = first == Lookup::Found
                            ? tolerance::LookupDeviation(table.Path(), c.shaft, c.size, &expected[2], &expected[3])
                            : first;
        EXPECT_EQ(inTurn, c.result);
        EXPECT_EQ(tolerance::LookupDeviationPair(table.Path(), c.hole, c.shaft, c.size, &got[0], &got[1], &got[2],
                                                 &got[3]),
                  c.result);
        if (c.result == Lookup::Found) {
            for (int i = 0; i < 4; ++i) EXPECT_EQ(got[i], expected[i]) << i;
        }
    }
    double u = 0, l = 0;
    EXPECT_EQ(tolerance::LookupDeviationPair("/nonexistent/Dat/Shtable.dat", "H7", "g6", 30, &u, &l, &u, &l),
              Lookup::CannotOpen);
}

// Published ISO 286-2 limit deviations, looked up in the generated table.
TEST(DeviationTable, GeneratedTableHoldsPublishedValues) {
    const std::string path = toltest::DatPath("Shtable.dat");
    const Case cases[] = {
        {50, "H7", Lookup::Found, 25, 0},
        {30, "g6", Lookup::Found, -7, -20},
        {20, "js7", Lookup::Found, 10.5, -10.5},
        {20, "JS7", Lookup::Found, 10.5, -10.5},
        {5, "K4", Lookup::Found, 0.5, -3.5},
        {2, "js01", Lookup::Found, 0.15, -0.15},
        {2, "ZC8", Lookup::Found, -60, -74},
        {500, "H7", Lookup::Found, 63, 0},        // 450-500
        {500.5, "H7", Lookup::Found, 70, 0},      // 500-560
        {600, "H7", Lookup::Found, 70, 0},
        {600, "h6", Lookup::Found, 0, -44},
        {3150, "H7", Lookup::Found, 210, 0},
        {3150.5, "H7", Lookup::NotFound, 0, 0},
        {30, "H22", Lookup::NotFound, 0, 0},      // admitted, but no such grade
        {600, "za7", Lookup::NotFound, 0, 0},     // not defined above 500 mm
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " at " + std::to_string(c.size));
        double upper = 777, lower = 777;
        EXPECT_EQ(tolerance::LookupDeviation(path.c_str(), c.code, c.size, &upper, &lower), c.result);
        if (c.result == Lookup::Found) {
            EXPECT_EQ(upper, c.upper);
            EXPECT_EQ(lower, c.lower);
        }
    }
}

}  // namespace
