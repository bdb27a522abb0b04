// The system and runtime calls a fault run can make fail: every allocation,
// window, hook, GDI, resource, file, profile and registry call a module may
// import, each with the value its failure returns. The module's import table
// is pointed at these wrappers; each counts its calls, fails the one call it
// is told to, and keeps the handles and blocks made through it so that a run
// can tell what was not given back.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace kvfault {

// What a run keeps count of: objects made through the wrapped calls and still alive.
enum Kind { kHeapBlock, kLocalBlock, kFile, kGdiObject, kDeviceContext, kWindow, kHook, kRegistryKey, kTlsSlot, kKinds };
const char* KindName(int kind);

// Points every import of `module` that the wrappers know (by name, A and W
// forms alike) at its wrapper. Returns the names patched.
std::vector<std::string> PatchImports(HMODULE module);
// For a module mapped without its imports (DONT_RESOLVE_DLL_REFERENCES): fills
// its import table as the loader would, the known functions with their
// wrappers, so that its start-up and shut-down run through them too. TLS
// slots it takes through GetProcAddress ("TlsAlloc", "TlsFree") are counted too.
bool BindImports(HMODULE module);

// From now on: count every wrapped call, fail call `number` of `function`
// (none: no failure), keep what is made. With `countFrom`, calls are counted
// (and failed) only from the first call of that function on.
void Start(const char* function, long number, const char* countFrom = nullptr);
void Stop();

// Calls made of each wrapped function since Start, with the names.
struct CallCount {
    const char* name;
    long calls;
};
std::vector<CallCount> Counts();
bool FailureHappened();     // the call to fail was reached
bool MessageShown();        // a message box was asked for (answered OK at once, never shown)

// Objects still alive, per kind. `given` is the block handed to the host (not counted).
void Live(int (&count)[kKinds], const void* given);
// Where each live heap block was made (the caller of the allocation), for a report.
std::vector<const void*> LiveHeapCallers(const void* given);

// Callers whose blocks are the C++ runtime's own per-thread records (kept for the thread's life).
using CallerFilter = bool (*)(const void* caller);
void SetRuntimeCallerFilter(CallerFilter filter);

}  // namespace kvfault
