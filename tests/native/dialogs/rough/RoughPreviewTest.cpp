#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "dialogs/rough/RoughPreview.h"

using namespace rough;

namespace {

// The operations as "M x y", "L x y", "E l t r b", "R x y text", "T x y text".
std::vector<std::string> Describe(const std::vector<DrawOp>& ops) {
    std::vector<std::string> out;
    for (const DrawOp& op : ops) {
        char line[96];
        switch (op.op) {
        case Op::MoveTo:
            snprintf(line, sizeof line, "M %d %d", op.x, op.y);
            break;
        case Op::LineTo:
            snprintf(line, sizeof line, "L %d %d", op.x, op.y);
            break;
        case Op::Ellipse:
            snprintf(line, sizeof line, "E %d %d %d %d", op.x, op.y, op.x2, op.y2);
            break;
        case Op::TextRight:
        case Op::TextLeft:
            snprintf(line, sizeof line, "%c %d %d %s", op.op == Op::TextRight ? 'R' : 'T', op.x, op.y,
                     static_cast<const char*>(op.text));
            break;
        }
        out.push_back(line);
    }
    return out;
}

// The dialog's fields with the closing bar (the symbol it opens with).
RoughFields Barred() {
    RoughFields m;
    m.symbol = 1;
    return m;
}

RoughFields Initial() {
    RoughFields m = Barred();
    m.value1 = "3.2";
    return m;
}

}  // namespace

TEST(RoughPreviewTest, SymbolsInA94By42Rectangle) {
    RoughFields m = Initial();
    m.symbol = 0;
    EXPECT_EQ((std::vector<std::string>{"M 40 24", "M 22 24", "L 31 39", "L 49 9", "L 49 9", "R 40 21 3.2"}),
              Describe(BuildPreview(94, 42, m)));
    m.symbol = 1;
    EXPECT_EQ((std::vector<std::string>{"M 40 24", "L 22 24", "L 31 39", "L 49 9", "L 49 9", "R 40 21 3.2"}),
              Describe(BuildPreview(94, 42, m)));
    for (int symbol : {2, 7, -1}) {
        m.symbol = symbol;
        EXPECT_EQ((std::vector<std::string>{"M 40 24", "E 26 24 37 35", "M 22 24", "L 31 39", "L 49 9", "L 49 9",
                                            "R 40 21 3.2"}),
                  Describe(BuildPreview(94, 42, m)))
            << symbol;
    }
}

TEST(RoughPreviewTest, ValuesStackOnlyWhenBothAreGiven) {
    RoughFields m = Barred();
    m.value1 = "Ry6.3";
    m.value2 = "Rz12.5";
    std::vector<std::string> both = Describe(BuildPreview(94, 42, m));
    EXPECT_EQ("R 40 9 Ry6.3", both[5]);
    EXPECT_EQ("R 40 21 Rz12.5", both[6]);
    EXPECT_EQ(7u, both.size());

    m.value1 = "";
    EXPECT_EQ("R 40 21 Rz12.5", Describe(BuildPreview(94, 42, m)).back());
    m.value2 = "";
    EXPECT_EQ(5u, BuildPreview(94, 42, m).size());  // lines only
}

TEST(RoughPreviewTest, BarCoversTheLongerTextOnOrUnderIt) {
    RoughFields m = Barred();
    m.sampling = "0.8";
    m.extra = "Sm0.05";
    EXPECT_STREQ("0.8(Sm0.05)", UnderBarText(m));
    EXPECT_EQ(66, BarLength(m));
    EXPECT_EQ("L 115 9", Describe(BuildPreview(94, 42, m))[4]);

    RoughFields chinese = Barred();
    chinese.treatment = "镀铬层";  // three characters, six bytes
    EXPECT_EQ(36, BarLength(chinese));
    chinese.sampling = "2.5";
    EXPECT_EQ(36, BarLength(chinese));
    chinese.sampling = "0.25mm*2";
    EXPECT_EQ(48, BarLength(chinese));

    RoughFields samplingOnly = Barred();
    samplingOnly.sampling = "0.8";
    EXPECT_STREQ("0.8", UnderBarText(samplingOnly));
    RoughFields extraOnly = Barred();
    extraOnly.extra = "S0.1";
    EXPECT_STREQ("(S0.1)", UnderBarText(extraOnly));
}

TEST(RoughPreviewTest, EveryTextAtItsPlace) {
    RoughFields m = Initial();
    m.allowance = "0.5";
    m.treatment = "镀铬";
    m.sampling = "0.8";
    m.lay = 2;
    EXPECT_EQ((std::vector<std::string>{"M 40 24", "L 22 24", "L 31 39", "L 49 9", "L 73 9", "R 40 21 3.2",
                                        "R 19 35 0.5", "T 51 6 镀铬", "T 51 21 0.8", "T 43 35 ⊥"}),
              Describe(BuildPreview(94, 42, m)));
    m.lay = 8;
    EXPECT_EQ("T 51 21 0.8", Describe(BuildPreview(94, 42, m)).back());
}

TEST(RoughPreviewTest, AnchorFollowsTheRectangle) {
    // x0 = W / 3 and y0 = H - 3, truncated; tiny rectangles go off the top and left.
    struct {
        int w, h;
        const char* vertex;
    } cases[] = {{95, 42, "L 31 39"}, {96, 42, "L 32 39"}, {1, 1, "L 0 -2"}, {0, 0, "L 0 -3"}};
    for (auto& c : cases) EXPECT_EQ(c.vertex, Describe(BuildPreview(c.w, c.h, Initial()))[2]) << c.w;
}
