// Scroll bars, ranges, drawn extent, cell boxes, hits, scroll-bar presses and
// thumb drags of the fit grid. Bars are 17 pixels throughout.
#include <gtest/gtest.h>

#include "controls/FitGridLayout.h"

using namespace kelvora;

namespace {

FitGridGeometry Grid(int rows, int cols, int cellWidth = 30, int cellHeight = 15) {
    FitGridGeometry g;
    g.rows = rows;
    g.cols = cols;
    g.cellWidth = cellWidth;
    g.cellHeight = cellHeight;
    return g;
}

// 18 x 28 cells of 30 x 15 in a 318 x 170 window: both bars, client 301 x 153,
// horizontal range 0...19, vertical 0...8.
const FitGridGeometry kBoth = Grid(18, 28);
FitLayout BothBars(int firstCol, int firstRow) { return ComputeFitLayout(kBoth, 318, 170, FitBarMetrics(), firstCol, firstRow); }

}  // namespace

TEST(FitGridLayoutTest, BarsRangesAndVisibleCounts) {
    struct Case {
        const char* name;
        FitGridGeometry grid;
        int width, height;
        bool vShown;
        int vMax;
        bool hShown;
        int hMax;
        int clientWidth, clientHeight, visRows, visCols;
    } cases[] = {
        {"20 rows in 100 pixels", Grid(20, 5), 200, 100, true, 15, false, 0, 183, 100, 7, 7},
        {"both bars", kBoth, 318, 170, true, 8, true, 19, 301, 153, 11, 11},
        {"fits exactly", Grid(6, 6), 180, 90, false, 0, false, 0, 180, 90, 7, 7},
        {"columns fit only without the vertical bar", Grid(20, 6), 180, 100, true, 15, true, 1, 163, 83, 6, 6},
        {"rows fit only without the horizontal bar", Grid(6, 20), 200, 90, true, 2, true, 15, 183, 73, 5, 7},
        // The horizontal bar takes two rows' height: the range still reaches the last row.
        {"bar higher than a row", kBoth, 318, 105, true, 13, true, 19, 301, 88, 6, 11},
        {"cell taller than the window", Grid(3, 1, 30, 200), 100, 100, true, 4, false, 0, 83, 100, 1, 3},
        {"fresh grid", Grid(1, 1, 1, 1), 300, 150, false, 0, false, 0, 300, 150, 151, 301},
    };
    for (const Case& c : cases) {
        FitLayout l = ComputeFitLayout(c.grid, c.width, c.height, FitBarMetrics(), 0, 0);
        EXPECT_EQ(c.vShown, l.vert.shown) << c.name;
        EXPECT_EQ(c.vMax, l.vert.max) << c.name;
        EXPECT_EQ(c.hShown, l.horz.shown) << c.name;
        EXPECT_EQ(c.hMax, l.horz.max) << c.name;
        EXPECT_EQ(c.clientWidth, l.clientWidth) << c.name;
        EXPECT_EQ(c.clientHeight, l.clientHeight) << c.name;
        EXPECT_EQ(c.visRows, l.visRows) << c.name;
        EXPECT_EQ(c.visCols, l.visCols) << c.name;
    }
}

TEST(FitGridLayoutTest, ScrollOriginIsLimitedToTheRange) {
    struct Case {
        int firstCol, firstRow;
        int hPos, vPos;
    } cases[] = {
        {0, 0, 0, 0}, {9, 4, 9, 4}, {-2, -5, 0, 0}, {19, 8, 19, 8}, {40, 99, 19, 8},
    };
    for (const Case& c : cases) {
        FitLayout l = BothBars(c.firstCol, c.firstRow);
        EXPECT_EQ(c.hPos, l.horz.pos) << c.firstCol;
        EXPECT_EQ(c.vPos, l.vert.pos) << c.firstRow;
    }
    // Without a bar the view does not move, whatever the origin.
    FitLayout noBars = ComputeFitLayout(Grid(2, 2), 200, 100, FitBarMetrics(), 5, 5);
    EXPECT_EQ(0, noBars.horz.Offset());
    EXPECT_EQ(0, noBars.vert.Offset());
}

TEST(FitGridLayoutTest, PaintedExtentFollowsTheScrollOffsets) {
    FitGridGeometry tall = Grid(3, 1, 30, 200);
    struct Case {
        const char* name;
        FitGridGeometry grid;
        FitLayout layout;
        int rows, cols, width, height;
    } cases[] = {
        {"top left", kBoth, BothBars(0, 0), 11, 11, 330, 165},
        {"scrolled to the ends", kBoth, BothBars(19, 8), 10, 9, 270, 150},
        {"fewer cells than fit", Grid(4, 3), ComputeFitLayout(Grid(4, 3), 180, 90, FitBarMetrics(), 0, 0), 4, 3, 90,
         60},
        {"scrolled past the last row", tall, ComputeFitLayout(tall, 100, 100, FitBarMetrics(), 0, 4), 0, 1, 30, 0},
    };
    for (const Case& c : cases) {
        FitPaintExtent e = ComputeFitPaintExtent(c.grid, c.layout);
        EXPECT_EQ(c.rows, e.rows) << c.name;
        EXPECT_EQ(c.cols, e.cols) << c.name;
        EXPECT_EQ(c.width, e.width) << c.name;
        EXPECT_EQ(c.height, e.height) << c.name;
    }
}

TEST(FitGridLayoutTest, CellInteriorLeavesOutTheTopAndLeftLines) {
    FitRect r = FitCellInterior(kBoth, 2, 3);
    EXPECT_EQ(91, r.left);
    EXPECT_EQ(31, r.top);
    EXPECT_EQ(120, r.right);
    EXPECT_EQ(45, r.bottom);
}

TEST(FitGridLayoutTest, CellBoxesAreCutAtTheClientEdges) {
    FitLayout l = BothBars(2, 3);  // client 301 x 153
    struct Case {
        int row, col;
        bool visible;
        FitRect box;
    } cases[] = {
        {3, 2, true, {0, 0, 30, 15}},
        {4, 3, true, {30, 15, 60, 30}},
        {4, 12, true, {300, 15, 301, 30}},  // one pixel left of the vertical bar
        {13, 2, true, {0, 150, 30, 153}},
        {2, 5, false, {}},                  // scrolled out above
        {5, 1, false, {}},                  // scrolled out to the left
        {3, 13, false, {}},                 // beyond the right edge
        {14, 2, false, {}},                 // below the bottom edge
    };
    for (const Case& c : cases) {
        FitRect box;
        ASSERT_EQ(c.visible, FitCellBox(kBoth, l, c.row, c.col, &box)) << c.row << "," << c.col;
        if (!c.visible) continue;
        EXPECT_EQ(c.box.left, box.left) << c.row << "," << c.col;
        EXPECT_EQ(c.box.top, box.top) << c.row << "," << c.col;
        EXPECT_EQ(c.box.right, box.right) << c.row << "," << c.col;
        EXPECT_EQ(c.box.bottom, box.bottom) << c.row << "," << c.col;
    }
}

TEST(FitGridLayoutTest, BorderPathSkipsSidesAtTheViewEdges) {
    FitLayout l = BothBars(2, 3);
    struct Case {
        const char* name;
        FitRect box;
        bool firstRow, firstCol;
        FitPathStep steps[4];
    } cases[] = {
        {"inner cell", {30, 15, 60, 30}, false, false, {{60, 15, true}, {60, 30, true}, {30, 30, true}, {30, 14, true}}},
        {"view corner", {0, 0, 30, 15}, true, true, {{30, 0, false}, {30, 15, true}, {0, 15, true}, {0, -1, false}}},
        {"cut at the right", {300, 15, 301, 30}, false, false,
         {{301, 15, true}, {301, 30, false}, {300, 30, true}, {300, 14, true}}},
        {"cut at the bottom", {30, 150, 60, 153}, false, false,
         {{60, 150, true}, {60, 153, true}, {30, 153, false}, {30, 149, true}}},
    };
    for (const Case& c : cases) {
        FitPathStep steps[4];
        FitCellBorder(l, c.box, c.firstRow, c.firstCol, steps);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(c.steps[i].x, steps[i].x) << c.name << " step " << i;
            EXPECT_EQ(c.steps[i].y, steps[i].y) << c.name << " step " << i;
            EXPECT_EQ(c.steps[i].draw, steps[i].draw) << c.name << " step " << i;
        }
    }
}

TEST(FitGridLayoutTest, HitCells) {
    FitGridGeometry small = Grid(4, 3);  // 90 x 60 pixels of cells in a 180 x 90 client
    FitLayout smallLayout = ComputeFitLayout(small, 180, 90, FitBarMetrics(), 0, 0);
    struct Case {
        const char* name;
        const FitGridGeometry& grid;
        FitLayout layout;
        int x, y;
        bool inClient, onCell;
        int row, col;
    } cases[] = {
        {"scrolled", kBoth, BothBars(2, 3), 45, 20, true, true, 4, 3},
        {"client corner", kBoth, BothBars(2, 3), 0, 0, true, true, 3, 2},
        {"last client pixel", kBoth, BothBars(2, 3), 300, 152, true, true, 13, 12},
        {"on the vertical bar", kBoth, BothBars(2, 3), 301, 5, false, false, 0, 0},
        {"on the horizontal bar", kBoth, BothBars(2, 3), 5, 153, false, false, 0, 0},
        {"on the left border", kBoth, BothBars(2, 3), -1, 5, false, false, 0, 0},
        {"last cell", small, smallLayout, 89, 59, true, true, 3, 2},
        {"below the last row", small, smallLayout, 10, 70, true, false, 4, 0},
        {"right of the last column", small, smallLayout, 100, 10, true, false, 0, 3},
    };
    for (const Case& c : cases) {
        FitHit h = HitFitCell(c.grid, c.layout, c.x, c.y);
        EXPECT_EQ(c.inClient, h.inClient) << c.name;
        EXPECT_EQ(c.onCell, h.onCell) << c.name;
        if (!c.inClient) continue;
        EXPECT_EQ(c.row, h.row) << c.name;
        EXPECT_EQ(c.col, h.col) << c.name;
    }
}

TEST(FitGridLayoutTest, ScrollBarZones) {
    // Horizontal: 267 track pixels over 20 positions, 13 each. Vertical: 119 over 9, 13 each.
    const int none = kFitDragNone, horz = kFitDragHorz, vert = kFitDragVert;
    struct Case {
        const char* name;
        int hPos, vPos;
        int x, y;
        int bar, step;
        bool drag;
        int newPos;  // position after the step, limited to the range
    } cases[] = {
        {"left arrow", 2, 3, 5, 160, horz, -1, false, 1},
        {"track left of the thumb", 2, 3, 30, 160, horz, -3, false, 0},
        {"thumb", 2, 3, 50, 160, horz, 0, true, 2},  // thumb at 43 ... 59
        {"track right of the thumb", 2, 3, 200, 160, horz, 3, false, 5},
        {"right arrow", 2, 3, 290, 160, horz, 1, false, 3},
        {"left arrow at 0", 0, 0, 5, 160, horz, -1, false, 0},
        {"track right near the end", 18, 0, 275, 160, horz, 3, false, 19},
        {"right arrow at the end", 19, 0, 290, 160, horz, 1, false, 19},
        {"top arrow", 2, 3, 310, 5, vert, -1, false, 2},
        {"track above the thumb", 2, 3, 310, 40, vert, -3, false, 0},
        {"vertical thumb", 2, 3, 310, 60, vert, 0, true, 3},  // thumb at 56 ... 72
        {"track below the thumb", 2, 3, 310, 100, vert, 3, false, 6},
        {"bottom arrow", 2, 3, 310, 140, vert, 1, false, 4},
        {"bottom arrow at the end", 0, 8, 310, 140, vert, 1, false, 8},
        {"corner between the bars", 2, 3, 310, 160, none, 0, false, 0},
        {"first pixel of the horizontal bar", 2, 3, 50, 153, none, 0, false, 0},
        {"left edge", 2, 3, 0, 160, none, 0, false, 0},
        {"top edge", 2, 3, 310, 0, none, 0, false, 0},
    };
    for (const Case& c : cases) {
        FitLayout l = BothBars(c.hPos, c.vPos);
        FitBarPress p = PressFitScrollBar(l, FitBarMetrics(), 3, 3, c.x, c.y);
        EXPECT_EQ(c.bar, p.bar) << c.name;
        EXPECT_EQ(c.step, p.step) << c.name;
        EXPECT_EQ(c.drag, p.startDrag) << c.name;
        if (p.bar == none) continue;
        const FitScrollBar& bar = p.bar == horz ? l.horz : l.vert;
        EXPECT_EQ(c.newPos, bar.Clamp(bar.pos + p.step)) << c.name;
    }
}

TEST(FitGridLayoutTest, HiddenBarsTakeNoPresses) {
    FitLayout l = ComputeFitLayout(Grid(20, 5), 200, 100, FitBarMetrics(), 0, 0);  // vertical bar only
    EXPECT_EQ(kFitDragNone, PressFitScrollBar(l, FitBarMetrics(), 3, 3, 50, 110).bar);
    EXPECT_EQ(kFitDragVert, PressFitScrollBar(l, FitBarMetrics(), 3, 3, 190, 50).bar);
}

TEST(FitGridLayoutTest, ThumbStartsWhereTheSystemDrawsIt) {
    // A bar of 301 pixels with 17-pixel arrows and thumb: 250 free pixels shared out in proportion.
    struct Case {
        int max, pos, start;
    } cases[] = {
        {19, 0, 17}, {19, 1, 30}, {19, 2, 43}, {19, 18, 254}, {19, 19, 267},  // the last one at the far end
        {8, 3, 111}, {0, 0, 17}, {250, 125, 142},
    };
    for (const Case& c : cases) EXPECT_EQ(c.start, FitThumbStart(301, 17, 17, c.max, c.pos)) << c.max << " " << c.pos;
    EXPECT_EQ(17, FitThumbStart(40, 17, 17, 5, 5)) << "no room for the thumb";
}

TEST(FitGridLayoutTest, ThumbDragMovesOnePositionTowardTheMouse) {
    // 0 ... 8 over a track of 119 pixels with a 17-pixel thumb: the thumb starts at 17 + 102 * pos / 8.
    struct Case {
        const char* name;
        int pos, coord;
        bool moved;
        int newPos, newDrag;
    } cases[] = {
        {"forward", 3, 160, true, 4, 113},  // thumb 55 -> 68
        {"back", 3, 20, true, 2, 88},      // thumb 55 -> 43
        {"on the point", 3, 100, false, 3, 100},
        {"forward at the end", 8, 160, false, 8, 100},
        {"back from the end", 8, 20, true, 7, 87},  // thumb 119 -> 106
        {"back at 0", 0, 20, false, 0, 100},
    };
    for (const Case& c : cases) {
        FitScrollBar bar;
        bar.shown = true;
        bar.max = 8;
        bar.pos = c.pos;
        FitDragMove m = DragFitThumb(bar, FitBarSpan{153, 17, 17}, c.coord, 100);
        EXPECT_EQ(c.moved, m.moved) << c.name;
        EXPECT_EQ(c.newPos, m.pos) << c.name;
        EXPECT_EQ(c.newDrag, m.dragCoord) << c.name;
    }
}
