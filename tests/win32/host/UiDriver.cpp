#include "UiDriver.h"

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

namespace {
struct FindData {
    const std::function<bool(HWND)>* match;
    HWND found;
};
BOOL CALLBACK FindProc(HWND h, LPARAM l) {
    auto* d = reinterpret_cast<FindData*>(l);
    if ((*d->match)(h)) {
        d->found = h;
        return FALSE;
    }
    return TRUE;
}
}  // namespace

HWND UiDriver::WaitForWindow(const std::function<bool(HWND)>& match, DWORD timeoutMs) {
    DWORD start = ::GetTickCount();
    do {
        FindData d = {&match, nullptr};
        ::EnumThreadWindows(m_uiThread, FindProc, reinterpret_cast<LPARAM>(&d));
        if (d.found) {
            Sync();
            return d.found;
        }
        ::Sleep(20);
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

bool UiDriver::WaitGone(HWND hWnd, DWORD timeoutMs) {
    DWORD start = ::GetTickCount();
    while (::IsWindow(hWnd) && ::IsWindowVisible(hWnd)) {
        if (::GetTickCount() - start > timeoutMs) return false;
        ::Sleep(20);
    }
    return true;
}

void UiDriver::Sync() {
    // Input is queued to the main thread; give it time to arrive, then make sure
    // the thread has come back to its message loop twice.
    ::Sleep(60);
    DWORD_PTR r;
    for (int i = 0; i < 2; ++i) ::SendMessageTimeoutA(m_syncWindow, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &r);
}

static void SendMouse(DWORD flags) {
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    ::SendInput(1, &in, sizeof in);
}

void UiDriver::MoveTo(POINT p) {
    ::SetCursorPos(p.x, p.y);
    // A relative move of zero makes the system deliver WM_MOUSEMOVE at the new place.
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_MOVE;
    ::SendInput(1, &in, sizeof in);
    Sync();
}

void UiDriver::LeftDown() {
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    Sync();
}

void UiDriver::LeftUp() {
    SendMouse(MOUSEEVENTF_LEFTUP);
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
    Sync();
}

void UiDriver::Click(HWND control) { ClickAt(Center(control)); }

void UiDriver::KeyDown(WORD vk) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    ::SendInput(1, &in, sizeof in);
}

void UiDriver::KeyUp(WORD vk) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(1, &in, sizeof in);
}

void UiDriver::Key(WORD vk) {
    KeyDown(vk);
    KeyUp(vk);
    Sync();
}

void UiDriver::Type(const char* gbk) {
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
    }
    Sync();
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

std::string UiDriver::Text(HWND hWnd) {
    char buf[1024] = {};
    DWORD_PTR got = 0;
    ::SendMessageTimeoutA(hWnd, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf), SMTO_NORMAL, 5000, &got);
    return std::string(buf);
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

