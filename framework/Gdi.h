// Thin owners of GDI objects and device contexts. Each object deletes what it
// created; Attach/Detach wrap a handle without taking it over.
#pragma once
#include "Win.h"

class CWnd;

// Owns at most one handle. The creating methods of the derived classes pass their result to
// Attach, so creating again on the same object deletes the previous handle.
class CGdiObject : public CObject {
public:
    CGdiObject() = default;
    ~CGdiObject() override { DeleteObject(); }
    // Two copies would delete the same handle twice.
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // Takes ownership: the handle is deleted by the next Attach, DeleteObject or the destructor
    // unless Detach takes it out first. Do not pass the handle already held, because it would be
    // deleted before being stored. A null handle just empties the object and returns FALSE.
    BOOL Attach(HGDIOBJ h) { DeleteObject(); m_hObject = h; return h != nullptr; }
    // The caller becomes responsible for deleting the returned handle.
    HGDIOBJ Detach() { HGDIOBJ h = m_hObject; m_hObject = nullptr; return h; }
    // The object must not be selected into a DC at this point, or GDI may refuse to delete it. The
    // field is cleared whatever the result.
    BOOL DeleteObject();
    int GetObject(int nCount, void* p) const { return ::GetObjectA(m_hObject, nCount, p); }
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
    BOOL CreateHatchBrush(int nIndex, COLORREF color) { return Attach(::CreateHatchBrush(nIndex, color)); }
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};

class CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONTA* lf) { return Attach(::CreateFontIndirectA(lf)); }
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};

class CBitmap : public CGdiObject {
public:
    // Loads a bitmap resource of the module.
    BOOL LoadBitmap(UINT nIDResource);
    // Pass the DC of a window or the screen. A new memory DC holds a monochrome bitmap, and a
    // bitmap compatible with it would be monochrome too.
    BOOL CreateCompatibleBitmap(class CDC* pDC, int w, int h);
    BOOL GetBitmap(BITMAP* pBitmap) const { return GetObject(sizeof(BITMAP), pBitmap) != 0; }
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};

class CRgn : public CGdiObject {
public:
    // The right and bottom edges lie outside the region: with 0, 0, 10, 10 the point 9, 9 is
    // inside and 10, 10 is not.
    BOOL CreateRectRgn(int l, int t, int r, int b) { return Attach(::CreateRectRgn(l, t, r, b)); }
    BOOL CreateRectRgnIndirect(LPCRECT r) { return Attach(::CreateRectRgnIndirect(r)); }
    BOOL CreateEllipticRgn(int l, int t, int r, int b) { return Attach(::CreateEllipticRgn(l, t, r, b)); }
    // The result replaces the contents of this region, which must already exist, for example as an
    // empty rectangle. Only RGN_COPY works without b. The return value is the kind of region, or
    // ERROR.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode) {
        return ::CombineRgn(*this, *a, b ? static_cast<HRGN>(*b) : nullptr, mode);
    }
    BOOL PtInRegion(int x, int y) const { return ::PtInRegion(*this, x, y); }
    // Reshapes the existing region and keeps its handle, so a region must have been created
    // before.
    void SetRectRgn(int l, int t, int r, int b) { ::SetRectRgn(*this, l, t, r, b); }
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }
};

// Unlike CGdiObject, this class deletes its handle on destruction only if CreateCompatibleDC made
// it. Window contexts are released by the derived classes instead.
class CDC : public CObject {
public:
    CDC() = default;
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }
    // Only stores the handle: a DC held before is neither deleted nor released, and m_bOwned does
    // not change.
    BOOL Attach(HDC h) { m_hDC = h; return h != nullptr; }
    HDC Detach() { HDC h = m_hDC; m_hDC = nullptr; return h; }
    BOOL CreateCompatibleDC(const CDC* pDC);
    BOOL DeleteDC();

    // Returns the object selected before. Select it back before the new one is deleted or the DC
    // goes away, as a selected object cannot be deleted properly.
    HGDIOBJ SelectObject(const CGdiObject* p) { return ::SelectObject(m_hDC, p->m_hObject); }
    HGDIOBJ SelectObject(HGDIOBJ h) { return ::SelectObject(m_hDC, h); }
    HGDIOBJ SelectStockObject(int n) { return ::SelectObject(m_hDC, ::GetStockObject(n)); }
    // GDI copies the region, so the caller may change or delete it afterwards. A null pointer
    // removes the clipping.
    int SelectClipRgn(const CRgn* p) { return ::SelectClipRgn(m_hDC, p ? static_cast<HRGN>(*p) : nullptr); }
    int IntersectClipRect(LPCRECT r) { return ::IntersectClipRect(m_hDC, r->left, r->top, r->right, r->bottom); }
    int ExcludeClipRect(LPCRECT r) { return ::ExcludeClipRect(m_hDC, r->left, r->top, r->right, r->bottom); }
    int GetClipBox(LPRECT r) const { return ::GetClipBox(m_hDC, r); }
    int SaveDC() { return ::SaveDC(m_hDC); }
    // Takes the number returned by SaveDC, or -1 for the latest saved state. States saved after
    // the restored one are lost.
    BOOL RestoreDC(int n) { return ::RestoreDC(m_hDC, n); }

    COLORREF SetTextColor(COLORREF c) { return ::SetTextColor(m_hDC, c); }
    COLORREF SetBkColor(COLORREF c) { return ::SetBkColor(m_hDC, c); }
    int SetBkMode(int n) { return ::SetBkMode(m_hDC, n); }
    UINT SetTextAlign(UINT n) { return ::SetTextAlign(m_hDC, n); }
    int SetROP2(int n) { return ::SetROP2(m_hDC, n); }
    int SetMapMode(int n) { return ::SetMapMode(m_hDC, n); }
    int GetDeviceCaps(int n) const { return ::GetDeviceCaps(m_hDC, n); }

    BOOL TextOut(int x, int y, LPCSTR s, int n) { return ::TextOutA(m_hDC, x, y, s, n); }
    BOOL TextOut(int x, int y, const CString& s) { return TextOut(x, y, s, s.GetLength()); }
    BOOL ExtTextOut(int x, int y, UINT opt, LPCRECT r, LPCSTR s, int n) {
        return ::ExtTextOutA(m_hDC, x, y, opt, r, s, static_cast<UINT>(n), nullptr);
    }
    // A length of -1 means NUL-terminated text. The rectangle is not const because DT_CALCRECT
    // writes the measured size into it.
    int DrawText(LPCSTR s, int n, LPRECT r, UINT fmt) { return ::DrawTextA(m_hDC, s, n, r, fmt); }
    int DrawText(const CString& s, LPRECT r, UINT fmt) { return DrawText(s, s.GetLength(), r, fmt); }
    CSize GetTextExtent(LPCSTR s, int n) const;
    CSize GetTextExtent(const CString& s) const { return GetTextExtent(s, s.GetLength()); }
    BOOL GetTextMetrics(TEXTMETRICA* tm) const { return ::GetTextMetricsA(m_hDC, tm); }

    // Returns the previous position, so a caller can restore it.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    // The end point itself is not drawn, but it becomes the current position for the next LineTo.
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    // Draws the outline with the selected pen and fills with the selected brush; the right and
    // bottom edges are excluded.
    BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
    BOOL Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    BOOL Ellipse(int l, int t, int r, int b) { return ::Ellipse(m_hDC, l, t, r, b); }
    BOOL Ellipse(LPCRECT r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
    // The last two points need not lie on the curve: the arc begins and ends where the lines from
    // the centre through them cross the ellipse.
    BOOL Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
        return ::Arc(m_hDC, l, t, r, b, x1, y1, x2, y2);
    }
    BOOL Pie(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
        return ::Pie(m_hDC, l, t, r, b, x1, y1, x2, y2);
    }
    // Closes the figure from the last point to the first and fills it, which Polyline does not.
    BOOL Polygon(const POINT* p, int n) { return ::Polygon(m_hDC, p, n); }
    BOOL Polyline(const POINT* p, int n) { return ::Polyline(m_hDC, p, n); }
    BOOL SetPixel(int x, int y, COLORREF c) { return ::SetPixelV(m_hDC, x, y, c); }
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }

    // The brush must not be a null pointer, since it is dereferenced. The right column and bottom
    // row of the rectangle stay unpainted.
    void FillRect(LPCRECT r, const CBrush* b) { ::FillRect(m_hDC, r, *b); }
    void FillSolidRect(LPCRECT r, COLORREF c);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF c);
    void FrameRect(LPCRECT r, const CBrush* b) { ::FrameRect(m_hDC, r, *b); }
    BOOL FillRgn(const CRgn* rgn, const CBrush* b) { return ::FillRgn(m_hDC, *rgn, *b); }
    BOOL FrameRgn(const CRgn* rgn, const CBrush* b, int w, int h) { return ::FrameRgn(m_hDC, *rgn, *b, w, h); }
    void Draw3dRect(LPCRECT r, COLORREF topLeft, COLORREF bottomRight);
    // With BF_ADJUST in the flags the rectangle is shrunk to the area inside the edge, hence the
    // parameter that is not const.
    BOOL DrawEdge(LPRECT r, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, r, edge, flags); }
    // Drawn by XOR, so a second call with the same rectangle removes it.
    void DrawFocusRect(LPCRECT r) { ::DrawFocusRect(m_hDC, r); }
    void InvertRect(LPCRECT r) { ::InvertRect(m_hDC, r); }
    // The source may be null for raster operations that use none, such as BLACKNESS; StretchBlt
    // always needs one.
    BOOL BitBlt(int x, int y, int w, int h, const CDC* src, int xs, int ys, DWORD rop) {
        return ::BitBlt(m_hDC, x, y, w, h, src ? src->m_hDC : nullptr, xs, ys, rop);
    }
    BOOL StretchBlt(int x, int y, int w, int h, const CDC* src, int xs, int ys, int ws, int hs, DWORD rop) {
        return ::StretchBlt(m_hDC, x, y, w, h, src->m_hDC, xs, ys, ws, hs, rop);
    }
    BOOL PatBlt(int x, int y, int w, int h, DWORD rop) { return ::PatBlt(m_hDC, x, y, w, h, rop); }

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

// Device context of a whole window, released with the object.
class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

private:
    HWND m_hWnd;
};
