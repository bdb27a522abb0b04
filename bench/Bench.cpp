#include "Bench.h"

#include "Driver.h"
#include "Host.h"
#include "Idle.h"

namespace kvbench {

namespace {

// ------------------------------------------------------------ the raw dialog of the baselines

struct RawDialog {
    const std::vector<Palette>* palettes;
    std::vector<HWND> popups;  // one per palette, hidden until its button is clicked
    std::vector<HBITMAP> bitmaps;
};

HWND CreatePopup(RawDialog& raw, HWND dialog, const Palette& p) {
    HINSTANCE module = Module();
    const kelvora::SymbolGrid grid = p.Grid();
    const int columns = grid.columns > 0 ? grid.columns : 1;
    int width = columns * (p.cellWidth + 1) + 2 * ::GetSystemMetrics(SM_CXDLGFRAME);
    int height = grid.rows * (p.cellHeight + 1) + 2 * ::GetSystemMetrics(SM_CYDLGFRAME);
    HWND popup = ::CreateWindowExA(0, "KvBenchPopup", nullptr, WS_POPUP | WS_DLGFRAME, 0, 0, width, height, dialog,
                                   nullptr, ::GetModuleHandleA(nullptr), nullptr);
    for (size_t i = 0; i < p.symbols.size(); ++i) {
        int x = static_cast<int>(i) % columns * (p.cellWidth + 1), y = static_cast<int>(i) / columns * (p.cellHeight + 1);
        HWND cell = ::CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_BITMAP, x, y,
                                      p.cellWidth, p.cellHeight, popup, reinterpret_cast<HMENU>(p.symbols[i]),
                                      ::GetModuleHandleA(nullptr), nullptr);
        auto bitmap = static_cast<HBITMAP>(::LoadImageA(module, MAKEINTRESOURCEA(p.symbols[i]), IMAGE_BITMAP, 0, 0,
                                                         LR_LOADMAP3DCOLORS | LR_LOADTRANSPARENT));
        raw.bitmaps.push_back(bitmap);
        ::SendMessageA(cell, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    }
    return popup;
}

INT_PTR CALLBACK RawProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* raw = reinterpret_cast<RawDialog*>(::GetWindowLongPtrA(h, DWLP_USER));
    switch (m) {
    case WM_INITDIALOG:
        ::SetWindowLongPtrA(h, DWLP_USER, l);
        raw = reinterpret_cast<RawDialog*>(l);
        for (const Palette& p : *raw->palettes) raw->popups.push_back(CreatePopup(*raw, h, p));
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) {
            ::EndDialog(h, LOWORD(w));
            return TRUE;
        }
        for (size_t i = 0; raw && i < raw->palettes->size(); ++i) {
            if (LOWORD(w) != (*raw->palettes)[i].buttonId || HIWORD(w) != BN_CLICKED) continue;
            RECT button;
            ::GetWindowRect(reinterpret_cast<HWND>(l), &button);
            ::SetWindowPos(raw->popups[i], nullptr, button.left, button.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            ::ShowWindow(raw->popups[i], SW_SHOW);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        for (HWND p : raw->popups) ::DestroyWindow(p);
        for (HBITMAP b : raw->bitmaps) ::DeleteObject(b);
        return FALSE;
    }
    return FALSE;
}

// ------------------------------------------------------------ runs

struct Session {
    const Act* act;
    double result = -1;
};

DWORD WINAPI Drive(LPVOID p) {
    auto* s = static_cast<Session*>(p);
    LONGLONG idleAt = 0;
    HWND dialog = kvmeasure::WaitShownIdle(&idleAt, 10000);
    if (dialog) s->result = (*s->act)(dialog, idleAt);
    while (::IsWindow(dialog) && ::IsWindowVisible(dialog)) {
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        ::Sleep(1);
    }
    if (!dialog) kvmeasure::CancelDialogs();
    return 0;
}


}  // namespace

HMODULE Module() {
    static HMODULE module = ::LoadLibraryA("Kelvora.dll");
    return module;
}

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
    return kvmeasure::HostWindow();
}

OpenCall Export(const char* name) {
    return [name]() -> char* {
        FARPROC proc = ::GetProcAddress(Module(), name);
        return proc ? reinterpret_cast<char* (*)()>(reinterpret_cast<void (*)()>(proc))() : nullptr;
    };
}

char* RunRawDialog(UINT templateId, const std::vector<Palette>& palettes) {
    RawDialog raw{&palettes, {}, {}};
    ::DialogBoxParamA(Module(), MAKEINTRESOURCEA(templateId), Host(), RawProc, reinterpret_cast<LPARAM>(&raw));
    return nullptr;
}

double TimeInDialog(const OpenCall& open, const Act& act) {
    Host();
    Session s{&act};
    kvmeasure::ExpectShown(kvmeasure::AnyDialog());
    HANDLE thread = ::CreateThread(nullptr, 0, Drive, &s, 0, nullptr);
    if (char* block = open()) ::HeapFree(::GetProcessHeap(), 0, block);
    kvmeasure::WaitServing(thread);
    ::CloseHandle(thread);
    return s.result;
}

namespace {

// Call to shown and idle: the clock starts before the call, on the UI thread.
double TimeOpen(const OpenCall& open) {
    LONGLONG start = 0, idle = 0;
    bool shown = TimeInDialog(
                     [&] {
                         start = kvmeasure::Now();
                         return open();
                     },
                     [&](HWND, LONGLONG idleAt) {
                         idle = idleAt;
                         return 0.0;
                     }) == 0.0;
    return shown ? kvmeasure::Milliseconds(idle - start) : -1;
}

}  // namespace

Figure DialogOpen(const std::string& name, OpenCall open, UINT templateId, const std::vector<Palette>& palettes,
                  double target) {
    return Figure{name, target, [open] { return TimeOpen(open); },
                  [templateId, palettes] { return TimeOpen([&] { return RunRawDialog(templateId, palettes); }); }};
}

Figure PaletteOpen(const std::string& name, OpenCall open, UINT templateId, const Palette& palette, double target) {
    int buttonId = palette.buttonId;
    auto click = [buttonId](HWND dialog, LONGLONG) -> double {
        kvmeasure::Driver ui(kvmeasure::UiThread());
        ui.MoveTo(kvmeasure::Driver::Center(kvmeasure::Driver::Item(dialog, buttonId)));
        kvmeasure::ExpectShown(kvmeasure::PopupOf(dialog));
        LONGLONG start = kvmeasure::Now(), idle = 0;
        ui.SendClick();
        if (!kvmeasure::WaitShownIdle(&idle, 10000)) return -1;
        return kvmeasure::Milliseconds(idle - start);
    };
    std::vector<Palette> palettes{palette};
    return Figure{name, target, [open, click] { return TimeInDialog(open, click); },
                  [templateId, palettes, click] {
                      return TimeInDialog([&] { return RunRawDialog(templateId, palettes); }, click);
                  }};
}

}  // namespace kvbench
