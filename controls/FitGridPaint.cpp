// Painting of the fit grid: everything is drawn in the paint handler (on the
// screen and for printing); a change of a text or of the selection marks its
// cells for the next paint and has it done at once.
#include "FitGrid.h"

using namespace kelvora;

void CFitGrid::OnPaint() {
    if (m_bLayoutDirty) RecalcLayout();  // first: showing or hiding a bar invalidates
    CPaintDC dc(this);
    PaintGrid(dc, dc.m_ps.rcPaint);
    m_bSelectionCovered = FALSE;
}

void CFitGrid::InvalidateCell(int nRow, int nCol) {
    // Not bound yet, or hidden: the first paint after showing draws it.
    if (!m_hWnd || !::IsWindowVisible(m_hWnd)) return;
    FitRect box;
    if (m_bLayoutDirty) {
        Invalidate(FALSE);  // where the cells go is known only after the layout
    } else if (FitCellBox(Geometry(), CurrentLayout(), nRow, nCol, &box)) {
        RECT rect = {box.left, box.top, box.right, box.bottom};
        ::InvalidateRect(m_hWnd, &rect, FALSE);
    }
}

void CFitGrid::ShowChanges() {
    if (m_nBatchDepth == 0 && m_hWnd) ::UpdateWindow(m_hWnd);
}

bool CFitGrid::IsCellPending(int nRow, int nCol) const {
    FitRect box;
    if (!m_hWnd || !FitCellBox(Geometry(), CurrentLayout(), nRow, nCol, &box)) return false;
    CRgn update;
    update.CreateRectRgn(0, 0, 0, 0);
    if (::GetUpdateRgn(m_hWnd, update, FALSE) <= NULLREGION) return false;
    RECT rect = {box.left, box.top, box.right, box.bottom};
    return ::RectInRegion(update, &rect) != FALSE;
}

void CFitGrid::PaintGrid(CDC& dc, const RECT& rcPaint) {
    FitGridGeometry g = Geometry();
    FitLayout layout = CurrentLayout();
    FitRect client;
    client.right = layout.clientWidth;
    client.bottom = layout.clientHeight;
    FitRect painted;
    painted.left = rcPaint.left;
    painted.top = rcPaint.top;
    painted.right = rcPaint.right;
    painted.bottom = rcPaint.bottom;
    // The static class draws with its parent's clipping: keep to our client
    // area, and to the part being painted.
    FitRect area = IntersectFitRects(client, painted);
    if (area.IsEmpty()) return;
    int saved = dc.SaveDC();
    CRgn clip;
    clip.CreateRectRgn(area.left, area.top, area.right, area.bottom);
    dc.SelectClipRgn(&clip);
    dc.FillSolidRect(area.left, area.top, area.Width(), area.Height(), m_crBack);

    FitPaintExtent extent = ComputeFitPaintExtent(g, layout);
    CPen gridPen(PS_SOLID, 1, m_crGrid);
    HGDIOBJ oldPen = dc.SelectObject(&gridPen);
    for (int i = 1; i <= extent.rows; ++i) {
        dc.MoveTo(0, i * g.cellHeight);
        dc.LineTo(extent.width, i * g.cellHeight);
    }
    for (int j = 1; j <= extent.cols; ++j) {
        dc.MoveTo(j * g.cellWidth, 0);
        dc.LineTo(j * g.cellWidth, extent.height);
    }

    CFont font;
    LOGFONTA cellFont = CellFont();
    font.CreateFontIndirect(&cellFont);
    HGDIOBJ oldFont = dc.SelectObject(&font);
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(m_crBack);
    int firstRow = layout.vert.Offset(), firstCol = layout.horz.Offset();
    for (int a = 0; a < extent.rows; ++a) {
        for (int b = 0; b < extent.cols; ++b) {
            // Neither the text nor the fraction bar may touch the grid lines.
            FitRect inner = IntersectFitRects(FitCellInterior(g, a, b), area);
            if (inner.IsEmpty()) continue;
            int row = firstRow + a, col = firstCol + b;
            COLORREF color = m_cells.Color(row, col);
            CPen textPen(PS_SOLID, 1, color);
            dc.SelectObject(&textPen);
            dc.SetTextColor(color);
            CRgn cellClip;
            cellClip.CreateRectRgn(inner.left, inner.top, inner.right, inner.bottom);
            dc.SelectClipRgn(&cellClip);
            DrawCellText(dc, m_cells.Text(row, col), b * g.cellWidth + g.cellWidth / 2,
                         a * g.cellHeight + g.cellHeight / 2);
            dc.SelectObject(&gridPen);
        }
    }
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
    dc.SelectClipRgn(&clip);
    if (!m_bSelectionCovered) DrawCellOn(dc, font, m_cells.SelRow(), m_cells.SelCol(), TRUE, area);
    dc.RestoreDC(saved);
}

void CFitGrid::DrawCellOn(CDC& dc, CFont& font, int nRow, int nCol, BOOL bSelected, const FitRect& area) {
    FitGridGeometry g = Geometry();
    FitLayout layout = CurrentLayout();
    FitRect box;
    if (!FitCellBox(g, layout, nRow, nCol, &box)) return;  // scrolled out of view
    FitRect shown = IntersectFitRects(box, area);
    if (shown.IsEmpty()) return;
    int saved = dc.SaveDC();
    CRgn clip;
    clip.CreateRectRgn(shown.left, shown.top, shown.right, shown.bottom);
    dc.SelectClipRgn(&clip);
    COLORREF fill = bSelected ? m_crSelBack : m_crBack;
    COLORREF color = bSelected ? m_crSelText : m_cells.Color(nRow, nCol);
    dc.FillSolidRect(box.left, box.top, box.Width(), box.Height(), fill);
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(fill);
    dc.SetTextColor(color);
    CPen textPen(PS_SOLID, 1, color);
    CPen gridPen(PS_SOLID, 1, m_crGrid);
    HGDIOBJ oldFont = dc.SelectObject(&font);
    HGDIOBJ oldPen = dc.SelectObject(&textPen);
    DrawCellText(dc, m_cells.Text(nRow, nCol), box.left + g.cellWidth / 2, box.top + g.cellHeight / 2);

    // The fill covered the cell's top and left grid lines: draw them again.
    dc.SelectObject(&gridPen);
    FitPathStep steps[4];
    FitCellBorder(layout, box, nRow == layout.vert.Offset(), nCol == layout.horz.Offset(), steps);
    dc.MoveTo(box.left, box.top);
    for (const FitPathStep& step : steps) {
        if (step.draw)
            dc.LineTo(step.x, step.y);
        else
            dc.MoveTo(step.x, step.y);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
    dc.RestoreDC(saved);
}

void CFitGrid::DrawCellText(CDC& dc, const CString& strText, int cx, int cy) {
    FitCellText text = SplitFitCellText(strText, m_strSeparator);
    if (!text.fraction) {
        // Bottom at half the font height below the centre: centred for the cell font.
        dc.SetTextAlign(TA_BOTTOM | TA_CENTER);
        dc.TextOut(cx, cy + CellFont().lfHeight / 2, text.upper);
        return;
    }
    dc.SetTextAlign(TA_BOTTOM | TA_CENTER);
    dc.TextOut(cx, cy, text.upper);
    dc.SetTextAlign(TA_TOP | TA_CENTER);
    dc.TextOut(cx, cy, text.lower);
    int half = Geometry().cellWidth / 3;
    dc.MoveTo(cx - half, cy);
    dc.LineTo(cx + half, cy);
}
