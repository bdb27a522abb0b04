/*
 * Runs a module's dialogs over and over and judges what the runs cost. The calling thread calls
 * the export and stays inside it while the dialog is up; a driver thread started just before finds
 * the dialog, uses it and closes it. Both share one record on the caller's stack, so the caller
 * waits for the driver before reading the error. The first error ends a run. Growth is then worked
 * out from three resource probes, with one-time steps and the known unload residue taken out.
 */
#include "Soak.h"

#include "controls/SymbolSet.h"
#include "harness/Fault.h"
#include "harness/Host.h"
#include "harness/HostString.h"
#include "harness/ThreadWindow.h"

namespace kvsoak {

namespace {

// The texts of another dialog in front (a message box), to say why a dialog stayed.
struct FrontDialog {
    HWND dialog;
    std::string text;
};

BOOL CALLBACK FrontDialogProc(HWND h, LPARAM l) {
    auto* f = reinterpret_cast<FrontDialog*>(l);
    // TRUE goes on to the next window; the first visible dialog other than the cycle's own ends
    // the enumeration.
    if (h == f->dialog || !::IsWindowVisible(h) || !kvtest::IsDialogWindow(h)) return TRUE;
    for (HWND c = ::GetWindow(h, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
        char text[256] = {};
        ::GetWindowTextA(c, text, sizeof text);
        f->text += std::string(" [") + text + "]";
    }
    return FALSE;
}

std::string OtherDialogText(HWND dialog) {
    FrontDialog find{dialog, {}};
    ::EnumThreadWindows(kvtest::MainThreadId(), FrontDialogProc, reinterpret_cast<LPARAM>(&find));
    return find.text.empty() ? std::string() : "; in front:" + find.text;
}

struct Cycle {
    const SoakDialog* dialog;
    int index;
    // Manual-reset and set once the export is back, so it stays signalled even if the driver
    // reaches its wait later.
    HANDLE returned;
    std::string error;
};

// What the driver could not do in the cycle running now (one at a time).
std::string g_driverFault;
void DriverFault(const char* what) {
    // The first fault is kept, since later ones may only follow from it.
    if (g_driverFault.empty()) g_driverFault = what;
}

DWORD WINAPI DriveCycle(LPVOID p) {
    auto* c = static_cast<Cycle*>(p);
    Driver driver(kvtest::MainThreadId());
    HWND dlg = driver.WaitForDialog();
    if (!dlg) {
        c->error = "no dialog appeared";
    } else {
        c->dialog->use(driver, dlg, c->index);
        // The script may have closed the dialog itself; otherwise cycle 0 ends with OK, cycle 1
        // with cancel.
        if (::IsWindowVisible(dlg)) driver.Click(Driver::Item(dlg, c->index % 2 ? IDCANCEL : IDOK));
        if (!driver.WaitGone(dlg, 5000)) c->error = "the dialog did not close" + OtherDialogText(dlg);
    }
    // Joined to an earlier error, as in "no dialog appeared; driver: ...".
    if (!g_driverFault.empty()) c->error += (c->error.empty() ? "driver: " : "; driver: ") + g_driverFault;
    // Anything still open is cancelled, so that the run goes on.
    while (::WaitForSingleObject(c->returned, 2000) == WAIT_TIMEOUT) {
        if (c->error.empty()) c->error = "a dialog stayed open";
        kvtest::CancelDialogs();
    }
    return 0;
}

std::string CycleOnce(HMODULE module, const SoakDialog& d, int index) {
    Cycle c{&d, index, ::CreateEventA(nullptr, TRUE, FALSE, nullptr), {}};
    // Cleared before the thread exists, so a fault of the previous cycle is not charged to this
    // one.
    g_driverFault.clear();
    kvtest::FaultHandler previous = kvtest::SetFaultHandler(&DriverFault);
    HANDLE thread = ::CreateThread(nullptr, 0, DriveCycle, &c, 0, nullptr);
    if (char* block = d.open(module)) ::HeapFree(::GetProcessHeap(), 0, block);
    ::SetEvent(c.returned);
    // The driver uses c and its event until it ends, so neither may go before this wait is over.
    kvtest::WaitServing(thread);
    kvtest::SetFaultHandler(previous);
    ::CloseHandle(thread);
    ::CloseHandle(c.returned);
    return c.error.empty() ? c.error : std::string(d.name) + ", cycle " + std::to_string(index) + ": " + c.error;
}

}  // namespace

OpenCall Export(const char* name) {
    // The name is captured as a pointer and must outlive the returned call. A missing export gives
    // null, as a cancelled one may, and shows up as a dialog that never appeared.
    return [name](HMODULE module) -> char* {
        FARPROC proc = ::GetProcAddress(module, name);
        return proc ? reinterpret_cast<char* (*)()>(reinterpret_cast<void (*)()>(proc))() : nullptr;
    };
}

OpenCall ExportWithCode(const char* name, const char* text) {
    return [name, text](HMODULE module) -> char* {
        return kvtest::CallWithHostString(::GetProcAddress(module, name), text);
    };
}

OpenCall ExportW(const char* name) {
    return [name](HMODULE module) -> char* {
        FARPROC proc = ::GetProcAddress(module, name);
        // The cast only carries the pointer through the common call type; the cycle frees the
        // block without reading it.
        return proc ? reinterpret_cast<char*>(reinterpret_cast<wchar_t*(__stdcall*)()>(
                          reinterpret_cast<void (*)()>(proc))())
                    : nullptr;
    };
}

OpenCall ExportWithWideText(const char* name, const wchar_t* text) {
    return [name, text](HMODULE module) -> char* {
        FARPROC proc = ::GetProcAddress(module, name);
        using Call = wchar_t*(__stdcall*)(const wchar_t*);
        return proc ? reinterpret_cast<char*>(reinterpret_cast<Call>(reinterpret_cast<void (*)()>(proc))(text))
                    : nullptr;
    };
}

void PickCycleSymbol(Driver& ui, HWND dialog, const kelvora::SymbolSet& set, int cycle) {
    // With 5 symbols, cycle 7 picks index 2. The set must not be empty, or the remainder divides
    // by zero.
    kvtest::PickSymbol(ui, dialog, set, cycle % static_cast<int>(set.symbols.size()));
}

void InstallSoakData(kvtest::Installation& installation) {
    installation.Point("\\ormisk.txt", kvtest::DataSetDir());
    installation.Point("\\lunet.txt", kvtest::DataSetDir());
    installation.InstallCommonFiles();
}

HWND SoakHost() {
    HWND host = kvtest::HostWindow();
    kvtest::ActivateHost();
    return host;
}

std::string RunCycles(HMODULE module, const SoakDialog& d, int cycles, const std::function<void()>& afterEach) {
    SoakHost();
    for (int i = 0; i < cycles; ++i) {
        std::string error = CycleOnce(module, d, i);
        if (!error.empty()) return error;
        if (afterEach) afterEach();
    }
    return {};
}

std::string RunLoadRounds(const char* path, int rounds, const std::function<void()>& afterEach) {
    SoakHost();
    const std::vector<SoakDialog>& dialogs = SoakDialogs();
    for (int i = 0; i < rounds; ++i) {
        HMODULE module = ::LoadLibraryA(path);
        if (!module) return std::string("cannot load ") + path;
        std::string error = CycleOnce(module, dialogs[static_cast<size_t>(i) % dialogs.size()], i);
        ::FreeLibrary(module);
        // Checked after the module is freed, so a failed cycle does not leave it loaded.
        if (!error.empty()) return error;
        if (::GetModuleHandleA(path)) return "round " + std::to_string(i) + ": the module stayed loaded";
        if (afterEach) afterEach();
    }
    return {};
}

namespace {

// The end as far as growth is judged: private bytes only where they grew steadily.
kvtest::Resources JudgedEnd(const Windows& w) {
    kvtest::Resources end = w.end;
    // In KB, 100, 164, 164 is a single step and counts as no growth; 100, 164, 228 grew in both
    // windows and counts as 128.
    if (w.middle.privateBytes <= w.start.privateBytes || w.end.privateBytes <= w.middle.privateBytes)
        end.privateBytes = w.start.privateBytes;
    return end;
}

}  // namespace

std::vector<kvtest::Growth> GrowthOver(const Windows& w) { return kvtest::Compare(w.start, JudgedEnd(w)); }

std::vector<kvtest::Growth> GrowthBeyondResidue(const Windows& w, int rounds) {
    kvtest::Resources allowed = JudgedEnd(w);
    // The residue is a threshold, not a deduction: at 3 blocks a round, 10 rounds may leave 30,
    // while 31 are reported as 31. Blocks and bytes are judged separately.
    if (allowed.heapBlocks <= w.start.heapBlocks + kRuntimeResidue.heapBlocks * rounds)
        allowed.heapBlocks = w.start.heapBlocks;
    if (allowed.heapBytes <= w.start.heapBytes + kRuntimeResidue.heapBytes * rounds)
        allowed.heapBytes = w.start.heapBytes;
    return kvtest::Compare(w.start, allowed);
}

}  // namespace kvsoak
