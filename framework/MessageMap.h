// Message maps: each window class lists the messages it handles in a static
// table, chained to its base class's table. An entry holds a small thunk that
// unpacks wParam/lParam and calls the typed handler of the class.
//
//   class CMyDlg : public CDialog { ... DECLARE_MESSAGE_MAP() };
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_WM_PAINT()
//       ON_BN_CLICKED(IDC_X, OnClickX)
//   END_MESSAGE_MAP()
#pragma once
#include "Win.h"

class CWnd;

// The control identifier a WM_NOTIFY is about (the sender's, or a tooltip tool's).
UINT AfxNotifyControlId(const NMHDR* nm);

// *pHandled starts TRUE; an "_EX" handler may clear it to let the search go on.
typedef LRESULT (*AFX_MSG_THUNK)(CWnd* pWnd, WPARAM wParam, LPARAM lParam, BOOL* pHandled);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;   // window message (WM_REFLECT_BASE + message for reflected ones)
    UINT nCode;      // notification code for WM_COMMAND / WM_NOTIFY entries
    UINT nID;        // first control identifier
    UINT nLastID;    // last control identifier
    AFX_MSG_THUNK pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Messages that a parent reflects back to the control that sent them.
#define WM_REFLECT_BASE 0xBC00

#define DECLARE_MESSAGE_MAP()                              \
protected:                                                 \
    static const AFX_MSGMAP* GetThisMessageMap();          \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                  \
        typedef theClass ThisClass;                                                    \
        typedef baseClass TheBaseClass;                                                \
        static_assert(sizeof(ThisClass) > 0, "an empty map uses no entry thunk");      \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                              \
    {0, 0, 0, 0, nullptr}};                                                            \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                \
    }

// Thunk body with `self` (the handler's class), wParam and lParam in scope.
#define AFX_THUNK(...)                                                                  \
    [](CWnd* _wnd, WPARAM wParam, LPARAM lParam, BOOL* pHandled) -> LRESULT {          \
        ThisClass* self = static_cast<ThisClass*>(_wnd);                               \
        (void)wParam; (void)lParam; (void)pHandled; (void)self;                         \
        __VA_ARGS__                                                                     \
    }
#define AFX_ENTRY(msg, ...) {msg, 0, 0, 0, AFX_THUNK(__VA_ARGS__)},

// --- generic ---
#define ON_MESSAGE(msg, fn) AFX_ENTRY(msg, return self->fn(wParam, lParam);)
#define ON_COMMAND(id, fn) {WM_COMMAND, 0, (UINT)(id), (UINT)(id), AFX_THUNK(self->fn(); return 0;)},
#define ON_CONTROL(code, id, fn) {WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(id), AFX_THUNK(self->fn(); return 0;)},
#define ON_CONTROL_RANGE(code, id1, id2, fn) \
    {WM_COMMAND, (UINT)(code), (UINT)(id1), (UINT)(id2), AFX_THUNK(self->fn((UINT)LOWORD(wParam)); return 0;)},
#define ON_NOTIFY(code, id, fn)                                                   \
    {WM_NOTIFY, (UINT)(code), (UINT)(id), (UINT)(id), AFX_THUNK(LRESULT r = 0;    \
        self->fn(reinterpret_cast<NMHDR*>(lParam), &r); return r;)},
// Handler: BOOL fn(UINT id, NMHDR*, LRESULT*), id = the control the
// notification is about (for a tooltip: its tool's); FALSE = not handled here.
#define ON_NOTIFY_EX_RANGE(code, id1, id2, fn)                                    \
    {WM_NOTIFY, (UINT)(code), (UINT)(id1), (UINT)(id2), AFX_THUNK(LRESULT r = 0;  \
        NMHDR* nm = reinterpret_cast<NMHDR*>(lParam);                             \
        *pHandled = self->fn(AfxNotifyControlId(nm), nm, &r); return r;)},
#define ON_CONTROL_REFLECT(code, fn) \
    {WM_REFLECT_BASE + WM_COMMAND, (UINT)(code), 0, 0, AFX_THUNK(self->fn(); return 0;)},
#define ON_NOTIFY_REFLECT(code, fn)                                               \
    {WM_REFLECT_BASE + WM_NOTIFY, (UINT)(code), 0, 0, AFX_THUNK(LRESULT r = 0;    \
        self->fn(reinterpret_cast<NMHDR*>(lParam), &r); return r;)},
// The control handles a notification and may let its parent have it too:
// BOOL fn() / BOOL fn(NMHDR*, LRESULT*), FALSE = the parent's map gets it as well.
#define ON_CONTROL_REFLECT_EX(code, fn) \
    {WM_REFLECT_BASE + WM_COMMAND, (UINT)(code), 0, 0, AFX_THUNK(*pHandled = self->fn(); return 0;)},
#define ON_NOTIFY_REFLECT_EX(code, fn)                                            \
    {WM_REFLECT_BASE + WM_NOTIFY, (UINT)(code), 0, 0, AFX_THUNK(LRESULT r = 0;    \
        *pHandled = self->fn(reinterpret_cast<NMHDR*>(lParam), &r); return r;)},
// Owner-draw requests reflected to the control's DrawItem / MeasureItem. A
// control class whose own version does not draw says so, and the parent draws.
#define ON_WM_DRAWITEM_REFLECT() AFX_ENTRY(WM_REFLECT_BASE + WM_DRAWITEM, \
    *pHandled = self->ReflectedDrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); return TRUE;)
#define ON_WM_MEASUREITEM_REFLECT() AFX_ENTRY(WM_REFLECT_BASE + WM_MEASUREITEM, \
    *pHandled = self->ReflectedMeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); return TRUE;)

// --- control notifications ---
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_EDITUPDATE(id, fn) ON_CONTROL(CBN_EDITUPDATE, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)

// --- window messages with their usual handler signatures ---
#define ON_WM_PAINT() AFX_ENTRY(WM_PAINT, self->OnPaint(); return 0;)
#define ON_WM_ERASEBKGND() AFX_ENTRY(WM_ERASEBKGND, CDC dc; dc.Attach((HDC)wParam); \
    BOOL r = self->OnEraseBkgnd(&dc); dc.Detach(); return r;)
// WM_PRINT / PrintWindow: the window draws its client area into the given DC.
#define ON_WM_PRINTCLIENT() AFX_ENTRY(WM_PRINTCLIENT, CDC dc; dc.Attach((HDC)wParam); \
    self->OnPrintClient(&dc, (UINT)lParam); dc.Detach(); return 0;)
#define AFX_MOUSE_ENTRY(msg, fn) AFX_ENTRY(msg, self->fn((UINT)wParam, CPoint(lParam)); return 0;)
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define AFX_NCMOUSE_ENTRY(msg, fn) AFX_ENTRY(msg, self->fn((UINT)wParam, CPoint(lParam)); return 0;)
#define ON_WM_NCLBUTTONDOWN() AFX_NCMOUSE_ENTRY(WM_NCLBUTTONDOWN, OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() AFX_NCMOUSE_ENTRY(WM_NCLBUTTONUP, OnNcLButtonUp)
#define ON_WM_NCLBUTTONDBLCLK() AFX_NCMOUSE_ENTRY(WM_NCLBUTTONDBLCLK, OnNcLButtonDblClk)
#define ON_WM_NCMOUSEMOVE() AFX_NCMOUSE_ENTRY(WM_NCMOUSEMOVE, OnNcMouseMove)
#define ON_WM_NCHITTEST() AFX_ENTRY(WM_NCHITTEST, return (LRESULT)self->OnNcHitTest(CPoint(lParam));)
#define ON_WM_KILLFOCUS() AFX_ENTRY(WM_KILLFOCUS, self->OnKillFocus(CWnd::FromHandle((HWND)wParam)); return 0;)
#define ON_WM_SETFOCUS() AFX_ENTRY(WM_SETFOCUS, self->OnSetFocus(CWnd::FromHandle((HWND)wParam)); return 0;)
#define ON_WM_NCDESTROY() AFX_ENTRY(WM_NCDESTROY, self->OnNcDestroy(); return 0;)
#define ON_WM_DESTROY() AFX_ENTRY(WM_DESTROY, self->OnDestroy(); return 0;)
#define ON_WM_CLOSE() AFX_ENTRY(WM_CLOSE, self->OnClose(); return 0;)
#define ON_WM_SIZE() AFX_ENTRY(WM_SIZE, self->OnSize((UINT)wParam, (short)LOWORD(lParam), (short)HIWORD(lParam)); return 0;)
#define ON_WM_TIMER() AFX_ENTRY(WM_TIMER, self->OnTimer((UINT_PTR)wParam); return 0;)
#define AFX_SCROLL_ENTRY(msg, fn) AFX_ENTRY(msg, self->fn((UINT)LOWORD(wParam), (UINT)(short)HIWORD(wParam), \
    CWnd::FromHandle((HWND)lParam)); return 0;)
#define ON_WM_VSCROLL() AFX_SCROLL_ENTRY(WM_VSCROLL, OnVScroll)
#define ON_WM_HSCROLL() AFX_SCROLL_ENTRY(WM_HSCROLL, OnHScroll)
#define AFX_KEY_ENTRY(msg, fn) AFX_ENTRY(msg, self->fn((UINT)wParam, (UINT)LOWORD(lParam), (UINT)HIWORD(lParam)); return 0;)
#define ON_WM_CHAR() AFX_KEY_ENTRY(WM_CHAR, OnChar)
#define ON_WM_KEYDOWN() AFX_KEY_ENTRY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_KEY_ENTRY(WM_KEYUP, OnKeyUp)
#define ON_WM_GETDLGCODE() AFX_ENTRY(WM_GETDLGCODE, return (LRESULT)self->OnGetDlgCode();)
#define ON_WM_SETCURSOR() AFX_ENTRY(WM_SETCURSOR, return self->OnSetCursor(CWnd::FromHandle((HWND)wParam), \
    (UINT)LOWORD(lParam), (UINT)HIWORD(lParam));)
#define ON_WM_CAPTURECHANGED() AFX_ENTRY(WM_CAPTURECHANGED, self->OnCaptureChanged(CWnd::FromHandle((HWND)lParam)); return 0;)
#define ON_WM_DRAWITEM() AFX_ENTRY(WM_DRAWITEM, self->OnDrawItem((int)wParam, (LPDRAWITEMSTRUCT)lParam); return TRUE;)
#define ON_WM_MEASUREITEM() AFX_ENTRY(WM_MEASUREITEM, self->OnMeasureItem((int)wParam, (LPMEASUREITEMSTRUCT)lParam); return TRUE;)
#define ON_WM_CTLCOLOR()                                                                  \
    AFX_ENTRY(WM_CTLCOLORSTATIC, CDC dc; dc.Attach((HDC)wParam);                           \
        HBRUSH b = self->OnCtlColor(&dc, CWnd::FromHandle((HWND)lParam), CTLCOLOR_STATIC); \
        dc.Detach(); return (LRESULT)b;)                                                   \
    AFX_ENTRY(WM_CTLCOLOREDIT, CDC dc; dc.Attach((HDC)wParam);                             \
        HBRUSH b = self->OnCtlColor(&dc, CWnd::FromHandle((HWND)lParam), CTLCOLOR_EDIT);   \
        dc.Detach(); return (LRESULT)b;)
#define ON_WM_SHOWWINDOW() AFX_ENTRY(WM_SHOWWINDOW, self->OnShowWindow((BOOL)wParam, (UINT)lParam); return 0;)
#define ON_WM_ACTIVATE() AFX_ENTRY(WM_ACTIVATE, self->OnActivate((UINT)LOWORD(wParam), \
    CWnd::FromHandle((HWND)lParam), (BOOL)HIWORD(wParam)); return 0;)
#define ON_WM_MOUSEACTIVATE() AFX_ENTRY(WM_MOUSEACTIVATE, return self->OnMouseActivate( \
    CWnd::FromHandle((HWND)wParam), (UINT)LOWORD(lParam), (UINT)HIWORD(lParam));)
#define ON_WM_CREATE() AFX_ENTRY(WM_CREATE, return self->OnCreate((LPCREATESTRUCT)lParam);)
