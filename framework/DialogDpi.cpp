// A dialog moving to a monitor of another dpi (WM_DPICHANGED).
#include "Dialog.h"
#include "Dpi.h"

CDialog::~CDialog() {
    if (m_hDpiFont) ::DeleteObject(m_hDpiFont);
}

namespace {
int Rescale(int value, UINT from, UINT to) { return ::MulDiv(value, static_cast<int>(to), static_cast<int>(from)); }
}  // namespace

LRESULT CDialog::OnDpiChanged(WPARAM wParam, LPARAM lParam) {
    UINT from = AfxGetWindowDpi(m_hWnd), to = HIWORD(wParam);
    const auto* suggested = reinterpret_cast<const RECT*>(lParam);
    if (to == 0 || to == from) {
        if (suggested)
            ::SetWindowPos(m_hWnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                           suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    AfxSetWindowDpi(m_hWnd, to);

    // The dialog's font at the new dpi; controls that show it get the new one.
    HFONT oldFont = reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
    HFONT newFont = nullptr;
    LOGFONTA lf;
    if (oldFont && ::GetObjectA(oldFont, sizeof lf, &lf) == sizeof lf) {
        lf.lfHeight = Rescale(lf.lfHeight, from, to);
        lf.lfWidth = Rescale(lf.lfWidth, from, to);
        newFont = ::CreateFontIndirectA(&lf);
    }
    // Every control's place, scaled in the client area.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT r;
        ::GetWindowRect(child, &r);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
        int left = Rescale(r.left, from, to), top = Rescale(r.top, from, to);
        ::SetWindowPos(child, nullptr, left, top, Rescale(r.right, from, to) - left, Rescale(r.bottom, from, to) - top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        if (newFont && reinterpret_cast<HFONT>(::SendMessageA(child, WM_GETFONT, 0, 0)) == oldFont)
            ::SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(newFont), FALSE);
    }
    if (newFont) {
        ::SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(newFont), FALSE);
        if (m_hDpiFont) ::DeleteObject(m_hDpiFont);  // no control shows it any more
        m_hDpiFont = newFont;
    }
    if (suggested)
        ::SetWindowPos(m_hWnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                       suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        ::SendMessageA(child, WM_DPICHANGED_AFTERPARENT, 0, 0);
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    return 0;
}
