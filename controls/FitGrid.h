// CFitGrid: a read-only table of short coloured texts on a static control of
// the parent dialog (subclassed). It paints everything itself, highlights the
// one selected cell, posts WM_GRIDCLICKED to its parent after each click in
// its client area, and runs its own scroll bars: it reports the whole window
// as client area, so presses on the bars come to it as ordinary mouse input.
#pragma once
#include "controls/FitGridCells.h"
#include "controls/FitGridLayout.h"
#include "framework/Afx.h"

// Posted (wParam 0, lParam 0) after every press or double click in the client
// area, once the selection has moved to the clicked cell.
#define WM_GRIDCLICKED (WM_USER + 5)

class CFitGrid : public CStatic {
public:
    CFitGrid();
    ~CFitGrid() override;

    // Ignored unless both are at least 1 (and the table stays within the
    // cell limit). Empties every text; the next paint lays the grid out
    // again. Nothing is repainted until the owner invalidates the control.
    void SetGridSize(int nRows, int nCols);
    // The scroll positions the next layout starts from, limited to the ranges.
    void SetScrollOrigin(int nFirstCol, int nFirstRow);
    // Cell size in pixels; a value below 1 is ignored.
    void SetCellWidth(int cx);
    void SetCellHeight(int cy);
    // Stores text and colour and shows the cell at once; the selected cell is
    // shown unselected until the next paint or selection change. Within a
    // batch the cell is shown when the batch ends.
    BOOL SetCell(int nRow, int nCol, const CString& strText, COLORREF crText);
    // Filling many cells: between these, SetCell and SelectCell only
    // invalidate; the end paints what they changed, in one paint.
    // Batches nest; CellBatch holds one for a scope.
    void BeginCellBatch() { ++m_nBatchDepth; }
    void EndCellBatch();
    class CellBatch {
    public:
        explicit CellBatch(CFitGrid& grid) : m_grid(grid) { grid.BeginCellBatch(); }
        ~CellBatch() { m_grid.EndCellBatch(); }
        CellBatch(const CellBatch&) = delete;
        CellBatch& operator=(const CellBatch&) = delete;

    private:
        CFitGrid& m_grid;
    };
    BOOL FindCell(int& nRow, int& nCol, const CString& strText) const;
    // Moves the highlight; a cell outside the view is selected without scrolling.
    void SelectCell(int nRow, int nCol);
    CString GetSelectedText() const;
    // The cell under a point of the grid window (client coordinates) and its text.
    BOOL CellFromPoint(CPoint point, int& nRow, int& nCol) const;
    CString GetCellText(int nRow, int nCol) const;

protected:
    void RecalcLayout();
    // Marks a cell for the next paint (the whole grid while the layout is
    // due); ShowChanges paints what is marked, unless a batch is open.
    void InvalidateCell(int nRow, int nCol);
    void ShowChanges();
    bool IsCellPending(int nRow, int nCol) const;  // within the update region already

    LRESULT OnNcHitTest(CPoint point);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    // Cells, font and layout follow the dpi of the window (96-dpi sizes are given).
    void PreSubclassWindow() override;
    LRESULT OnDpiChangedAfterParent(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    kelvora::FitGridGeometry Geometry() const;  // cell sizes at the window's dpi
    LOGFONTA CellFont() const;                  // m_logFont at the window's dpi
    kelvora::FitBarMetrics BarMetrics() const;
    // The last layout with the client size of now.
    kelvora::FitLayout CurrentLayout() const;
    void PaintGrid(CDC& dc, const RECT& rcPaint);
    void DrawCellOn(CDC& dc, CFont& font, int nRow, int nCol, BOOL bSelected, const kelvora::FitRect& area);
    void DrawCellText(CDC& dc, const CString& strText, int cx, int cy);
    void PressAt(CPoint point);
    void ScrollTo(int nBar, int nPos);

    LOGFONTA m_logFont;
    int m_nFirstCol = 0;
    int m_nFirstRow = 0;
    int m_nDragBar = kelvora::kFitDragNone;
    int m_nVPage = 3;
    int m_nHPage = 3;
    int m_nCellWidth = 1;   // at 96 dpi
    int m_nCellHeight = 1;
    UINT m_nDpi = kelvora::kBaseDpi;
    BOOL m_bLayoutDirty = TRUE;
    CString m_strSeparator;
    int m_nDragX = 0;  // mouse point standing for the thumb's position during a drag
    int m_nDragY = 0;
    kelvora::FitGridCells m_cells;  // counts, texts, colours, selection
    int m_nBatchDepth = 0;
    BOOL m_bSelectionCovered = FALSE;  // SetCell wrote the selected cell: the next paint shows it unselected
    kelvora::FitLayout m_layout;    // bars, their ranges and positions, visible counts
    COLORREF m_crBack = RGB(255, 255, 255);
    COLORREF m_crGrid = RGB(0, 0, 0);
    COLORREF m_crSelBack = RGB(0, 0, 155);
    COLORREF m_crSelText = RGB(255, 255, 255);
};
