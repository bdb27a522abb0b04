/*
 * Keeps one host window for the process, made when HostWindow is first called, and remembers the
 * calling thread as the UI thread. MainThreadId goes through HostWindow, so asking for the id can
 * itself create the window. Waiting and activation both rely on PumpMessages, which empties the
 * caller's queue and returns.
 */
#include "Host.h"

#include "ThreadWindow.h"
#include "UiDriver.h"

namespace kvtest {

namespace {
HWND g_host = nullptr;
DWORD g_uiThread = 0;

LRESULT CALLBACK HostProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcA(h, m, w, l); }

BOOL CALLBACK CancelProc(HWND h, LPARAM) {
    // Posting returns at once, so a dialog is not closed while the enumeration is still running.
    if (IsDialogWindow(h)) ::PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}
}  // namespace

HWND HostWindow() {
    if (!g_host) {
        g_uiThread = ::GetCurrentThreadId();
        WNDCLASSA wc = {};
        wc.lpfnWndProc = HostProc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "KelvoraTestHost";
        ::RegisterClassA(&wc);
        g_host = ::CreateWindowExA(0, wc.lpszClassName, "Kelvora test host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20,
                                   500, 400, nullptr, nullptr, wc.hInstance, nullptr);
        UiDriver::HookInputOfThisThread();
        ActivateHost();
    }
    return g_host;
}

DWORD MainThreadId() {
    HostWindow();
    return g_uiThread;
}

void ActivateHost() {
    ::ShowWindow(g_host, SW_SHOW);
    ::SetForegroundWindow(g_host);
    ::SetActiveWindow(g_host);
    PumpMessages();
}

void PumpMessages() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

// Messages must be handled during the wait: a thread that sends one to a window here would
// otherwise block and never end.
void WaitServing(HANDLE thread) {
    while (::MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) PumpMessages();
}

void CancelDialogs() { ::EnumThreadWindows(MainThreadId(), CancelProc, 0); }

}  // namespace kvtest
