/*
 * Times a dialog on the UI thread while a second thread drives it. TimeInDialog starts Drive, then
 * calls open(), which blocks inside the modal dialog; Drive waits for it to be shown and idle,
 * runs the act and cancels the dialog, so that open() returns. DialogOpen, DialogClose and
 * PaletteOpen wrap this in one closure for the module and one for the raw side. The raw side is
 * made here too: RawDialog runs the template under RawProc, whose state sits on the caller's stack
 * and whose popups and bitmaps belong to RawPalettes.
 */
#include "Bench.h"

#include <cstdio>
#include <cstring>

#include "framework/DpiScale.h"
#include "harness/Clock.h"
#include "harness/Host.h"
#include "harness/ThreadWindow.h"
#include "harness/UiDriver.h"

namespace kvbench {

namespace {

// State of one raw dialog run. It lives on the stack of RawDialog's closure, which the modal call
// keeps alive, and reaches RawProc as the init parameter.
struct RawDialogRun {
    UINT templateId;
    RawPalettes palettes;
    std::string dataDir;  // kept as the dialog keeps it, for its value pickers
};

INT_PTR CALLBACK RawProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    // Null until WM_INITDIALOG stores it. Windows sends some messages earlier, WM_SETFONT for one,
    // so the later cases test it.
    auto* raw = reinterpret_cast<RawDialogRun*>(::GetWindowLongPtrA(h, DWLP_USER));
    switch (m) {
    case WM_INITDIALOG:
        ::SetWindowLongPtrA(h, DWLP_USER, l);
        raw = reinterpret_cast<RawDialogRun*>(l);
        FillFromListData(h, raw->templateId);
        raw->palettes.Create(h);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) {
            ::EndDialog(h, LOWORD(w));
            return TRUE;
        }
        return raw && raw->palettes.OnCommand(w, l);
    case WM_DESTROY:
        // Destroy empties its vectors, so the call from the destructor afterwards finds nothing to
        // do.
        if (raw) raw->palettes.Destroy();
        return FALSE;
    }
    return FALSE;
}

// ------------------------------------------------------------ runs

struct Session {
    // Borrowed from TimeInDialog's caller; valid because TimeInDialog waits for the driver thread
    // before it returns.
    const Act* act;
    double result = -1;
};

// Body of the driver thread. If no dialog appears within 10 seconds, the act is skipped and the
// result stays at -1, which counts as a failed run.
DWORD WINAPI Drive(LPVOID p) {
    auto* s = static_cast<Session*>(p);
    LONGLONG idleAt = 0;
    HWND dialog = kvtest::UiDriver(kvtest::MainThreadId()).WaitShown(&idleAt, 10000);
    if (dialog) s->result = (*s->act)(dialog, idleAt);
    // Repeats the cancel until the window is gone, since open() cannot return before that. An act
    // that closed the dialog itself, as DialogClose's does, makes this loop end at once.
    while (::IsWindow(dialog) && ::IsWindowVisible(dialog)) {
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        ::Sleep(1);
    }
    // With no handle to post to, this is the way left to end a dialog that came up too late.
    if (!dialog) kvtest::CancelDialogs();
    return 0;
}


}  // namespace

// Loaded once, on the first call; a failed load is remembered as null too and not tried again.
HMODULE Module() {
    static HMODULE module = ::LoadLibraryA("Kelvora.dll");
    return module;
}

// Also registers the window class that RawPalettes::Create uses, so it has to run before a raw
// dialog opens; RawDialog sees to that by passing Host() as the owner. The static makes the
// registration happen once, while the host is activated on every call.
HWND Host() {
    static bool registered = [] {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
        wc.lpszClassName = "KvBenchPopup";
        return ::RegisterClassA(&wc) != 0;
    }();
    (void)registered;
    HWND host = kvtest::HostWindow();
    kvtest::ActivateHost();
    return host;
}

// Keeps the pointer and not a copy of the text, so `name` must outlive the closure, as a string
// literal does. A missing export yields null without a dialog, and the run then fails when Drive's
// wait times out.
OpenCall Export(const char* name) {
    return [name]() -> char* {
        FARPROC proc = ::GetProcAddress(Module(), name);
        return proc ? reinterpret_cast<char* (*)()>(reinterpret_cast<void (*)()>(proc))() : nullptr;
    };
}

RawPalettes::~RawPalettes() { Destroy(); }

// Adds exactly one popup per palette, in the same order, because OnCommand uses one index for both
// vectors. The popups are created without WS_VISIBLE and stay hidden until a click.
void RawPalettes::Create(HWND dialog) {
    const UINT dpi = RawDpi(dialog);
    const int gap = kelvora::ScaleToDpi(1, dpi);
    for (const Palette& p : m_palettes) {
        const kelvora::SymbolGrid grid = p.Grid();
        // Guards the division and remainder by `columns` below against a grid that reports none.
        const int columns = grid.columns > 0 ? grid.columns : 1;
        const int cellWidth = kelvora::ScaleToDpi(p.cellWidth, dpi), cellHeight = kelvora::ScaleToDpi(p.cellHeight, dpi);
        // The dialog frame is added for both sides so that the cells fit inside it: 5 columns of
        // 24 pixels with a gap of 1 need 5 * 25 = 125 pixels plus two frame widths.
        int width = columns * (cellWidth + gap) + 2 * ::GetSystemMetrics(SM_CXDLGFRAME);
        int height = grid.rows * (cellHeight + gap) + 2 * ::GetSystemMetrics(SM_CYDLGFRAME);
        HWND popup = ::CreateWindowExA(0, "KvBenchPopup", nullptr, WS_POPUP | WS_DLGFRAME, 0, 0, width, height,
                                       dialog, nullptr, ::GetModuleHandleA(nullptr), nullptr);
        for (size_t i = 0; i < p.symbols.size(); ++i) {
            // Cells run row by row: with 5 columns, symbol 7 lands in column 7 % 5 = 2 of row 7 /
            // 5 = 1.
            int x = static_cast<int>(i) % columns * (cellWidth + gap);
            int y = static_cast<int>(i) / columns * (cellHeight + gap);
            HWND cell = ::CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_BITMAP, x, y,
                                          cellWidth, cellHeight, popup, reinterpret_cast<HMENU>(p.symbols[i]),
                                          ::GetModuleHandleA(nullptr), nullptr);
            HBITMAP bitmap = RawPicture(p.symbols[i], dpi);
            // A button does not take over a bitmap set with BM_SETIMAGE, so the handle is kept
            // here for Destroy.
            m_bitmaps.push_back(bitmap);
            ::SendMessageA(cell, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
        }
        m_popups.push_back(popup);
        // The button's face: the picture of a symbol, as the symbol button shows its choice.
        if (HWND button = ::GetDlgItem(dialog, p.buttonId)) {
            ::SetWindowLongA(button, GWL_STYLE, ::GetWindowLongA(button, GWL_STYLE) | BS_BITMAP);
            HBITMAP face = RawPicture(p.symbols.front(), dpi);
            m_bitmaps.push_back(face);
            ::SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(face));
        }
    }
}

bool RawPalettes::OnCommand(WPARAM w, LPARAM l) {
    for (size_t i = 0; i < m_popups.size(); ++i) {
        if (LOWORD(w) != m_palettes[i].buttonId || HIWORD(w) != BN_CLICKED) continue;
        // The popup is a top-level window, so the button's screen coordinates serve directly: its
        // upper left corner goes to the button's lower left one.
        RECT button;
        ::GetWindowRect(reinterpret_cast<HWND>(l), &button);
        ::SetWindowPos(m_popups[i], nullptr, button.left, button.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        ::ShowWindow(m_popups[i], SW_SHOW);
        return true;
    }
    return false;
}

void RawPalettes::Destroy() {
    // Popups go before the bitmaps, so that no cell still shows a picture when it is deleted.
    for (HWND p : m_popups) ::DestroyWindow(p);
    for (HBITMAP b : m_bitmaps) ::DeleteObject(b);
    m_popups.clear();
    m_bitmaps.clear();
}

void FillFromListData(HWND dialog, UINT templateId) {
    // Records of control id, 16-bit "add string" message, byte count and text, ended by a zero id.
    HINSTANCE module = Module();
    HRSRC res = ::FindResourceA(module, MAKEINTRESOURCEA(templateId), MAKEINTRESOURCEA(240));
    if (!res) return;
    const BYTE* p = static_cast<const BYTE*>(::LockResource(::LoadResource(module, res)));
    const BYTE* end = p + ::SizeofResource(module, res);
    // An 8-byte header must still fit. The text starts at offset 8, so a record with length 5 is
    // followed by the next at offset 13.
    while (p && p + 8 <= end) {
        WORD id = *reinterpret_cast<const WORD*>(p);
        if (id == 0) break;
        WORD message = *reinterpret_cast<const WORD*>(p + 2);
        DWORD length = *reinterpret_cast<const DWORD*>(p + 4);
        p += 8;
        // Compares with the bytes left instead of advancing first, so a wrong length cannot carry
        // the pointer past the resource.
        if (length > static_cast<DWORD>(end - p)) break;
        // The records hold 16-bit message numbers, which Win32 numbers differently. A record with
        // another message is skipped, yet its text is still stepped over.
        UINT add = message == 0x0403 ? CB_ADDSTRING : message == 0x0401 ? LB_ADDSTRING : 0;
        if (add) ::SendDlgItemMessageA(dialog, id, add, 0, reinterpret_cast<LPARAM>(p));
        p += length;
    }
}

UINT RawDpi(HWND window) {
    using GetDpiForWindowProc = UINT(WINAPI*)(HWND);
    // Looked up at run time because older Windows versions lack this function; linking to it would
    // keep the program from starting there.
    const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowProc>(
        reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow && window) {
        UINT dpi = getDpiForWindow(window);
        if (dpi != 0) return dpi;
    }
    HDC screen = ::GetDC(nullptr);
    int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen) ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kelvora::kBaseDpi;
}

HBITMAP RawPicture(UINT nID, UINT dpi) {
    // Together these flags turn the colour of the bitmap's first pixel into the button face
    // colour, so the background blends in with the dialog.
    const UINT flags = LR_LOADMAP3DCOLORS | LR_LOADTRANSPARENT;
    int scale = kelvora::PictureScaleForDpi(dpi);
    if (scale != 100) {
        // Room for the longest result: "S", 11 characters of int, "_", 10 digits and the
        // terminator make 24.
        char name[24];
        snprintf(name, sizeof name, "S%d_%u", scale, nID);
        if (HANDLE image = ::LoadImageA(Module(), name, IMAGE_BITMAP, 0, 0, flags)) return static_cast<HBITMAP>(image);
    }
    return static_cast<HBITMAP>(::LoadImageA(Module(), MAKEINTRESOURCEA(nID), IMAGE_BITMAP, 0, 0, flags));
}

std::string PointedDataDir() {
    char windows[MAX_PATH];
    UINT length = ::GetWindowsDirectoryA(windows, MAX_PATH);
    std::string file = std::string(windows, length) + "\\ormisk.txt";
    if (::GetFileAttributesA(file.c_str()) == INVALID_FILE_ATTRIBUTES) return std::string();
    FILE* f = fopen(file.c_str(), "r");
    if (!f) return std::string();
    char line[MAX_PATH] = {};
    if (!fgets(line, sizeof line, f)) line[0] = 0;
    fclose(f);
    // Drops the line end that fgets keeps: "D:\Data" plus newline becomes "D:\Data", and the
    // backslash is added once the directory is known to exist.
    std::string dir(line, strcspn(line, "\r\n"));
    if (dir.empty() || ::GetFileAttributesA(dir.c_str()) == INVALID_FILE_ATTRIBUTES) return std::string();
    if (dir.back() != '\\') dir += '\\';
    return dir;
}

OpenCall RawDialog(UINT templateId, const std::vector<Palette>& palettes, bool readsDataDir) {
    // Copies the palettes, so the closure can be run many times, each with fresh state. The
    // directory is read inside it and thus falls within the time measured.
    return [templateId, palettes, readsDataDir]() -> char* {
        RawDialogRun raw{templateId, RawPalettes(palettes), readsDataDir ? PointedDataDir() : std::string()};
        ::DialogBoxParamA(Module(), MAKEINTRESOURCEA(templateId), Host(), RawProc, reinterpret_cast<LPARAM>(&raw));
        return nullptr;
    };
}

double TimeInDialog(const OpenCall& open, const Act& act) {
    Host();
    Session s{&act};
    // Must precede open(), or the dialog could be shown before anything watches for it.
    kvtest::UiDriver(kvtest::MainThreadId()).ExpectShown(kvtest::IsDialogWindow);
    HANDLE thread = ::CreateThread(nullptr, 0, Drive, &s, 0, nullptr);
    // The block an export returns is freed from the process heap; raw dialogs return null and skip
    // this.
    if (char* block = open()) ::HeapFree(::GetProcessHeap(), 0, block);
    // Drive writes through a pointer to `s`, so the thread has to end before this function
    // returns.
    kvtest::WaitServing(thread);
    ::CloseHandle(thread);
    return s.result;
}

namespace {

// Call to shown and idle: the clock starts before the call, on the UI thread.
double TimeOpen(const OpenCall& open) {
    LONGLONG start = 0, idle = 0;
    // The act returns 0.0 merely as a sign that the dialog was shown; otherwise the session's -1
    // comes back and fails the comparison.
    bool shown = TimeInDialog(
                     [&] {
                         // Read inside open(), which leaves host activation and thread creation
                         // out of the time.
                         start = kvtest::Now();
                         return open();
                     },
                     [&](HWND, LONGLONG idleAt) {
                         idle = idleAt;
                         return 0.0;
                     }) == 0.0;
    return shown ? kvtest::Milliseconds(idle - start) : -1;
}

}  // namespace

Figure DialogOpen(const std::string& name, OpenCall open, OpenCall raw, double target) {
    return Figure{name, target, [open] { return TimeOpen(open); }, [raw] { return TimeOpen(raw); }};
}

Figure DialogClose(const std::string& name, OpenCall open, OpenCall raw, double target) {
    auto close = [](HWND dialog, LONGLONG) -> double {
        kvtest::UiDriver ui(kvtest::MainThreadId());
        LONGLONG start = kvtest::Now(), idle = 0;
        ui.SendKey(VK_ESCAPE);
        // Idle comes once the key is handled; the dialog is gone by then.
        for (int i = 0; i < 100 && ::IsWindow(dialog); ++i)
            if (!ui.Sync(&idle)) return -1;
        // Still there after 100 rounds of waiting: a failed run, not a slow one.
        if (::IsWindow(dialog)) return -1;
        return kvtest::Milliseconds(idle - start);
    };
    return Figure{name, target, [open, close] { return TimeInDialog(open, close); },
                  [raw, close] { return TimeInDialog(raw, close); }};
}

Figure PaletteOpen(const std::string& name, OpenCall open, OpenCall raw, const Palette& palette, double target) {
    // Just the id is captured, so the figure does not depend on the lifetime of `palette`.
    int buttonId = palette.buttonId;
    auto click = [buttonId](HWND dialog, LONGLONG) -> double {
        kvtest::UiDriver ui(kvtest::MainThreadId());
        // The cursor is moved and the watch set before the clock starts, so that the time covers
        // the click and what follows from it.
        ui.MoveTo(kvtest::UiDriver::Center(kvtest::UiDriver::Item(dialog, buttonId)));
        ui.ExpectShown(kvtest::PopupOf(dialog));
        LONGLONG start = kvtest::Now(), idle = 0;
        ui.SendClick();
        if (!ui.WaitShown(&idle, 10000)) return -1;
        return kvtest::Milliseconds(idle - start);
    };
    return Figure{name, target, [open, click] { return TimeInDialog(open, click); },
                  [raw, click] { return TimeInDialog(raw, click); }};
}

}  // namespace kvbench
