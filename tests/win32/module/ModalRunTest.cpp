// A dialog's modal run inside a host: the host windows it disables, the host's
// timers and messages it keeps serving, and how it ends when the host quits or
// loses its window.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include "harness/ThreadWindow.h"
#include "tests/win32/host/TestHost.h"

using kvtest::UiDriver;

namespace {

typedef char* (*DialogExport)();
// The export runs its modal dialog on the calling thread and returns only when that dialog has
// closed, so the thread that calls this is the one whose windows and messages are under test.
char* CallDatum() { return kvtest::ExportAs<DialogExport>("CallBenchMarkDlg")(); }
char* CallWelding() { return kvtest::ExportAs<DialogExport>("CallWeldingDlg")(); }
const char kDatum[] = "基准标注";
const char kWelding[] = "焊接符号";

// Holds a host thread inside a request to one of its windows. A held thread
// takes no messages and handles none of the window system's events, so it
// cannot take the activation from a thread that goes on: under Wine each
// thread handles the focus events of its own windows when it next waits for
// messages, a late one makes its window the foreground, and a thread that
// loses the foreground has no active window left (a modal run it starts then
// finds no owner). Released, the thread first handles what came meanwhile.
const UINT WM_HOST_HOLD = WM_APP + 0x52;
class ThreadHold {
public:
    ThreadHold() = default;
    ThreadHold(const ThreadHold&) = delete;
    ThreadHold& operator=(const ThreadHold&) = delete;
    ~ThreadHold() {
        Release();
        for (HANDLE event : {m_held, m_release, m_settled}) ::CloseHandle(event);
    }
    // Returns once the thread of `window` is held.
    bool Hold(HWND window) {
        for (HANDLE event : {m_held, m_release, m_settled}) ::ResetEvent(event);
        m_posted = ::PostMessageA(window, WM_HOST_HOLD, 0, reinterpret_cast<LPARAM>(this)) != FALSE;
        return m_posted && ::WaitForSingleObject(m_held, 10000) == WAIT_OBJECT_0;
    }
    // Returns once the thread has handled what came while it was held.
    void Release() {
        if (!m_posted.exchange(false)) return;
        ::SetEvent(m_release);
        ::WaitForSingleObject(m_settled, 10000);
    }
    // The request, on the held thread.
    void Wait() {
        ::SetEvent(m_held);
        ::WaitForSingleObject(m_release, 10000);  // a script that stopped early lets it go
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);  // the window system's events
        MSG msg;
        ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the messages sent to it
        ::SetEvent(m_settled);
    }

private:
    HANDLE m_held = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE m_release = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE m_settled = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::atomic<bool> m_posted{false};
};

// A window of the host program: counts the clicks it gets and the requests
// posted to it; a request with wParam 1 destroys it. It also takes holds.
const UINT WM_HOST_REQUEST = WM_APP + 0x51;
// Atomic because the window procedure and the timer callback write them on a host thread while the
// driver reads them from outside it. They outlive a test, so each test resets the ones it checks.
std::atomic<int> g_clicks{0}, g_requests{0}, g_ticks{0};

LRESULT CALLBACK HostWindowProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_LBUTTONDOWN || m == WM_NCLBUTTONDOWN) ++g_clicks;
    if (m == WM_HOST_REQUEST) {
        ++g_requests;
        if (w == 1) ::DestroyWindow(h);
        return 0;
    }
    if (m == WM_HOST_HOLD) {
        reinterpret_cast<ThreadHold*>(l)->Wait();
        return 0;
    }
    return ::DefWindowProcA(h, m, w, l);
}

const char* HostClass() {
    static const ATOM s_class = [] {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = HostWindowProc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "KvTestHostWindow";
        return ::RegisterClassA(&wc);
    }();
    (void)s_class;
    return "KvTestHostWindow";
}

HWND MakeHostWindow(DWORD exStyle, DWORD style, HWND owner, const RECT& r) {
    return ::CreateWindowExA(exStyle, HostClass(), "host", style | WS_VISIBLE, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, owner, nullptr, ::GetModuleHandleA(nullptr), nullptr);
}

// SetActiveWindow works only on windows of the calling thread, so call this from the thread that
// created the window.
void Activate(HWND h) {
    ::SetForegroundWindow(h);
    ::SetActiveWindow(h);
}

// Takes a plain function pointer, so a condition can capture nothing and has to read globals. It
// is tested before the first sleep and again after each one; the unsigned subtraction stays right
// when the tick count wraps.
bool WaitUntil(bool (*done)(), DWORD timeoutMs = 5000) {
    for (DWORD start = ::GetTickCount(); !done(); ::Sleep(10))
        if (::GetTickCount() - start > timeoutMs) return false;
    return true;
}

// A timer without a window delivers its ticks through the thread's queue, so this runs only when
// some loop on that thread dispatches them.
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++g_ticks; }

std::atomic<char*> g_nestedResult{nullptr};
// Set after CallWelding has returned: it tells that the nested run is over, not that its dialog
// has opened.
std::atomic<bool> g_nestedRan{false};
// The timer has to be killed before the nested dialog opens. It would otherwise keep firing every
// 50 ms in the nested message loop, and each tick would open one more dialog.
void CALLBACK OpenNested(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    g_nestedResult = CallWelding();
    g_nestedRan = true;
}

}  // namespace

TEST(ModalRunTest, DialogFromAToolWindowKeepsTheMainWindowFromInput) {
    const RECT mainRect = {300, 300, 900, 800}, toolRect = {950, 100, 1150, 250};
    HWND main = nullptr, tool = nullptr;
    bool mainEnabled = true, toolEnabled = true, boxOwnedByDialog = false, stillActive = false;
    HWND owner = nullptr;
    g_clicks = 0;
    std::string code = kvtest::RunDialog(
        [&] {
            main = MakeHostWindow(0, WS_OVERLAPPEDWINDOW, nullptr, mainRect);
            tool = MakeHostWindow(WS_EX_TOOLWINDOW, WS_POPUP | WS_CAPTION, main, toolRect);
            Activate(tool);
            char* result = CallDatum();
            mainEnabled = ::IsWindowEnabled(main) != FALSE;
            toolEnabled = ::IsWindowEnabled(tool) != FALSE;
            ::DestroyWindow(main);  // and the tool window it owns
            return result;
        },
        [&](UiDriver& ui) {
            HWND dlg = ui.WaitForDialog(kDatum);
            ASSERT_TRUE(dlg);
            owner = ::GetWindow(dlg, GW_OWNER);
            EXPECT_FALSE(::IsWindowEnabled(main));
            EXPECT_FALSE(::IsWindowEnabled(tool));
            // A click into the drawing reaches neither the main window nor takes the activation.
            RECT dlgRect;
            ::GetWindowRect(dlg, &dlgRect);
            POINT inMain = {mainRect.right - 40, mainRect.bottom - 40};
            ASSERT_FALSE(::PtInRect(&dlgRect, inMain));
            ui.ClickAt(inMain);
            ui.Key(VK_SHIFT);  // a keyboard barrier: the click is handled by now
            stillActive = ::GetForegroundWindow() == dlg;
            // A message box of the dialog belongs to the dialog.
            kvtest::EmptyField(ui, UiDriver::Item(dlg, 6202));
            ui.Click(UiDriver::Item(dlg, IDOK));
            HWND box = ui.WaitForDialog("工程标注");
            ASSERT_TRUE(box);
            boxOwnedByDialog = ::GetWindow(box, GW_OWNER) == dlg;
            ui.Key(VK_RETURN);
            ASSERT_TRUE(ui.WaitGone(box));
            ui.Click(UiDriver::Item(dlg, IDCANCEL));
        });
    EXPECT_EQ("<null>", code);
    EXPECT_EQ(tool, owner);
    EXPECT_EQ(0, g_clicks.load());
    EXPECT_TRUE(stillActive);
    EXPECT_TRUE(boxOwnedByDialog);
    EXPECT_TRUE(mainEnabled);
    EXPECT_TRUE(toolEnabled);
}

// The host thread sits inside CallDatum the whole time, so a tick or a posted request can be
// counted only if the dialog's own loop dispatches messages that are not meant for the dialog.
TEST(ModalRunTest, HostTimersAndMessagesAreServedDuringTheRun) {
    g_ticks = 0;
    g_requests = 0;
    HWND main = nullptr;
    std::string code = kvtest::RunDialog(
        [&] {
            main = MakeHostWindow(0, WS_OVERLAPPEDWINDOW, nullptr, RECT{300, 300, 700, 600});
            Activate(main);
            // Without a window the requested id is ignored and a new one is returned; KillTimer
            // needs that value, and without it the ticks would run on into later tests.
            UINT_PTR timer = ::SetTimer(nullptr, 0, 20, CountTick);
            char* result = CallDatum();
            ::KillTimer(nullptr, timer);
            ::DestroyWindow(main);
            return result;
        },
        [&](UiDriver& ui) {
            HWND dlg = ui.WaitForDialog(kDatum);
            ASSERT_TRUE(dlg);
            ::PostMessageA(main, WM_HOST_REQUEST, 0, 0);
            // The tick count is a lower bound because the timer goes on while this waits; three
            // ticks take about 60 ms. The request was posted once and must arrive exactly once.
            EXPECT_TRUE(WaitUntil([] { return g_ticks >= 3 && g_requests == 1; }));
            ui.Key(VK_ESCAPE);
        });
    EXPECT_EQ("<null>", code);
}

TEST(ModalRunTest, QuitEndsTheRunAndIsLeftForTheHost) {
    bool quitLeft = false;
    std::string code = kvtest::RunDialog(
        [&] {
            char* result = CallDatum();
            MSG msg;
            // PeekMessageA does not wait, so this is false if the run swallowed the quit.
            // PM_REMOVE takes the message off the queue, where it would otherwise end the next
            // modal run on this thread. The 7 shows that the exit code survived.
            quitLeft = ::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) && msg.wParam == 7;
            return result;
        },
        [](UiDriver& ui) {
            HWND dlg = ui.WaitForDialog(kDatum);
            ASSERT_TRUE(dlg);
            ::PostThreadMessageA(kvtest::MainThreadId(), WM_QUIT, 7, 0);
            // No key or click is sent: the posted quit alone has to close the dialog.
            EXPECT_TRUE(ui.WaitGone(dlg));
        });
    EXPECT_EQ("<null>", code);
    EXPECT_TRUE(quitLeft);
    EXPECT_TRUE(::IsWindowEnabled(kvtest::HostWindow()));
}

TEST(ModalRunTest, HostTimerOpensANestedDialog) {
    g_nestedRan = false;
    std::string code = kvtest::RunDialog(
        [] {
            ::SetTimer(nullptr, 0, 50, OpenNested);
            // The welding dialog opens from within this call: the dialog's loop dispatches the
            // timer, OpenNested runs, and CallWelding blocks on top of CallDatum on the same
            // thread.
            return CallDatum();
        },
        [](UiDriver& ui) {
            HWND outer = ui.WaitForDialog(kDatum);
            ASSERT_TRUE(outer);
            HWND inner = ui.WaitForDialog(kWelding);
            ASSERT_TRUE(inner);
            EXPECT_FALSE(::IsWindowEnabled(outer));
            ui.Key(VK_ESCAPE);
            ASSERT_TRUE(ui.WaitGone(inner));
            // The inner window can be gone before its call has returned, so the outer dialog's
            // enabled state is checked only after the nested run is known to be over.
            EXPECT_TRUE(WaitUntil([] { return g_nestedRan.load(); }));
            EXPECT_TRUE(::IsWindowEnabled(outer));
            ui.Key(VK_ESCAPE);
        });
    EXPECT_EQ("<null>", code);
    // The exchange leaves null behind, so the block is handed to TakeBlock once.
    EXPECT_EQ("<null>", kvtest::TakeBlock(g_nestedResult.exchange(nullptr)));
    EXPECT_TRUE(::IsWindowEnabled(kvtest::HostWindow()));
}

TEST(ModalRunTest, HostWindowDestroyedDuringTheRunEndsItWithNull) {
    g_requests = 0;
    HWND main = nullptr;
    std::string code = kvtest::RunDialog(
        [&] {
            main = MakeHostWindow(0, WS_OVERLAPPEDWINDOW, nullptr, RECT{300, 300, 700, 600});
            Activate(main);
            return CallDatum();
        },
        [&](UiDriver& ui) {
            HWND dlg = ui.WaitForDialog(kDatum);
            ASSERT_TRUE(dlg);
            // The ownership is what the test rests on: Windows destroys owned windows together
            // with their owner, so the dialog's window goes while its run is still active.
            EXPECT_EQ(main, ::GetWindow(dlg, GW_OWNER));
            ::PostMessageA(main, WM_HOST_REQUEST, 1, 0);
            EXPECT_TRUE(ui.WaitGone(dlg));
        });
    EXPECT_EQ("<null>", code);
    EXPECT_EQ(1, g_requests.load());
    EXPECT_FALSE(::IsWindow(main));
}

namespace {
// A second host thread with a window of its own, running a dialog from it.
struct OtherHostThread {
    // All three events are manual-reset and start unsignalled, so once set they stay set and a
    // wait that begins late still succeeds.
    HANDLE ready = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE returned = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);  // its window may go
    // These fields need no lock: the thread writes window before it signals ready, and the other
    // two before it signals returned.
    HWND window = nullptr;
    char* result = nullptr;
    bool windowEnabledAfter = false;
};

DWORD WINAPI RunOtherHost(LPVOID p) {
    auto* t = static_cast<OtherHostThread*>(p);
    t->window = MakeHostWindow(0, WS_OVERLAPPEDWINDOW, nullptr, RECT{700, 450, 1150, 850});
    Activate(t->window);
    ::SetEvent(t->ready);
    t->result = CallDatum();
    t->windowEnabledAfter = ::IsWindowEnabled(t->window) != FALSE;
    ::SetEvent(t->returned);
    // The result is WAIT_OBJECT_0 once release is set and one higher when messages arrive. The
    // inner loop empties the queue, because messages already seen would not wake the next wait.
    while (::MsgWaitForMultipleObjects(1, &t->release, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
    }
    ::DestroyWindow(t->window);
    return 0;
}
}  // namespace

TEST(ModalRunTest, TwoHostThreadsEachRunTheirOwnDialog) {
    OtherHostThread other;
    HANDLE thread = nullptr;
    DWORD otherId = 0;
    // Each host thread is held while the other one takes the activation: to
    // open its dialog (whose owner is its active window) and for each click.
    HWND mainHoldWindow = ::CreateWindowExA(0, HostClass(), "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                            ::GetModuleHandleA(nullptr), nullptr);
    ThreadHold holdMain, holdOther;
    std::string code = kvtest::RunDialog(CallDatum, [&](UiDriver& ui) {
        HWND mine = ui.WaitForDialog(kDatum);
        ASSERT_TRUE(mine);
        // Wine's GDI is not safe against two threads building the same dialog at once (a
        // rare crash in its font matching): the second dialog opens once the first has
        // opened and painted. Both runs then go on side by side.
        ASSERT_TRUE(ui.Sync());
        ASSERT_TRUE(holdMain.Hold(mainHoldWindow));
        thread = ::CreateThread(nullptr, 0, RunOtherHost, &other, 0, &otherId);
        ::WaitForSingleObject(other.ready, 5000);
        UiDriver otherUi(otherId, other.window);
        HWND theirs = otherUi.WaitForDialog(kDatum);
        holdMain.Release();
        ASSERT_TRUE(theirs);
        EXPECT_EQ(kvtest::HostWindow(), ::GetWindow(mine, GW_OWNER));
        EXPECT_EQ(other.window, ::GetWindow(theirs, GW_OWNER));
        EXPECT_FALSE(::IsWindowEnabled(kvtest::HostWindow()));
        EXPECT_FALSE(::IsWindowEnabled(other.window));
        ASSERT_TRUE(holdMain.Hold(mainHoldWindow));
        otherUi.Click(UiDriver::Item(theirs, IDCANCEL));
        EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(other.returned, 5000));
        holdMain.Release();
        EXPECT_TRUE(::IsWindowVisible(mine));
        ASSERT_TRUE(holdOther.Hold(other.window));
        ui.Click(UiDriver::Item(mine, IDCANCEL));
        holdOther.Release();
    });
    holdMain.Release();
    holdOther.Release();
    if (thread) {
        // A dialog the script left open on the other thread is cancelled, so that the thread ends.
        for (int i = 0; i < 5 && ::WaitForSingleObject(other.returned, 2000) == WAIT_TIMEOUT; ++i) {
            ADD_FAILURE() << "the other thread's dialog was left open";
            if (HWND left = kvtest::FindThreadWindow(otherId, kvtest::IsDialogWindow))
                ::PostMessageA(left, WM_COMMAND, IDCANCEL, 0);
        }
        ::SetEvent(other.release);
        ::WaitForSingleObject(thread, INFINITE);
        ::CloseHandle(thread);
    }
    ::DestroyWindow(mainHoldWindow);
    for (HANDLE event : {other.ready, other.returned, other.release}) ::CloseHandle(event);
    EXPECT_EQ("<null>", code);
    EXPECT_EQ("<null>", kvtest::TakeBlock(other.result));
    EXPECT_TRUE(other.windowEnabledAfter);
    EXPECT_TRUE(::IsWindowEnabled(kvtest::HostWindow()));
}
