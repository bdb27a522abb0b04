// CWnd: a C++ object bound to a window. Binding, dispatch through message
// maps, subclassing, reflection of control messages back to the control's own
// object, pre-translation, and the end of the binding at WM_NCDESTROY all live
// here, once, for every window class of the module.
#pragma once
#include <string>
#include "MessageMap.h"
#include "Gdi.h"

class CDataExchange;

// A window's text in GBK and back, through the UTF-16 calls (see Gbk.h).
CString AfxGetWindowText(HWND hWnd);
BOOL AfxSetWindowText(HWND hWnd, LPCSTR lpszText);

class CWnd : public CObject {
public:
    CWnd();
    // An object that goes while its window lives first lets the window go
    // (no handler of the object runs from then on, notifications about the
    // window to a parent get default processing), then destroys it; there is
    // no PostNcDestroy on that path.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // --- binding ---
    static CWnd* FromHandle(HWND hWnd);           // bound object or a temporary wrapper
    static CWnd* FromHandlePermanent(HWND hWnd);  // bound object or null
    static void DeleteTempMap();
    // Attach binds without subclassing: the window's messages do not come
    // here, so the binding lasts until Detach or the object's end.
    BOOL Attach(HWND hWnd);
    // Detach and UnsubclassWindow end the binding and give the window back its
    // own procedure; the window lives on.
    HWND Detach();
    BOOL SubclassWindow(HWND hWnd);

    // --- creation ---
    // For an object that handles none of the messages of its window's
    // creation: the window is made first and bound after, with no creation
    // hook. bSubclass: bound as SubclassWindow binds (its handlers run from
    // then on); otherwise as Attach binds (none of its messages come here, so
    // the owner detaches it before the window goes). A failed creation leaves
    // nothing bound.
    BOOL CreateThenBind(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        HWND hWndParent, HMENU nIDorHMenu, BOOL bSubclass);
    virtual BOOL DestroyWindow();

    // --- message handling ---
    // Sees a queued message as the modal loop took it: a character message's
    // wParam is a UTF-16 unit (map handlers of WM_CHAR get its GBK bytes).
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Offers a queued message to the bound objects from its window up through
    // the parents and owners; TRUE if one of them took it.
    static BOOL WalkPreTranslateTree(MSG* pMsg);
    // As a Unicode message: a text in it is UTF-16.
    LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageW(m_hWnd, msg, wParam, lParam);
    }
    LRESULT Default();  // default processing of the message being handled

    // --- owner drawing ---
    // A control's object draws (and measures) its own items: its parent
    // reflects WM_DRAWITEM / WM_MEASUREITEM here. These versions leave the
    // request (SetMsgHandled(FALSE)) to the parent's ON_WM_DRAWITEM handler.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDIS);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMIS);

    // --- modal loop (used by dialogs) ---
    int RunModalLoop();
    void EndModalLoop(int nResult);

    // --- data exchange ---
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // --- tooltips for child windows (each child is a tool identified by its handle) ---
    // The tooltip control is made when the mouse first comes over the window
    // or a child, not at once: many windows never show a tip.
    BOOL EnableToolTips(BOOL bEnable = TRUE);
    // Hides the tip shown now; it asks for its text again when it next shows
    // (a window that is one tool with many parts calls it on a change of part).
    void PopToolTip();

    // --- window operations ---
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    CWnd* GetDlgItem(int nID) const;
    void GetWindowText(CString& str) const;
    void SetWindowText(LPCSTR psz);  // throws when the window cannot take the text
    void GetClientRect(LPRECT r) const { ::GetClientRect(m_hWnd, r); }
    void GetWindowRect(LPRECT r) const { ::GetWindowRect(m_hWnd, r); }
    void ClientToScreen(LPPOINT p) const { ::ClientToScreen(m_hWnd, p); }
    void ClientToScreen(LPRECT r) const;
    void ScreenToClient(LPPOINT p) const { ::ScreenToClient(m_hWnd, p); }
    void ScreenToClient(LPRECT r) const;
    void MoveWindow(int x, int y, int w, int h, BOOL bRepaint = TRUE) { ::MoveWindow(m_hWnd, x, y, w, h, bRepaint); }
    void MoveWindow(LPCRECT r, BOOL bRepaint = TRUE) {
        MoveWindow(r->left, r->top, r->right - r->left, r->bottom - r->top, bRepaint);
    }
    BOOL SetWindowPos(HWND hAfter, int x, int y, int cx, int cy, UINT flags) {
        return ::SetWindowPos(m_hWnd, hAfter, x, y, cx, cy, flags);
    }
    BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL EnableWindow(BOOL bEnable = TRUE) { return ::EnableWindow(m_hWnd, bEnable); }
    void Invalidate(BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
    CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
    CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE) { return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw); }
    void SetScrollRange(int nBar, int nMin, int nMax, BOOL bRedraw = TRUE) {
        ::SetScrollRange(m_hWnd, nBar, nMin, nMax, bRedraw);
    }
    void ShowScrollBar(int nBar, BOOL bShow = TRUE) { ::ShowScrollBar(m_hWnd, nBar, bShow); }
    // Message box owned by this window; without a caption it carries the application title.
    int MessageBox(LPCSTR lpszText, LPCSTR lpszCaption = nullptr, UINT nType = MB_OK);
    // The window a modal dialog or message box without a parent belongs to: the
    // thread's active window, up through parents and owners to its top-level
    // window, then that window's last active popup. *phTop receives the
    // top-level window.
    static HWND GetSafeOwner(HWND hParent, HWND* phTop);

protected:
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP* GetThisMessageMap();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Reflection, one rule for every message a parent receives about a control
    // (the list is ChildOfMessage in Wnd.cpp: WM_COMMAND, WM_NOTIFY,
    // WM_DRAWITEM, WM_MEASUREITEM, WM_CTLCOLOR*, scroll messages, ...): the
    // control's object gets it here first, through its reflected map entries
    // (ON_CONTROL_REFLECT, ON_WM_DRAWITEM_REFLECT, ...). TRUE = handled, and
    // the parent's map does not see it; a handler that leaves it
    // (SetMsgHandled(FALSE), an _EX handler answering FALSE) lets the parent
    // handle it too.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Hands a parent's message about a child to that child's object.
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL HandleControlNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // From a handler that a map entry runs: FALSE leaves the message to the
    // entries after it (base classes' maps, then the parent's for a reflected one).
    static void SetMsgHandled(BOOL bHandled);
    virtual void PreSubclassWindow() {}
    // Last call on the object for its window, after WM_NCDESTROY; the binding is gone.
    virtual void PostNcDestroy() {}
    BOOL DispatchToMap(UINT message, UINT nCode, UINT nID, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // A parent's ON_WM_DRAWITEM handler calls this for the requests it does
    // not draw itself: default processing (the control's object left them).
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDIS);

    bool m_bModalEnded = false;
    int m_nModalResult = -1;

private:
    WNDPROC m_pfnSuper = nullptr;  // window procedure in place before ours
    bool m_bInModalLoop = false;
    HWND m_hWndToolTip = nullptr;  // null until the first tip is needed
    bool m_bToolTips = false;      // EnableToolTips(TRUE) called for this window
    std::wstring m_toolTipText;    // the last tip's text, read by the tooltip after the request

    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT CALLBACK AfxCbtFilterHook(int, WPARAM, LPARAM);
    // The body of AfxWndProc: the bound object's handlers, or the window's own procedure.
    static LRESULT DispatchToObject(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void BindHandle(HWND hWnd);
    void UnbindHandle();
    // Ends the binding: our procedure comes off the window when it is on top
    // (under another subclasser the window keeps calling it and is forwarded).
    void EndBinding();
    bool InstallWndProc();  // false: nothing changed
    // A character beyond ASCII comes in UTF-16; map handlers of WM_CHAR see
    // its GBK bytes, one message each (as an ANSI window gets them).
    LRESULT OnUnicodeChar(WPARAM wParam, LPARAM lParam);
    void FinishNcDestroy();
    void RelayToolTipEvent(const MSG* pMsg);
    // TTN_NEEDTEXTW from our tooltip: the map's TTN_NEEDTEXT(A) handlers answer it.
    BOOL AnswerToolTipNeedTextW(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    bool MakeToolTip();
    bool m_bTemporary = false;
};

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Window creation goes through these so the object is bound before the first
// message. Only the window of the class and parent given is bound (other
// windows, an input method's say, may be created on the thread meanwhile);
// without a class the first window created is. The hook comes off as soon as
// it has bound its window, so the windows made during the rest of that
// creation (a dialog's controls) pass no hook.
void AfxHookWindowCreate(CWnd* pWnd, LPCSTR lpszClass = nullptr, HWND hWndParent = nullptr);
void AfxUnhookWindowCreate();

// Registers (once per process) a window class with DefWindowProc as its
// procedure; the framework subclasses each window at creation. Returns its name.
LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                           HICON hIcon = nullptr);
// Unregisters the classes registered by AfxRegisterWndClass (module unload).
void AfxUnregisterWndClasses();

// Message box owned by the thread's active window, captioned with the application title.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
