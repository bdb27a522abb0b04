/*
 * Creates the window that owns the dialogs and keeps its thread's messages moving while another
 * thread works. The first HostWindow call fixes the UI thread, which CancelDialogs later uses to
 * find its windows.
 */
#include "Host.h"

#include "Idle.h"

namespace kvmeasure {

namespace {
DWORD g_uiThread = 0;

LRESULT CALLBACK HostProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcA(h, m, w, l); }

BOOL CALLBACK CancelProc(HWND h, LPARAM) {
    if (IsDialogWindow(h)) ::PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}
}  // namespace

HWND HostWindow() {
    static HWND host = [] {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = HostProc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "KelvoraMeasureHost";
        ::RegisterClassA(&wc);
        HWND h = ::CreateWindowExA(0, wc.lpszClassName, "Kelvora host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 500,
                                   400, nullptr, nullptr, wc.hInstance, nullptr);
        // Must run on this thread, because the hooks are set for the thread that calls it.
        InstallIdleWatch();
        g_uiThread = ::GetCurrentThreadId();
        return h;
    }();
    ::SetForegroundWindow(host);
    ::SetActiveWindow(host);
    PumpMessages();
    return host;
}

DWORD UiThread() { return g_uiThread; }

void PumpMessages() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

// The wait gives WAIT_OBJECT_0 only when the thread has ended; a wake for messages gives the next
// value, and the queue is emptied before waiting again.
void WaitServing(HANDLE thread) {
    while (::MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) PumpMessages();
}

void CancelDialogs() { ::EnumThreadWindows(g_uiThread, CancelProc, 0); }

}  // namespace kvmeasure
