#include "TestHost.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include "framework/Dialog.h"

namespace kvtest {

HMODULE Module() {
    static HMODULE s_module = ::LoadLibraryA("Kelvora.dll");
    return s_module;
}

FARPROC ExportByName(const char* name) { return ::GetProcAddress(Module(), name); }
FARPROC ExportByOrdinal(WORD ordinal) { return ::GetProcAddress(Module(), MAKEINTRESOURCEA(ordinal)); }

std::string TakeBlock(char* block) {
    if (!block) return "<null>";
    std::string text(block);
    EXPECT_EQ(text.size() + 1, ::HeapSize(::GetProcessHeap(), 0, block)) << "block size of " << Utf8(text);
    ::HeapFree(::GetProcessHeap(), 0, block);
    return text;
}

static std::string Convert(const std::string& s, UINT from, UINT to) {
    int n = ::MultiByteToWideChar(from, 0, s.c_str(), -1, nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(from, 0, s.c_str(), -1, &w[0], n);
    int m = ::WideCharToMultiByte(to, 0, w.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(m), '\0');
    ::WideCharToMultiByte(to, 0, w.c_str(), -1, &out[0], m, nullptr, nullptr);
    out.resize(strlen(out.c_str()));
    return out;
}

std::string Utf8(const std::string& gbk) { return Convert(gbk, 936, CP_UTF8); }

// ---------------------------------------------------------------- running a dialog

namespace {
struct Session {
    const std::function<void(UiDriver&)>* script;
    HANDLE callReturned;
    DWORD graceMs;
    std::atomic<bool> timedOut{false};
};

// A window of the main thread that a test may have left open: visible, top
// level, not the host; tooltips come and go with their owners.
bool IsLeftOpen(HWND h) {
    if (h == HostWindow() || !::IsWindowVisible(h)) return false;
    char cls[64] = {};
    ::GetClassNameA(h, cls, sizeof cls);
    return strcmp(cls, TOOLTIPS_CLASSA) != 0;
}

// Dialogs (message boxes too) are cancelled as Escape would; any other window is asked to close.
BOOL CALLBACK CancelProc(HWND h, LPARAM) {
    if (!IsLeftOpen(h)) return TRUE;
    char cls[32] = {};
    ::GetClassNameA(h, cls, sizeof cls);
    if (strcmp(cls, "#32770") == 0)
        ::PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
    else
        ::PostMessageA(h, WM_CLOSE, 0, 0);
    return TRUE;
}

BOOL CALLBACK CollectOpenProc(HWND h, LPARAM l) {
    if (IsLeftOpen(h)) reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
    return TRUE;
}

DWORD WINAPI DriverThread(LPVOID p) {
    auto* s = static_cast<Session*>(p);
    UiDriver driver(MainThreadId(), HostWindow());
    try {
        (*s->script)(driver);
    } catch (...) {
        ADD_FAILURE() << "the driver script threw";
    }
    // The watchdog: a window still open after the script is a failure.
    while (::WaitForSingleObject(s->callReturned, s->graceMs) == WAIT_TIMEOUT) {
        s->timedOut = true;
        ::EnumThreadWindows(MainThreadId(), CancelProc, 0);
    }
    return 0;
}
}  // namespace

char* RunDialogRaw(const std::function<char*()>& call, const std::function<void(UiDriver&)>& script,
                   DWORD graceMs) {
    ActivateHost();
    Session s;
    s.script = &script;
    s.callReturned = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    s.graceMs = graceMs;
    HANDLE thread = ::CreateThread(nullptr, 0, DriverThread, &s, 0, nullptr);
    char* result = call();
    ::SetEvent(s.callReturned);
    // Keep serving the driver's messages until it has finished.
    WaitServing(thread);
    ::CloseHandle(thread);
    ::CloseHandle(s.callReturned);
    EXPECT_FALSE(s.timedOut.load()) << "a dialog was left open; the watchdog cancelled it";
    // Nothing of the run may stay on the screen for the next test.
    std::vector<HWND> open;
    ::EnumThreadWindows(MainThreadId(), CollectOpenProc, reinterpret_cast<LPARAM>(&open));
    for (HWND h : open) {
        char cls[64] = {};
        ::GetClassNameA(h, cls, sizeof cls);
        ADD_FAILURE() << "a window (class " << cls << ", \"" << Utf8(UiDriver::Text(h)) << "\") was left open";
        ::DestroyWindow(h);
    }
    return result;
}

const Dismissal kDismissals[3] = {
    [](UiDriver& ui, HWND dlg) { ui.Click(UiDriver::Item(dlg, IDCANCEL)); },
    [](UiDriver& ui, HWND dlg) { ui.ClickAt(UiDriver::CloseBox(dlg)); },
    [](UiDriver& ui, HWND) { ui.Key(VK_ESCAPE); },
};

void ExpectTemplate(HWND dialog, int widthDlu, int heightDlu, const std::vector<TemplateControl>& controls) {
    RECT size = {0, 0, widthDlu, heightDlu}, client;
    ::MapDialogRect(dialog, &size);
    ::GetClientRect(dialog, &client);
    EXPECT_EQ(size.right, client.right);
    EXPECT_EQ(size.bottom, client.bottom);
    for (const TemplateControl& c : controls) {
        HWND h = ::GetDlgItem(dialog, c.id);
        ASSERT_TRUE(h) << c.id;
        char cls[32] = {};
        ::GetClassNameA(h, cls, sizeof cls);
        EXPECT_STREQ(c.cls, cls) << c.id;
        if (c.text) {
            EXPECT_EQ(Utf8(c.text), Utf8(UiDriver::Text(h))) << c.id;
        }
        RECT want = c.dlu, got;
        ::MapDialogRect(dialog, &want);  // each field on its own, as the system places controls
        want.right += want.left;
        want.bottom += want.top;
        ::GetWindowRect(h, &got);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&got), 2);
        EXPECT_TRUE(::EqualRect(&want, &got))
            << c.id << ": at " << got.left << "," << got.top << "-" << got.right << "," << got.bottom << ", wanted "
            << want.left << "," << want.top << "-" << want.right << "," << want.bottom;
        EXPECT_EQ(c.tabStop, (::GetWindowLongA(h, GWL_STYLE) & WS_TABSTOP) != 0) << c.id;
    }
}

void RunTestDialog(CDialog& dialog, const char* caption, const std::function<void(UiDriver&, HWND)>& script) {
    std::string title = caption;
    RunDialog(
        [&] {
            dialog.DoModal();
            return static_cast<char*>(nullptr);
        },
        [&](UiDriver& ui) {
            HWND h = ui.WaitForDialog(title.c_str());
            ASSERT_TRUE(h) << "no dialog " << Utf8(title);
            script(ui, h);
        });
}

std::string RunDialog(const std::function<char*()>& call, const std::function<void(UiDriver&)>& script,
                      DWORD graceMs) {
    return TakeBlock(RunDialogRaw(call, script, graceMs));
}

void ExpectEveryCancelGivesNull(const std::function<char*()>& call, const std::function<HWND(UiDriver&)>& open) {
    for (Dismissal close : kDismissals) {
        bool hostDisabled = false;
        std::string code = RunDialog(call, [&](UiDriver& ui) {
            HWND dlg = open(ui);
            ASSERT_TRUE(dlg);
            hostDisabled = !::IsWindowEnabled(HostWindow());
            close(ui, dlg);
        });
        EXPECT_EQ("<null>", code);
        EXPECT_TRUE(hostDisabled);
        EXPECT_TRUE(::IsWindowEnabled(HostWindow()));
    }
}

}  // namespace kvtest
