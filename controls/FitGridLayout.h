// Arithmetic of the fit grid: which scroll bars the grid needs and their
// ranges, how many rows and columns it draws, where a cell sits, which cell a
// click hits, what a press on one of its scroll bars does and how a thumb drag
// moves the view. The window class only applies these results.
// Portable: no Win32 header, so it is tested natively.
#pragma once

namespace kelvora {

struct FitRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
};

FitRect IntersectFitRects(const FitRect& a, const FitRect& b);

// Counts and cell size in pixels (all at least 1).
struct FitGridGeometry {
    int rows = 1;
    int cols = 1;
    int cellWidth = 1;
    int cellHeight = 1;
};

// Scroll bar sizes of the system.
struct FitBarMetrics {
    int vBarWidth = 17;     // width of the vertical bar
    int vArrowHeight = 17;  // height of each vertical arrow
    int vThumbHeight = 17;
    int hBarHeight = 17;    // height of the horizontal bar
    int hArrowWidth = 17;   // width of each horizontal arrow
    int hThumbWidth = 17;
};

// One of the grid's own scroll bars: range 0 ... max, the first shown row or column.
struct FitScrollBar {
    bool shown = false;
    int max = 0;
    int pos = 0;
    // The scroll offset used for drawing and hit testing.
    int Offset() const { return shown ? pos : 0; }
    int Clamp(int p) const { return p < 0 ? 0 : (p > max ? max : p); }
};

struct FitLayout {
    FitScrollBar horz;
    FitScrollBar vert;
    int clientWidth = 0;   // client area left beside the shown bars
    int clientHeight = 0;
    int visRows = 0;       // rows that fit, plus one partly shown
    int visCols = 0;
};

// Layout for a window whose client area measures fullWidth x fullHeight
// without scroll bars; the view starts at firstCol / firstRow, limited to the
// ranges. A bar is shown when the cells do not fit beside the other bar.
// A range ends one position past the last full view (count - fitting + 1),
// but never before the last row or column can be scrolled fully into view.
FitLayout ComputeFitLayout(const FitGridGeometry& grid, int fullWidth, int fullHeight, const FitBarMetrics& bars,
                           int firstCol, int firstRow);

// The part of the grid that a paint draws: rows and columns from the scroll
// offsets on, and the extent their grid lines cover.
struct FitPaintExtent {
    int rows = 0;
    int cols = 0;
    int width = 0;
    int height = 0;
};

FitPaintExtent ComputeFitPaintExtent(const FitGridGeometry& grid, const FitLayout& layout);

// Text area of the cell drawn at row offset a and column offset b from the
// view's corner: the cell without its top and left grid lines.
FitRect FitCellInterior(const FitGridGeometry& grid, int a, int b);

// Client rectangle of cell (row, col), cut at the client's right and bottom
// edges; false when the cell starts outside the client area.
bool FitCellBox(const FitGridGeometry& grid, const FitLayout& layout, int row, int col, FitRect* box);

// The path that restores a cell's border after its fill, from (box.left, box.top).
struct FitPathStep {
    int x = 0;
    int y = 0;
    bool draw = false;  // line to (x, y), else move there
};

// Top, right, bottom and left sides; the top is skipped for the first visible
// row, the left for the first visible column, the right and bottom where the
// cell was cut by the client edge.
void FitCellBorder(const FitLayout& layout, const FitRect& box, bool firstVisibleRow, bool firstVisibleCol,
                   FitPathStep steps[4]);

struct FitHit {
    bool inClient = false;  // the point lies in the client area
    bool onCell = false;    // ... and on a cell of the grid
    int row = 0;
    int col = 0;
};

FitHit HitFitCell(const FitGridGeometry& grid, const FitLayout& layout, int x, int y);

// Which bar a thumb drag moves; the values are those the grid stores.
enum FitDragBar {
    kFitDragNone = 0,
    kFitDragHorz = 1,
    kFitDragVert = -1,
};

// Where the system draws the thumb of a bar at position pos of 0 ... max: the
// track minus the thumb shared out in proportion (rounded), after the first
// arrow. The thumb zone of presses and drags is this one, so the thumb is
// taken where it is seen over the whole range.
int FitThumbStart(int barLength, int arrowLength, int thumbLength, int max, int pos);

struct FitBarPress {
    int bar = kFitDragNone;  // the bar that was pressed, none outside the bars
    int step = 0;            // positions to scroll: -1 / +1 arrows, -page / +page track
    bool startDrag = false;  // pressed on the thumb
};

// A press at client point (x, y) outside the client area. The bars are
// tested with strict comparisons against the client edges.
FitBarPress PressFitScrollBar(const FitLayout& layout, const FitBarMetrics& bars, int hPage, int vPage, int x, int y);

// One mouse move of a thumb drag along the bar: coord is the mouse, dragCoord
// the point that stands for the current position. The position moves by one
// toward the mouse, and the point as far as the drawn thumb moves.
struct FitDragMove {
    bool moved = false;
    int pos = 0;
    int dragCoord = 0;
};

// The bar's length, arrow and thumb in pixels along it.
struct FitBarSpan {
    int length = 0;
    int arrow = 0;
    int thumb = 0;
};

FitDragMove DragFitThumb(const FitScrollBar& bar, const FitBarSpan& span, int coord, int dragCoord);

}  // namespace kelvora
