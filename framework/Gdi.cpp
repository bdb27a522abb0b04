#include "Gdi.h"

#include "Gbk.h"
#include "ModuleState.h"
#include "ThreadState.h"
#include "Wnd.h"

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    BOOL ok = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return ok;
}

CDC::~CDC() {
    if (m_hDC && m_bOwned) ::DeleteDC(m_hDC);
}

BOOL CDC::CreateCompatibleDC(const CDC* pDC) {
    m_bOwned = Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr));
    return m_bOwned;
}

BOOL CDC::TextOut(int x, int y, LPCSTR s, int n) {
    std::wstring text = AfxGbkToWide(s, n);
    return ::TextOutW(m_hDC, x, y, text.c_str(), static_cast<int>(text.size()));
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
