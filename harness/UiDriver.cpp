#include "UiDriver.h"

#include "Clock.h"
#include "Fault.h"
#include "ThreadWindow.h"

#include <atomic>
#include <cstdio>
#include <cstring>

namespace kvtest {

bool Picture::Save(const std::string& path) const {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + static_cast<DWORD>(stride * height);
    ih.biSize = sizeof ih;
    ih.biWidth = width;
    ih.biHeight = height;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    fwrite(&fh, sizeof fh, 1, f);
    fwrite(&ih, sizeof ih, 1, f);
    std::vector<BYTE> row(static_cast<size_t>(stride));
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            COLORREF c = At(x, y);
            row[static_cast<size_t>(x) * 3] = GetBValue(c);
            row[static_cast<size_t>(x) * 3 + 1] = GetGValue(c);
            row[static_cast<size_t>(x) * 3 + 2] = GetRValue(c);
        }
        fwrite(row.data(), 1, row.size(), f);
    }
    fclose(f);
    return true;
}

// ---------------------------------------------------------------- driver

HWND UiDriver::WaitForWindow(const std::function<bool(HWND)>& match, DWORD timeoutMs) {
    DWORD start = ::GetTickCount();
    do {
        HWND found = FindThreadWindow(m_uiThread, match);
        if (found) {
            Sync();
            return found;
        }
        ::Sleep(1);
    } while (::GetTickCount() - start < timeoutMs);
    return nullptr;
}

HWND UiDriver::WaitForDialog(const char* caption, DWORD timeoutMs) {
    std::string want = caption ? caption : "";
    return WaitForWindow(
        [&](HWND h) {
            char cls[32] = {};
            ::GetClassNameA(h, cls, sizeof cls);
            if (strcmp(cls, "#32770") != 0 || !::IsWindowVisible(h)) return false;
            return !caption || Text(h) == want;
        },
        timeoutMs);
}

HWND UiDriver::WaitForPopup(HWND owner, DWORD timeoutMs) {
    std::function<bool(HWND)> popup = PopupOf(owner);
    return WaitForWindow([&](HWND h) { return ::IsWindowVisible(h) && popup(h); }, timeoutMs);
}

bool UiDriver::WaitGone(HWND hWnd, DWORD timeoutMs) {
    DWORD start = ::GetTickCount();
    while (::IsWindow(hWnd) && ::IsWindowVisible(hWnd)) {
        if (::GetTickCount() - start > timeoutMs) return false;
        ::Sleep(1);
    }
    return true;
}

// ---------------------------------------------------------------- barrier

namespace {
// The sentinels, both numbered: a horizontal wheel turn of nothing carrying a
// marked extra value, and the release of a key that means nothing with the
// number as its scan code. Input for one thread waits in one queue in the
// order it was sent, so the thread reaches a sentinel only after it has
// dispatched the input before it (and every message posted meanwhile: posted
// messages come before input). Both are sent because either may be held up: a
// mouse-only loop (the close box's) leaves keys waiting, a disabled window
// under the cursor takes no wheel. The thread's hooks note the number and drop
// the sentinel, so no window sees one. (A mouse move of zero would be dropped
// when the cursor stays where it is.)
const ULONG_PTR kSentinelMark = 0x4B560000;
const WORD kSentinelKey = 0xE8;  // unassigned virtual key
const DWORD kMouseHWheel = 0x1000;
std::atomic<LONG> g_sentinelSeen{0};   // number of the sentinel the UI thread took last
std::atomic<LONG> g_sentinelsSent{0};  // number of the sentinel sent last
// When the UI thread had handled and painted everything before that sentinel.
std::atomic<LONGLONG> g_idleAt{0};
HANDLE g_sentinelTaken = nullptr;  // set each time the UI thread takes a sentinel

BOOL CALLBACK PaintNowProc(HWND h, LPARAM) {
    if (::IsWindowVisible(h)) ::RedrawWindow(h, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return TRUE;
}

// On the UI thread: paints what its input made invalid, as it would once its
// queue is empty.
void PaintPending() { ::EnumThreadWindows(::GetCurrentThreadId(), PaintNowProc, 0); }

// On the UI thread, as it takes the first half of the sentinel sent last:
// everything before it is handled, so what is left to do is painting, which
// the thread would do next (paints come after input). Painting here, not
// when the driver asks, lets the time taken at the end be the time the
// thread had caught up, without the driver's wake-up in it.
void SentinelTaken(LONG mark) {
    if (mark != g_sentinelsSent || mark == g_sentinelSeen) return;  // a late or second half
    if (HIWORD(::GetQueueStatus(QS_PAINT))) PaintPending();
    g_idleAt = Now();
    g_sentinelSeen = mark;
    ::SetEvent(g_sentinelTaken);
}

LONG SendSentinel() {
    LONG mark = g_sentinelsSent % 255 + 1;
    g_sentinelsSent = mark;
    // The key first: when both reach the thread, it is the cheaper one to take
    // (the wheel is hit-tested on the way).
    INPUT in[2] = {};
    in[0].type = INPUT_KEYBOARD;
    in[0].ki.wVk = kSentinelKey;
    in[0].ki.wScan = static_cast<WORD>(mark);
    in[0].ki.dwFlags = KEYEVENTF_KEYUP;
    in[1].type = INPUT_MOUSE;
    in[1].mi.dwFlags = kMouseHWheel;
    in[1].mi.dwExtraInfo = kSentinelMark | static_cast<ULONG_PTR>(mark);
    ::SendInput(2, in, sizeof(INPUT));
    return mark;
}

// Waits for the UI thread to take the sentinel that mark() names (0: none sent yet).
bool WaitSentinel(const std::function<LONG()>& mark, DWORD timeoutMs) {
    DWORD start = ::GetTickCount();
    for (LONG m = mark(); !m || g_sentinelSeen != m; m = mark()) {
        DWORD waited = ::GetTickCount() - start;
        if (waited >= timeoutMs) return false;
        ::WaitForSingleObject(g_sentinelTaken, timeoutMs - waited);
    }
    return true;
}

LRESULT CALLBACK MouseHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0) {
        ULONG_PTR extra = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam)->dwExtraInfo;
        if ((extra & 0xFFFF0000) == kSentinelMark) {
            SentinelTaken(static_cast<LONG>(extra & 0xFF));
            return 1;
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0 && wParam == kSentinelKey) {
        SentinelTaken(static_cast<LONG>((lParam >> 16) & 0xFF));
        return 1;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    DWORD start = ::GetTickCount();
    while (!done()) {
        if (::GetTickCount() - start > timeoutMs) return false;
        ::Sleep(1);
    }
    return true;
}

bool IsThreadWindow(HWND h, DWORD thread) { return h && ::GetWindowThreadProcessId(h, nullptr) == thread; }
}  // namespace

namespace {
// Hooks of a thread that another thread installed run on the installing thread
// (under Wine too), so the UI thread installs its own.
std::atomic<DWORD> g_hookedThread{0};

// The UI thread moves the cursor itself: under Wine the move then reaches its
// queue at once, and the display's echo of the move is dropped as its own.
// Moved from another thread, the echo comes later as a second, stray move.
const UINT kMoveCursor = WM_APP + 0x4B56;
// The end of a barrier: the UI thread paints what its input made invalid, as
// it would once its queue is empty, before the driver looks at the screen.
const UINT kPaintNow = WM_APP + 0x4B57;
// ExpectShown's watch, started (wParam: the match) and ended (0) on the UI thread.
const UINT kWatchShown = WM_APP + 0x4B58;
std::atomic<HWND> g_uiHelper{nullptr};
std::atomic<LONGLONG> g_paintedAt{0};

// The watch: a hook on every message sent on the UI thread, so it is there
// only between ExpectShown and WaitShown. At the window's WM_SHOWWINDOW the
// UI thread sends the sentinel itself: the barrier runs from that moment,
// with no delay of a thread that polls for the window.
HHOOK g_shownHook = nullptr;
std::function<bool(HWND)> g_shownMatch;  // read on the UI thread only
std::atomic<HWND> g_shown{nullptr};
std::atomic<LONG> g_shownMark{0};

LRESULT CALLBACK ShownHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && !g_shown) {
        const CWPSTRUCT* cwp = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (cwp->message == WM_SHOWWINDOW && cwp->wParam && g_shownMatch(cwp->hwnd)) {
            g_shown = cwp->hwnd;
            g_shownMark = SendSentinel();
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void WatchShown(const std::function<bool(HWND)>* match) {
    if (g_shownHook) ::UnhookWindowsHookEx(g_shownHook);
    g_shownHook = nullptr;
    g_shown = nullptr;
    g_shownMark = 0;
    if (!match) return;
    g_shownMatch = *match;
    g_shownHook = ::SetWindowsHookExA(WH_CALLWNDPROC, ShownHook, nullptr, ::GetCurrentThreadId());
}

LRESULT CALLBACK UiHelperProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == kMoveCursor) return ::SetCursorPos(static_cast<int>(w), static_cast<int>(l));
    if (m == kPaintNow) {
        PaintPending();
        g_paintedAt = Now();
        return TRUE;
    }
    if (m == kWatchShown) {
        WatchShown(reinterpret_cast<const std::function<bool(HWND)>*>(w));
        return TRUE;
    }
    return ::DefWindowProcA(h, m, w, l);
}
}  // namespace

void UiDriver::HookInputOfThisThread() {
    DWORD self = ::GetCurrentThreadId();
    if (g_hookedThread == self) return;
    if (!g_sentinelTaken) g_sentinelTaken = ::CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HHOOK mouse = ::SetWindowsHookExA(WH_MOUSE, MouseHook, nullptr, self);
    HHOOK keyboard = ::SetWindowsHookExA(WH_KEYBOARD, KeyboardHook, nullptr, self);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = UiHelperProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "KvUiDriverHelper";
    ::RegisterClassA(&wc);
    g_uiHelper = ::CreateWindowExA(0, wc.lpszClassName, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      wc.hInstance, nullptr);
    if (mouse && keyboard && g_uiHelper && g_sentinelTaken)
        g_hookedThread = self;
    else
        Fault("cannot hook the UI thread's input");
}

bool UiDriver::RoundTrip(LONGLONG* paintedAt) {
    DWORD_PTR r;
    bool helper = g_hookedThread == m_uiThread;
    HWND target = helper ? g_uiHelper.load() : m_syncWindow;
    if (!target) target = FindThreadWindow(m_uiThread, [](HWND) { return true; });
    if (!::SendMessageTimeoutA(target, helper ? kPaintNow : WM_NULL, 0, 0, SMTO_NORMAL, 10000, &r)) {
        Fault("the UI thread did not answer within 10 s");
        return false;
    }
    *paintedAt = helper ? g_paintedAt.load() : Now();
    return true;
}

bool UiDriver::Sync(LONGLONG* idleAt) {
    Pending pending = m_pending;
    m_pending = Pending::None;
    bool hooked = g_hookedThread == m_uiThread;
    if (pending == Pending::Mouse) {
        // Mouse input goes to the capture or the window under the cursor; when
        // neither is the UI thread's, its input went elsewhere too.
        POINT cursor;
        ::GetCursorPos(&cursor);
        GUITHREADINFO gti = {};
        gti.cbSize = sizeof gti;
        ::GetGUIThreadInfo(m_uiThread, &gti);
        if (!gti.hwndCapture && !IsThreadWindow(::WindowFromPoint(cursor), m_uiThread)) pending = Pending::None;
    } else if (pending == Pending::Keyboard && !IsThreadWindow(::GetForegroundWindow(), m_uiThread)) {
        pending = Pending::None;  // keys went to another thread
    }
    if (pending != Pending::None && !hooked) {
        ::Sleep(60);  // without the hooks: time for the input to arrive
        pending = Pending::None;
    }
    bool seen = true;
    if (pending != Pending::None) {
        LONG mark = SendSentinel();
        seen = WaitSentinel([mark] { return mark; }, 10000);
    }
    if (!seen) {
        GUITHREADINFO gti = {};
        gti.cbSize = sizeof gti;
        ::GetGUIThreadInfo(m_uiThread, &gti);
        char what[200];
        snprintf(what, sizeof what, "the UI thread did not take the %s input sent within 10 s (focus %p, capture %p)",
                 pending == Pending::Mouse ? "mouse" : "keyboard", static_cast<void*>(gti.hwndFocus),
                 static_cast<void*>(gti.hwndCapture));
        Fault(what);
    }
    LONGLONG paintedAt = 0;
    bool answered = RoundTrip(&paintedAt);
    if (idleAt) *idleAt = pending != Pending::None ? g_idleAt.load() : paintedAt;
    return seen && answered;
}

void UiDriver::ExpectShown(const std::function<bool(HWND)>& match) {
    DWORD_PTR r;
    if (g_hookedThread != m_uiThread ||
        !::SendMessageTimeoutA(g_uiHelper, kWatchShown, reinterpret_cast<WPARAM>(&match), 0, SMTO_NORMAL, 10000, &r))
        Fault("cannot watch the UI thread for a window shown");
}

HWND UiDriver::WaitShown(LONGLONG* idleAt, DWORD timeoutMs) {
    m_pending = Pending::None;
    bool seen = WaitSentinel([] { return g_shownMark.load(); }, timeoutMs);
    HWND shown = seen ? g_shown.load() : nullptr;
    if (seen && idleAt) *idleAt = g_idleAt;
    DWORD_PTR r;
    ::SendMessageTimeoutA(g_uiHelper, kWatchShown, 0, 0, SMTO_NORMAL, 10000, &r);
    return shown;
}

bool UiDriver::WaitForeground(DWORD timeoutMs) {
    bool ok = WaitUntil([&] { return IsThreadWindow(::GetForegroundWindow(), m_uiThread); }, timeoutMs);
    if (!ok) Fault("no window of the UI thread is in the foreground: keys would go elsewhere");
    return ok;
}

static void SendMouse(DWORD flags) {
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    ::SendInput(1, &in, sizeof in);
}

void UiDriver::MoveTo(POINT p) {
    // Setting the cursor makes the system deliver WM_MOUSEMOVE at the new place.
    DWORD_PTR r;
    if (g_hookedThread != m_uiThread ||
        !::SendMessageTimeoutA(g_uiHelper, kMoveCursor, static_cast<WPARAM>(p.x), p.y, SMTO_NORMAL, 10000, &r))
        ::SetCursorPos(p.x, p.y);
    SentInput(Pending::Mouse);
    Sync();
}

void UiDriver::LeftDown() {
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SentInput(Pending::Mouse);
    Sync();
}

void UiDriver::LeftUp() {
    SendMouse(MOUSEEVENTF_LEFTUP);
    SentInput(Pending::Mouse);
    Sync();
}

void UiDriver::ClickAt(POINT p) {
    MoveTo(p);
    LeftDown();
    LeftUp();
}

void UiDriver::DoubleClickAt(POINT p) {
    MoveTo(p);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    SentInput(Pending::Mouse);
    Sync();
}

void UiDriver::Click(HWND control) { ClickAt(Center(control)); }

void UiDriver::SendClick() {
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    SentInput(Pending::Mouse);
}

void UiDriver::SendKey(WORD vk) {
    INPUT in[2] = {};
    for (INPUT& i : in) {
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = vk;
    }
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, in, sizeof(INPUT));
    SentInput(Pending::Keyboard);
}

void UiDriver::KeyDown(WORD vk) {
    WaitForeground();
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    ::SendInput(1, &in, sizeof in);
    SentInput(Pending::Keyboard);
}

void UiDriver::KeyUp(WORD vk) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(1, &in, sizeof in);
    SentInput(Pending::Keyboard);
}

void UiDriver::Key(WORD vk) {
    KeyDown(vk);
    KeyUp(vk);
    Sync();
}

void UiDriver::Type(const char* gbk) {
    WaitForeground();
    int n = ::MultiByteToWideChar(936, 0, gbk, -1, nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(936, 0, gbk, -1, &w[0], n);
    for (wchar_t c : w) {
        if (!c) break;
        if (c >= 0x80) {
            // A Chinese character arrives the way an input method delivers its
            // result: a (Unicode) character message to the window that has the focus.
            GUITHREADINFO gti = {};
            gti.cbSize = sizeof gti;
            ::GetGUIThreadInfo(m_uiThread, &gti);
            ::SendMessageW(gti.hwndFocus, WM_CHAR, c, 1);
            Sync();
            continue;
        }
        INPUT in[2] = {};
        for (INPUT& i : in) {
            i.type = INPUT_KEYBOARD;
            i.ki.wScan = c;
            i.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        ::SendInput(2, in, sizeof(INPUT));
        SentInput(Pending::Keyboard);
    }
    Sync();
}

void UiDriver::TypeUnicode(const wchar_t* text) {
    WaitForeground();
    for (const wchar_t* c = text; *c; ++c) {
        INPUT in[2] = {};
        for (INPUT& i : in) {
            i.type = INPUT_KEYBOARD;
            i.ki.wScan = *c;
            i.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        ::SendInput(2, in, sizeof(INPUT));
        SentInput(Pending::Keyboard);
    }
    Sync();
}

std::string UiDriver::TipOver(HWND hWnd) {
    POINT p = Center(hWnd);
    MoveTo(POINT{p.x - 2, p.y});
    MoveTo(p);
    HWND shown = WaitForWindow(
        [](HWND h) {
            char cls[64] = {};
            ::GetClassNameA(h, cls, sizeof cls);
            return strcmp(cls, "tooltips_class32") == 0 && ::IsWindowVisible(h) && !Text(h).empty();
        },
        5000);
    return shown ? Text(shown) : std::string();
}

POINT UiDriver::Center(HWND hWnd) {
    RECT r;
    ::GetWindowRect(hWnd, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT UiDriver::CloseBox(HWND hWnd) {
    RECT r;
    ::GetWindowRect(hWnd, &r);
    for (int y = r.top; y < r.top + 40; ++y)
        for (int x = r.right - 1; x > r.right - 60; --x)
            if (::SendMessageA(hWnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return POINT{x - 3, y + 3};
    return POINT{r.right - 10, r.top + 10};
}

namespace {
struct ChildText {
    const std::string* text;
    bool found;
};
BOOL CALLBACK ChildTextProc(HWND h, LPARAM l) {
    auto* d = reinterpret_cast<ChildText*>(l);
    if (UiDriver::Text(h) == *d->text) d->found = true;
    return !d->found;
}
}  // namespace

bool UiDriver::HasChildText(HWND hWnd, const std::string& text) {
    ChildText d = {&text, false};
    ::EnumChildWindows(hWnd, ChildTextProc, reinterpret_cast<LPARAM>(&d));
    return d.found;
}

POINT UiDriver::ClientToScreenPt(HWND hWnd, int x, int y) {
    POINT p = {x, y};
    ::ClientToScreen(hWnd, &p);
    return p;
}

namespace {
std::string Gbk(const wchar_t* text, int length) {
    if (length <= 0) return std::string();
    std::string gbk(static_cast<size_t>(2 * length), '\0');
    int n = ::WideCharToMultiByte(936, 0, text, length, &gbk[0], 2 * length, nullptr, nullptr);
    gbk.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return gbk;
}
}  // namespace

std::string UiDriver::Text(HWND hWnd) {
    wchar_t buf[1024] = {};
    DWORD_PTR got = 0;
    ::SendMessageTimeoutW(hWnd, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buf), SMTO_NORMAL, 5000, &got);
    return Gbk(buf, lstrlenW(buf));
}

std::string UiDriver::ItemText(HWND listOrCombo, int index) {
    char cls[16] = {};
    ::GetClassNameA(listOrCombo, cls, sizeof cls);
    bool combo = lstrcmpiA(cls, "ComboBox") == 0;
    LRESULT length = ::SendMessageW(listOrCombo, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index, 0);
    if (length < 0) return std::string();
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    LRESULT got = ::SendMessageW(listOrCombo, combo ? CB_GETLBTEXT : LB_GETTEXT, index,
                                 reinterpret_cast<LPARAM>(&text[0]));
    return Gbk(text.c_str(), got > 0 ? static_cast<int>(got) : 0);
}

void UiDriver::SetText(HWND hWnd, const char* gbk) {
    int n = ::MultiByteToWideChar(936, 0, gbk, -1, nullptr, 0);
    std::wstring w(static_cast<size_t>(n > 0 ? n : 1), L'\0');
    ::MultiByteToWideChar(936, 0, gbk, -1, &w[0], n);
    ::SetWindowTextW(hWnd, w.c_str());
}

std::string UiDriver::ResourceString(HMODULE module, UINT id) {
    const wchar_t* text = nullptr;
    int n = ::LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0);
    return text ? Gbk(text, n) : std::string();
}

namespace {
// A picture of the window's client size, no pixels yet.
Picture SizedPicture(HWND hWnd) {
    Picture pic;
    RECT r;
    ::GetClientRect(hWnd, &r);
    pic.width = r.right;
    pic.height = r.bottom;
    return pic;
}
}  // namespace

Picture UiDriver::Capture(HWND hWnd) {
    Picture pic = SizedPicture(hWnd);
    if (pic.width <= 0 || pic.height <= 0) return pic;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = pic.width;
    bi.bmiHeader.biHeight = -pic.height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = ::GetDC(nullptr);
    HDC mem = ::CreateCompatibleDC(screen);
    HBITMAP bmp = ::CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(mem, bmp);
    ::PrintWindow(hWnd, mem, PW_CLIENTONLY);
    ::GdiFlush();
    pic.pixels.resize(static_cast<size_t>(pic.width) * pic.height);
    const DWORD* src = static_cast<const DWORD*>(bits);
    for (size_t i = 0; i < pic.pixels.size(); ++i) {
        DWORD v = src[i];  // 0x00RRGGBB
        pic.pixels[i] = RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    ::SelectObject(mem, old);
    ::DeleteObject(bmp);
    ::DeleteDC(mem);
    ::ReleaseDC(nullptr, screen);
    return pic;
}

Picture UiDriver::CaptureScreen(HWND hWnd) {
    Picture pic = SizedPicture(hWnd);
    HDC src = ::GetDC(hWnd);
    HDC mem = ::CreateCompatibleDC(src);
    HBITMAP bmp = ::CreateCompatibleBitmap(src, pic.width, pic.height);
    HGDIOBJ old = ::SelectObject(mem, bmp);
    ::BitBlt(mem, 0, 0, pic.width, pic.height, src, 0, 0, SRCCOPY);
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) pic.pixels.push_back(::GetPixel(mem, x, y) & 0xFFFFFF);
    ::SelectObject(mem, old);
    ::DeleteObject(bmp);
    ::DeleteDC(mem);
    ::ReleaseDC(hWnd, src);
    return pic;
}

}  // namespace kvtest

