/*
 * Tells another thread when the UI thread has run out of work. A sentinel message is posted to a
 * message-only window; when the hook sees it retrieved with nothing else queued, it stores the
 * time and sets an event, otherwise the sentinel is posted again after the next message. WaitIdle
 * starts this at once, whereas ExpectShown leaves it to the hook that sees a matching window
 * shown, and WaitShownIdle collects the result. Both share one event and one state, so only one
 * wait can be under way at a time.
 */
#include "Idle.h"

#include <atomic>
#include <cstring>

namespace kvmeasure {

namespace {

const UINT kSentinel = WM_APP + 0x3A7;
const UINT_PTR kRetryTimer = 1;

struct Watch {
    DWORD thread = 0;
    HWND window = nullptr;  // message-only, owned by the UI thread
    HHOOK getMessage = nullptr;
    HHOOK callWndProc = nullptr;
    HANDLE idle = nullptr;  // set when the sentinel found the queue empty
    std::atomic<bool> armed{false};       // repost the sentinel after the next message
    std::atomic<bool> watching{false};    // waiting for ExpectShown's window
    std::atomic<LONGLONG> idleAt{0};
    std::atomic<HWND> shown{nullptr};
    std::function<bool(HWND)> match;      // read on the UI thread only while watching
} g;

void PostSentinel() { ::PostMessageA(g.window, kSentinel, 0, 0); }

bool QueueEmpty() {
    // High word: what is in the queue now. Timers do not count.
    DWORD status = ::GetQueueStatus(QS_ALLINPUT);
    return (HIWORD(status) & ~QS_TIMER) == 0;
}

// The sentinel is not reposted at once when work remains: posted messages are retrieved ahead of
// input and painting, so it would keep that work from being reached.
void OnSentinel() {
    if (QueueEmpty()) {
        g.armed = false;
        ::KillTimer(g.window, kRetryTimer);
        // Stored before the event is set, because the waiting thread reads it as soon as it wakes.
        g.idleAt = Now();
        ::SetEvent(g.idle);
    } else {
        g.armed = true;
        // Also retry after a while, should the queue report work that never comes out.
        ::SetTimer(g.window, kRetryTimer, 20, nullptr);
    }
}

void Rearm() {
    // The exchange lets one message repost the sentinel once, even though both hooks and the timer
    // come here.
    if (g.armed.exchange(false)) PostSentinel();
}

LRESULT CALLBACK GetMessageHook(int code, WPARAM wParam, LPARAM lParam) {
    // A message only peeked at stays in the queue and will be seen again, so it does not count.
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        if (msg->hwnd == g.window && msg->message == kSentinel)
            OnSentinel();
        else
            Rearm();
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK CallWndProcHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const CWPSTRUCT* cwp = reinterpret_cast<const CWPSTRUCT*>(lParam);
        // WM_SHOWWINDOW is sent before the window appears. The sentinel posted here is handled
        // only when the thread next retrieves messages, after the showing code has returned to a
        // message loop.
        if (cwp->message == WM_SHOWWINDOW && cwp->wParam && g.watching && g.match && g.match(cwp->hwnd)) {
            g.watching = false;
            g.shown = cwp->hwnd;
            PostSentinel();
        } else if (cwp->hwnd != g.window) {
            Rearm();
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK WatchProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_TIMER && w == kRetryTimer) {
        ::KillTimer(h, kRetryTimer);
        Rearm();
        return 0;
    }
    return ::DefWindowProcA(h, m, w, l);
}

LONGLONG Frequency() {
    static LONGLONG f = [] {
        LARGE_INTEGER v;
        ::QueryPerformanceFrequency(&v);
        return v.QuadPart;
    }();
    return f;
}

}  // namespace

LONGLONG Now() {
    LARGE_INTEGER v;
    ::QueryPerformanceCounter(&v);
    return v.QuadPart;
}

// With 10,000,000 ticks a second, 25,000 ticks give 2.5 ms.
double Milliseconds(LONGLONG ticks) { return 1000.0 * static_cast<double>(ticks) / static_cast<double>(Frequency()); }

void InstallIdleWatch() {
    if (g.window) return;
    g.thread = ::GetCurrentThreadId();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = WatchProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "KvIdleWatch";
    ::RegisterClassA(&wc);
    g.window = ::CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    g.idle = ::CreateEventA(nullptr, FALSE, FALSE, nullptr);
    g.getMessage = ::SetWindowsHookExA(WH_GETMESSAGE, GetMessageHook, nullptr, g.thread);
    g.callWndProc = ::SetWindowsHookExA(WH_CALLWNDPROC, CallWndProcHook, nullptr, g.thread);
}

// The reset drops a signal left by an earlier wait that timed out, which would otherwise end this
// one too soon.
bool WaitIdle(LONGLONG* when, DWORD timeoutMs) {
    ::ResetEvent(g.idle);
    PostSentinel();
    if (::WaitForSingleObject(g.idle, timeoutMs) != WAIT_OBJECT_0) return false;
    if (when) *when = g.idleAt;
    return true;
}

void ExpectShown(const std::function<bool(HWND)>& match) {
    ::ResetEvent(g.idle);
    g.shown = nullptr;
    g.match = match;
    // Set last, since the hook on the UI thread reads match only once this is true.
    g.watching = true;
}

HWND WaitShownIdle(LONGLONG* when, DWORD timeoutMs) {
    if (::WaitForSingleObject(g.idle, timeoutMs) != WAIT_OBJECT_0) {
        g.watching = false;
        return nullptr;
    }
    if (when) *when = g.idleAt;
    return g.shown;
}

bool IsDialogWindow(HWND h) {
    char cls[16] = {};
    ::GetClassNameA(h, cls, sizeof cls);
    // Dialogs with WS_CHILD, such as pages inside another dialog, are left out.
    return strcmp(cls, "#32770") == 0 && !(::GetWindowLongA(h, GWL_STYLE) & WS_CHILD);
}

std::function<bool(HWND)> PopupOf(HWND owner) {
    return [owner](HWND h) {
        return !IsDialogWindow(h) && (::GetWindowLongA(h, GWL_STYLE) & WS_POPUP) && ::GetWindow(h, GW_OWNER) == owner;
    };
}

}  // namespace kvmeasure
