// The fault sweep: every dialog export is run with one call of one wrapped
// function failing (FaultCalls.h), each run in a process of its own under a
// watchdog, its dialog closed with OK, Cancel, Escape or the close box. A run
// fails on a crash, a hang, a wrong code (a block that is not a NUL-terminated
// heap block, a code where no dialog showed, a code other than the
// failure-free one with no message, a code from anything but OK) or a leak
// (more objects made through the wrapped calls alive after the call than the
// failure-free run leaves).
//   fault_sweep [spread] [jobs]          the sweep; spread: call numbers tried per function (default 8)
//   fault_sweep child EXPORT FUNCTION NUMBER CLOSE OUTFILE    one run (FUNCTION "-": none, counting)
#include <windows.h>

#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "FaultCalls.h"
#include "ModuleSymbols.h"
#include "dialogs/datum/DatumIds.h"
#include "dialogs/geotol/GeoTolIds.h"
#include "dialogs/rough/RoughIds.h"
#include "dialogs/tolerance/ToleranceIds.h"
#include "dialogs/welding/WeldingIds.h"
#include "harness/HostString.h"
#include "harness/Installation.h"

namespace {

struct ExportCase {
    const char* label;
    int ordinal;
    const char* argument;  // a host string, or null for an export without argument
    int paletteButton;     // a symbol button whose palette each run opens, or 0
    const char* size = nullptr;  // typed into the tolerance dialog's size and code fields, when given
    const char* code = nullptr;
    bool wide = false;  // a UTF-16 export: its argument and its block are UTF-16
};
const ExportCase kExports[] = {
    {"@1", 1, nullptr, IDC_BENCHMARK_TYPE},
    {"@2", 2, nullptr, IDC_ROUGH_SYMBOL},
    {"@3", 3, nullptr, IDC_SHAPE_SYMBOL},
    {"@4", 4, nullptr, 0, "50", "H7"},
    {"@5", 5, "{R1*3.2*}", 0},
    {"@6", 6, nullptr, IDC_WELDING_SYMBOL},
    {"@7", 7, "50", 0, nullptr, "H7/g6"},
    {"@8", 8, "50", 0, nullptr, "H7"},
    {"@9", 9, nullptr, 0, "50", "H7"},
    {"@10", 10, nullptr, 0},
    {"@48", 48, "{T0*50*H7*+0.025* 0}", 0},
    {"@49", 49, nullptr, IDC_BENCHMARK_TYPE, nullptr, nullptr, true},
    {"@50", 50, nullptr, IDC_ROUGH_SYMBOL, nullptr, nullptr, true},
    {"@51", 51, nullptr, IDC_SHAPE_SYMBOL, nullptr, nullptr, true},
    {"@52", 52, nullptr, 0, "50", "H7", true},
    {"@53", 53, "{R1*3.2*}", 0, nullptr, nullptr, true},
    {"@54", 54, nullptr, IDC_WELDING_SYMBOL, nullptr, nullptr, true},
    {"@55", 55, "50", 0, nullptr, "H7/g6", true},
    {"@56", 56, "50", 0, nullptr, "H7", true},
    {"@57", 57, nullptr, 0, "50", "H7", true},
    {"@58", 58, nullptr, 0, nullptr, nullptr, true},
    {"@59", 59, "{T0*50*H7*+0.025* 0}", 0, nullptr, nullptr, true},
#ifndef _WIN64
    // The registry class (ordinals 11-47) as a host of the Microsoft compiler uses it.
    {"reg", -1, nullptr, 0},
#endif
    // Not an export: the module's start-up and shut-down, with the datum dialog run (and cancelled) between.
    {"load", 0, nullptr, 0},
};
const int kExportCount = sizeof kExports / sizeof kExports[0];

enum Close { kOk, kCancel, kEscape, kCloseBox, kCloses };
const char* const kCloseNames[kCloses] = {"OK", "Cancel", "Escape", "close box"};

// Generous, since a loaded machine runs many children at once: a closing
// step is given kStepMs before the next is tried, a run kChildHangMs in all.
const DWORD kStepMs = 4000;
const DWORD kChildHangMs = 20000;  // the child's own verdict: a dialog that no way of closing ends
const DWORD kWatchdogMs = 40000;   // the parent's: a child that never reports

// ---------------------------------------------------------------- child

FILE* g_out = nullptr;

void Report(const char* text) {
    if (g_out) {
        fputs(text, g_out);
        fflush(g_out);
    }
}

[[noreturn]] void EndChild(const char* verdict) {
    Report(verdict);
    if (g_out) fclose(g_out);
    ::TerminateProcess(::GetCurrentProcess(), 0);
    for (;;) ::Sleep(INFINITE);
}

LONG WINAPI OnCrash(EXCEPTION_POINTERS* info) {
    char line[128];
    snprintf(line, sizeof line, "CRASH %08lx at %p\n", static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode),
             info->ExceptionRecord->ExceptionAddress);
    EndChild(line);
}

void OnAbort(int) { EndChild("CRASH abort\n"); }

struct Closer {
    DWORD uiThread;
    Close close;
    const ExportCase* e;
    volatile LONG shown = 0;
    volatile LONG escalated = 0;
    volatile LONG done = 0;
};

BOOL CALLBACK TakeShownDialog(HWND h, LPARAM found) {
    char cls[16] = {};
    ::GetClassNameA(h, cls, sizeof cls);
    if (strcmp(cls, "#32770") != 0 || !::IsWindowVisible(h)) return TRUE;
    *reinterpret_cast<HWND*>(found) = h;
    return FALSE;
}

HWND FindShownDialog(DWORD thread) {
    HWND found = nullptr;
    ::EnumThreadWindows(thread, TakeShownDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

void Send(HWND dlg, Close how) {
    switch (how) {
    case kOk:
        ::PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dlg, IDOK)));
        break;
    case kCancel:
        ::PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dlg, IDCANCEL)));
        break;
    case kEscape:
        ::PostMessageA(dlg, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        ::PostMessageA(dlg, WM_KEYUP, VK_ESCAPE, 0xC0010001);
        break;
    default:
        ::PostMessageA(dlg, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    }
}

// Closes the dialog once it shows; when that does not end it, cancel and the
// close box are tried; a dialog nothing ends is a hang.
DWORD WINAPI CloseDialogs(void* param) {
    auto* c = static_cast<Closer*>(param);
    DWORD start = ::GetTickCount();
    HWND dlg = nullptr;
    int step = 0;
    DWORD stepAt = 0;
    while (!c->done) {
        ::Sleep(5);
        DWORD now = ::GetTickCount();
        HWND shown = FindShownDialog(c->uiThread);
        if (shown && shown != dlg) {
            dlg = shown;
            ::InterlockedExchange(&c->shown, 1);
            // Painted whole first (sent, so it is done when this returns), a palette
            // opened and dropped again, then closed.
            DWORD_PTR answer = 0;
            const UINT redraw = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW;
            ::RedrawWindow(dlg, nullptr, nullptr, redraw);
            // Typed as the user would: each text's change handler runs.
            if (c->e->size)
                ::SendMessageTimeoutA(::GetDlgItem(dlg, IDC_TOLERANCE_BASESIZE), WM_SETTEXT, 0,
                                      reinterpret_cast<LPARAM>(c->e->size), SMTO_NORMAL, 3000, &answer);
            if (c->e->code)
                ::SendMessageTimeoutA(::GetDlgItem(dlg, IDC_TOLERANCE_CODE), WM_SETTEXT, 0,
                                      reinterpret_cast<LPARAM>(c->e->code), SMTO_NORMAL, 3000, &answer);
            if (HWND button = c->e->paletteButton ? ::GetDlgItem(dlg, c->e->paletteButton) : nullptr) {
                ::SendMessageTimeoutA(button, BM_CLICK, 0, 0, SMTO_NORMAL, 3000, &answer);
                ::SendMessageTimeoutA(dlg, WM_NULL, 0, 0, SMTO_NORMAL, 3000, &answer);
                ::RedrawWindow(dlg, nullptr, nullptr, redraw);
            }
            Send(dlg, c->close);
            step = 1;
            stepAt = now;
            continue;
        }
        if (dlg && shown == dlg && now - stepAt > kStepMs) {
            ::InterlockedExchange(&c->escalated, 1);
            if (step >= 3) EndChild("HANG dialog stays open\n");
            Send(dlg, step == 1 ? kCancel : kCloseBox);
            ++step;
            stepAt = now;
        }
        if (now - start > kChildHangMs) EndChild(c->shown ? "HANG after the dialog\n" : "HANG no dialog\n");
    }
    return 0;
}

// The code's bytes (UTF-16 code units as their bytes for a wide block), in hexadecimal.
std::string Hex(const char* block, bool wide) {
    size_t bytes = wide ? wcslen(reinterpret_cast<const wchar_t*>(block)) * sizeof(wchar_t) : strlen(block);
    std::string out;
    char b[3];
    for (size_t i = 0; i < bytes; ++i) {
        snprintf(b, sizeof b, "%02x", static_cast<unsigned char>(block[i]));
        out += b;
    }
    return out.empty() ? "-" : out;
}

// "null", "ok" or what is wrong with the block the host was given: a heap
// block holding exactly the code and its NUL.
const char* BlockStatus(const char* block, bool wide) {
    if (!block) return "null";
    HANDLE heap = ::GetProcessHeap();
    if (!::HeapValidate(heap, 0, block)) return "not-a-heap-block";
    SIZE_T size = ::HeapSize(heap, 0, block);
    if (size == static_cast<SIZE_T>(-1)) return "not-a-heap-block";
    if (!wide) {
        if (!memchr(block, 0, size)) return "no-nul";
        return strlen(block) + 1 == size ? "ok" : "wrong-size";
    }
    const auto* text = reinterpret_cast<const wchar_t*>(block);
    size_t units = size / sizeof(wchar_t), n = 0;
    while (n < units && text[n]) ++n;
    if (n == units) return "no-nul";
    return (n + 1) * sizeof(wchar_t) == size ? "ok" : "wrong-size";
}

bool IsRuntimeRecord(const std::string& name) {
    // The C++ runtime's own records, made on first use and kept: its thread-local
    // variables, the thread library's record of a thread it did not start, the
    // locks it sets up lazily and the unwinder's tables.
    for (const char* part : {"emutls", "pthread", "get_globals", "mutex_impl_init", "Unwind"})
        if (name.find(part) != std::string::npos) return true;
    return false;
}

const kvfault::ModuleSymbols* g_symbols = nullptr;
bool RuntimeCaller(const void* caller) { return IsRuntimeRecord(g_symbols->NameOf(caller)); }

#ifndef _WIN64
// The registry class through its exported entry points (__thiscall) on a
// 28-byte object of the caller's: a key made, values written, one read back,
// removed and the object ended. Wrong: a read that reports success with a
// value that was never written. The key is removed afterwards either way.
std::string RunRegistry(HMODULE module) {
#define KV_THISCALL __attribute__((thiscall))
    auto entry = [&](const char* name) { return reinterpret_cast<void*>(::GetProcAddress(module, name)); };
    using Ctor = void*(KV_THISCALL*)(void*, HKEY);
    using Dtor = void(KV_THISCALL*)(void*);
    using WithName = BOOL(KV_THISCALL*)(void*, const char*);
    using WriteDWord = BOOL(KV_THISCALL*)(void*, const char*, DWORD);
    using ReadDWord = BOOL(KV_THISCALL*)(void*, const char*, DWORD&);
    using WriteText = BOOL(KV_THISCALL*)(void*, const char*, const char*);
    using WriteRect = BOOL(KV_THISCALL*)(void*, const char*, const RECT*);
    using Close = void(KV_THISCALL*)(void*);
    auto ctor = reinterpret_cast<Ctor>(entry("??0CRegistry@@QAE@PAUHKEY__@@@Z"));
    auto dtor = reinterpret_cast<Dtor>(entry("??1CRegistry@@UAE@XZ"));
    auto createKey = reinterpret_cast<WithName>(entry("?CreateKey@CRegistry@@QAEHPBD@Z"));
    auto deleteValue = reinterpret_cast<WithName>(entry("?DeleteValue@CRegistry@@QAEHPBD@Z"));
    auto writeDWord = reinterpret_cast<WriteDWord>(entry("?Write@CRegistry@@QAEHPBDK@Z"));
    auto readDWord = reinterpret_cast<ReadDWord>(entry("?Read@CRegistry@@QAEHPBDAAK@Z"));
    auto writeText = reinterpret_cast<WriteText>(entry("?Write@CRegistry@@QAEHPBD0@Z"));
    auto writeRect = reinterpret_cast<WriteRect>(entry("?Write@CRegistry@@QAEHPBDPBUtagRECT@@@Z"));
    auto close = reinterpret_cast<Close>(entry("?Close@CRegistry@@QAEXXZ"));
    if (!ctor || !dtor || !createKey || !deleteValue || !writeDWord || !readDWord || !writeText || !writeRect ||
        !close)
        return "SETUP the registry class's entry points";
    std::string path = "Software\\KelvoraFaultSweep\\" + std::to_string(::GetCurrentProcessId());
    alignas(8) unsigned char object[28] = {};
    std::string wrong;
    ctor(object, HKEY_CURRENT_USER);
    if (createKey(object, path.c_str())) {
        const RECT rect = {1, 2, 3, 4};
        DWORD back = 0;
        writeDWord(object, "Number", 7);
        if (readDWord(object, "Number", back) && back != 7) wrong = "WRONG the registry read back " + std::to_string(back);
        writeText(object, "Text", "abc");
        writeRect(object, "Rect", &rect);
        for (const char* name : {"Number", "Text", "Rect"}) deleteValue(object, name);
        close(object);
    }
    dtor(object);
    ::RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str());
    return wrong;
#undef KV_THISCALL
}
#endif

// The loader's part for a module mapped without it: its TLS callbacks, then its entry point.
BOOL EnterModule(HMODULE module, DWORD reason) {
    auto* base = reinterpret_cast<BYTE*>(module);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& tls = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_TLS];
    if (tls.VirtualAddress) {
        auto* dir = reinterpret_cast<IMAGE_TLS_DIRECTORY*>(base + tls.VirtualAddress);
        auto** callbacks = reinterpret_cast<PIMAGE_TLS_CALLBACK*>(dir->AddressOfCallBacks);
        for (; callbacks && *callbacks; ++callbacks) (*callbacks)(module, reason, nullptr);
    }
    using Entry = BOOL(WINAPI*)(HINSTANCE, DWORD, LPVOID);
    auto entry = reinterpret_cast<Entry>(base + nt->OptionalHeader.AddressOfEntryPoint);
    return entry(module, reason, nullptr);
}

int RunChild(int exportIndex, const char* function, long number, Close close, const char* outPath) {
    g_out = fopen(outPath, "w");
    if (!g_out) return 2;
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    ::SetUnhandledExceptionFilter(OnCrash);
    signal(SIGABRT, OnAbort);

    // A load run maps the module and starts it itself, so that its start-up
    // runs through the wrapped calls as well.
    bool loadRun = kExports[exportIndex].ordinal == 0;
    HMODULE module = loadRun ? ::LoadLibraryExA("Kelvora.dll", nullptr, DONT_RESOLVE_DLL_REFERENCES)
                             : ::LoadLibraryA("Kelvora.dll");
    if (!module) EndChild("SETUP Kelvora.dll does not load\n");
    kvfault::ModuleSymbols symbols(module);
    g_symbols = &symbols;
    kvfault::SetRuntimeCallerFilter(RuntimeCaller);
    if (loadRun) {
        if (!kvfault::BindImports(module)) EndChild("SETUP Kelvora.dll's imports\n");
    } else {
        kvfault::PatchImports(module);
    }
    const ExportCase& e = kExports[loadRun ? 0 : exportIndex];
    FARPROC proc = e.ordinal > 0 ? ::GetProcAddress(module, MAKEINTRESOURCEA(e.ordinal)) : nullptr;
    if (!proc && e.ordinal > 0) EndChild("SETUP no such export\n");

    Closer closer{::GetCurrentThreadId(), loadRun ? kCancel : close, &e};
    HANDLE thread = ::CreateThread(nullptr, 0, CloseDialogs, &closer, 0, nullptr);
    // A load run fails the module's own start-up, which begins with its local
    // memory check: what the static C++ runtime does before (its frame
    // registration, the thread library's TLS slot) checks no allocation.
    kvfault::Start(strcmp(function, "-") == 0 ? nullptr : function, number, loadRun ? "LocalAlloc" : nullptr);
    // A failed start-up has been undone by the module's runtime already (it calls the detach).
    BOOL loaded = loadRun ? EnterModule(module, DLL_PROCESS_ATTACH) : TRUE;
    char* block = nullptr;
    std::string wrong;
    if (!loaded) {
#ifndef _WIN64
    } else if (e.ordinal < 0) {
        wrong = RunRegistry(module);
        ::InterlockedExchange(&closer.shown, 1);  // no dialog to show: the class ran
#endif
    } else if (e.wide) {
        std::wstring argument;  // the arguments are ASCII
        for (const char* p = e.argument; p && *p; ++p) argument += static_cast<wchar_t>(*p);
        using CallWith = wchar_t*(__stdcall*)(const wchar_t*);
        using Call = wchar_t*(__stdcall*)();
        auto* f = reinterpret_cast<void (*)()>(proc);
        block = reinterpret_cast<char*>(e.argument ? reinterpret_cast<CallWith>(f)(argument.c_str())
                                                   : reinterpret_cast<Call>(f)());
    } else if (e.argument) {
        kvtest::HostString host(e.argument);
        using Call = char*(__stdcall*)(const char* const*);
        block = reinterpret_cast<Call>(reinterpret_cast<void (*)()>(proc))(host.Object());
    } else {
        using Call = char*(__cdecl*)();
        block = reinterpret_cast<Call>(reinterpret_cast<void (*)()>(proc))();
    }
    if (loadRun && loaded) EnterModule(module, DLL_PROCESS_DETACH);
    kvfault::Stop();
    ::InterlockedExchange(&closer.done, 1);
    ::WaitForSingleObject(thread, 2000);

    int live[kvfault::kKinds];
    kvfault::Live(live, block);
    std::string line = wrong.empty() ? "" : wrong + "\n";
    line += "RESULT";
    line += " shown=" + std::to_string(closer.shown ? 1 : 0);
    line += " escalated=" + std::to_string(closer.escalated ? 1 : 0);
    line += " message=" + std::to_string(kvfault::MessageShown() ? 1 : 0);
    line += " failed=" + std::to_string(kvfault::FailureHappened() ? 1 : 0);
    line += std::string(" block=") + BlockStatus(block, e.wide);
    line += " code=" + (strcmp(BlockStatus(block, e.wide), "ok") == 0 ? Hex(block, e.wide) : std::string("-"));
    line += " live=";
    for (int k = 0; k < kvfault::kKinds; ++k) line += (k ? "," : "") + std::to_string(live[k]);
    line += " loaded=" + std::to_string(loaded ? 1 : 0) + "\n";
    for (const auto& c : kvfault::Counts())
        if (c.calls) line += "COUNT " + std::string(c.name) + " " + std::to_string(c.calls) + "\n";
    for (const void* caller : kvfault::LiveHeapCallers(block)) {
        std::string name = symbols.NameOf(caller);
        char at[32];
        snprintf(at, sizeof at, "%p", caller);
        line += "BLOCK " + (name.empty() ? std::string(at) : name) + "\n";
    }
    EndChild(line.c_str());
}

// ---------------------------------------------------------------- parent

struct Outcome {
    bool reported = false;
    std::string verdict;  // CRASH / HANG / SETUP text, empty for a result
    bool shown = false, escalated = false, message = false, failed = false, loaded = false;
    std::string block, code;
    int live[kvfault::kKinds] = {};
    std::map<std::string, long> counts;
    std::vector<std::string> blocks;
};

Outcome ReadOutcome(const std::string& path) {
    Outcome o;
    FILE* f = fopen(path.c_str(), "r");
    if (!f) return o;
    char line[1024];
    while (fgets(line, sizeof line, f)) {
        line[strcspn(line, "\r\n")] = 0;
        if (strncmp(line, "RESULT ", 7) == 0) {
            o.reported = true;
            int s = 0, esc = 0, m = 0, fl = 0, ld = 0;
            char block[64] = {}, code[512] = {}, live[128] = {};
            sscanf(line, "RESULT shown=%d escalated=%d message=%d failed=%d block=%63s code=%511s live=%127s loaded=%d",
                   &s, &esc, &m, &fl, block, code, live, &ld);
            o.shown = s, o.escalated = esc, o.message = m, o.failed = fl, o.loaded = ld;
            o.block = block;
            o.code = code;
            const char* p = live;
            for (int k = 0; k < kvfault::kKinds && *p; ++k) {
                o.live[k] = atoi(p);
                while (*p && *p != ',') ++p;
                if (*p) ++p;
            }
        } else if (strncmp(line, "COUNT ", 6) == 0) {
            char name[64];
            long n = 0;
            if (sscanf(line + 6, "%63s %ld", name, &n) == 2) o.counts[name] = n;
        } else if (strncmp(line, "BLOCK ", 6) == 0) {
            o.blocks.push_back(line + 6);
        } else if (line[0]) {
            o.reported = true;
            o.verdict = line;
        }
    }
    fclose(f);
    return o;
}

struct Run {
    int exportIndex;
    std::string function;  // "-": none
    long number;
    Close close;
    Outcome outcome;
};

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Runs every run in child processes, `jobs` at a time, each under the watchdog.
void RunAll(std::vector<Run>& runs, int jobs, const std::string& self, const std::string& scratch) {
    struct Active {
        PROCESS_INFORMATION pi;
        DWORD started;
        size_t run;
        std::string out;
    };
    std::vector<Active> active;
    size_t next = 0;
    int refusedStarts = 0;
    const int kStartAttempts = 20;
    while (next < runs.size() || !active.empty()) {
        while (next < runs.size() && static_cast<int>(active.size()) < jobs) {
            Run& r = runs[next];
            std::string out = scratch + "\\run" + std::to_string(next) + ".txt";
            ::DeleteFileA(out.c_str());
            std::string cmd = Quote(self) + " child " + std::to_string(r.exportIndex) + " " + r.function + " " +
                              std::to_string(r.number) + " " + std::to_string(r.close) + " " + Quote(out);
            STARTUPINFOA si = {};
            si.cb = sizeof si;
            PROCESS_INFORMATION pi = {};
            std::vector<char> line(cmd.begin(), cmd.end());
            line.push_back(0);
            if (!::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
                // A loaded system refuses a new process now and then: start this run again once one
                // of the running children has ended, or after a short pause when none runs.
                if (!active.empty()) break;
                if (++refusedStarts < kStartAttempts) {
                    ::Sleep(200);
                    continue;
                }
                refusedStarts = 0;
                r.outcome.reported = true;
                r.outcome.verdict = "SETUP cannot start a child";
                ++next;
                continue;
            }
            refusedStarts = 0;
            ::CloseHandle(pi.hThread);
            active.push_back({pi, ::GetTickCount(), next, out});
            ++next;
        }
        std::vector<HANDLE> handles;
        for (const Active& a : active) handles.push_back(a.pi.hProcess);
        ::WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE, 100);
        for (size_t i = 0; i < active.size();) {
            Active& a = active[i];
            bool ended = ::WaitForSingleObject(a.pi.hProcess, 0) == WAIT_OBJECT_0;
            bool overdue = !ended && ::GetTickCount() - a.started > kWatchdogMs;
            if (!ended && !overdue) {
                ++i;
                continue;
            }
            if (overdue) {
                ::TerminateProcess(a.pi.hProcess, 1);
                ::WaitForSingleObject(a.pi.hProcess, 5000);
            }
            Outcome o = ReadOutcome(a.out);
            if (overdue) {
                o.reported = true;
                o.verdict = "HANG watchdog";
            } else if (!o.reported) {
                DWORD code = 0;
                ::GetExitCodeProcess(a.pi.hProcess, &code);
                o.reported = true;
                char text[64];
                snprintf(text, sizeof text, "CRASH exit %08lx", static_cast<unsigned long>(code));
                o.verdict = text;
            }
            runs[a.run].outcome = o;
            ::DeleteFileA(a.out.c_str());
            ::CloseHandle(a.pi.hProcess);
            active.erase(active.begin() + static_cast<long>(i));
        }
    }
}

// Which call numbers a function with `calls` calls is failed at: all of a
// few, otherwise the first ones, the last one and an even spread between.
std::vector<long> Numbers(long calls, int spread) {
    std::vector<long> n;
    if (calls <= spread) {
        for (long i = 1; i <= calls; ++i) n.push_back(i);
        return n;
    }
    n = {1, 2, calls};
    for (int i = 1; static_cast<int>(n.size()) < spread; ++i) n.push_back(2 + (calls - 2) * i / (spread - 2));
    std::sort(n.begin(), n.end());
    n.erase(std::unique(n.begin(), n.end()), n.end());
    return n;
}

// What is wrong with a fault run, against the failure-free runs; empty when it is clean.
std::string Judge(const Run& r, const Outcome (&reference)[kCloses]) {
    const Outcome& o = r.outcome;
    const Outcome& ref = reference[r.close];
    if (!o.verdict.empty()) return o.verdict;
    if (o.block != "null" && o.block != "ok") return "wrong: block " + o.block;
    if (o.block == "ok") {
        if (!o.shown) return "wrong: a code where no dialog showed";
        if (r.close != kOk) return "wrong: a code from " + std::string(kCloseNames[r.close]);
        if (o.code != reference[kOk].code && !o.message) return "wrong: code " + o.code + " with no message";
    }
    // OK may leave the dialog open when it cannot read its fields; the other ways must close it.
    if (o.escalated && r.close != kOk) return std::string("hang: ") + kCloseNames[r.close] + " did not close it";
    for (int k = 0; k < kvfault::kKinds; ++k) {
        // A TLS slot taken during a call is the runtime's (its exception records
        // on a thread's first throw) and goes at unload, which the load column checks.
        if (k == kvfault::kTlsSlot && kExports[r.exportIndex].ordinal != 0) continue;
        if (o.live[k] > ref.live[k]) {
            std::string what = "leak: " + std::to_string(o.live[k] - ref.live[k]) + " " + kvfault::KindName(k);
            if (k == kvfault::kHeapBlock)
                for (const std::string& b : o.blocks) what += " [" + b + "]";
            return what;
        }
    }
    return std::string();
}

// A function-local static with a run-time guard reaches the runtime's guard
// and lazy locks, which cannot report a failed allocation (they crash or
// terminate): the module keeps its tables as constant data instead.
bool NoGuardedStatics() {
    HMODULE module = ::LoadLibraryA("Kelvora.dll");
    if (!module) {
        printf("FAILED Kelvora.dll does not load\n");
        return false;
    }
    kvfault::ModuleSymbols symbols(module);
    if (symbols.Empty()) printf("note: Kelvora.dll has no symbol table; guards and runtime records not told apart\n");
    std::vector<std::string> guards = symbols.NamesContaining("_ZGV");
    for (const std::string& g : guards) printf("FAILED a function-local static with a run-time guard: %s\n", g.c_str());
    ::FreeLibrary(module);
    return guards.empty();
}

int RunSweep(int spread, int jobs) {
    char selfPath[MAX_PATH];
    ::GetModuleFileNameA(nullptr, selfPath, MAX_PATH);
    if (!NoGuardedStatics()) return 1;
    kvtest::Installation installation;
    installation.Point("\\ormisk.txt", kvtest::DataSetDir());
    installation.Point("\\lunet.txt", kvtest::DataSetDir());
    installation.InstallCommonFiles();
    std::string scratch = installation.MakeDir("FaultSweep");
    DWORD start = ::GetTickCount();

    // The failure-free runs: the code, what stays alive, and how often each function is called.
    std::vector<Run> refs;
    for (int e = 0; e < kExportCount; ++e)
        for (int c = 0; c < kCloses; ++c) refs.push_back({e, "-", 0, static_cast<Close>(c), {}});
    RunAll(refs, jobs, selfPath, scratch);
    Outcome reference[kExportCount][kCloses];
    int failures = 0;
    for (const Run& r : refs) {
        reference[r.exportIndex][r.close] = r.outcome;
        const Outcome& o = r.outcome;
        bool load = kExports[r.exportIndex].ordinal <= 0;  // no code: a cancelled dialog, the registry class
        bool good = o.verdict.empty() && o.shown && !o.escalated && o.loaded &&
                    (r.close == kOk && !load) == (o.block == "ok");
        if (!good) {
            printf("FAILED failure-free run %s %s: %s block=%s\n", kExports[r.exportIndex].label,
                   kCloseNames[r.close], o.verdict.c_str(), o.block.c_str());
            ++failures;
        }
    }
    if (failures) return 1;

    std::vector<Run> runs;
    for (int e = 0; e < kExportCount; ++e) {
        std::map<std::string, long> calls;
        for (const Outcome& o : reference[e])
            for (const auto& c : o.counts) calls[c.first] = std::max(calls[c.first], c.second);
        int i = 0;
        for (const auto& c : calls)
            for (long n : Numbers(c.second, spread)) runs.push_back({e, c.first, n, static_cast<Close>(i++ % kCloses), {}});
    }
    RunAll(runs, jobs, selfPath, scratch);

    // The table: per function, runs and clean runs of each export.
    std::map<std::string, std::vector<std::pair<int, int>>> table;
    int total = 0, clean = 0;
    for (const Run& r : runs) {
        auto& row = table[r.function];
        row.resize(kExportCount);
        std::string wrong = Judge(r, reference[r.exportIndex]);
        ++row[r.exportIndex].first;
        ++total;
        if (wrong.empty()) {
            ++row[r.exportIndex].second;
            ++clean;
        } else {
            printf("FAILED %s %s #%ld (%s): %s\n", kExports[r.exportIndex].label, r.function.c_str(), r.number,
                   kCloseNames[r.close], wrong.c_str());
        }
    }
    printf("\n%-28s", "runs/clean");
    for (const ExportCase& e : kExports) printf("%7s", e.label);
    printf("\n");
    for (const auto& row : table) {
        printf("%-28s", row.first.c_str());
        for (const auto& cell : row.second) {
            char text[24];
            if (cell.first)
                snprintf(text, sizeof text, "%d/%d", cell.first, cell.second);
            else
                snprintf(text, sizeof text, "-");
            printf("%7s", text);
        }
        printf("\n");
    }
    printf("\n%d fault runs (+%d failure-free), %d clean, %d failed; %d jobs, %.1f s\n", total,
           static_cast<int>(refs.size()), clean, total - clean, jobs, (::GetTickCount() - start) / 1000.0);
    return clean == total ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 7 && strcmp(argv[1], "child") == 0)
        return RunChild(atoi(argv[2]), argv[3], atol(argv[4]), static_cast<Close>(atoi(argv[5]) % kCloses), argv[6]);
    setvbuf(stdout, nullptr, _IONBF, 0);
    int spread = argc >= 2 ? atoi(argv[1]) : 8;
    SYSTEM_INFO info;
    ::GetSystemInfo(&info);
    int jobs = argc >= 3 ? atoi(argv[2]) : static_cast<int>(info.dwNumberOfProcessors);
    if (spread < 3) spread = 3;
    if (jobs < 1) jobs = 1;
    return RunSweep(spread, jobs);
}
