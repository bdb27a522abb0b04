// Thin owners of GDI objects and device contexts. Each object deletes what it
// created; Attach/Detach wrap a handle without taking it over.
#pragma once
#include "Win.h"

class CWnd;

class CGdiObject : public CObject {
public:
    CGdiObject() = default;
    ~CGdiObject() override { DeleteObject(); }
    // Two copies would delete the same handle twice.
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;
    BOOL Attach(HGDIOBJ h) { DeleteObject(); m_hObject = h; return h != nullptr; }
    HGDIOBJ Detach() { HGDIOBJ h = m_hObject; m_hObject = nullptr; return h; }
    BOOL DeleteObject();
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    // A constructor cannot report failure, so test GetSafeHandle for null where it matters.
    CPen(int nStyle, int nWidth, COLORREF color) { CreatePen(nStyle, nWidth, color); }
    BOOL CreatePen(int nStyle, int nWidth, COLORREF color) { return Attach(::CreatePen(nStyle, nWidth, color)); }
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};

class CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONTA* lf) { return Attach(::CreateFontIndirectA(lf)); }
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};

class CBitmap : public CGdiObject {
public:
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};

class CRgn : public CGdiObject {
public:
    BOOL CreateRectRgn(int l, int t, int r, int b) { return Attach(::CreateRectRgn(l, t, r, b)); }
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }
};

class CDC : public CObject {
public:
    CDC() = default;
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    operator HDC() const { return m_hDC; }
    BOOL Attach(HDC h) { m_hDC = h; return h != nullptr; }
    HDC Detach() { HDC h = m_hDC; m_hDC = nullptr; return h; }
    BOOL CreateCompatibleDC(const CDC* pDC);

    HGDIOBJ SelectObject(const CGdiObject* p) { return ::SelectObject(m_hDC, p->m_hObject); }
    HGDIOBJ SelectObject(HGDIOBJ h) { return ::SelectObject(m_hDC, h); }
    HGDIOBJ SelectStockObject(int n) { return ::SelectObject(m_hDC, ::GetStockObject(n)); }
    int SelectClipRgn(const CRgn* p) { return ::SelectClipRgn(m_hDC, p ? static_cast<HRGN>(*p) : nullptr); }
    int SaveDC() { return ::SaveDC(m_hDC); }
    BOOL RestoreDC(int n) { return ::RestoreDC(m_hDC, n); }

    COLORREF SetTextColor(COLORREF c) { return ::SetTextColor(m_hDC, c); }
    COLORREF SetBkColor(COLORREF c) { return ::SetBkColor(m_hDC, c); }
    int SetBkMode(int n) { return ::SetBkMode(m_hDC, n); }
    UINT SetTextAlign(UINT n) { return ::SetTextAlign(m_hDC, n); }

    // GBK text, drawn as UTF-16 (see Gbk.h).
    BOOL TextOut(int x, int y, LPCSTR s, int n);
    BOOL TextOut(int x, int y, const CString& s) { return TextOut(x, y, s, s.GetLength()); }

    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL Ellipse(int l, int t, int r, int b) { return ::Ellipse(m_hDC, l, t, r, b); }

    void FillRect(LPCRECT r, const CBrush* b) { ::FillRect(m_hDC, r, *b); }
    void FillSolidRect(LPCRECT r, COLORREF c);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF c);
    void FrameRect(LPCRECT r, const CBrush* b) { ::FrameRect(m_hDC, r, *b); }
    BOOL DrawEdge(LPRECT r, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, r, edge, flags); }
    BOOL BitBlt(int x, int y, int w, int h, const CDC* src, int xs, int ys, DWORD rop) {
        return ::BitBlt(m_hDC, x, y, w, h, src ? src->m_hDC : nullptr, xs, ys, rop);
    }

private:
    bool m_bOwned = false;  // created by CreateCompatibleDC: deleted with the object
};

// Device context of a paint handler. For WM_PAINT: BeginPaint in the
// constructor, EndPaint in the destructor. For WM_PRINTCLIENT to the window
// (PrintWindow, WM_PRINT): the DC the message gives, m_ps.rcPaint the client
// area, and the window's update region stays as it is.
class CPaintDC : public CDC {
public:
    // Create it inside the paint handler: the choice between the two cases depends on the message
    // the thread is handling at that moment.
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps;

private:
    // Kept because EndPaint needs the same window that BeginPaint was given.
    HWND m_hWnd;
    bool m_bPrinting = false;
};

// Device context of a window's client area, released with the object.
class CClientDC : public CDC {
public:
    // A null window gives the DC of the whole screen, and the null handle is kept for the matching
    // release.
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

private:
    HWND m_hWnd;
};
