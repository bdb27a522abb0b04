#include "controls/SymbolPalette.h"

#include "controls/SymbolButton.h"

BEGIN_MESSAGE_MAP(CSymbolPalette, CWnd)
    ON_WM_KILLFOCUS()
    ON_WM_DESTROY()
    ON_WM_NCDESTROY()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, OnToolTipNeedText)
END_MESSAGE_MAP()

CSymbolPalette::CSymbolPalette(CSymbolButton* pButton) : m_pButton(pButton) {
    // One class for every palette of the process; the system brush needs no freeing.
    LPCSTR cls = AfxRegisterWndClass(CS_SAVEBITS | CS_CLASSDC | CS_HREDRAW | CS_VREDRAW, nullptr,
                                     ::GetSysColorBrush(COLOR_BTNFACE), nullptr);
    // A popup with the button as parent: the system makes the button's
    // top-level window its owner. None of its creation messages need us.
    CreateThenBind(0, cls, nullptr, WS_POPUP | WS_DLGFRAME, CRect(0, 0, 0, 0), pButton->GetSafeHwnd(), nullptr,
                   TRUE);
    if (m_hWnd) EnableToolTips(TRUE);
}

CSymbolPalette::~CSymbolPalette() {
    // Going while its window lives: the window goes first, through the
    // handlers below, so the cells' pictures are freed after the cells.
    DestroyWindow();
    FreeBitmaps();  // none left when the handlers ran
}

BOOL CSymbolPalette::CreateCell(CButton& cell, UINT nID, const RECT& rect, UINT dpi) {
    // One load per symbol: the cell keeps the picture for its lifetime and
    // the button's face draws the same one. Room for it first, so that a
    // picture once loaded always has its owner.
    m_bitmaps.reserve(m_bitmaps.size() + 1);
    HBITMAP bitmap = m_hWnd ? AfxLoadPicture(nID, dpi) : nullptr;
    m_bitmaps.push_back(bitmap);
    // Bound without subclassing: the palette sees the cells' mouse messages
    // before they are dispatched and needs none of their own messages.
    if (!m_hWnd || !cell.CreateThenBind(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_BITMAP, rect,
                                        m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), FALSE))
        return FALSE;
    if (bitmap) cell.SetBitmap(bitmap);
    return TRUE;
}

void CSymbolPalette::Rescale(UINT dpi, int cellWidth, int cellHeight) {
    for (int i = 0; i < m_pButton->GetSymbolCount() && i < static_cast<int>(m_bitmaps.size()); ++i) {
        CSymbolButton::SYMBOLITEM* item = m_pButton->GetItem(i);
        HBITMAP bitmap = AfxLoadPicture(item->nID, dpi);
        if (item->btnCell.m_hWnd) {
            item->btnCell.SetBitmap(bitmap);
            item->btnCell.SetWindowPos(nullptr, 0, 0, cellWidth, cellHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (m_bitmaps[i]) ::DeleteObject(m_bitmaps[i]);  // the cell shows the new one now
        m_bitmaps[i] = bitmap;
    }
}

HBITMAP CSymbolPalette::Picture(int index) const {
    return index >= 0 && index < static_cast<int>(m_bitmaps.size()) ? m_bitmaps[index] : nullptr;
}

void CSymbolPalette::ReleaseCells() {
    // Their windows' end would not end the cells' bindings.
    for (int i = 0; i < m_pButton->GetSymbolCount(); ++i) m_pButton->GetItem(i)->btnCell.Detach();
}

void CSymbolPalette::FreeBitmaps() {
    for (HBITMAP bitmap : m_bitmaps)
        if (bitmap) ::DeleteObject(bitmap);
    m_bitmaps.clear();
}

BOOL CSymbolPalette::PreTranslateMessage(MSG* pMsg) {
    // Escape closes the open palette and leaves the choice as it was, as a
    // drop-down list does; the dialog stays open.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE &&
        (pMsg->hwnd == m_hWnd || ::GetParent(pMsg->hwnd) == m_hWnd)) {
        ShowWindow(SW_HIDE);
        m_pButton->SetFocus();
        return TRUE;
    }
    if (pMsg->hwnd != m_hWnd && ::GetParent(pMsg->hwnd) == m_hWnd) {
        if (IsPress(pMsg->message)) {
            ::GetWindowRect(pMsg->hwnd, &m_rcPressed);
        } else if (pMsg->message == WM_LBUTTONUP) {
            // Where the release happened (the cell that was pressed holds the capture).
            if (::PtInRect(&m_rcPressed, pMsg->pt))
                Pick(pMsg->hwnd);
            else
                SetFocus();  // so that a later click elsewhere takes the focus from us and hides us
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CSymbolPalette::Pick(HWND hCell) {
    m_pButton->SetCurSel(m_pButton->FindItemByWindow(hCell));
    ShowWindow(SW_HIDE);
    m_pButton->Invalidate(TRUE);
    HWND hButton = m_pButton->GetSafeHwnd();
    ::SendMessageA(::GetParent(hButton), WM_SYMBOLPICKED, static_cast<WPARAM>(::GetDlgCtrlID(hButton)),
                   reinterpret_cast<LPARAM>(hButton));
}

void CSymbolPalette::OnKillFocus(CWnd*) {
    Default();
    POINT cursor;
    ::GetCursorPos(&cursor);
    RECT button, palette;
    ::GetWindowRect(m_pButton->GetSafeHwnd(), &button);
    GetWindowRect(&palette);
    // A click on the button is left to the button, which toggles the palette.
    if (!::PtInRect(&button, cursor) && !::PtInRect(&palette, cursor)) ShowWindow(SW_HIDE);
}

void CSymbolPalette::OnDestroy() {
    ReleaseCells();
    Default();
}

void CSymbolPalette::OnNcDestroy() {
    Default();
    FreeBitmaps();  // the cells are gone by now
}

BOOL CSymbolPalette::OnToolTipNeedText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    // The cells are tools by window handle; nID is then the cell's control identifier.
    if (!(info->uFlags & TTF_IDISHWND) || nID == 0) return FALSE;
    info->lpszText = const_cast<LPSTR>(m_pButton->GetItemTip(nID));
    info->hinst = nullptr;
    *pResult = 0;
    return TRUE;
}
