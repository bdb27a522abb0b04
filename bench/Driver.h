// Real mouse and keyboard input for the UI thread, sent from another thread,
// each step followed by the idle barrier (Idle.h) instead of a pause, so that
// a thousand dialog runs take minutes, not hours. The calls mirror the test
// host's UiDriver.
#pragma once
#include <windows.h>

#include <functional>

namespace kvmeasure {

class Driver {
public:
    explicit Driver(DWORD uiThread) : m_uiThread(uiThread) {}

    // A visible window of the UI thread that match() accepts, once the thread is idle.
    HWND WaitForWindow(const std::function<bool(HWND)>& match, DWORD timeoutMs = 10000);
    // A visible top-level dialog, with this caption (GBK) if not null.
    HWND WaitForDialog(const char* caption = nullptr, DWORD timeoutMs = 10000);
    // A visible popup owned by `owner` (a palette, a drop-down).
    HWND WaitForPopup(HWND owner, DWORD timeoutMs = 10000);
    bool WaitGone(HWND hWnd, DWORD timeoutMs = 10000);
    bool Idle() { return WaitIdle(); }

    void MoveTo(POINT screen);
    void ClickAt(POINT screen);
    void Click(HWND control);  // at its centre
    void Key(WORD vk);
    // Input only, without the barrier: for timing the barrier that follows.
    void SendClick();  // where the cursor is
    void SendKey(WORD vk);

    static POINT Center(HWND hWnd);
    static HWND Item(HWND dialog, int id) { return ::GetDlgItem(dialog, id); }

private:
    static bool WaitIdle();
    DWORD m_uiThread;
};

}  // namespace kvmeasure
