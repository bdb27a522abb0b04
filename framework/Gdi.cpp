/*
 * Holds the parts of the GDI wrappers that need more than one plain call: ownership, solid fills
 * and the begin and end of painting. The constructors of the window contexts obtain a DC and their
 * destructors give it back to the same window. CPaintDC first looks at the thread's last sent
 * message to decide whether to call BeginPaint or draw into a DC supplied by the sender.
 */
#include "Gdi.h"

#include "ModuleState.h"
#include "ThreadState.h"
#include "Wnd.h"

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    BOOL ok = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return ok;
}

BOOL CBitmap::LoadBitmap(UINT nIDResource) {
    return Attach(::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource)));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int w, int h) {
    return Attach(::CreateCompatibleBitmap(pDC->m_hDC, w, h));
}

CDC::~CDC() {
    if (m_hDC && m_bOwned) ::DeleteDC(m_hDC);
}

BOOL CDC::CreateCompatibleDC(const CDC* pDC) {
    m_bOwned = Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr));
    return m_bOwned;
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) return FALSE;
    // Detach clears m_hDC first, so the destructor finds nothing left to delete.
    BOOL ok = ::DeleteDC(Detach());
    m_bOwned = false;
    return ok;
}

CSize CDC::GetTextExtent(LPCSTR s, int n) const {
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(m_hDC, s, n, &size);
    return CSize(size);
}

CPoint CDC::MoveTo(int x, int y) {
    POINT old = {0, 0};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}

// Opaque text output with no characters just fills the rectangle with the background colour, so no
// brush is needed; the old colour is put back.
void CDC::FillSolidRect(LPCRECT r, COLORREF c) {
    COLORREF old = ::SetBkColor(m_hDC, c);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, r, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF c) {
    RECT r = {x, y, x + cx, y + cy};
    FillSolidRect(&r, c);
}

void CDC::Draw3dRect(LPCRECT r, COLORREF topLeft, COLORREF bottomRight) {
    int x = r->left, y = r->top, cx = r->right - r->left, cy = r->bottom - r->top;
    // The top and left lines stop one pixel short, leaving those corners to bottomRight. In a 10
    // by 10 rectangle they cover 9 pixels each.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd) {
    const MSG& m = AfxGetThreadState()->m_lastSentMsg;
    m_bPrinting = m.message == WM_PRINTCLIENT && m.hwnd == m_hWnd && m.wParam;
    if (!m_bPrinting) {
        Attach(::BeginPaint(m_hWnd, &m_ps));
        return;
    }
    m_ps = PAINTSTRUCT();
    m_ps.hdc = reinterpret_cast<HDC>(m.wParam);
    ::GetClientRect(m_hWnd, &m_ps.rcPaint);
    Attach(m_ps.hdc);
}

CPaintDC::~CPaintDC() {
    if (!m_bPrinting) ::EndPaint(m_hWnd, &m_ps);
    // The DC is already ended or belongs to the sender, so the base destructor must not see it.
    Detach();
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) { Attach(::GetDC(m_hWnd)); }
CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) { Attach(::GetWindowDC(m_hWnd)); }
CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }
