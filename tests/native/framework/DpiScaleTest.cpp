// Lengths at another dpi and the picture set chosen for a dpi.
#include <gtest/gtest.h>

#include "framework/DpiScale.h"

using kelvora::PictureScaleForDpi;
using kelvora::ScaleToDpi;

TEST(DpiScaleTest, LengthsRoundHalfUpAsMulDiv) {
    struct Case {
        int pixels;
        unsigned dpi;
        int scaled;
    } cases[] = {{30, 96, 30}, {30, 120, 38}, {30, 144, 45}, {15, 144, 23}, {1, 144, 2}, {1, 120, 1},
                 {14, 192, 28}, {3, 168, 5}, {0, 144, 0}, {-3, 144, -5}};
    for (const Case& c : cases) EXPECT_EQ(c.scaled, ScaleToDpi(c.pixels, c.dpi)) << c.pixels << " at " << c.dpi;
}

// 108 dpi is 112.5 percent, midway between 100 and 125, and goes up. Results stay within 100 to
// 200, even for 0 dpi.
TEST(DpiScaleTest, TheNearestSetWithinTheDrawnScales) {
    struct Case {
        unsigned dpi;
        int scale;
    } cases[] = {{72, 100}, {96, 100}, {107, 100}, {108, 125}, {120, 125}, {144, 150}, {168, 175},
                 {180, 200}, {192, 200}, {288, 200}, {0, 100}, {100000, 200}};
    for (const Case& c : cases) EXPECT_EQ(c.scale, PictureScaleForDpi(c.dpi)) << c.dpi;
}
