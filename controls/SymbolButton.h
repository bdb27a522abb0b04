// CSymbolButton: an owner-drawn push button that shows the picture of the
// chosen symbol and a drop marker; a click opens its palette of symbols
// (CSymbolPalette). A symbol is one resource number: its bitmap, the control
// identifier of its palette cell and the string of its tooltip.
#pragma once
#include "controls/SymbolLayout.h"
#include "controls/SymbolSet.h"
#include "framework/Afx.h"

// Sent to the button's parent after a pick: wParam = button id, lParam = button window.
#define WM_SYMBOLPICKED (WM_USER + 1001)

class CSymbolPalette;

class CSymbolButton : public CButton {
public:
    CSymbolButton() = default;
    ~CSymbolButton() override;

    // Cell size, arrangement, face and symbols of `set`; creates the palette.
    // Symbols and palette belong to the button's window: the palette goes with
    // it, the symbols (and the choice) when a next window (a dialog's next run)
    // is filled.
    void Fill(const kelvora::SymbolSet& set);
    BOOL SetCurSel(int nIndex);
    int GetCurSel() const;
    // The index of the symbol whose palette cell is hWnd; -1 for any other window.
    int FindItemByWindow(HWND hWnd) const;
    LPCSTR GetItemTip(UINT nID) const;
    int GetSymbolCount() const { return m_items.GetSize(); }

    // The dpi its sizes and pictures are for (the window's when it was filled).
    UINT GetDpi() const { return m_nDpi; }

protected:
    void PreSubclassWindow() override;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    void PostNcDestroy() override;
    // A click opens or closes the palette; the parent gets the click too.
    BOOL OnClicked();
    // The dialog moved to another dpi: sizes and pictures for it.
    LRESULT OnDpiChangedAfterParent(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    friend class CSymbolPalette;  // makes, shows and lets go of the cells
    struct SYMBOLITEM {
        UINT nID = 0;
        char szTip[256] = {};
        CButton btnCell;
    };
    SYMBOLITEM* GetItem(int nIndex) { return static_cast<SYMBOLITEM*>(m_items[nIndex]); }
    const SYMBOLITEM* GetItem(int nIndex) const { return static_cast<const SYMBOLITEM*>(m_items[nIndex]); }
    // Appends a symbol; creates the palette on the first call.
    void AddSymbol(UINT nBitmapID);
    void OpenPalette();
    void DestroyPalette();
    void RemoveSymbols();
    // Cell size, gaps and marker for m_nDpi from the set's 96-dpi sizes.
    void ScaleSizes();
    int Scaled(int pixels) const { return kelvora::ScaleToDpi(pixels, m_nDpi); }
    kelvora::SymbolCellSpacing CellSpacing() const { return {m_nCellWidth, m_nCellHeight, m_nGapX, m_nGapY}; }

    BOOL m_bFlat = FALSE;
    BOOL m_bDropMarker = TRUE;
    int m_nMarkerWidth = 15;
    int m_nMarkerHalf = 3;
    int m_nGapX = 1;
    int m_nGapY = 1;
    kelvora::SymbolArrangement m_arrangement;  // mode 2, 3 rows / 3 columns
    int m_nCurSel = -1;
    int m_nCellWidth = 30;
    int m_nCellHeight = 30;
    int m_nBaseCellWidth = 30;   // the set's cell size, at 96 dpi
    int m_nBaseCellHeight = 30;
    UINT m_nDpi = kelvora::kBaseDpi;
    CSymbolPalette* m_pPalette = nullptr;
    CPtrArray m_items;  // SYMBOLITEM*, owned; index = selection index
};
