// Grid, size and placement of the symbol palette, and the button face layout.
#include <gtest/gtest.h>

#include "controls/SymbolLayout.h"

using namespace kelvora;

namespace {

SymbolArrangement Arrangement(int mode, unsigned fixed) {
    SymbolArrangement a;
    a.Set(fixed, mode);
    return a;
}

}  // namespace

TEST(SymbolLayoutTest, GridOfBothModes) {
    struct Case {
        int mode;
        unsigned fixed;
        int count;
        int columns, rows;
    } cases[] = {
        {2, 3, 8, 3, 3},    // defaults: the last row holds 2 cells
        {2, 2, 3, 2, 2},
        {2, 1, 3, 1, 3},
        {2, 3, 2, 2, 1},    // fewer cells than the fixed count
        {2, 3, 3, 3, 1},
        {2, 3, 1, 1, 1},
        {2, 3, 51, 3, 17},  // the welding palette
        {1, 3, 2, 1, 2},
        {1, 3, 3, 1, 3},
        {1, 3, 4, 2, 3},    // 3 rows high, cells fill only 2 of them
        {1, 3, 7, 3, 3},
        {1, 3, 0, 0, 0},
        {2, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SymbolGrid g = ComputeSymbolGrid(c.count, Arrangement(c.mode, c.fixed));
        EXPECT_EQ(c.columns, g.columns) << "mode " << c.mode << " fixed " << c.fixed << " n " << c.count;
        EXPECT_EQ(c.rows, g.rows) << "mode " << c.mode << " fixed " << c.fixed << " n " << c.count;
    }
}

TEST(SymbolLayoutTest, SetArrangementIgnoresZeroAndFallsBackToColumns) {
    SymbolArrangement fresh;
    fresh.Set(6, 10);
    EXPECT_EQ(kArrangeFixedColumns, fresh.mode);
    EXPECT_EQ(3u, fresh.columns);
    EXPECT_EQ(17, ComputeSymbolGrid(51, fresh).rows);

    SymbolArrangement a;
    a.Set(4, 1);
    a.Set(0, 2);  // ignored: the mode stays 1
    EXPECT_EQ(kArrangeFixedRows, a.mode);
    EXPECT_EQ(4u, a.rows);
    EXPECT_EQ(3u, a.columns);
    a.Set(5, 2);
    EXPECT_EQ(kArrangeFixedColumns, a.mode);
    EXPECT_EQ(5u, a.columns);
    EXPECT_EQ(4u, a.rows);
}

TEST(SymbolLayoutTest, PaletteSizeAddsGapsAndFrame) {
    SymbolCellSpacing welding{26, 26, 1, 1};
    SymbolSize s = ComputePaletteSize(SymbolGrid{3, 17}, welding, 3, 3);
    EXPECT_EQ(3 * 26 + 2 + 6, s.cx);
    EXPECT_EQ(17 * 26 + 16 + 6, s.cy);
    SymbolSize one = ComputePaletteSize(SymbolGrid{1, 1}, SymbolCellSpacing{}, 3, 3);
    EXPECT_EQ(36, one.cx);
    EXPECT_EQ(36, one.cy);
}

TEST(SymbolLayoutTest, PlacementAgainstTheScreenEdges) {
    const SymbolSize palette{86, 464};
    struct Case {
        const char* name;
        SymbolRect button;
        SymbolSize size;
        int screenWidth, screenHeight;
        int x, y;
    } cases[] = {
        {"room on the left", {300, 100, 400, 150}, palette, 1280, 1024, 214, 100},
        {"left edge: opens to the right", {50, 100, 150, 150}, palette, 1280, 1024, 150, 100},
        {"left gap equal to the width", {86, 100, 186, 150}, palette, 1280, 1024, 186, 100},
        {"one pixel more on the left", {87, 100, 187, 150}, palette, 1280, 1024, 1, 100},
        {"right edge: pushed back", {50, 100, 250, 150}, palette, 300, 1024, 214, 100},
        {"bottom: bottom edges aligned", {300, 800, 400, 850}, palette, 1280, 1024, 214, 386},
        {"bottom reached exactly", {300, 560, 400, 600}, palette, 1280, 1024, 214, 136},
        {"taller than the space above", {300, 900, 400, 950}, SymbolSize{86, 1000}, 1280, 1024, 214, 0},
    };
    for (const Case& c : cases) {
        SymbolPoint at = PlacePalette(c.button, c.size, c.screenWidth, c.screenHeight);
        EXPECT_EQ(c.x, at.x) << c.name;
        EXPECT_EQ(c.y, at.y) << c.name;
    }
}

TEST(SymbolLayoutTest, CellsFillRowsLeftToRight) {
    SymbolCellSpacing welding{26, 26, 1, 1};
    struct Case {
        int index, columns, x, y;
    } cases[] = {{0, 3, 0, 0}, {2, 3, 54, 0}, {3, 3, 0, 27}, {4, 3, 27, 27}, {50, 3, 54, 432}, {3, 2, 27, 27}};
    for (const Case& c : cases) {
        SymbolPoint at = CellPosition(c.index, c.columns, welding);
        EXPECT_EQ(c.x, at.x) << c.index;
        EXPECT_EQ(c.y, at.y) << c.index;
    }
}

TEST(SymbolLayoutTest, FaceSplitsPictureAndMarkerStrip) {
    SymbolFace face = ComputeSymbolFace(SymbolRect{0, 0, 90, 65}, true, 15, 3);
    EXPECT_EQ(75, face.picture.right);
    EXPECT_EQ(75, face.strip.left);
    EXPECT_EQ(90, face.strip.right);
    EXPECT_EQ(79, face.marker.left);  // centre (82, 32)
    EXPECT_EQ(29, face.marker.top);
    EXPECT_EQ(85, face.marker.right);
    EXPECT_EQ(35, face.marker.bottom);

    SymbolFace plain = ComputeSymbolFace(SymbolRect{0, 0, 90, 65}, false, 15, 3);
    EXPECT_EQ(90, plain.picture.right);
    EXPECT_EQ(0, plain.marker.right - plain.marker.left);

    // The picture's corner: integer halves truncated toward zero.
    EXPECT_EQ(21, CenteredOrigin(0, 75, 32));
    EXPECT_EQ(16, CenteredOrigin(0, 65, 32));
    EXPECT_EQ(-1, CenteredOrigin(-5, 4, 3));
}
