/*
 * Runs the tolerance dialog on plain Win32 calls, with one RawTolerance holding the state of one
 * opening. The dialog procedure keeps its address in DWLP_USER, where the subclassed grid control
 * finds it through its parent. A changed code, size or type goes from RawToleranceProc to a
 * handler that updates the cells or the selection and has ShowDeviations scan the table and fill
 * both deviation fields. A new cell layout is only marked dirty and worked out at the grid's next
 * paint, while a moved selection is drawn at once. Fields written by the code itself go through
 * WriteField, whose flag keeps them from being taken for typing.
 */
#include "ToleranceBaseline.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Bench.h"
#include "controls/FitGridCells.h"
#include "controls/FitGridLayout.h"
#include "dialogs/tolerance/ToleranceFit.h"
#include "dialogs/tolerance/ToleranceIds.h"
#include "dialogs/tolerance/ToleranceLayout.h"
#include "dialogs/tolerance/ToleranceSize.h"
#include "dialogs/tolerance/ToleranceZone.h"
#include "framework/DpiScale.h"

namespace kvbench {

namespace {

using namespace kelvora;

const int kCellWidth = 30;
const COLORREF kBack = RGB(255, 255, 255), kSelBack = RGB(0, 0, 155), kSelText = RGB(255, 255, 255);
const int kFontHeight = 14;

// The layout file's keys, one profile read each.
class KeyReads final : public tolerance::LayoutSource {
public:
    // Keeps the pointer, not a copy, so the string behind it has to outlive the reader. LoadLayout
    // passes r.ini, which lives as long as the dialog.
    explicit KeyReads(const char* path) : m_path(path) {}
    CString Value(const char* section, const char* key) override {
        // The size passed below counts the terminating null, so a value is cut after 249
        // characters.
        char value[250];
        ::GetPrivateProfileStringA(section, key, "", value, sizeof value, m_path);
        return CString(value);
    }

private:
    const char* m_path;
};

// State of one opening, reached from both window procedures. The member initializers run in order
// of declaration, so dat has to stay ahead of ini and table, which are built from it.
struct RawTolerance {
    std::string dat = PointedDataDir() + "Dat\\";
    std::string ini = dat + "QzTolDim.ini";
    std::string table = dat + "Shtable.dat";
    UINT dpi = kBaseDpi;  // the grid's lengths and font are given for 96 dpi
    int fontHeight = kFontHeight;
    HWND dialog = nullptr;
    HWND grid = nullptr;
    // The static control's own procedure: RawGridProc passes on to it what it does not paint
    // itself, and Finish puts it back.
    WNDPROC gridProc = nullptr;
    HFONT font = nullptr;
    HPEN black = nullptr;
    HBITMAP styles[TOLERANCE_STYLE_COUNT] = {};
    FitGridCells cells;
    // LoadLayout sets this to 15 or 30 by type. Like kCellWidth it is kept unscaled, and Geometry
    // scales it on each call.
    int cellHeight = 15;
    int firstCol = 0, firstRow = 0;
    // Set by LoadLayout, tested by the grid's paint and cleared by LayOut. It starts true so that
    // a first paint never draws with an empty layout.
    bool layoutDirty = true;
    FitLayout layout;
    // The base size last read from its field. OnSizeChanged compares a new size with it to see
    // whether the band has changed.
    double size = 0.0;
    bool writing = false;  // our own field writes report no change
};

// SetDlgItemTextA makes an edit control send EN_CHANGE before the call returns, so the flag needs
// to be up only around it. Without the flag, writing a deviation would empty the code, and writing
// the code would start another lookup.
void WriteField(RawTolerance& r, int id, const char* text) {
    r.writing = true;
    ::SetDlgItemTextA(r.dialog, id, text);
    r.writing = false;
}

CString FieldText(HWND dialog, int id) {
    // Holds 255 characters and the null; longer text is cut.
    char text[256] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// ------------------------------------------------------------ lookup

// The table read line by line; a fit's hole and shaft scanned in the same pass.
void ScanTable(const char* path, tolerance::DeviationScan* holeScan, tolerance::DeviationScan* shaftScan) {
    // A table that can't be opened leaves both scans without a result, and ShowDeviations then
    // writes kNoDeviation.
    FILE* f = fopen(path, "r");
    if (!f) return;
    bool holeOpen = true, shaftOpen = shaftScan != nullptr;
    // fgets fills at most kTablePieceChars characters and the null, so a longer line reaches the
    // scans in several pieces.
    char line[tolerance::kTablePieceChars + 1];
    // Reading stops once neither scan wants more, so an early entry costs less than one near the
    // end. A scan that has finished is not fed again while the other goes on.
    while ((holeOpen || shaftOpen) && fgets(line, sizeof line, f)) {
        if (holeOpen) holeOpen = holeScan->Feed(line);
        if (shaftOpen) shaftOpen = shaftScan->Feed(line);
    }
    fclose(f);
}

// Both fields are written in every case; they show kNoDeviation when the code is empty, not
// admitted or not found in full.
void ShowDeviations(RawTolerance& r, const CString& code) {
    CString upper = tolerance::kNoDeviation, lower = tolerance::kNoDeviation;
    const char* text = code;
    const char* slash = strchr(text, '/');
    // Without a slash the whole code is taken as the hole, so a single zone of either kind goes
    // through holeScan.
    CString hole = slash ? CString(text, static_cast<int>(slash - text)) : code;
    // A fit needs a capital letter first and a small one right after the slash: "H7/g6" splits
    // into "H7" and "g6". Any other text with a slash is looked up by the part before it alone.
    // The length test comes before hole[0] is read.
    bool fit = slash && hole.GetLength() > 0 && hole[0] >= 'A' && hole[0] <= 'Z' && slash[1] >= 'a' && slash[1] <= 'z';
    const char* shaft = fit ? slash + 1 : nullptr;
    if (!code.IsEmpty() && tolerance::IsZoneCodeAdmitted(hole) && (!shaft || tolerance::IsZoneCodeAdmitted(shaft))) {
        tolerance::DeviationScan holeScan(hole, r.size), shaftScan(shaft ? shaft : "", r.size);
        ScanTable(r.table.c_str(), &holeScan, shaft ? &shaftScan : nullptr);
        // Half a fit counts as nothing found; both zones must have been read before they are
        // combined.
        if (holeScan.Found() && (!shaft || shaftScan.Found())) {
            double u = holeScan.Upper(), l = holeScan.Lower();
            // The largest clearance is the hole's upper less the shaft's lower deviation, the
            // smallest the hole's lower less the shaft's upper. For H7/g6 at 30 mm the hole has
            // +0.021 and 0 and the shaft -0.007 and -0.020, which gives +0.041 and +0.007.
            if (shaft) {
                u -= shaftScan.Lower();
                l -= shaftScan.Upper();
            }
            upper = tolerance::FormatDeviation(u);
            lower = tolerance::FormatDeviation(l);
        }
    }
    WriteField(r, IDC_TOLERANCE_UPPER, upper);
    WriteField(r, IDC_TOLERANCE_LOWER, lower);
}

// ------------------------------------------------------------ grid

FitGridGeometry Geometry(const RawTolerance& r) {
    FitGridGeometry g;
    g.rows = r.cells.Rows();
    g.cols = r.cells.Cols();
    g.cellWidth = ScaleToDpi(kCellWidth, r.dpi);
    g.cellHeight = ScaleToDpi(r.cellHeight, r.dpi);
    return g;
}

// Returns a copy with the client size read afresh, because showing or hiding the bars in LayOut
// changes it after r.layout was computed.
FitLayout CurrentLayout(const RawTolerance& r) {
    FitLayout layout = r.layout;
    RECT client;
    ::GetClientRect(r.grid, &client);
    layout.clientWidth = client.right;
    layout.clientHeight = client.bottom;
    return layout;
}

// Range and position are set without drawing before the bar is shown, so it appears with its thumb
// in place. A hidden bar keeps its old range.
void ApplyBar(HWND grid, int bar, const FitScrollBar& b) {
    if (b.shown) {
        ::SetScrollRange(grid, bar, 0, b.max, FALSE);
        ::SetScrollPos(grid, bar, b.pos, FALSE);
    }
    ::ShowScrollBar(grid, bar, b.shown);
}

void LayOut(RawTolerance& r) {
    r.layoutDirty = false;
    FitBarMetrics bars;
    bars.vBarWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    bars.vArrowHeight = ::GetSystemMetrics(SM_CYVSCROLL);
    bars.vThumbHeight = ::GetSystemMetrics(SM_CYVTHUMB);
    bars.hBarHeight = ::GetSystemMetrics(SM_CYHSCROLL);
    bars.hArrowWidth = ::GetSystemMetrics(SM_CXHSCROLL);
    bars.hThumbWidth = ::GetSystemMetrics(SM_CXHTHUMB);
    RECT client;
    ::GetClientRect(r.grid, &client);
    DWORD style = static_cast<DWORD>(::GetWindowLongA(r.grid, GWL_STYLE));
    // The client area excludes bars left from an earlier layout, so their thickness is added back:
    // 283 pixels beside a 17 pixel bar count as 300. Otherwise the old bars would influence
    // whether new ones are needed.
    int fullWidth = client.right + ((style & WS_VSCROLL) ? bars.vBarWidth : 0);
    int fullHeight = client.bottom + ((style & WS_HSCROLL) ? bars.hBarHeight : 0);
    r.layout = ComputeFitLayout(Geometry(r), fullWidth, fullHeight, bars, r.firstCol, r.firstRow);
    ApplyBar(r.grid, SB_VERT, r.layout.vert);
    ApplyBar(r.grid, SB_HORZ, r.layout.horz);
}

// (cx, cy) is the middle of the cell. The device context must already hold the font and the text
// colour; the pen is for the fraction line only.
void DrawText(const RawTolerance& r, HDC dc, const CString& text, int cx, int cy, const RECT& clip, HPEN pen) {
    const int cellWidth = ScaleToDpi(kCellWidth, r.dpi);
    if (text.IsEmpty()) return;
    // A plain text stands with its bottom half a font height below the middle, 7 pixels for a
    // height of 14, which centres it. A fraction puts its upper part's bottom and its lower part's
    // top on cy, with the line between them.
    FitCellText parts = SplitFitCellText(text, "/");
    if (!parts.fraction) {
        ::SetTextAlign(dc, TA_BOTTOM | TA_CENTER);
        ::ExtTextOutA(dc, cx, cy + r.fontHeight / 2, ETO_CLIPPED, &clip, parts.upper, parts.upper.GetLength(), nullptr);
        return;
    }
    ::SetTextAlign(dc, TA_BOTTOM | TA_CENTER);
    ::ExtTextOutA(dc, cx, cy, ETO_CLIPPED, &clip, parts.upper, parts.upper.GetLength(), nullptr);
    ::SetTextAlign(dc, TA_TOP | TA_CENTER);
    ::ExtTextOutA(dc, cx, cy, ETO_CLIPPED, &clip, parts.lower, parts.lower.GetLength(), nullptr);
    // The line spans a third of the cell to each side, 10 pixels each for a width of 30. The old
    // pen goes back at the end because the caller deletes this one, and GDI does not delete a
    // selected pen.
    HGDIOBJ old = ::SelectObject(dc, pen);
    ::MoveToEx(dc, cx - cellWidth / 3, cy, nullptr);
    ::LineTo(dc, cx + cellWidth / 3, cy);
    ::SelectObject(dc, old);
}

// Pens of the three text colours, made for one paint.
struct TextPens {
    COLORREF colors[3] = {tolerance::kPreferredColor, tolerance::kCommonColor, tolerance::kOtherColor};
    HPEN pens[3];
    TextPens() {
        for (int i = 0; i < 3; ++i) pens[i] = ::CreatePen(PS_SOLID, 1, colors[i]);
    }
    ~TextPens() {
        for (HPEN p : pens) ::DeleteObject(p);
    }
    HPEN For(COLORREF c) const {
        for (int i = 0; i < 3; ++i)
            if (colors[i] == c) return pens[i];
        // A colour outside the three gets the last pen, so a fraction line is always drawn with a
        // valid one.
        return pens[2];
    }
};

// Draws whichever cell r.cells has selected, so Select must come before it. The caller has put the
// font into the device context.
void DrawSelected(RawTolerance& r, HDC dc, const FitLayout& layout) {
    FitGridGeometry g = Geometry(r);
    int row = r.cells.SelRow(), col = r.cells.SelCol();
    FitRect box;
    // No box means there is nothing to draw for this cell in the current layout.
    if (!FitCellBox(g, layout, row, col, &box)) return;
    // The call below passes no characters; ETO_OPAQUE makes it fill the rectangle with the
    // background colour.
    RECT rc = {box.left, box.top, box.right, box.bottom};
    ::SetBkColor(dc, kSelBack);
    ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rc, "", 0, nullptr);
    ::SetTextColor(dc, kSelText);
    HPEN white = ::CreatePen(PS_SOLID, 1, kSelText);
    DrawText(r, dc, r.cells.Text(row, col), box.left + g.cellWidth / 2, box.top + g.cellHeight / 2, rc, white);
    ::DeleteObject(white);
    // The border comes after the fill and the text, which would otherwise cover it. Its shape
    // depends on whether the cell is in the first visible row or column.
    FitPathStep steps[4];
    FitCellBorder(layout, box, row == layout.vert.Offset(), col == layout.horz.Offset(), steps);
    HGDIOBJ old = ::SelectObject(dc, r.black);
    ::MoveToEx(dc, box.left, box.top, nullptr);
    for (const FitPathStep& step : steps) {
        if (step.draw)
            ::LineTo(dc, step.x, step.y);
        else
            ::MoveToEx(dc, step.x, step.y, nullptr);
    }
    ::SelectObject(dc, old);
}

void PaintGrid(RawTolerance& r, HDC dc) {
    FitGridGeometry g = Geometry(r);
    FitLayout layout = CurrentLayout(r);
    RECT client = {0, 0, layout.clientWidth, layout.clientHeight};
    ::SetBkColor(dc, kBack);
    ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &client, "", 0, nullptr);
    FitPaintExtent extent = ComputeFitPaintExtent(g, layout);
    HGDIOBJ oldPen = ::SelectObject(dc, r.black);
    // Lines start at 1, so none is drawn along the top edge here, nor along the left edge by the
    // next loop. Cells 15 high get theirs at 15, 30 and so on.
    for (int i = 1; i <= extent.rows; ++i) {
        ::MoveToEx(dc, 0, i * g.cellHeight, nullptr);
        ::LineTo(dc, extent.width, i * g.cellHeight);
    }
    for (int j = 1; j <= extent.cols; ++j) {
        ::MoveToEx(dc, j * g.cellWidth, 0, nullptr);
        ::LineTo(dc, j * g.cellWidth, extent.height);
    }
    HGDIOBJ oldFont = ::SelectObject(dc, r.font);
    ::SetBkMode(dc, OPAQUE);
    TextPens pens;
    FitRect all{0, 0, client.right, client.bottom};
    int firstRow = layout.vert.Offset(), firstCol = layout.horz.Offset();
    for (int a = 0; a < extent.rows; ++a)
        for (int b = 0; b < extent.cols; ++b) {
            // a and b count from the visible corner and give the pixel position; row and col add
            // the scroll offset and pick the cell. With first row 5, a = 2 draws row 7 two cells
            // down.
            int row = firstRow + a, col = firstCol + b;
            COLORREF color = r.cells.Color(row, col);
            ::SetTextColor(dc, color);
            // Clipping to the cell's interior keeps long text off the grid lines, and clipping to
            // the client keeps a cut-off last cell inside it.
            FitRect inner = IntersectFitRects(FitCellInterior(g, a, b), all);
            RECT clip = {inner.left, inner.top, inner.right, inner.bottom};
            DrawText(r, dc, r.cells.Text(row, col), b * g.cellWidth + g.cellWidth / 2, a * g.cellHeight + g.cellHeight / 2,
                     clip, pens.For(color));
        }
    // Last, because the loop has also drawn the selected cell in its ordinary colours.
    DrawSelected(r, dc, layout);
    ::SelectObject(dc, oldFont);
    ::SelectObject(dc, oldPen);
}

// A cell drawn at once (selection moved), as the dialog's grid does.
void DrawCell(RawTolerance& r, int row, int col, bool selected) {
    FitLayout layout = CurrentLayout(r);
    FitGridGeometry g = Geometry(r);
    FitRect box;
    if (!FitCellBox(g, layout, row, col, &box)) return;
    HDC dc = ::GetDC(r.grid);
    HGDIOBJ oldFont = ::SelectObject(dc, r.font);
    // The selected form takes its cell from r.cells, not from row and col, so OnCodeChanged
    // selects before calling this with true.
    if (selected) {
        DrawSelected(r, dc, layout);
    } else {
        // Starts one pixel inside the left and top edges, and a RECT excludes its right and
        // bottom, so the fill leaves the pixels on all four edges alone.
        RECT rc = {box.left + 1, box.top + 1, box.right, box.bottom};
        ::SetBkColor(dc, kBack);
        ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rc, "", 0, nullptr);
        COLORREF color = r.cells.Color(row, col);
        ::SetTextColor(dc, color);
        TextPens pens;
        DrawText(r, dc, r.cells.Text(row, col), box.left + g.cellWidth / 2, box.top + g.cellHeight / 2, rc,
                 pens.For(color));
    }
    ::SelectObject(dc, oldFont);
    ::ReleaseDC(r.grid, dc);
}

LRESULT CALLBACK RawGridProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* r = reinterpret_cast<RawTolerance*>(::GetWindowLongPtrA(::GetParent(h), DWLP_USER));
    if (m == WM_PAINT && r) {
        // Done before BeginPaint, so that the device context is taken after the bars have changed
        // the client area.
        if (r->layoutDirty) LayOut(*r);
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(h, &ps);
        PaintGrid(*r, dc);
        ::EndPaint(h, &ps);
        return 0;
    }
    // Falls back to the default procedure while the dialog has no state stored yet.
    return ::CallWindowProcA(r ? r->gridProc : ::DefWindowProcA, h, m, w, l);
}

// ------------------------------------------------------------ dialog

bool LoadLayout(RawTolerance& r, int type) {
    CString section = tolerance::LayoutSectionName(type, r.size);
    KeyReads keys(r.ini.c_str());
    tolerance::LayoutShape shape;
    if (tolerance::ReadLayoutShape(keys, section, &shape) != tolerance::LayoutStatus::Ok) return false;
    CString previous = FieldText(r.dialog, IDC_TOLERANCE_CODE);
    r.cells.SetSize(shape.rows, shape.cols);
    r.cellHeight = type >= 2 ? 30 : 15;
    // Starts the view half the surplus over 10 columns and 11 rows in: 20 columns start at column
    // 5, 21 rows at row 5.
    r.firstCol = (shape.cols - 10) / 2;
    r.firstRow = (shape.rows - 11) / 2;
    tolerance::ForEachLayoutCell(keys, section, shape, [&r](const tolerance::LayoutCell& cell) {
        r.cells.Set(cell.row, cell.col, cell.text, cell.color);
    });
    int row = 0, col = 0;
    // The code in the field stays selected if the new layout has it too.
    if (r.cells.Find(previous, &row, &col)) r.cells.Select(row, col);
    r.layoutDirty = true;
    ::InvalidateRect(r.grid, nullptr, TRUE);
    return true;
}

void OnCodeChanged(RawTolerance& r) {
    CString code = FieldText(r.dialog, IDC_TOLERANCE_CODE);
    // An emptied code leaves the deviations as they stand.
    if (code.IsEmpty()) return;
    int row = 0, col = 0;
    if (r.cells.Find(code, &row, &col)) {
        // The old cell is redrawn while SelRow and SelCol still name it; the new one only after
        // Select, which DrawSelected relies on. A code missing from the grid leaves the selection
        // where it is but is still looked up.
        DrawCell(r, r.cells.SelRow(), r.cells.SelCol(), false);
        r.cells.Select(row, col);
        DrawCell(r, row, col, true);
    }
    ShowDeviations(r, code);
}

void OnSizeChanged(RawTolerance& r) {
    double size = tolerance::ReadBaseSize(FieldText(r.dialog, IDC_TOLERANCE_BASESIZE));
    bool sameBand = tolerance::SameBand(size, r.size);
    // Stored before LoadLayout, which picks its section by r.size.
    r.size = size;
    if (!sameBand) {
        int type = static_cast<int>(::SendDlgItemMessageA(r.dialog, IDC_TOLERANCE_TYPE, CB_GETCURSEL, 0, 0));
        // The new selection may differ from the code typed before, so the field follows it.
        // WriteField suppresses the change notice, hence the explicit lookup below.
        if (LoadLayout(r, type)) WriteField(r, IDC_TOLERANCE_CODE, r.cells.SelectedText());
    }
    ShowDeviations(r, FieldText(r.dialog, IDC_TOLERANCE_CODE));
}

void DrawStyleFrame(HWND dialog, UINT dpi) {
    // Mapped from screen to dialog coordinates as two points. The right and bottom are exclusive,
    // so for a picture from 10 to 50 the first outline runs at 9 and at 50.
    RECT rect;
    ::GetWindowRect(::GetDlgItem(dialog, IDC_TOLERANCE_STYLE_FIRST), &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    // BeginPaint also validates the update region; without it WM_PAINT would keep coming.
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(dialog, &ps);
    HPEN pen = ::CreatePen(PS_DOT, 1, RGB(255, 0, 0));
    HGDIOBJ old = ::SelectObject(dc, pen);
    // One dotted outline per pixel the dpi makes of one, just outside the picture.
    for (int i = 1, line = ScaleToDpi(1, dpi); i <= line; ++i) {
        ::MoveToEx(dc, rect.left - i, rect.top - i, nullptr);
        ::LineTo(dc, rect.right + i - 1, rect.top - i);
        ::LineTo(dc, rect.right + i - 1, rect.bottom + i - 1);
        ::LineTo(dc, rect.left - i, rect.bottom + i - 1);
        ::LineTo(dc, rect.left - i, rect.top - i);
    }
    ::SelectObject(dc, old);
    ::DeleteObject(pen);
    ::EndPaint(dialog, &ps);
}

// The dpi has to be known before the font, the first layout and the pictures are made.
void Init(RawTolerance& r, HWND h) {
    r.dialog = h;
    r.grid = ::GetDlgItem(h, IDC_TOLERANCE_GRID);
    r.dpi = RawDpi(r.grid);
    r.fontHeight = ScaleToDpi(kFontHeight, r.dpi);
    // A positive height asks for the character cell's height, which DrawText halves to centre its
    // text.
    r.font = ::CreateFontA(r.fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "MS Sans Serif");
    r.black = ::CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    r.gridProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(r.grid, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RawGridProc)));
    FillFromListData(h, IDD_TOLERANCE);
    ::SendDlgItemMessageA(h, IDC_TOLERANCE_TYPE, CB_SETCURSEL, 0, 0);
    ::SendDlgItemMessageA(h, IDC_TOLERANCE_PREFIX, EM_LIMITTEXT, 100, 0);
    ::SendDlgItemMessageA(h, IDC_TOLERANCE_SUFFIX, EM_LIMITTEXT, 100, 0);
    // Loads type 0, as just selected in the list, for the initial size 0. OnSizeChanged then reads
    // the size field, loads again only if that lies in another band, and writes the deviations.
    LoadLayout(r, 0);
    OnSizeChanged(r);
    // Bitmap and control ids both run on consecutively from their first one, so one index serves
    // both.
    for (int i = 0; i < TOLERANCE_STYLE_COUNT; ++i) {
        r.styles[i] = RawPicture(IDB_TOLERANCE_STYLE_FIRST + i, r.dpi);
        ::SendDlgItemMessageA(h, IDC_TOLERANCE_STYLE_FIRST + i, STM_SETIMAGE, IMAGE_BITMAP,
                              reinterpret_cast<LPARAM>(r.styles[i]));
    }
}

// Runs in the dialog's WM_DESTROY, when its child windows still exist, so the grid can be given
// back its own procedure.
void Finish(RawTolerance& r) {
    ::SetWindowLongPtrA(r.grid, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(r.gridProc));
    for (HBITMAP b : r.styles) ::DeleteObject(b);
    ::DeleteObject(r.font);
    ::DeleteObject(r.black);
}

INT_PTR CALLBACK RawToleranceProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* r = reinterpret_cast<RawTolerance*>(::GetWindowLongPtrA(h, DWLP_USER));
    switch (m) {
    // The pointer is stored before Init, because messages sent during Init reach both procedures
    // and look it up there.
    case WM_INITDIALOG:
        ::SetWindowLongPtrA(h, DWLP_USER, l);
        Init(*reinterpret_cast<RawTolerance*>(l), h);
        return TRUE;
    case WM_PAINT:
        DrawStyleFrame(h, r ? r->dpi : kBaseDpi);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) {
            ::EndDialog(h, LOWORD(w));
            return TRUE;
        }
        // Drops the notices of WriteField's own changes and those that arrive before the state is
        // stored.
        if (!r || r->writing) return FALSE;
        if (HIWORD(w) == EN_CHANGE && LOWORD(w) == IDC_TOLERANCE_CODE) {
            OnCodeChanged(*r);
        } else if (HIWORD(w) == EN_CHANGE && LOWORD(w) == IDC_TOLERANCE_BASESIZE) {
            OnSizeChanged(*r);
        } else if (HIWORD(w) == EN_CHANGE && (LOWORD(w) == IDC_TOLERANCE_UPPER || LOWORD(w) == IDC_TOLERANCE_LOWER)) {
            // Deviations typed by hand no longer belong to a code, so it is emptied. The flag
            // keeps this from running OnCodeChanged.
            WriteField(*r, IDC_TOLERANCE_CODE, "");
        } else if (HIWORD(w) == CBN_SELENDOK && LOWORD(w) == IDC_TOLERANCE_TYPE) {
            int type = static_cast<int>(::SendDlgItemMessageA(h, IDC_TOLERANCE_TYPE, CB_GETCURSEL, 0, 0));
            if (LoadLayout(*r, type)) WriteField(*r, IDC_TOLERANCE_CODE, r->cells.SelectedText());
            // Looks up even if the layout could not be loaded, with the code that is then still in
            // the field.
            ShowDeviations(*r, FieldText(h, IDC_TOLERANCE_CODE));
        }
        return FALSE;
    case WM_DESTROY:
        if (r) Finish(*r);
        return FALSE;
    }
    return FALSE;
}

}  // namespace

char* RunRawToleranceDialog() {
    // The modal call returns only after the dialog is gone, so a local outlives every use of the
    // pointer handed over.
    RawTolerance raw;
    ::DialogBoxParamA(Module(), MAKEINTRESOURCEA(IDD_TOLERANCE), Host(), RawToleranceProc,
                      reinterpret_cast<LPARAM>(&raw));
    return nullptr;
}

}  // namespace kvbench
