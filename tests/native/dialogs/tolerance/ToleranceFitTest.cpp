/*
 * Checks the path from a zone or fit code plus a size to the texts shown for it. The first tests
 * use a small table written to a temporary file, so their numbers can be worked out by hand; the
 * later ones read the generated table and layout. Deviations are held in micrometres and turned
 * into millimetres only when they become text. The last test joins layout and table: it walks the
 * layout's cells and asks the table about each cell's code.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ToleranceTestData.h"
#include "dialogs/tolerance/ToleranceFit.h"

using tolerance::Lookup;

namespace {

TEST(DeviationText, MillimetresWithSignAndSixDigits) {
    const struct {
        double micrometres;
        const char* text;
    } cases[] = {
        {21, "+0.021"}, {-7, "-0.007"}, {0, "0"},          {-0.0, "0"},           {10.5, "+0.0105"},
        {-0.15, "-0.00015"}, {41, "+0.041"}, {1550, "+1.55"}, {-1234.5678, "-1.23457"},
    };
    // The value is divided by 1000 and cut to six significant digits, so -1234.5678 gives
    // -1.23457. Zero gets no sign, and negative zero must not show as "-0".
    for (const auto& c : cases) EXPECT_STREQ(tolerance::FormatDeviation(c.micrometres), c.text) << c.micrometres;
}

// The fixture's 30 mm range: a hole zone, shaft zones, one shaft missing.
const char kTable[] =
    "24 30\n"
    "H7 21 0\n"
    "JS7 10.5 -10.5\n"
    "g6 -7 -20\n"
    "k6 15 2\n"
    "s6 48 35\n"
    "h6 0 -13\n";

// A lone zone gives its own two deviations, while a fit gives the difference between hole and
// shaft. For H7/g6 that is 21 - (-20) = 41 and 0 - (-7) = 7 micrometres; for H7/s6 it is 21 - 35 =
// -14 and 0 - 48 = -48.
TEST(DeviationText, ZonesAndFitsFromTheTable) {
    toltest::TempTable table(kTable);
    const struct {
        const char* code;
        Lookup result;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"H7", Lookup::Found, "+0.021", "0"},
        {"JS7", Lookup::Found, "+0.0105", "-0.0105"},
        {"H7/g6", Lookup::Found, "+0.041", "+0.007"},    // ES - ei, EI - es
        {"H7/s6", Lookup::Found, "-0.014", "-0.048"},
        {"g6/H7", Lookup::Found, "-0.007", "-0.02"},     // no hole first: the part before "/"
        {"H7/G6", Lookup::Found, "+0.021", "0"},
        {"H7/", Lookup::Found, "+0.021", "0"},
        {"H7/f7", Lookup::NotFound, "-----", "-----"},   // shaft missing
        {"H8/g6", Lookup::NotFound, "-----", "-----"},
        {"H23/g6", Lookup::Refused, "-----", "-----"},
        {"", Lookup::Refused, "-----", "-----"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Both texts start as "x", so a lookup that fails without writing its dashes is noticed.
        CString upper = "x", lower = "x";
        EXPECT_EQ(tolerance::DeviationTexts(table.Path(), c.code, 30, &upper, &lower), c.result);
        EXPECT_STREQ(upper, c.upper);
        EXPECT_STREQ(lower, c.lower);
    }
    CString upper, lower;
    // The code is a valid one, so the missing file decides the result and not a refusal of the
    // code.
    EXPECT_EQ(tolerance::DeviationTexts("/nonexistent/Shtable.dat", "H7/g6", 30, &upper, &lower), Lookup::CannotOpen);
    EXPECT_STREQ(upper, "-----");
}

TEST(CellMeaning, KindAndLimitsOfFitsInTheGeneratedTable) {
    const std::string path = toltest::DatPath("Shtable.dat");
    const struct {
        const char* code;
        double size;
        tolerance::FitKind kind;
        double upper, lower;
        const char* text;
    } cases[] = {
        {"H7", 50, tolerance::FitKind::Zone, 25, 0, "H7: 上偏差 +0.025, 下偏差 0"},
        {"H7/g6", 30, tolerance::FitKind::Clearance, 41, 7, "H7/g6 间隙配合: 最大间隙 0.041, 最小间隙 0.007"},
        {"H7/h6", 30, tolerance::FitKind::Clearance, 34, 0, "H7/h6 间隙配合: 最大间隙 0.034, 最小间隙 0"},
        {"H7/k6", 30, tolerance::FitKind::Transition, 19, -15, "H7/k6 过渡配合: 最大间隙 0.019, 最大过盈 0.015"},
        {"H7/s6", 30, tolerance::FitKind::Interference, -14, -48, "H7/s6 过盈配合: 最大过盈 0.048, 最小过盈 0.014"},
        {"G7/h6", 600, tolerance::FitKind::Clearance, 136, 22, "G7/h6 间隙配合: 最大间隙 0.136, 最小间隙 0.022"},
    };
    // The signs of the two limits choose the kind: both at or above zero is clearance, both below
    // zero is interference, and mixed signs are transition. H7/k6 gives 21 - 2 = 19 and 0 - 15 =
    // -15, and the text then shows the negative limit as a positive 0.015.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        tolerance::CellMeaning meaning;
        ASSERT_EQ(tolerance::DescribeCell(path.c_str(), c.code, c.size, &meaning), Lookup::Found);
        EXPECT_EQ(meaning.kind, c.kind);
        EXPECT_EQ(meaning.upper, c.upper);
        EXPECT_EQ(meaning.lower, c.lower);
        EXPECT_STREQ(tolerance::CellMeaningText(c.code, meaning), c.text);
    }
    tolerance::CellMeaning meaning;
    // A range excludes its lower bound, so size 0 lies in none.
    EXPECT_EQ(tolerance::DescribeCell(path.c_str(), "H7/g6", 0, &meaning), Lookup::NotFound);
}

}  // namespace

namespace {

// Every zone and fit the generated layout offers passes the admission test
// and has deviations at some size of its band (some letters start at 14 or
// 24 mm, others end at 10 mm).
TEST(CellMeaning, EveryCellOfTheGeneratedLayoutIsLookedUp) {
    const std::string table = toltest::DatPath("Shtable.dat");
    toltest::IniTextSource ini(toltest::ReadFile(toltest::DatPath("QzTolDim.ini")));
    // Sections 1 to 4 hold sizes up to 500 mm and 5 to 8 those above, so each group is tried with
    // sizes of its own band.
    const double lowerBand[] = {2, 8, 30, 200};
    const double upperBand[] = {600, 2000};
    int cells = 0;
    for (int section = 1; section <= 8; ++section) {
        CString name;
        name.Format("Type%d", section);
        tolerance::LayoutShape shape;
        if (tolerance::ReadLayoutShape(ini, name, &shape) != tolerance::LayoutStatus::Ok) continue;
        tolerance::ForEachLayoutCell(ini, name, shape, [&](const tolerance::LayoutCell& cell) {
            ++cells;
            bool found = false;
            for (double size : section <= 4 ? std::vector<double>(lowerBand, lowerBand + 4)
                                            : std::vector<double>(upperBand, upperBand + 2)) {
                tolerance::CellMeaning meaning;
                if (tolerance::DescribeCell(table.c_str(), cell.text, size, &meaning) == Lookup::Found) {
                    found = true;
                    // A code with a slash must be described as a fit, and one without as a zone.
                    EXPECT_EQ(meaning.kind != tolerance::FitKind::Zone, std::strchr(cell.text, '/') != nullptr);
                    break;
                }
            }
            EXPECT_TRUE(found) << name << " " << cell.text;
        });
    }
    // Sections without a table are skipped above, so without this count a layout that failed to
    // load would pass unchecked.
    EXPECT_GT(cells, 500);
}

}  // namespace
