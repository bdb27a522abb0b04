#include "FitGrid.h"

#include <cstring>

using namespace kelvora;

BEGIN_MESSAGE_MAP(CFitGrid, CStatic)
    ON_WM_NCHITTEST()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_MESSAGE(WM_DPICHANGED_AFTERPARENT, OnDpiChangedAfterParent)
END_MESSAGE_MAP()

CFitGrid::CFitGrid() : m_strSeparator("/") {
    memset(&m_logFont, 0, sizeof m_logFont);
    m_logFont.lfHeight = 14;
    m_logFont.lfWeight = FW_NORMAL;
    m_logFont.lfCharSet = ANSI_CHARSET;
    m_logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
    m_logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    m_logFont.lfQuality = DEFAULT_QUALITY;
    m_logFont.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    strcpy(m_logFont.lfFaceName, "MS Sans Serif");
}

CFitGrid::~CFitGrid() = default;

// ---------------------------------------------------------------- operations

void CFitGrid::SetGridSize(int nRows, int nCols) {
    if (m_cells.SetSize(nRows, nCols)) m_bLayoutDirty = TRUE;
}

void CFitGrid::SetScrollOrigin(int nFirstCol, int nFirstRow) {
    m_nFirstCol = nFirstCol;
    m_nFirstRow = nFirstRow;
}

void CFitGrid::SetCellWidth(int cx) {
    if (cx >= 1) m_nCellWidth = cx;
}

void CFitGrid::SetCellHeight(int cy) {
    if (cy >= 1) m_nCellHeight = cy;
}

BOOL CFitGrid::SetCell(int nRow, int nCol, const CString& strText, COLORREF crText) {
    if (!m_cells.Set(nRow, nCol, strText, crText)) return FALSE;
    if (nRow == m_cells.SelRow() && nCol == m_cells.SelCol() && !IsCellPending(nRow, nCol))
        m_bSelectionCovered = TRUE;
    InvalidateCell(nRow, nCol);
    ShowChanges();
    return TRUE;
}

void CFitGrid::EndCellBatch() {
    if (m_nBatchDepth == 0 || --m_nBatchDepth > 0) return;
    ShowChanges();
}

BOOL CFitGrid::FindCell(int& nRow, int& nCol, const CString& strText) const {
    return m_cells.Find(strText, &nRow, &nCol);
}

void CFitGrid::SelectCell(int nRow, int nCol) {
    if (!m_cells.Contains(nRow, nCol)) return;
    InvalidateCell(m_cells.SelRow(), m_cells.SelCol());
    m_cells.Select(nRow, nCol);
    m_bSelectionCovered = FALSE;
    InvalidateCell(nRow, nCol);
    ShowChanges();
}

CString CFitGrid::GetSelectedText() const { return m_cells.SelectedText(); }

BOOL CFitGrid::CellFromPoint(CPoint point, int& nRow, int& nCol) const {
    FitHit hit = HitFitCell(Geometry(), CurrentLayout(), point.x, point.y);
    if (!hit.onCell) return FALSE;
    nRow = hit.row;
    nCol = hit.col;
    return TRUE;
}

CString CFitGrid::GetCellText(int nRow, int nCol) const {
    return m_cells.Contains(nRow, nCol) ? m_cells.Text(nRow, nCol) : CString();
}

// ---------------------------------------------------------------- dpi

void CFitGrid::PreSubclassWindow() {
    m_nDpi = AfxGetWindowDpi(m_hWnd);
    CStatic::PreSubclassWindow();
}

LRESULT CFitGrid::OnDpiChangedAfterParent(WPARAM, LPARAM) {
    UINT dpi = AfxGetWindowDpi(m_hWnd);
    if (dpi != m_nDpi) {
        m_nDpi = dpi;
        m_bLayoutDirty = TRUE;  // other cell sizes: other bars and ranges
        Invalidate(TRUE);
    }
    return Default();
}

LOGFONTA CFitGrid::CellFont() const {
    LOGFONTA lf = m_logFont;
    lf.lfHeight = kelvora::ScaleToDpi(m_logFont.lfHeight, m_nDpi);
    return lf;
}

// ---------------------------------------------------------------- layout

FitGridGeometry CFitGrid::Geometry() const {
    FitGridGeometry g;
    g.rows = m_cells.Rows();
    g.cols = m_cells.Cols();
    g.cellWidth = kelvora::ScaleToDpi(m_nCellWidth, m_nDpi);
    g.cellHeight = kelvora::ScaleToDpi(m_nCellHeight, m_nDpi);
    return g;
}

FitBarMetrics CFitGrid::BarMetrics() const {
    FitBarMetrics m;
    m.vBarWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    m.vArrowHeight = ::GetSystemMetrics(SM_CYVSCROLL);
    m.vThumbHeight = ::GetSystemMetrics(SM_CYVTHUMB);
    m.hBarHeight = ::GetSystemMetrics(SM_CYHSCROLL);
    m.hArrowWidth = ::GetSystemMetrics(SM_CXHSCROLL);
    m.hThumbWidth = ::GetSystemMetrics(SM_CXHTHUMB);
    // The thumbs as the system draws them, where it tells.
    SCROLLBARINFO info = {};
    info.cbSize = sizeof info;
    if (m_hWnd && ::GetScrollBarInfo(m_hWnd, OBJID_VSCROLL, &info) && info.xyThumbBottom > info.xyThumbTop)
        m.vThumbHeight = info.xyThumbBottom - info.xyThumbTop;
    if (m_hWnd && ::GetScrollBarInfo(m_hWnd, OBJID_HSCROLL, &info) && info.xyThumbBottom > info.xyThumbTop)
        m.hThumbWidth = info.xyThumbBottom - info.xyThumbTop;
    return m;
}

FitLayout CFitGrid::CurrentLayout() const {
    FitLayout layout = m_layout;
    CRect client;
    GetClientRect(&client);
    layout.clientWidth = client.Width();
    layout.clientHeight = client.Height();
    return layout;
}

static void ApplyBar(CWnd* pWnd, int nBar, const FitScrollBar& bar) {
    if (!bar.shown) {
        pWnd->ShowScrollBar(nBar, FALSE);
        return;
    }
    // Range and position first and without drawing: a bar drawn at once for
    // each of them costs more than the rest of the grid's paint. Showing a
    // hidden bar draws the frame anyway; a bar already shown is drawn with
    // the frame's next paint.
    pWnd->SetScrollRange(nBar, 0, bar.max, FALSE);
    pWnd->SetScrollPos(nBar, bar.pos, FALSE);
    bool wasShown = (pWnd->GetStyle() & (nBar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
    pWnd->ShowScrollBar(nBar, TRUE);
    if (wasShown) ::RedrawWindow(pWnd->m_hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

void CFitGrid::RecalcLayout() {
    m_bLayoutDirty = FALSE;
    // The bars of an earlier layout narrow the client area; measure without them.
    FitBarMetrics bars = BarMetrics();
    CRect client;
    GetClientRect(&client);
    DWORD style = GetStyle();
    int fullWidth = client.Width() + ((style & WS_VSCROLL) ? bars.vBarWidth : 0);
    int fullHeight = client.Height() + ((style & WS_HSCROLL) ? bars.hBarHeight : 0);
    m_layout = ComputeFitLayout(Geometry(), fullWidth, fullHeight, bars, m_nFirstCol, m_nFirstRow);
    ApplyBar(this, SB_VERT, m_layout.vert);
    ApplyBar(this, SB_HORZ, m_layout.horz);
}

// ---------------------------------------------------------------- mouse

LRESULT CFitGrid::OnNcHitTest(CPoint) {
    // The scroll bars too: their presses come here and the grid scrolls itself.
    return HTCLIENT;
}

void CFitGrid::OnLButtonDown(UINT, CPoint point) {
    PressAt(point);
    Default();
}

void CFitGrid::OnLButtonDblClk(UINT, CPoint point) {
    PressAt(point);
    Default();
}

void CFitGrid::PressAt(CPoint point) {
    FitLayout layout = CurrentLayout();
    FitHit hit = HitFitCell(Geometry(), layout, point.x, point.y);
    if (hit.inClient) {
        if (hit.onCell) SelectCell(hit.row, hit.col);
        HWND hParent = ::GetParent(m_hWnd);
        if (hParent) ::PostMessageA(hParent, WM_GRIDCLICKED, 0, 0);
        return;
    }
    m_nDragX = point.x;
    m_nDragY = point.y;
    FitBarPress press = PressFitScrollBar(layout, BarMetrics(), m_nHPage, m_nVPage, point.x, point.y);
    if (press.startDrag) {
        m_nDragBar = press.bar;
        SetCapture();
    } else if (press.step != 0) {
        const FitScrollBar& bar = press.bar == kFitDragHorz ? m_layout.horz : m_layout.vert;
        ScrollTo(press.bar, bar.Clamp(bar.pos + press.step));
    }
}

void CFitGrid::ScrollTo(int nBar, int nPos) {
    if (nBar == kFitDragHorz) {
        m_layout.horz.pos = nPos;
        SetScrollPos(SB_HORZ, nPos, TRUE);
    } else {
        m_layout.vert.pos = nPos;
        SetScrollPos(SB_VERT, nPos, TRUE);
    }
    Invalidate(TRUE);
}

void CFitGrid::OnMouseMove(UINT, CPoint point) {
    if (m_nDragBar != kFitDragNone) {
        FitLayout layout = CurrentLayout();
        FitBarMetrics bars = BarMetrics();
        FitDragMove move;
        if (m_nDragBar == kFitDragHorz) {
            FitBarSpan span{layout.clientWidth, bars.hArrowWidth, bars.hThumbWidth};
            m_nDragY = point.y;
            move = DragFitThumb(layout.horz, span, point.x, m_nDragX);
            if (move.moved) m_nDragX = move.dragCoord;
        } else {
            FitBarSpan span{layout.clientHeight, bars.vArrowHeight, bars.vThumbHeight};
            m_nDragX = point.x;
            move = DragFitThumb(layout.vert, span, point.y, m_nDragY);
            if (move.moved) m_nDragY = move.dragCoord;
        }
        if (move.moved) {
            ScrollTo(m_nDragBar, move.pos);
            // Pull the cursor back to the point of the new position, so the
            // view moves one row or column per mouse move.
            CPoint cursor(m_nDragX, m_nDragY);
            ClientToScreen(&cursor);
            ::SetCursorPos(cursor.x, cursor.y);
        }
    }
    Default();
}

void CFitGrid::OnLButtonUp(UINT, CPoint) {
    if (m_nDragBar != kFitDragNone) {
        m_nDragBar = kFitDragNone;
        ::ReleaseCapture();
    }
    Default();
}

void CFitGrid::OnCaptureChanged(CWnd*) {
    // Capture taken away mid-drag (another window, a message box): without
    // this, plain mouse moves over the grid would go on scrolling it.
    m_nDragBar = kFitDragNone;
    Default();
}
