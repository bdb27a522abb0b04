// CSymbolPalette: the popup grid of symbol cells of one CSymbolButton. It
// watches its cells' mouse messages before they are dispatched: a press and a
// release on the same cell pick that symbol.
#pragma once
#include <vector>

#include "framework/Afx.h"

class CSymbolButton;

class CSymbolPalette : public CWnd {
public:
    // Creates the (hidden) palette window for pButton at once.
    explicit CSymbolPalette(CSymbolButton* pButton);
    ~CSymbolPalette() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Forgets the cell of an earlier press (the palette is being opened).
    void ResetPress() { ::SetRectEmpty(&m_rcPressed); }
    // Makes the window of a symbol's cell showing its picture; the palette
    // ends the cell's binding and frees the picture when its window goes.
    // Cells are made in the button's symbol order; the picture is the set's for `dpi`.
    BOOL CreateCell(CButton& cell, UINT nID, const RECT& rect, UINT dpi);
    // Every cell's picture for another dpi, and the cells at their new size.
    void Rescale(UINT dpi, int cellWidth, int cellHeight);
    // The picture of the symbol at `index` (the cell's), kept by the palette:
    // the button's face draws it too. Null when it could not be loaded.
    HBITMAP Picture(int index) const;

protected:
    void OnKillFocus(CWnd* pNewWnd);
    void OnDestroy();
    void OnNcDestroy();  // the button owns and deletes the palette
    BOOL OnToolTipNeedText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void Pick(HWND hCell);
    void ReleaseCells();
    void FreeBitmaps();
    static bool IsPress(UINT message) { return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK; }

    RECT m_rcPressed = {0, 0, 0, 0};  // screen rectangle of the cell last pressed
    CSymbolButton* m_pButton;
    std::vector<HBITMAP> m_bitmaps;  // the cells' pictures by symbol index, freed once the cells are gone
};
