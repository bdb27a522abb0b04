#include "FitGridLayout.h"

namespace kelvora {

namespace {

int Max(int a, int b) { return a > b ? a : b; }
int Min(int a, int b) { return a < b ? a : b; }

// Range of a bar over `count` cells of which `fitFull` fit without any bar and
// `fitAvail` beside the other bar.
int BarRange(int count, int fitFull, int fitAvail) { return Max(count - fitFull + 1, count - fitAvail); }

// The step of a press at `coord` along a bar of `length` pixels that starts at 0.
FitBarPress PressAlongBar(int bar, const FitScrollBar& state, int length, int arrow, int thumb, int page,
                          int coord) {
    FitBarPress press;
    press.bar = bar;
    int thumbStart = FitThumbStart(length, arrow, thumb, state.max, state.pos);
    if (coord < arrow)
        press.step = -1;
    else if (coord < thumbStart)
        press.step = -page;
    else if (coord < thumbStart + thumb)
        press.startDrag = true;
    else if (coord < length - arrow)
        press.step = page;
    else
        press.step = 1;
    return press;
}

}  // namespace

FitRect IntersectFitRects(const FitRect& a, const FitRect& b) {
    FitRect r;
    r.left = Max(a.left, b.left);
    r.top = Max(a.top, b.top);
    r.right = Min(a.right, b.right);
    r.bottom = Min(a.bottom, b.bottom);
    if (r.IsEmpty()) r = FitRect();
    return r;
}

FitLayout ComputeFitLayout(const FitGridGeometry& grid, int fullWidth, int fullHeight, const FitBarMetrics& bars,
                           int firstCol, int firstRow) {
    FitLayout layout;
    int fitRowsFull = fullHeight / grid.cellHeight;
    int fitColsFull = fullWidth / grid.cellWidth;
    bool vert = fitRowsFull < grid.rows;
    bool horz = fitColsFull < grid.cols;
    // One bar narrows the other direction, which may then need its bar too.
    // Starting without bars nothing changes; with one, the other is decided once.
    if (vert && !horz) horz = (fullWidth - bars.vBarWidth) / grid.cellWidth < grid.cols;
    if (horz && !vert) vert = (fullHeight - bars.hBarHeight) / grid.cellHeight < grid.rows;

    layout.clientWidth = Max(0, fullWidth - (vert ? bars.vBarWidth : 0));
    layout.clientHeight = Max(0, fullHeight - (horz ? bars.hBarHeight : 0));
    int fitRows = layout.clientHeight / grid.cellHeight;
    int fitCols = layout.clientWidth / grid.cellWidth;
    if (vert) {
        layout.vert.shown = true;
        layout.vert.max = BarRange(grid.rows, fitRowsFull, fitRows);
        layout.vert.pos = layout.vert.Clamp(firstRow);
    }
    if (horz) {
        layout.horz.shown = true;
        layout.horz.max = BarRange(grid.cols, fitColsFull, fitCols);
        layout.horz.pos = layout.horz.Clamp(firstCol);
    }
    layout.visRows = fitRows + 1;
    layout.visCols = fitCols + 1;
    return layout;
}

FitPaintExtent ComputeFitPaintExtent(const FitGridGeometry& grid, const FitLayout& layout) {
    FitPaintExtent extent;
    // Scrolled past the last row (the range allows it when a cell is taller
    // than the window), nothing is left to draw.
    extent.rows = Max(0, Min(grid.rows - layout.vert.Offset(), layout.visRows));
    extent.cols = Max(0, Min(grid.cols - layout.horz.Offset(), layout.visCols));
    extent.width = extent.cols * grid.cellWidth;
    extent.height = extent.rows * grid.cellHeight;
    return extent;
}

FitRect FitCellInterior(const FitGridGeometry& grid, int a, int b) {
    FitRect r;
    r.left = b * grid.cellWidth + 1;
    r.top = a * grid.cellHeight + 1;
    r.right = (b + 1) * grid.cellWidth;
    r.bottom = (a + 1) * grid.cellHeight;
    return r;
}

bool FitCellBox(const FitGridGeometry& grid, const FitLayout& layout, int row, int col, FitRect* box) {
    int x = (col - layout.horz.Offset()) * grid.cellWidth;
    int y = (row - layout.vert.Offset()) * grid.cellHeight;
    if (x < 0 || y < 0 || x >= layout.clientWidth || y >= layout.clientHeight) return false;
    box->left = x;
    box->top = y;
    box->right = x + Min(grid.cellWidth, layout.clientWidth - x);
    box->bottom = y + Min(grid.cellHeight, layout.clientHeight - y);
    return true;
}

void FitCellBorder(const FitLayout& layout, const FitRect& box, bool firstVisibleRow, bool firstVisibleCol,
                   FitPathStep steps[4]) {
    steps[0] = {box.right, box.top, !firstVisibleRow};
    steps[1] = {box.right, box.bottom, box.right < layout.clientWidth};
    steps[2] = {box.left, box.bottom, box.bottom < layout.clientHeight};
    // One pixel past the top, since a line leaves out its end point.
    steps[3] = {box.left, box.top - 1, !firstVisibleCol};
}

FitHit HitFitCell(const FitGridGeometry& grid, const FitLayout& layout, int x, int y) {
    FitHit hit;
    hit.inClient = x >= 0 && y >= 0 && x < layout.clientWidth && y < layout.clientHeight;
    if (!hit.inClient) return hit;
    hit.row = y / grid.cellHeight + layout.vert.Offset();
    hit.col = x / grid.cellWidth + layout.horz.Offset();
    hit.onCell = hit.row < grid.rows && hit.col < grid.cols;
    return hit;
}

int FitThumbStart(int barLength, int arrowLength, int thumbLength, int max, int pos) {
    int free = Max(0, barLength - 2 * arrowLength - thumbLength);
    if (max <= 0) return arrowLength;
    // Rounded to the nearest pixel, as the system's MulDiv does.
    long long scaled = static_cast<long long>(free) * pos * 2 + max;
    return arrowLength + static_cast<int>(scaled / (2LL * max));
}

FitBarPress PressFitScrollBar(const FitLayout& layout, const FitBarMetrics& bars, int hPage, int vPage, int x,
                              int y) {
    int w = layout.clientWidth, h = layout.clientHeight;
    if (layout.horz.shown && 0 < x && x < w && h < y && y < h + bars.hBarHeight)
        return PressAlongBar(kFitDragHorz, layout.horz, w, bars.hArrowWidth, bars.hThumbWidth, hPage, x);
    if (layout.vert.shown && 0 < y && y < h && w < x && x < w + bars.vBarWidth)
        return PressAlongBar(kFitDragVert, layout.vert, h, bars.vArrowHeight, bars.vThumbHeight, vPage, y);
    return FitBarPress();
}

FitDragMove DragFitThumb(const FitScrollBar& bar, const FitBarSpan& span, int coord, int dragCoord) {
    FitDragMove move;
    move.pos = bar.pos;
    move.dragCoord = dragCoord;
    if (coord > dragCoord && bar.pos < bar.max)
        move.pos = bar.pos + 1;
    else if (coord < dragCoord && bar.pos > 0)
        move.pos = bar.pos - 1;
    else
        return move;
    move.moved = true;
    move.dragCoord = dragCoord + FitThumbStart(span.length, span.arrow, span.thumb, bar.max, move.pos) -
                     FitThumbStart(span.length, span.arrow, span.thumb, bar.max, bar.pos);
    return move;
}

}  // namespace kelvora
