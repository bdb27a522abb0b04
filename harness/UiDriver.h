// Real mouse and keyboard input for the windows of one UI thread, sent from
// another thread, and pictures of a window's own drawing. Every step waits on
// a barrier, never on a pause, so it serves the tests, the benchmarks (which
// time the barrier), the soak and the demo host's scripted tour.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace kvtest {

// A 32-bit picture of a window's own drawing (WM_PRINT into a memory bitmap).
struct Picture {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;  // RGB() values, row by row
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Save(const std::string& path) const;  // 24-bit BMP, for looking at a failure
};

class UiDriver {
public:
    // Drives the windows of thread uiThread; syncWindow is one of its windows
    // (for the round trip of a thread without the hooks).
    explicit UiDriver(DWORD uiThread, HWND syncWindow = nullptr) : m_uiThread(uiThread), m_syncWindow(syncWindow) {}

    // Called once on the UI thread: lets Sync see that thread take input from
    // its queue. Without it Sync can only wait a little and do a round trip.
    // What the driver cannot do goes to the harness's fault handler (Fault.h).
    static void HookInputOfThisThread();

    // A visible top-level window of the UI thread whose class is "#32770"
    // and whose caption is `caption` (any caption if null); null on timeout.
    HWND WaitForDialog(const char* caption = nullptr, DWORD timeoutMs = 10000);
    HWND WaitForWindow(const std::function<bool(HWND)>& match, DWORD timeoutMs = 10000);
    // A visible popup owned by `owner` (a palette, a drop-down).
    HWND WaitForPopup(HWND owner, DWORD timeoutMs = 10000);
    bool WaitGone(HWND hWnd, DWORD timeoutMs = 10000);
    // Waits until the UI thread has handled the input sent so far: a sentinel
    // key goes after it and the driver waits until the UI thread takes it from
    // its queue (input is taken in order, after every posted message); then the
    // UI thread paints what became invalid. *idleAt (Clock.h) is when the UI
    // thread had done so, taken on that thread. False on a fault.
    bool Sync(LONGLONG* idleAt = nullptr);
    // Watches for the next top-level window that match() accepts being shown
    // on the UI thread; the barrier then starts from there at once. Call
    // before whatever shows the window; WaitShown gives the window (null on
    // timeout) once the UI thread has handled and painted everything up to it.
    void ExpectShown(const std::function<bool(HWND)>& match);
    HWND WaitShown(LONGLONG* idleAt = nullptr, DWORD timeoutMs = 10000);
    // Waits until a window of the UI thread is the foreground window (keyboard
    // input goes there); reports a fault when it does not come.
    bool WaitForeground(DWORD timeoutMs = 5000);

    void MoveTo(POINT screen);
    void LeftDown();
    void LeftUp();
    void ClickAt(POINT screen);
    void DoubleClickAt(POINT screen);
    void Click(HWND control);  // at the control's centre
    void Key(WORD vk);
    void KeyDown(WORD vk);
    void KeyUp(WORD vk);
    void Type(const char* gbk);  // characters as keyboard input
    // Every character as Unicode keyboard input (SendInput, KEYEVENTF_UNICODE),
    // which reaches the window through the UI thread's queue as an input
    // method's result does.
    void TypeUnicode(const wchar_t* text);
    // Input only, without the barrier: for timing the barrier that follows.
    void SendClick();  // where the cursor is
    void SendKey(WORD vk);
    // Rests the mouse on the window's centre and returns the text of the
    // tooltip that shows there ("" if none shows within 5 s).
    std::string TipOver(HWND hWnd);

    static POINT Center(HWND hWnd);
    // A point on the window's close box (found by hit-testing its caption).
    static POINT CloseBox(HWND hWnd);
    // Whether some child window of hWnd shows exactly this text (GBK).
    static bool HasChildText(HWND hWnd, const std::string& text);
    static POINT ClientToScreenPt(HWND hWnd, int x, int y);
    static HWND Item(HWND dialog, int id) { return ::GetDlgItem(dialog, id); }
    // Texts in GBK, read through the UTF-16 calls and converted with 936 named,
    // so that they read the same on a system of any code page.
    static std::string Text(HWND hWnd);
    // Item `index` of a combo box or a list box.
    static std::string ItemText(HWND listOrCombo, int index);
    static void SetText(HWND hWnd, const char* gbk);
    // String resource `id` of a module.
    static std::string ResourceString(HMODULE module, UINT id);
    static Picture Capture(HWND hWnd);   // client area
    // What the client area shows on the screen now (nothing is drawn for it).
    static Picture CaptureScreen(HWND hWnd);

private:
    enum class Pending { None, Mouse, Keyboard };
    void SentInput(Pending kind) { m_pending = kind; }
    bool RoundTrip(LONGLONG* paintedAt);

    DWORD m_uiThread;
    HWND m_syncWindow;
    Pending m_pending = Pending::None;
};

}  // namespace kvtest
