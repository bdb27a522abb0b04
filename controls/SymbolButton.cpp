#include "controls/SymbolButton.h"

#include <memory>

#include "controls/SymbolPalette.h"

using kelvora::SymbolRect;

BEGIN_MESSAGE_MAP(CSymbolButton, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
    // An owner-drawn button reports the second click of a quick pair only so.
    ON_CONTROL_REFLECT_EX(BN_DOUBLECLICKED, OnClicked)
    ON_MESSAGE(WM_DPICHANGED_AFTERPARENT, OnDpiChangedAfterParent)
END_MESSAGE_MAP()

namespace {
SymbolRect ToSymbolRect(const RECT& r) { return SymbolRect{r.left, r.top, r.right, r.bottom}; }
CRect ToRect(const SymbolRect& r) { return CRect(r.left, r.top, r.right, r.bottom); }

// A frame of `width` lines inside `rect`.
void FrameLines(CDC& dc, CRect rect, CBrush& brush, int width) {
    for (int i = 0; i < width && rect.right > rect.left && rect.bottom > rect.top; ++i) {
        dc.FrameRect(&rect, &brush);
        ::InflateRect(&rect, -1, -1);
    }
}
}  // namespace

CSymbolButton::~CSymbolButton() {
    DestroyPalette();
    RemoveSymbols();
}

void CSymbolButton::DestroyPalette() {
    if (!m_pPalette) return;
    m_pPalette->DestroyWindow();  // gone already when the dialog destroyed its owned windows
    delete m_pPalette;
    m_pPalette = nullptr;
}

void CSymbolButton::RemoveSymbols() {
    for (int i = 0; i < m_items.GetSize(); ++i) delete GetItem(i);
    m_items.RemoveAll();
}

void CSymbolButton::PostNcDestroy() {
    // The palette and its cells were made for this window. The symbols stay
    // readable (the choice) until a next window adds its own.
    DestroyPalette();
    CButton::PostNcDestroy();
}

void CSymbolButton::PreSubclassWindow() {
    // The template's push button becomes owner-drawn and reports clicks.
    UINT style = (GetStyle() & 0xFF) | BS_OWNERDRAW | BS_NOTIFY;
    SendMessage(BM_SETSTYLE, style, TRUE);
    // BM_SETSTYLE changes only the button type; the notify flag is a window style.
    ModifyStyle(0, BS_NOTIFY);
    CButton::PreSubclassWindow();
}

void CSymbolButton::AddSymbol(UINT nBitmapID) {
    if (!m_pPalette) {
        RemoveSymbols();  // symbols without a palette are those of an ended window
        m_pPalette = new CSymbolPalette(this);  // owned by the button's window
    }
    std::unique_ptr<SYMBOLITEM> owned(new SYMBOLITEM);
    SYMBOLITEM* item = owned.get();
    m_items.Add(item);  // the list owns it from here
    owned.release();
    item->nID = nBitmapID;
    // Made where the grid puts it, so that opening the palette moves no cell
    // (with a fixed column count no cell ever moves as more are added).
    int index = m_items.GetSize() - 1;
    kelvora::SymbolGrid grid = kelvora::ComputeSymbolGrid(index + 1, m_arrangement);
    kelvora::SymbolPoint at = kelvora::CellPosition(index, grid.columns, CellSpacing());
    CRect cell(at.x, at.y, at.x + m_nCellWidth, at.y + m_nCellHeight);
    m_pPalette->CreateCell(item->btnCell, nBitmapID, cell, m_nDpi);
    lstrcpynA(item->szTip, AfxLoadString(nBitmapID), sizeof item->szTip);
}

BOOL CSymbolButton::SetCurSel(int nIndex) {
    m_nCurSel = nIndex;
    if (m_hWnd) Invalidate(TRUE);
    return TRUE;
}

int CSymbolButton::GetCurSel() const {
    return m_nCurSel >= 0 && m_nCurSel < m_items.GetSize() ? m_nCurSel : -1;
}

void CSymbolButton::Fill(const kelvora::SymbolSet& set) {
    m_nDpi = AfxGetWindowDpi(m_hWnd);
    m_nBaseCellWidth = set.cellWidth;
    m_nBaseCellHeight = set.cellHeight;
    ScaleSizes();
    m_arrangement = set.arrangement;
    m_bFlat = set.flat;
    m_bDropMarker = set.dropMarker;
    for (unsigned id : set.symbols) AddSymbol(id);
}

void CSymbolButton::ScaleSizes() {
    m_nCellWidth = Scaled(m_nBaseCellWidth);
    m_nCellHeight = Scaled(m_nBaseCellHeight);
    m_nGapX = m_nGapY = Scaled(1);
    m_nMarkerWidth = Scaled(15);
    m_nMarkerHalf = Scaled(3);
}

LRESULT CSymbolButton::OnDpiChangedAfterParent(WPARAM, LPARAM) {
    UINT dpi = AfxGetWindowDpi(m_hWnd);
    if (dpi != m_nDpi) {
        m_nDpi = dpi;
        ScaleSizes();
        if (m_pPalette) {
            m_pPalette->ShowWindow(SW_HIDE);
            m_pPalette->Rescale(m_nDpi, m_nCellWidth, m_nCellHeight);
        }
        Invalidate(TRUE);
    }
    return Default();
}

int CSymbolButton::FindItemByWindow(HWND hWnd) const {
    for (int i = 0; i < m_items.GetSize(); ++i)
        if (GetItem(i)->btnCell.m_hWnd == hWnd) return i;
    return -1;
}

LPCSTR CSymbolButton::GetItemTip(UINT nID) const {
    for (int i = 0; i < m_items.GetSize(); ++i)
        if (GetItem(i)->nID == nID) return GetItem(i)->szTip;
    return nullptr;
}

void CSymbolButton::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    // Pressed or not, the face is the same; nothing to draw for that alone.
    if (lpDIS->itemAction == ODA_SELECT) return;
    CDC dc;
    dc.Attach(lpDIS->hDC);
    CRect item(lpDIS->rcItem);
    kelvora::SymbolFace face =
        kelvora::ComputeSymbolFace(ToSymbolRect(item), m_bDropMarker != FALSE, m_nMarkerWidth, m_nMarkerHalf);
    CRect picture = ToRect(face.picture), strip = ToRect(face.strip);

    // The picture is the one its palette cell shows, loaded once for both.
    // A change of focus only redraws the frames over the face already shown.
    int sel = lpDIS->itemAction == ODA_FOCUS ? -1 : GetCurSel();
    if (HBITMAP bitmap = sel >= 0 && m_pPalette ? m_pPalette->Picture(sel) : nullptr) {
        BITMAP bm = {};
        ::GetObjectA(bitmap, sizeof bm, &bm);
        CDC mem;
        if (mem.CreateCompatibleDC(&dc)) {
            HGDIOBJ old = mem.SelectObject(bitmap);
            int x = kelvora::CenteredOrigin(picture.left, picture.right, bm.bmWidth);
            int y = kelvora::CenteredOrigin(picture.top, picture.bottom, bm.bmHeight);
            dc.BitBlt(x, y, bm.bmWidth, bm.bmHeight, &mem, 0, 0, SRCCOPY);
            mem.SelectObject(old);
        }
    }

    CBrush black(RGB(0, 0, 0));
    int line = Scaled(1);  // the black lines' width
    if (m_bFlat) {
        FrameLines(dc, picture, black, line);
        FrameLines(dc, item, black, line);
    } else {
        dc.DrawEdge(&picture, EDGE_RAISED, BF_RIGHT);
        dc.DrawEdge(&strip, EDGE_RAISED, BF_LEFT);
        dc.DrawEdge(&item, EDGE_RAISED, BF_RECT);
    }
    if (m_bDropMarker) {
        CRect marker = ToRect(face.marker);
        dc.FillRect(&marker, &black);
    }
    if (lpDIS->itemState & ODS_FOCUS) FrameLines(dc, item, black, line);
    dc.Detach();
}

BOOL CSymbolButton::OnClicked() {
    if (m_pPalette && m_pPalette->m_hWnd) {
        if (m_pPalette->IsWindowVisible())
            m_pPalette->ShowWindow(SW_HIDE);
        else
            OpenPalette();
    }
    return FALSE;  // the dialog's own click handler runs too
}

void CSymbolButton::OpenPalette() {
    kelvora::SymbolGrid grid = kelvora::ComputeSymbolGrid(m_items.GetSize(), m_arrangement);
    kelvora::SymbolCellSpacing spacing = CellSpacing();
    kelvora::SymbolSize size = kelvora::ComputePaletteSize(grid, spacing, ::GetSystemMetrics(SM_CXDLGFRAME),
                                                           ::GetSystemMetrics(SM_CYDLGFRAME));
    CRect button;
    GetWindowRect(&button);
    kelvora::SymbolPoint at = kelvora::PlacePalette(ToSymbolRect(button), size, ::GetSystemMetrics(SM_CXSCREEN),
                                                    ::GetSystemMetrics(SM_CYSCREEN));
    m_pPalette->MoveWindow(at.x, at.y, size.cx, size.cy, TRUE);
    for (int i = 0; i < m_items.GetSize(); ++i) {
        kelvora::SymbolPoint cell = kelvora::CellPosition(i, grid.columns, spacing);
        // Moving a window costs even when it stays where it is: only cells the grid moved.
        CWnd& btn = GetItem(i)->btnCell;
        CRect now;
        btn.GetWindowRect(&now);
        m_pPalette->ScreenToClient(&now);
        if (now.left != cell.x || now.top != cell.y)
            btn.SetWindowPos(nullptr, cell.x, cell.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_pPalette->ResetPress();
    m_pPalette->ShowWindow(SW_SHOW);
}
