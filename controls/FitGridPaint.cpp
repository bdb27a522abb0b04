// Painting of the fit grid: the whole view in the paint handler (on the
// screen and for printing), and single cells drawn at once when a text or the
// selection changes.
#include "FitGrid.h"

using namespace kelvora;

void CFitGrid::OnPaint() {
    if (m_bLayoutDirty) RecalcLayout();  // first: showing or hiding a bar invalidates
    CPaintDC dc(this);
    PaintGrid(dc);
}

void CFitGrid::PaintGrid(CDC& dc) {
    FitGridGeometry g = Geometry();
    FitLayout layout = CurrentLayout();
    FitRect client;
    client.right = layout.clientWidth;
    client.bottom = layout.clientHeight;
    int saved = dc.SaveDC();
    // The static class draws with its parent's clipping: keep to our client area.
    CRgn clip;
    clip.CreateRectRgn(0, 0, client.right, client.bottom);
    dc.SelectClipRgn(&clip);
    dc.FillSolidRect(0, 0, client.right, client.bottom, m_crBack);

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
    font.CreateFontIndirect(&m_logFont);
    HGDIOBJ oldFont = dc.SelectObject(&font);
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(m_crBack);
    int firstRow = layout.vert.Offset(), firstCol = layout.horz.Offset();
    for (int a = 0; a < extent.rows; ++a) {
        for (int b = 0; b < extent.cols; ++b) {
            int row = firstRow + a, col = firstCol + b;
            COLORREF color = m_cells.Color(row, col);
            CPen textPen(PS_SOLID, 1, color);
            dc.SelectObject(&textPen);
            dc.SetTextColor(color);
            // Neither the text nor the fraction bar may touch the grid lines.
            FitRect inner = IntersectFitRects(FitCellInterior(g, a, b), client);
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
    DrawCellOn(dc, font, m_cells.SelRow(), m_cells.SelCol(), TRUE);
    dc.RestoreDC(saved);
}

void CFitGrid::DrawCell(int nRow, int nCol, BOOL bSelected) {
    // Not bound yet, or hidden: the first paint after showing draws it.
    if (!::IsWindowVisible(m_hWnd)) return;
    CClientDC dc(this);
    CFont font;
    font.CreateFontIndirect(&m_logFont);
    DrawCellOn(dc, font, nRow, nCol, bSelected);
}

void CFitGrid::DrawCellOn(CDC& dc, CFont& font, int nRow, int nCol, BOOL bSelected) {
    FitGridGeometry g = Geometry();
    FitLayout layout = CurrentLayout();
    FitRect box;
    if (!FitCellBox(g, layout, nRow, nCol, &box)) return;  // scrolled out of view
    int saved = dc.SaveDC();
    CRgn clip;
    clip.CreateRectRgn(box.left, box.top, box.right, box.bottom);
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
        dc.TextOut(cx, cy + m_logFont.lfHeight / 2, text.upper);
        return;
    }
    dc.SetTextAlign(TA_BOTTOM | TA_CENTER);
    dc.TextOut(cx, cy, text.upper);
    dc.SetTextAlign(TA_TOP | TA_CENTER);
    dc.TextOut(cx, cy, text.lower);
    int half = m_nCellWidth / 3;
    dc.MoveTo(cx - half, cy);
    dc.LineTo(cx + half, cy);
}
