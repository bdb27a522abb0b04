// Message maps: each window class lists the messages it handles in a static
// table, chained to its base class's table. An entry holds a small thunk that
// unpacks wParam/lParam and calls the typed handler of the class.
//
//   class CMyDlg : public CDialog { ... DECLARE_MESSAGE_MAP() };
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_WM_PAINT()
//       ON_BN_CLICKED(IDC_X, OnClickX)
//   END_MESSAGE_MAP()
//
// The search stops at the first entry whose handler takes the message. A
// handler that leaves it says so with CWnd::SetMsgHandled(FALSE) (an "_EX"
// handler by answering FALSE): the search goes on in the base classes' maps,
// and for a message reflected to a control, on to its parent's map.
#pragma once
#include "Win.h"

class CWnd;

// The control identifier a WM_NOTIFY is about (the sender's, or a tooltip tool's).
UINT AfxNotifyControlId(const NMHDR* nm);

// *pHandled starts TRUE; SetMsgHandled(FALSE) or an "_EX" handler clears it.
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
// Handler: BOOL fn(UINT id, NMHDR*, LRESULT*), id = the control the
// notification is about (for a tooltip: its tool's); FALSE = not handled here.
#define ON_NOTIFY_EX_RANGE(code, id1, id2, fn)                                    \
    {WM_NOTIFY, (UINT)(code), (UINT)(id1), (UINT)(id2), AFX_THUNK(LRESULT r = 0;  \
        NMHDR* nm = reinterpret_cast<NMHDR*>(lParam);                             \
        *pHandled = self->fn(AfxNotifyControlId(nm), nm, &r); return r;)},
// The control handles a command notification and may let its parent have it
// too: BOOL fn(), FALSE = the parent's map gets it as well.
#define ON_CONTROL_REFLECT_EX(code, fn) \
    {WM_REFLECT_BASE + WM_COMMAND, (UINT)(code), 0, 0, AFX_THUNK(*pHandled = self->fn(); return 0;)},
// Owner-draw requests reflected to the control's DrawItem / MeasureItem (in
// every window's map, see CWnd).
#define ON_WM_DRAWITEM_REFLECT() AFX_ENTRY(WM_REFLECT_BASE + WM_DRAWITEM, \
    self->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); return TRUE;)
#define ON_WM_MEASUREITEM_REFLECT() AFX_ENTRY(WM_REFLECT_BASE + WM_MEASUREITEM, \
    self->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); return TRUE;)

// --- control notifications ---
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)

// --- window messages with their usual handler signatures ---
// One paint handler, void OnPaint(), for the screen and for printing
// (WM_PRINTCLIENT: PrintWindow, WM_PRINT): it draws on a CPaintDC, which is
// the DC the print message gives.
#define ON_WM_PAINT() AFX_ENTRY(WM_PAINT, self->OnPaint(); return 0;) \
    AFX_ENTRY(WM_PRINTCLIENT, self->OnPaint(); return 0;)
#define AFX_MOUSE_ENTRY(msg, fn) AFX_ENTRY(msg, self->fn((UINT)wParam, CPoint(lParam)); return 0;)
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_NCHITTEST() AFX_ENTRY(WM_NCHITTEST, return (LRESULT)self->OnNcHitTest(CPoint(lParam));)
#define ON_WM_KILLFOCUS() AFX_ENTRY(WM_KILLFOCUS, self->OnKillFocus(CWnd::FromHandle((HWND)wParam)); return 0;)
#define ON_WM_NCDESTROY() AFX_ENTRY(WM_NCDESTROY, self->OnNcDestroy(); return 0;)
#define ON_WM_DESTROY() AFX_ENTRY(WM_DESTROY, self->OnDestroy(); return 0;)
#define ON_WM_CAPTURECHANGED() AFX_ENTRY(WM_CAPTURECHANGED, self->OnCaptureChanged(CWnd::FromHandle((HWND)lParam)); return 0;)
// A parent's handler for what its controls' objects leave (see CWnd::DrawItem).
#define ON_WM_DRAWITEM() AFX_ENTRY(WM_DRAWITEM, self->OnDrawItem((int)wParam, (LPDRAWITEMSTRUCT)lParam); return TRUE;)
#define ON_WM_ACTIVATE() AFX_ENTRY(WM_ACTIVATE, self->OnActivate((UINT)LOWORD(wParam), \
    CWnd::FromHandle((HWND)lParam), (BOOL)HIWORD(wParam)); return 0;)
