#include "Wnd.h"

#include <memory>
#include <new>

#include "DataExchange.h"
#include "Gbk.h"
#include "ModuleState.h"
#include "ThreadState.h"

// ---------------------------------------------------------------- binding

CWnd::CWnd() = default;

namespace {
// The procedure a window had before ours (as Unicode callers see it), kept on
// the window itself so that it still reaches it while ours runs for it
// unbound (another subclasser on top).
const char kSuperProcProp[] = "Kv.SuperProc";

WNDPROC SuperProcOf(HWND hWnd) { return reinterpret_cast<WNDPROC>(::GetPropA(hWnd, kSuperProcProp)); }

void ForgetSuperProc(HWND hWnd) { ::RemovePropA(hWnd, kSuperProcProp); }

// Whether a message is about a window that its object's destructor is
// destroying (its parent's notifications, focus and activation changes).
bool IsAboutDyingWindow(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace

CWnd::~CWnd() {
    if (!m_hWnd || m_bTemporary) return;
    // The derived parts of this object are gone already: end the binding first,
    // so the messages of the destruction reach the window's own procedure.
    HWND h = m_hWnd;
    EndBinding();
    if (!::IsWindow(h)) return;
    auto& dying = AfxGetThreadState()->m_dyingWindows;
    dying.push_back(h);
    ::DestroyWindow(h);
    dying.pop_back();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    if (!hWnd) return nullptr;
    auto& map = AfxGetThreadState()->m_permanentMap;
    auto it = map.find(hWnd);
    return it == map.end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!hWnd) return nullptr;
    if (CWnd* p = FromHandlePermanent(hWnd)) return p;
    auto& temp = AfxGetThreadState()->m_tempMap;
    auto it = temp.find(hWnd);
    if (it != temp.end()) return it->second;
    std::unique_ptr<CWnd> p(new CWnd);
    p->m_hWnd = hWnd;
    p->m_bTemporary = true;
    temp[hWnd] = p.get();  // may fail: the wrapper goes with it
    return p.release();
}

void CWnd::DeleteTempMap() {
    auto& temp = AfxGetThreadState()->m_tempMap;
    for (auto& entry : temp) {
        entry.second->m_hWnd = nullptr;
        delete entry.second;
    }
    temp.clear();
}

void CWnd::BindHandle(HWND hWnd) {
    AfxGetThreadState()->m_permanentMap[hWnd] = this;  // may fail: then nothing is bound
    m_hWnd = hWnd;
}

void CWnd::UnbindHandle() {
    if (!m_hWnd) return;
    auto& map = AfxGetThreadState()->m_permanentMap;
    auto it = map.find(m_hWnd);
    if (it != map.end() && it->second == this) map.erase(it);
    m_hWnd = nullptr;
}

BOOL CWnd::Attach(HWND hWnd) {
    if (!hWnd || m_hWnd || FromHandlePermanent(hWnd)) return FALSE;
    BindHandle(hWnd);
    return TRUE;
}

HWND CWnd::Detach() {
    HWND h = m_hWnd;
    EndBinding();
    return h;
}

bool CWnd::InstallWndProc() {
    // A Unicode procedure: the window's texts and typed characters stay
    // UTF-16 on a system of any code page (the framework converts at its text calls).
    WNDPROC old = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    if (!old) return false;  // every window has a procedure: null means nothing was changed
    // Ours already (bound before, under another subclasser now): the original stays.
    if (old == &AfxWndProc) {
        m_pfnSuper = SuperProcOf(m_hWnd);
        return true;
    }
    m_pfnSuper = old;
    if (::SetPropA(m_hWnd, kSuperProcProp, reinterpret_cast<HANDLE>(old))) return true;
    // Without the record our procedure could not reach the window's own one unbound.
    ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
    m_pfnSuper = nullptr;
    return false;
}

void CWnd::EndBinding() {
    if (!m_hWnd) return;
    if (m_pfnSuper &&
        reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC)) == &AfxWndProc) {
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        ForgetSuperProc(m_hWnd);
    }
    m_pfnSuper = nullptr;
    UnbindHandle();
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!Attach(hWnd)) return FALSE;
    // A binding that cannot be completed is undone: a window our object
    // half serves would ignore what the object should handle.
    bool installed = false;
    try {
        PreSubclassWindow();
        installed = InstallWndProc();
    } catch (...) {
        UnbindHandle();
        throw;
    }
    if (!installed) UnbindHandle();
    return installed;
}

void CWnd::FinishNcDestroy() {
    ForgetSuperProc(m_hWnd);
    EndBinding();
    m_hWndToolTip = nullptr;  // an owned popup: gone with the window
    m_bToolTips = false;
    // A window destroyed from outside (say with its owner) ends its modal run,
    // which then reports no confirmation.
    if (m_bInModalLoop && !m_bModalEnded) {
        m_bModalEnded = true;
        ::PostThreadMessageA(::GetCurrentThreadId(), WM_NULL, 0, 0);
    }
    PostNcDestroy();
}

// ---------------------------------------------------------------- creation

namespace {
bool IsClass(HWND hWnd, LPCSTR lpszClass) {
    if (IS_INTRESOURCE(lpszClass))
        return ::GetClassLongA(hWnd, GCW_ATOM) == static_cast<DWORD>(reinterpret_cast<UINT_PTR>(lpszClass));
    char name[256] = {};
    ::GetClassNameA(hWnd, name, sizeof name);
    return lstrcmpiA(name, lpszClass) == 0;
}
}  // namespace

LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    // A window its object cannot be bound to is not made (a nonzero answer
    // refuses the creation): unbound, nothing would handle its messages.
    bool refuse = false;
    try {
        AFX_THREAD_STATE* ts = AfxGetThreadState();
        if (code == HCBT_CREATEWND && ts->m_pWndInit) {
            HWND hWnd = reinterpret_cast<HWND>(wParam);
            const CREATESTRUCTA* cs = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
            // Only the window being created is ours, not one that is made on the way.
            if (!ts->m_lpszInitClass ||
                (cs->hwndParent == ts->m_hWndInitParent && IsClass(hWnd, ts->m_lpszInitClass))) {
                CWnd* pWnd = ts->m_pWndInit;
                // Served: the windows made during the rest of the creation (a
                // dialog's controls, what its initialisation makes) pass no hook.
                AfxUnhookWindowCreate();
                refuse = !pWnd->SubclassWindow(hWnd);
            }
        }
    } catch (...) {
        refuse = true;  // the hook is on only while one of our windows is made
    }
    if (refuse) return 1;
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void AfxHookWindowCreate(CWnd* pWnd, LPCSTR lpszClass, HWND hWndParent) {
    AFX_THREAD_STATE* ts = AfxGetThreadState();
    if (!ts->m_hHookCbt)
        ts->m_hHookCbt = ::SetWindowsHookExA(WH_CBT, AfxCbtFilterHook, nullptr, ::GetCurrentThreadId());
    ts->m_pWndInit = pWnd;
    ts->m_lpszInitClass = lpszClass;
    ts->m_hWndInitParent = hWndParent;
}

void AfxUnhookWindowCreate() {
    AFX_THREAD_STATE* ts = AfxGetThreadState();
    if (ts->m_hHookCbt) {
        ::UnhookWindowsHookEx(ts->m_hHookCbt);
        ts->m_hHookCbt = nullptr;
    }
    ts->m_pWndInit = nullptr;
    ts->m_lpszInitClass = nullptr;
}

BOOL CWnd::CreateThenBind(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, HWND hWndParent, HMENU nIDorHMenu, BOOL bSubclass) {
    if (m_hWnd) return FALSE;
    std::wstring className = IS_INTRESOURCE(lpszClassName) ? std::wstring() : AfxGbkToWide(lpszClassName);
    LPCWSTR classW = IS_INTRESOURCE(lpszClassName) ? reinterpret_cast<LPCWSTR>(lpszClassName) : className.c_str();
    std::wstring name = AfxGbkToWide(lpszWindowName);
    HWND h = ::CreateWindowExW(dwExStyle, classW, lpszWindowName ? name.c_str() : nullptr, dwStyle, rect.left,
                               rect.top, rect.right - rect.left, rect.bottom - rect.top, hWndParent, nIDorHMenu,
                               AfxGetInstanceHandle(), nullptr);
    if (!h) return FALSE;
    if (!(bSubclass ? SubclassWindow(h) : Attach(h))) {
        ::DestroyWindow(h);  // not bound: nobody would handle it
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    return ::DestroyWindow(m_hWnd);
}

namespace {
struct RegisteredClass {
    UINT style;
    HCURSOR cursor;
    HBRUSH background;
    HICON icon;
    HINSTANCE instance;
    // "Kv:" four pointers and the style in hexadecimal, colons between, NUL: 80 bytes on x64.
    char name[3 + 4 * (2 * sizeof(void*) + 1) + 8 + 1];
};
// Fixed storage (the names handed out stay where they are) and a lock that
// needs no set-up: nothing here can fail on first use. The module registers
// a handful of classes; a full table refuses the registration.
const int kMaxRegisteredClasses = 32;
RegisteredClass g_classes[kMaxRegisteredClasses];
int g_classCount = 0;
volatile LONG g_classesLock = 0;  // a spin lock: registrations are few and short

struct ClassesLocked {
    ClassesLocked() {
        while (::InterlockedCompareExchange(&g_classesLock, 1, 0) != 0) ::Sleep(0);
    }
    ~ClassesLocked() { ::InterlockedExchange(&g_classesLock, 0); }
    ClassesLocked(const ClassesLocked&) = delete;
    ClassesLocked& operator=(const ClassesLocked&) = delete;
};
}  // namespace

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    HINSTANCE inst = AfxGetInstanceHandle();
    // Host threads may each run a dialog: one of them registers, the others find the class.
    ClassesLocked lock;
    for (int i = 0; i < g_classCount; ++i) {
        const RegisteredClass& known = g_classes[i];
        if (known.style == nClassStyle && known.cursor == hCursor && known.background == hbrBackground &&
            known.icon == hIcon && known.instance == inst)
            return known.name;
    }
    RegisteredClass c = {nClassStyle, hCursor, hbrBackground, hIcon, inst, {}};
    wsprintfA(c.name, "Kv:%p:%x:%p:%p:%p", static_cast<void*>(inst), nClassStyle, static_cast<void*>(hCursor),
              static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    std::wstring nameW = AfxGbkToWide(c.name);
    WNDCLASSW wc = {};
    wc.style = nClassStyle;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = inst;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.hIcon = hIcon;
    wc.lpszClassName = nameW.c_str();
    // A class left over from an earlier load would fail here: the module unregisters at unload.
    if (g_classCount == kMaxRegisteredClasses || !::RegisterClassW(&wc)) return nullptr;
    g_classes[g_classCount] = c;
    return g_classes[g_classCount++].name;
}

void AfxUnregisterWndClasses() {
    ClassesLocked lock;
    for (int i = 0; i < g_classCount; ++i) ::UnregisterClassA(g_classes[i].name, g_classes[i].instance);
    g_classCount = 0;
}

// ---------------------------------------------------------------- dispatch

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    typedef CWnd ThisClass;
    // Owner drawing for every control's object, one path: DrawItem /
    // MeasureItem, which leave the request to the parent unless overridden.
    static const AFX_MSGMAP_ENTRY entries[] = {
        ON_WM_DRAWITEM_REFLECT()
        ON_WM_MEASUREITEM_REFLECT()
        {0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

namespace {
// What a window procedure answers when a handler fails: creation refused,
// otherwise "not done".
LRESULT FailureResult(UINT message) { return message == WM_CREATE ? -1 : 0; }

// Passes a message on to the window's previous procedure, as the Unicode
// message it came as.
LRESULT CallSuper(WNDPROC super, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::CallWindowProcW(super, hWnd, message, wParam, lParam);
}

LRESULT CallUnbound(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC super = SuperProcOf(hWnd);
    if (!super) return ::DefWindowProcW(hWnd, message, wParam, lParam);
    LRESULT r = CallSuper(super, hWnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) ForgetSuperProc(hWnd);
    return r;
}

}  // namespace

LRESULT CWnd::DispatchToObject(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd) return CallUnbound(hWnd, message, wParam, lParam);

    AFX_THREAD_STATE* ts = AfxGetThreadState();
    struct LastMessage {
        MSG& current;
        MSG saved;
        ~LastMessage() { current = saved; }
    } last{ts->m_lastSentMsg, ts->m_lastSentMsg};
    ts->m_lastSentMsg.hwnd = hWnd;
    ts->m_lastSentMsg.message = message;
    ts->m_lastSentMsg.wParam = wParam;
    ts->m_lastSentMsg.lParam = lParam;
    LRESULT result = FailureResult(message);
    try {
        if (!ts->m_dyingWindows.empty() && IsAboutDyingWindow(hWnd, message, wParam, lParam))
            result = pWnd->Default();
        else
            result = pWnd->WindowProc(message, wParam, lParam);
    } catch (...) {
        // Nothing unwinds into the system; the run the window belongs to fails
        // (CWnd::RunModalLoop), since its windows may now be half-updated.
        result = FailureResult(message);
        ts->m_bHandlerFailed = true;
    }
    if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == pWnd) {
        try {
            pWnd->FinishNcDestroy();
        } catch (...) {
            ts->m_bHandlerFailed = true;
        }
    }
    return result;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // No exception may unwind into the system's frames, not even one from
    // switching the state or allocating the thread's state.
    try {
        return CWnd::DispatchToObject(hWnd, message, wParam, lParam);
    } catch (...) {
        return FailureResult(message);
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // Our windows are Unicode windows: the controls that notify us send UTF-16.
    if (message == WM_NOTIFYFORMAT && lParam == NF_QUERY) return NFR_UNICODE;
    if (message == WM_CHAR && wParam >= 0x80) return OnUnicodeChar(wParam, lParam);
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::OnUnicodeChar(WPARAM wParam, LPARAM lParam) {
    char bytes[2];
    int n = AfxGbkBytesOf(static_cast<wchar_t>(wParam), bytes);
    LRESULT result = 0;
    bool taken = false;
    MSG& current = AfxGetThreadState()->m_lastSentMsg;
    for (int i = 0; i < n; ++i) {
        // Default() from a handler passes the character on whole, once: at its last byte.
        MSG saved = current;
        if (i + 1 < n) current.message = WM_NULL;
        taken |= DispatchToMap(WM_CHAR, 0, 0, static_cast<BYTE>(bytes[i]), lParam, &result) != FALSE;
        current = saved;
    }
    return taken ? result : DefWindowProc(WM_CHAR, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper) return CallSuper(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    const MSG& m = AfxGetThreadState()->m_lastSentMsg;
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

static bool IsCommandLike(UINT message) {
    return message == WM_COMMAND || message == WM_NOTIFY;
}

void CWnd::SetMsgHandled(BOOL bHandled) {
    if (BOOL* handled = AfxGetThreadState()->m_pMsgHandled) *handled = bHandled;
}

namespace {
// The handled flag of the entry whose handler runs, for SetMsgHandled; the
// one of an outer entry again when it returns.
class RunningEntry {
public:
    explicit RunningEntry(BOOL* handled) : m_ts(AfxGetThreadState()), m_outer(m_ts->m_pMsgHandled) {
        m_ts->m_pMsgHandled = handled;
    }
    ~RunningEntry() { m_ts->m_pMsgHandled = m_outer; }
    RunningEntry(const RunningEntry&) = delete;
    RunningEntry& operator=(const RunningEntry&) = delete;

private:
    AFX_THREAD_STATE* m_ts;
    BOOL* m_outer;
};
}  // namespace

BOOL CWnd::DispatchToMap(UINT message, UINT nCode, UINT nID, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    bool matchCode = IsCommandLike(message) || (message >= WM_REFLECT_BASE && IsCommandLike(message - WM_REFLECT_BASE));
    bool matchID = IsCommandLike(message);
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (e->nMessage != message) continue;
            if (matchCode && e->nCode != nCode) continue;
            if (matchID && (nID < e->nID || nID > e->nLastID)) continue;
            BOOL handled = TRUE;
            LRESULT r;
            {
                RunningEntry running(&handled);
                r = e->pfn(this, wParam, lParam, &handled);
            }
            if (handled) {
                *pResult = r;
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) return OnCommand(wParam, lParam, pResult);
    if (message == WM_NOTIFY) return OnNotify(wParam, lParam, pResult);
    // The one reflection rule: a message about a control, its object first.
    if (ReflectChildNotify(message, wParam, lParam, pResult)) return TRUE;
    return DispatchToMap(message, 0, 0, wParam, lParam, pResult);
}

// A notification from a child control: held back while this window exchanges
// data with its controls (neither the control's object nor our own map sees
// it), otherwise offered to the control's object first.
BOOL CWnd::HandleControlNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (AfxGetThreadState()->m_hLockoutNotifyWindow == m_hWnd) {
        *pResult = 0;
        return TRUE;
    }
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (lParam && HandleControlNotification(WM_COMMAND, wParam, lParam, pResult)) return TRUE;
    return DispatchToMap(WM_COMMAND, HIWORD(wParam), LOWORD(wParam), wParam, lParam, pResult);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    NMHDR* nm = reinterpret_cast<NMHDR*>(lParam);
    if (!nm) return FALSE;
    if (nm->hwndFrom && HandleControlNotification(WM_NOTIFY, wParam, lParam, pResult)) return TRUE;
    if (nm->code == TTN_NEEDTEXTW) return AnswerToolTipNeedTextW(wParam, lParam, pResult);
    return DispatchToMap(WM_NOTIFY, nm->code, AfxNotifyControlId(nm), wParam, lParam, pResult);
}

UINT AfxNotifyControlId(const NMHDR* nm) {
    // A tooltip's request names its tool; a tool given by window handle is that window's control.
    if (nm->code == TTN_NEEDTEXTA || nm->code == TTN_NEEDTEXTW) {
        UINT flags = nm->code == TTN_NEEDTEXTA ? reinterpret_cast<const NMTTDISPINFOA*>(nm)->uFlags
                                               : reinterpret_cast<const NMTTDISPINFOW*>(nm)->uFlags;
        if (!(flags & TTF_IDISHWND)) return static_cast<UINT>(nm->idFrom);
        // The tool is the window under the mouse; it stands for the child of
        // the tooltip's owner that holds it (a combo box for its edit).
        HWND owner = ::GetParent(nm->hwndFrom);
        HWND tool = reinterpret_cast<HWND>(nm->idFrom);
        while (tool && ::GetParent(tool) != owner && (::GetWindowLongA(tool, GWL_STYLE) & WS_CHILD))
            tool = ::GetParent(tool);
        return static_cast<UINT>(::GetDlgCtrlID(tool));
    }
    return nm->hwndFrom ? static_cast<UINT>(::GetDlgCtrlID(nm->hwndFrom)) : static_cast<UINT>(nm->idFrom);
}

// The one list of the messages a parent reflects: for a message about a child
// control, that control's window; null for any other message.
static HWND ChildOfMessage(HWND hParent, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY: {
        auto* nm = reinterpret_cast<NMHDR*>(lParam);
        return nm ? nm->hwndFrom : nullptr;
    }
    case WM_DRAWITEM: {
        auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        return d->CtlType == ODT_MENU ? nullptr : d->hwndItem;
    }
    case WM_MEASUREITEM: {
        auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        return m->CtlType == ODT_MENU ? nullptr : ::GetDlgItem(hParent, static_cast<int>(m->CtlID));
    }
    case WM_COMPAREITEM:
        return reinterpret_cast<COMPAREITEMSTRUCT*>(lParam)->hwndItem;
    case WM_DELETEITEM:
        return reinterpret_cast<DELETEITEMSTRUCT*>(lParam)->hwndItem;
    default:
        (void)wParam;
        return nullptr;
    }
}

namespace {
bool IsDyingOrInside(HWND h, const std::vector<HWND>& dying) {
    for (HWND d : dying)
        if (h && (h == d || ::IsChild(d, h))) return true;
    return false;
}

bool IsAboutDyingWindow(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto& dying = AfxGetThreadState()->m_dyingWindows;
    switch (message) {
    case WM_PARENTNOTIFY:
        return IsDyingOrInside(reinterpret_cast<HWND>(lParam), dying);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        return IsDyingOrInside(reinterpret_cast<HWND>(wParam), dying);
    case WM_ACTIVATE:
        return IsDyingOrInside(reinterpret_cast<HWND>(lParam), dying);
    default:
        return IsDyingOrInside(ChildOfMessage(hWnd, message, wParam, lParam), dying);
    }
}
}  // namespace

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    CWnd* pChild = FromHandlePermanent(ChildOfMessage(m_hWnd, message, wParam, lParam));
    if (!pChild || pChild == this) return FALSE;
    return pChild->OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    UINT code = 0;
    if (message == WM_COMMAND) code = HIWORD(wParam);
    if (message == WM_NOTIFY) code = reinterpret_cast<NMHDR*>(lParam)->code;
    return DispatchToMap(WM_REFLECT_BASE + message, code, 0, wParam, lParam, pResult);
}

void CWnd::DrawItem(LPDRAWITEMSTRUCT) { SetMsgHandled(FALSE); }
void CWnd::MeasureItem(LPMEASUREITEMSTRUCT) { SetMsgHandled(FALSE); }

// The control's object had the message first and left it: default processing.
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }

// ---------------------------------------------------------------- pre-translation and modal loop

BOOL CWnd::PreTranslateMessage(MSG* pMsg) {
    if (m_bToolTips) RelayToolTipEvent(pMsg);
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(MSG* pMsg) {
    for (HWND h = pMsg->hwnd; h; h = ::GetParent(h)) {
        CWnd* pWnd = FromHandlePermanent(h);
        if (pWnd && pWnd->PreTranslateMessage(pMsg)) return TRUE;
    }
    return FALSE;
}

namespace {
bool IsEdit(HWND h) {
    char cls[8] = {};
    ::GetClassNameA(h, cls, sizeof cls);
    return lstrcmpiA(cls, "Edit") == 0;
}

bool ClipboardTextOutsideGbk(HWND owner) {
    if (!::IsClipboardFormatAvailable(CF_UNICODETEXT) || !::OpenClipboard(owner)) return false;
    bool outside = false;
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (auto* text = static_cast<const wchar_t*>(::GlobalLock(data))) {
            SIZE_T units = ::GlobalSize(data) / sizeof(wchar_t);
            for (SIZE_T i = 0; i < units && text[i] && !outside; ++i) outside = !AfxGbkHolds(text[i]);
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return outside;
}

// The module's texts are GBK: a character GBK cannot hold, typed or pasted
// into a field, is refused where it comes in (nothing inserted, a beep)
// rather than becoming "?" in the code.
bool RefusedOutsideGbk(const MSG& msg) {
    bool refused = false;
    bool paste = ((msg.message == WM_CHAR && msg.wParam == 0x16) ||  // Ctrl+V
                  (msg.message == WM_KEYDOWN && msg.wParam == VK_INSERT && ::GetKeyState(VK_SHIFT) < 0 &&
                   ::GetKeyState(VK_CONTROL) >= 0)) &&
                 IsEdit(msg.hwnd);
    if (paste)
        refused = ClipboardTextOutsideGbk(msg.hwnd);
    else if ((msg.message == WM_CHAR || msg.message == WM_IME_CHAR) && msg.wParam >= 0x80)
        refused = !AfxGbkHolds(static_cast<wchar_t>(msg.wParam));
    // One beep for a character, also for one of two halves.
    if (refused && !(msg.wParam >= 0xDC00 && msg.wParam <= 0xDFFF)) ::MessageBeep(MB_OK);
    return refused;
}
}  // namespace

int CWnd::RunModalLoop() {
    if (!m_hWnd) return m_nModalResult;
    m_bModalEnded = false;
    m_bInModalLoop = true;
    // A Unicode loop for Unicode windows: a typed character stays the UTF-16
    // unit it is on a system of any code page.
    MSG msg;
    AFX_THREAD_STATE* ts = AfxGetThreadState();
    while (!m_bModalEnded) {
        BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The host is quitting: end the run and leave WM_QUIT for its own loop.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (got == -1) break;
        bool taken = false;
        try {
            taken = RefusedOutsideGbk(msg) || WalkPreTranslateTree(&msg) != FALSE;
        } catch (...) {
            taken = true;
            ts->m_bHandlerFailed = true;
        }
        if (!taken) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        // A handler failed: what the windows show may no longer be what the
        // object holds, so the run ends and confirms nothing.
        if (ts->m_bHandlerFailed) {
            m_nModalResult = -1;
            break;
        }
    }
    m_bInModalLoop = false;
    return m_nModalResult;
}

void CWnd::EndModalLoop(int nResult) {
    m_nModalResult = nResult;
    m_bModalEnded = true;
    if (m_hWnd) ::PostMessageA(m_hWnd, WM_NULL, 0, 0);  // wake the loop
}

// ---------------------------------------------------------------- data exchange

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    AFX_THREAD_STATE* ts = AfxGetThreadState();
    struct Lockout {
        AFX_THREAD_STATE* ts;
        HWND previous;
        ~Lockout() { ts->m_hLockoutNotifyWindow = previous; }
    } lockout{ts, ts->m_hLockoutNotifyWindow};
    ts->m_hLockoutNotifyWindow = m_hWnd;
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;  // the user was told what to correct
    }
    return TRUE;
}

// ---------------------------------------------------------------- window helpers

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }

namespace {
// The top-level window above h: up through parents and owners (a host's tool
// window leads to its main window), staying on the calling thread, whose
// windows alone a modal run may disable.
HWND TopLevelOf(HWND h) {
    DWORD thread = ::GetCurrentThreadId();
    while (h) {
        HWND up = (::GetWindowLongA(h, GWL_STYLE) & WS_CHILD) ? ::GetParent(h) : ::GetWindow(h, GW_OWNER);
        if (!up || ::GetWindowThreadProcessId(up, nullptr) != thread) break;
        h = up;
    }
    return h;
}
}  // namespace

void CWnd::SetWindowText(LPCSTR psz) {
    // A window that does not show what its object set would make the dialog
    // confirm something else than it shows: the handler fails instead.
    if (!AfxSetWindowText(m_hWnd, psz)) throw std::bad_alloc();
}

void CWnd::GetWindowText(CString& str) const { str = AfxGetWindowText(m_hWnd); }

CString AfxGetWindowText(HWND hWnd) {
    // One request for the common short text; a text that fills the buffer may be longer.
    wchar_t buffer[256];
    int n = ::GetWindowTextW(hWnd, buffer, 256);
    if (n >= 0 && n < 256 - 2) return AfxWideToGbk(buffer, n);
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hWnd)) + 1, L'\0');
    n = ::GetWindowTextW(hWnd, &text[0], static_cast<int>(text.size()));
    return AfxWideToGbk(text.c_str(), n > 0 ? n : 0);
}

BOOL AfxSetWindowText(HWND hWnd, LPCSTR lpszText) { return ::SetWindowTextW(hWnd, AfxGbkToWide(lpszText).c_str()); }

void CWnd::ClientToScreen(LPRECT r) const {
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(r));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(r) + 1);
}

void CWnd::ScreenToClient(LPRECT r) const {
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(r));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(r) + 1);
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    DWORD style = GetStyle();
    DWORD updated = (style & ~dwRemove) | dwAdd;
    if (style == updated) return FALSE;
    ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(updated));
    if (nFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

HWND CWnd::GetSafeOwner(HWND hParent, HWND* phTop) {
    HWND h = TopLevelOf(hParent ? hParent : ::GetActiveWindow());
    if (phTop) *phTop = h;
    return h ? ::GetLastActivePopup(h) : nullptr;
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    return ::MessageBoxW(m_hWnd, AfxGbkToWide(lpszText).c_str(),
                         AfxGbkToWide(lpszCaption ? lpszCaption : AfxGetAppName()).c_str(), nType);
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT) {
    HWND owner = CWnd::GetSafeOwner(nullptr, nullptr);
    return ::MessageBoxW(owner, AfxGbkToWide(lpszText).c_str(), AfxGbkToWide(AfxGetAppName()).c_str(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT) {
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType, 0);
}
