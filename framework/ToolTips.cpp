// Tooltips for the child windows of a window: one tooltip control per window,
// made when the mouse first comes over the window or a child (most windows
// never show a tip), each child registered as a tool the first time the mouse
// reaches it, text asked for with TTN_NEEDTEXT naming the child's control
// identifier. A child is a tool by the handle of the window the mouse is over
// (the inner edit of a combo box stands for the combo box); a disabled child,
// whose mouse input goes to us, is a tool by its rectangle and identifier.
#include "Wnd.h"

#include <windowsx.h>

#include "Gbk.h"

BOOL CWnd::EnableToolTips(BOOL bEnable) {
    if (!bEnable) {
        if (m_hWndToolTip) ::DestroyWindow(m_hWndToolTip);
        m_hWndToolTip = nullptr;
        m_bToolTips = false;
        return TRUE;
    }
    // The control itself comes with the first mouse message (RelayToolTipEvent).
    m_bToolTips = m_hWnd != nullptr;
    return m_bToolTips;
}

void CWnd::PopToolTip() {
    if (m_hWndToolTip) ::SendMessageW(m_hWndToolTip, TTM_POP, 0, 0);
}

bool CWnd::MakeToolTip() {
    if (m_hWndToolTip) return true;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&icc);
    m_hWndToolTip = ::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr,
                                      nullptr, nullptr);
    // Not again for this window when the system refuses it.
    if (!m_hWndToolTip) m_bToolTips = false;
    return m_hWndToolTip != nullptr;
}

void CWnd::RelayToolTipEvent(const MSG* pMsg) {
    switch (pMsg->message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        break;
    default:
        return;
    }
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)) return;
    if (!MakeToolTip() || !::IsWindow(m_hWndToolTip)) return;
    // Unicode tools: their texts are asked for with TTN_NEEDTEXTW (see OnNotify).
    TOOLINFOW ti = {};
    // The version-1 size is understood by every version of the common controls.
    ti.cbSize = TTTOOLINFOW_V1_SIZE;
    ti.hwnd = m_hWnd;
    if (pMsg->hwnd == m_hWnd) {
        POINT pt = {GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
        HWND child = ::ChildWindowFromPointEx(m_hWnd, pt, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (child && child != m_hWnd && !::IsWindowEnabled(child)) {
            ti.uId = static_cast<UINT_PTR>(::GetDlgCtrlID(child));
            ::GetWindowRect(child, &ti.rect);
            ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&ti.rect), 2);
            if (::SendMessageW(m_hWndToolTip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti))) {
                ::GetWindowRect(child, &ti.rect);  // it may have moved
                ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&ti.rect), 2);
                ::SendMessageW(m_hWndToolTip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&ti));
            } else {
                ti.lpszText = LPSTR_TEXTCALLBACKW;
                ::SendMessageW(m_hWndToolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
            }
        }
    } else {
        ti.uId = reinterpret_cast<UINT_PTR>(pMsg->hwnd);
        if (!::SendMessageW(m_hWndToolTip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti))) {
            ti.uFlags = TTF_IDISHWND;
            ti.lpszText = LPSTR_TEXTCALLBACKW;
            ::SendMessageW(m_hWndToolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
        }
    }
    MSG copy = *pMsg;
    ::SendMessageW(m_hWndToolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&copy));
}

BOOL CWnd::AnswerToolTipNeedTextW(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // The handlers answer in GBK, as to the ANSI request; the answer goes
    // back in UTF-16, kept until the next request.
    auto* request = reinterpret_cast<NMTTDISPINFOW*>(lParam);
    NMTTDISPINFOA answer = {};
    answer.hdr = request->hdr;
    answer.hdr.code = TTN_NEEDTEXTA;
    answer.lpszText = answer.szText;
    answer.uFlags = request->uFlags;
    answer.lParam = request->lParam;
    if (!DispatchToMap(WM_NOTIFY, TTN_NEEDTEXTA, AfxNotifyControlId(&answer.hdr), wParam,
                       reinterpret_cast<LPARAM>(&answer), pResult))
        return FALSE;
    m_toolTipText = answer.lpszText && !IS_INTRESOURCE(answer.lpszText) ? AfxGbkToWide(answer.lpszText) : std::wstring();
    request->lpszText = &m_toolTipText[0];
    request->szText[0] = L'\0';
    request->hinst = nullptr;
    request->uFlags = answer.uFlags;
    return TRUE;
}
