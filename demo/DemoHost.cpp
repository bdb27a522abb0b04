// Demo host: a small program that loads Kelvora.dll like a host does and
// opens its dialogs. Interactive with a button per dialog and one that
// re-edits the last code received with its values; with
// "--tour <folder>" it opens each dialog in turn, drives it briefly and
// saves screenshots there as PNG files. With "--wide" it calls the UTF-16
// exports (the names with a W) instead, as a Unicode host does.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CodeDrawing.h"
#include "DemoDialogs.h"
#include "DibPicture.h"
#include "harness/HostString.h"
#include "harness/Installation.h"

namespace {

HMODULE g_module = nullptr;
HWND g_main = nullptr;
HWND g_result = nullptr;
HWND g_drawing = nullptr;  // the returned code as a drawing shows it
const int kFirstButtonId = 100;
const int kReEditButtonId = 99;
std::string g_lastCode;  // the last code a dialog returned, for the re-edit button
bool g_wide = false;     // through the UTF-16 twins of the exports

template <class F>
F As(FARPROC p) {
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(p));  // via void(*)(): any function type
}

std::wstring Wide(const char* gbk) {
    int n = ::MultiByteToWideChar(936, 0, gbk, -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(n > 0 ? n : 1), L'\0');
    ::MultiByteToWideChar(936, 0, gbk, -1, &wide[0], n);
    return wide;
}

// The UTF-16 twin of a dialog export: the code as GBK for the demo's windows.
bool CallWideExport(const demo::DemoDialog& d, std::string& code) {
    FARPROC proc = ::GetProcAddress(g_module, (std::string(d.exportName) + "W").c_str());
    if (!proc) return false;
    wchar_t* block;
    if (d.argument) {
        block = As<wchar_t*(__stdcall*)(const wchar_t*)>(proc)(Wide(d.argument).c_str());
    } else {
        block = As<wchar_t*(__stdcall*)()>(proc)();
    }
    code.clear();
    if (!block) return true;
    int n = ::WideCharToMultiByte(936, 0, block, -1, nullptr, 0, nullptr, nullptr);
    code.assign(static_cast<size_t>(n > 0 ? n : 1), '\0');
    ::WideCharToMultiByte(936, 0, block, -1, &code[0], n, nullptr, nullptr);
    code.resize(strlen(code.c_str()));
    ::HeapFree(::GetProcessHeap(), 0, block);
    return true;
}

// Calls a dialog export; returns the code or "" after cancel, false if the export is missing.
bool CallExport(const demo::DemoDialog& d, std::string& code) {
    if (g_wide) return CallWideExport(d, code);
    FARPROC proc = ::GetProcAddress(g_module, d.exportName);
    if (!proc) return false;
    char* block;
    if (d.argument) {
        block = kvtest::CallWithHostString(proc, d.argument);
    } else {
        block = As<char* (*)()>(proc)();
    }
    code = block ? block : "";
    if (block) ::HeapFree(::GetProcessHeap(), 0, block);
    return true;
}

// Runs a row's export and shows what it returned, as text and as a drawing.
void RunAndShow(const demo::DemoDialog& d) {
    std::string code;
    std::string shown = CallExport(d, code) ? (code.empty() ? "(取消)" : code) : "(该对话框尚未提供)";
    ::SetWindowTextA(g_result, shown.c_str());
    ::SetWindowTextA(g_drawing, code.c_str());
    if (!code.empty()) g_lastCode = code;
}

LRESULT CALLBACK MainProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_COMMAND && LOWORD(w) >= kFirstButtonId && LOWORD(w) < kFirstButtonId + demo::kDemoDialogCount) {
        RunAndShow(demo::kDemoDialogs[LOWORD(w) - kFirstButtonId]);
        return 0;
    }
    if (m == WM_COMMAND && LOWORD(w) == kReEditButtonId) {
        if (g_lastCode.empty()) {
            ::SetWindowTextA(g_result, "(还没有收到代码)");
            return 0;
        }
        std::string code = g_lastCode;  // the row holds a pointer to it during the call
        RunAndShow({"", "EditDimensionCodeWithValues", code.c_str(), nullptr});
        return 0;
    }
    if (m == WM_DESTROY) ::PostQuitMessage(0);
    return ::DefWindowProcA(h, m, w, l);
}

void CreateMainWindow() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = MainProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "KelvoraDemoHost";
    ::RegisterClassA(&wc);
    const int rows = demo::kDemoDialogCount + 1;  // the dialogs and the re-edit button
    int height = 300 + 32 * rows;
    g_main = ::CreateWindowExA(0, wc.lpszClassName, g_wide ? "Kelvora 演示 (UTF-16)" : "Kelvora 演示", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 640, 40, 420,
                               height, nullptr, nullptr, wc.hInstance, nullptr);
    kvtest::UiDriver::HookInputOfThisThread();  // the tour's driver waits on real barriers
    HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    for (int i = 0; i < demo::kDemoDialogCount; ++i) {
        HWND b = ::CreateWindowExA(0, "BUTTON", demo::kDemoDialogs[i].title, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                   10, 10 + 32 * i, 380, 26, g_main,
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kFirstButtonId + i)),
                                   wc.hInstance, nullptr);
        ::SendMessageA(b, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    HWND reEdit = ::CreateWindowExA(0, "BUTTON", "重新编辑收到的代码 (含数值)", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10,
                                    10 + 32 * demo::kDemoDialogCount, 380, 26, g_main,
                                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kReEditButtonId)), wc.hInstance,
                                    nullptr);
    ::SendMessageA(reEdit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    g_result = ::CreateWindowExA(WS_EX_CLIENTEDGE, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 14 + 32 * rows, 380, 24,
                                 g_main, nullptr, wc.hInstance, nullptr);
    ::SendMessageA(g_result, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    g_drawing = demo::CreateCodeView(g_main, 10, 44 + 32 * rows, 380, 200);
}

// ---------------------------------------------------------------- scripted tour

struct TourStep {
    const demo::DemoDialog* dialog;
    std::string folder;
    std::string prefix;
    HANDLE done;
    std::vector<std::string>* saved;
};

BOOL CALLBACK UnionProc(HWND h, LPARAM l) {
    if (h != g_main && ::IsWindowVisible(h)) {
        RECT r, *acc = reinterpret_cast<RECT*>(l);
        ::GetWindowRect(h, &r);
        ::UnionRect(acc, acc, &r);
    }
    return TRUE;
}

void SaveScreen(const TourStep& step, const std::string& name) {
    RECT area = {};
    ::EnumThreadWindows(::GetWindowThreadProcessId(g_main, nullptr), UnionProc, reinterpret_cast<LPARAM>(&area));
    int w = area.right - area.left, h = area.bottom - area.top;
    if (w <= 0 || h <= 0) return;
    demo::DibPicture picture(w, h);
    HDC screen = ::GetDC(nullptr);
    ::BitBlt(picture.Dc(), 0, 0, w, h, screen, area.left, area.top, SRCCOPY);
    ::ReleaseDC(nullptr, screen);
    std::string path = step.folder + "\\" + step.prefix + "-" + name + ".png";
    if (picture.SavePng(path)) step.saved->push_back(path);
}

DWORD WINAPI TourThread(LPVOID p) {
    auto* step = static_cast<TourStep*>(p);
    kvtest::UiDriver ui(::GetWindowThreadProcessId(g_main, nullptr), g_main);
    HWND dlg = ui.WaitForDialog(nullptr, 10000);
    if (dlg) {
        ::Sleep(300);
        step->dialog->tour(ui, dlg, [step](const std::string& name) { SaveScreen(*step, name); });
    }
    // Close whatever is still open, as a user pressing Escape would.
    while (::WaitForSingleObject(step->done, 500) == WAIT_TIMEOUT) {
        HWND open = ui.WaitForDialog(nullptr, 100);
        if (open) ::PostMessageA(open, WM_COMMAND, IDCANCEL, 0);
    }
    return 0;
}

int RunTour(const std::string& folder) {
    ::CreateDirectoryA(folder.c_str(), nullptr);
    std::vector<std::string> saved;
    for (int i = 0; i < demo::kDemoDialogCount; ++i) {
        const demo::DemoDialog& d = demo::kDemoDialogs[i];
        if (!::GetProcAddress(g_module, d.exportName)) continue;
        char number[8];
        snprintf(number, sizeof number, "%02d-", i + 1);
        std::string prefix = number + std::string(d.exportName);
        TourStep step = {&d, folder, prefix, ::CreateEventA(nullptr, TRUE, FALSE, nullptr), &saved};
        HANDLE thread = ::CreateThread(nullptr, 0, TourThread, &step, 0, nullptr);
        std::string code;
        CallExport(d, code);
        ::SetEvent(step.done);
        while (::MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
            MSG msg;
            while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
        }
        ::CloseHandle(thread);
        ::CloseHandle(step.done);
    }
    demo::SaveCodeDrawings(folder, saved);
    // The host window itself, drawing a code it received.
    ::SetWindowTextA(g_result, "{SL2*#*P1*0.1**M1*#*A**#*B**}");
    ::SetWindowTextA(g_drawing, "{SL2*#*P1*0.1**M1*#*A**#*B**}");
    ::RedrawWindow(g_main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT r;
    ::GetWindowRect(g_main, &r);
    demo::DibPicture host(r.right - r.left, r.bottom - r.top);
    HDC screen = ::GetDC(nullptr);
    ::BitBlt(host.Dc(), 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
    ::ReleaseDC(nullptr, screen);
    if (host.SavePng(folder + "\\host-drawing.png")) saved.push_back(folder + "\\host-drawing.png");
    for (const std::string& s : saved) printf("%s\n", s.c_str());
    printf("%u screenshots in %s\n", static_cast<unsigned>(saved.size()), folder.c_str());
    return saved.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The installation for the demo's run: the data set next to this program.
    kvtest::Installation installation;
    installation.Point("\\ormisk.txt", kvtest::DataSetDir());
    installation.Point("\\lunet.txt", kvtest::DataSetDir());
    g_module = ::LoadLibraryA("Kelvora.dll");
    if (!g_module) {
        fprintf(stderr, "Kelvora.dll could not be loaded\n");
        return 2;
    }
    if (argc > 1 && strcmp(argv[1], "--wide") == 0) {
        g_wide = true;
        --argc, ++argv;
    }
    CreateMainWindow();
    if (argc == 3 && strcmp(argv[1], "--tour") == 0) return RunTour(argv[2]);
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return 0;
}
