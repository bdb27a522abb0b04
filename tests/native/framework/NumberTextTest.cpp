/*
 * Runs AfxParseDecimal over a table of accepted and refused texts, checking both its result and
 * the number it stores. Blanks around a number are accepted, while other trailing text is refused.
 */
#include <gtest/gtest.h>

#include "framework/NumberText.h"

TEST(NumberTextTest, AcceptsDecimalNumbersOnly) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"12", true, 12},         {" -0.5\t", true, -0.5}, {"+3.", true, 3},        {".25", true, 0.25},
        {"1e3", true, 1000},      {"2.5E-2", true, 0.025}, {"1e-400", true, 0},    {"007", true, 7},
        {"", false, 0},           {"  ", false, 0},        {"-", false, 0},        {".", false, 0},
        {"nan", false, 0},        {"NAN", false, 0},       {"inf", false, 0},      {"-Infinity", false, 0},
        {"0x10", false, 0},       {"1e", false, 0},        {"1e+", false, 0},      {"1e999", false, 0},
        {"1.2.3", false, 0},      {"1 2", false, 0},       {"12abc", false, 0},    {"1,5", false, 0},
        {"--1", false, 0},        {"e5", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -99, so it shows whether the parser wrote. 1e-400 is accepted as 0, but
        // 1e999 is refused and must leave -99.
        double v = -99;
        EXPECT_EQ(c.ok, AfxParseDecimal(c.text, &v)) << "\"" << c.text << "\"";
        if (c.ok) {
            EXPECT_DOUBLE_EQ(c.value, v) << "\"" << c.text << "\"";
        } else {
            EXPECT_EQ(-99, v) << "\"" << c.text << "\" leaves the value alone";
        }
    }
}
