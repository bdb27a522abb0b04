/*
 * Checks the steps that come before a table lookup: whether a code may be looked up, which number
 * a dimension text holds, and which layout section serves a type and size. They are plain
 * functions without shared state, so each test is a list of inputs and results.
 */
#include <gtest/gtest.h>

#include "dialogs/tolerance/ToleranceSize.h"
#include "dialogs/tolerance/ToleranceZone.h"

namespace {

TEST(ZoneCode, AdmitsOneOrTwoLettersAndGradesUpTo22) {
    for (const char* code : {"H7", "h6", "H22", "H0", "Js", "js6", "Js7", "JS7", "CD9", "cd9", "EF5", "ef5", "FG3",
                             "fg3", "ZA7", "ZB8", "ZC10", "za7", "zb8", "zc10", "As9", "H7/g6", "H07"})
        EXPECT_TRUE(tolerance::IsZoneCodeAdmitted(code)) << code;
    // The huge grade must be rejected and not wrap round to a small one. The last literal is split
    // so that the 7 is not read as part of the hex escape.
    for (const char* code : {"", "H", "7H", "H23", "H99999999999", "ABC7", "jS7", "zA7", "Za7", "ZD7", "DC9", "Ce7",
                             "Z[7", "H-7", "\xA6\xB5" "7"})
        EXPECT_FALSE(tolerance::IsZoneCodeAdmitted(code)) << code;
}

TEST(BaseSize, NumberFromTheFirstDigitWithItsPointAndSign) {
    const struct {
        const char* text;
        double size;
    } cases[] = {
        {"Φ30", 30},   {"R.5", 0.5},     {"-.5", -0.5},   {"M-5", -5},  {"", 0},         {"R", 0},
        {"30", 30},    {"500.5", 500.5}, {"12abc", 12},   {"1e3", 1000}, {"S\xA6\xB5" "2.25", 2.25},
        {"--5", -5},   {"M10x1", 10},    {"0.1", 0.1},   {"Φ", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(tolerance::ReadBaseSize(c.text), c.size) << c.text;
}

TEST(BaseSize, SectionsByTypeAndBand) {
    EXPECT_EQ(tolerance::LayoutSectionNumber(0, 0.0), 1);
    EXPECT_EQ(tolerance::LayoutSectionNumber(1, 500.0), 2);
    EXPECT_EQ(tolerance::LayoutSectionNumber(0, 500.5), 5);
    EXPECT_EQ(tolerance::LayoutSectionNumber(3, 600.0), 8);
    // A section is the type plus 1, and plus 4 more above 500, so -600 stays in the lower group.
    EXPECT_EQ(tolerance::LayoutSectionNumber(2, -600.0), 3);
    EXPECT_TRUE(tolerance::SameBand(0.0, 500.0));
    EXPECT_FALSE(tolerance::SameBand(500.0, 500.001));
}

}  // namespace
