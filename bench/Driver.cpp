/*
 * Injects input with SendInput and finds the UI thread's windows by polling once a millisecond.
 * MoveTo, ClickAt, Click and Key end with the idle wait, while SendClick and SendKey return at
 * once so that a caller can time what follows. The two window searches for dialogs and popups only
 * supply a test to WaitForWindow.
 */
#include "Driver.h"

#include "Idle.h"
#include "ThreadWindow.h"

namespace kvmeasure {

namespace {
void SendMouse(DWORD flags) {
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    ::SendInput(1, &in, sizeof in);
}

void SendKeyStroke(WORD vk, bool up) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &in, sizeof in);
}
}  // namespace

// The qualified name is needed: a plain WaitIdle() would find this member and recurse.
bool Driver::WaitIdle() { return kvmeasure::WaitIdle(); }

HWND Driver::WaitForWindow(const std::function<bool(HWND)>& match, DWORD timeoutMs) {
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms. The search runs at least once, even with a timeout of 0.
    DWORD start = ::GetTickCount();
    do {
        HWND found =
            FindThreadWindow(m_uiThread, [&match](HWND h) { return ::IsWindowVisible(h) && match(h); });
        if (found) {
            WaitIdle();
            return found;
        }
        ::Sleep(1);
    } while (::GetTickCount() - start < timeoutMs);
    return nullptr;
}

HWND Driver::WaitForDialog(const char* caption, DWORD timeoutMs) {
    return WaitForWindow(
        [caption](HWND h) {
            if (!IsDialogWindow(h)) return false;
            if (!caption) return true;
            char text[256] = {};
            ::GetWindowTextA(h, text, sizeof text);
            return lstrcmpA(text, caption) == 0;
        },
        timeoutMs);
}

HWND Driver::WaitForPopup(HWND owner, DWORD timeoutMs) { return WaitForWindow(PopupOf(owner), timeoutMs); }

// A hidden window counts as gone, so this also serves windows that are hidden and kept rather than
// destroyed.
bool Driver::WaitGone(HWND hWnd, DWORD timeoutMs) {
    DWORD start = ::GetTickCount();
    while (::IsWindow(hWnd) && ::IsWindowVisible(hWnd)) {
        if (::GetTickCount() - start > timeoutMs) return false;
        ::Sleep(1);
    }
    return true;
}

void Driver::MoveTo(POINT p) {
    ::SetCursorPos(p.x, p.y);
    // A relative move of zero makes the system deliver WM_MOUSEMOVE at the new place.
    SendMouse(MOUSEEVENTF_MOVE);
    WaitIdle();
}

void Driver::SendClick() {
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
}

void Driver::ClickAt(POINT p) {
    MoveTo(p);
    SendClick();
    WaitIdle();
}

void Driver::Click(HWND control) { ClickAt(Center(control)); }

void Driver::SendKey(WORD vk) {
    SendKeyStroke(vk, false);
    SendKeyStroke(vk, true);
}

void Driver::Key(WORD vk) {
    SendKey(vk);
    WaitIdle();
}

POINT Driver::Center(HWND hWnd) {
    RECT r;
    ::GetWindowRect(hWnd, &r);
    // Screen coordinates, as MoveTo needs them: edges at 100 and 180 give 140.
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace kvmeasure
