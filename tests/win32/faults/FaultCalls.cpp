/*
 * Stands in for C runtime and Win32 calls that a module imports, fails one chosen call and tracks
 * the objects the others make. PatchImports or BindImports must run first: they store each real
 * function in g_calls and put its fake into the module's import table. Start then clears the
 * shared state and opens a run. In the run a failable fake asks Fails whether to return its
 * failure value, otherwise calls the real function, and makers and releasers update g_live through
 * Keep and Forget. After Stop the results are read with Counts, Live and LiveHeapCallers.
 * Interlocked counters and one critical section let several threads go through the fakes at once.
 */
#include "FaultCalls.h"

#include <errno.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

namespace kvfault {

namespace {

// Every wrapped call: failable ones first, then those that only give back what was made.
#define KV_FAILABLE_COMMON(X)                                                                             \
    X(malloc) X(calloc) X(realloc) X(_strdup) X(HeapAlloc) X(HeapReAlloc) X(LocalAlloc)                     \
    X(fopen) X(_wfopen) X(fread) X(fgets) X(fgetc) X(_access) X(GetWindowsDirectoryA) X(GetWindowsDirectoryW) \
    X(GetPrivateProfileStringA) X(GetPrivateProfileStringW) X(GetPrivateProfileSectionA)                    \
    X(GetPrivateProfileSectionW) X(GetPrivateProfileIntA) X(GetPrivateProfileIntW)                          \
    X(RegOpenKeyExA) X(RegOpenKeyExW) X(RegCreateKeyExA) X(RegCreateKeyExW) X(RegQueryValueExA)             \
    X(RegQueryValueExW) X(RegSetValueExA) X(RegSetValueExW) X(RegDeleteKeyA) X(RegDeleteKeyW)              \
    X(RegDeleteValueA) X(RegDeleteValueW)                                                                   \
    X(FindResourceA) X(FindResourceW) X(LoadResource) X(LockResource) X(SizeofResource) X(LoadStringA)      \
    X(LoadStringW)                                                                                          \
    X(CreateWindowExA) X(CreateWindowExW) X(CreateDialogIndirectParamA) X(CreateDialogIndirectParamW)       \
    X(RegisterClassA) X(RegisterClassW) X(RegisterClassExA) X(RegisterClassExW) X(SetWindowLongA)           \
    X(SetWindowLongW) X(SetPropA) X(SetPropW) X(MessageBoxA) X(MessageBoxW) X(SetWindowTextA)               \
    X(SetWindowTextW) X(PostMessageA) X(PostMessageW) X(PostThreadMessageA) X(PostThreadMessageW)           \
    X(InitCommonControlsEx) X(SetWindowsHookExA) X(SetWindowsHookExW)                                       \
    X(CreateCompatibleBitmap) X(CreateCompatibleDC) X(CreateFontIndirectA) X(CreateFontIndirectW)           \
    X(CreatePen) X(CreateRectRgn) X(CreateSolidBrush) X(LoadBitmapA) X(LoadBitmapW) X(LoadImageA)           \
    X(LoadImageW) X(GetDC) X(GetWindowDC) X(BeginPaint) X(SelectObject) X(BitBlt) X(SaveDC) X(GetObjectA)   \
    X(GetObjectW) X(ExtTextOutA) X(ExtTextOutW) X(TextOutA) X(TextOutW) X(GetTextExtentPoint32A)            \
    X(GetTextExtentPoint32W) X(TlsAlloc)
#ifdef _WIN64
// The LongPtr forms are separate functions only on 64-bit Windows. On 32-bit the headers define
// them as macros for SetWindowLongA and SetWindowLongW, which would put the same entries in the
// list twice.
#define KV_FAILABLE(X) KV_FAILABLE_COMMON(X) X(SetWindowLongPtrA) X(SetWindowLongPtrW)
#else
#define KV_FAILABLE(X) KV_FAILABLE_COMMON(X)
#endif
// These fakes do not ask Fails, so they are neither counted nor made to fail. GetProcAddress gives
// nothing back; it is here because its fake hands out the TLS wrappers.
#define KV_RELEASING(X)                                                                                   \
    X(free) X(HeapFree) X(LocalFree) X(fclose) X(DeleteObject) X(DeleteDC) X(ReleaseDC) X(EndPaint)         \
    X(UnhookWindowsHookEx) X(RegCloseKey) X(TlsFree) X(GetProcAddress)

// The ids index g_calls, so they must run without a gap across both lists. An enumerator after
// kFailableCount would get the next number, so kReleasingBefore steps back by one: with 3 failable
// calls the ids are 0 to 2, kFailableCount is 3, kReleasingBefore is 2 and id_free is 3 again.
enum Id {
#define KV_ID(n) id_##n,
    KV_FAILABLE(KV_ID) kFailableCount, kReleasingBefore = kFailableCount - 1, KV_RELEASING(KV_ID) kIdCount
#undef KV_ID
};

// One row per wrapped call, found by Id from the fakes and by name while imports are patched.
struct Wrapped {
    const char* name;
    void* fake;
    // Null until an import or a GetProcAddress lookup supplies it. A fake calls through it without
    // a check, so it must be set before the module can reach that fake.
    void* real;
    // Counted calls since Start, including the one that was failed.
    volatile LONG calls;
};
// Declared ahead because Real and Fails use the table, while its initializer needs the addresses
// of the fakes, which in turn use Real and Fails.
extern Wrapped g_calls[kIdCount];

// While 0, Fails and Keep do nothing, so the fakes just pass calls on. Forget does not look at it.
volatile LONG g_running = 0;
// An index into g_calls, or -1, which equals no id and so fails nothing.
int g_failId = -1;
// Counted from 1: the value 1 means the first counted call.
long g_failAt = 0;
volatile LONG g_failed = 0;
volatile LONG g_counting = 1;  // 0 until the function counting starts from is called
// The id that switches counting on, or -1 when counting starts at once.
int g_countFromId = -1;
volatile LONG g_message = 0;
// Null means no caller is treated as the runtime's, so each tracked object counts. Start leaves it
// as it is.
CallerFilter g_runtimeCaller = nullptr;

// Created on first use and not deleted, so a release that arrives late in process exit still finds
// a valid critical section.
CRITICAL_SECTION* Lock() {
    static CRITICAL_SECTION* cs = [] {
        auto* c = new CRITICAL_SECTION;
        ::InitializeCriticalSection(c);
        return c;
    }();
    return cs;
}
// Holds the lock for a scope. Critical sections are recursive, so a thread that already holds it
// can enter again without blocking itself.
struct Held {
    Held() { ::EnterCriticalSection(Lock()); }
    ~Held() { ::LeaveCriticalSection(Lock()); }
};

// Live objects by kind; blocks with the caller that made them.
std::map<const void*, const void*> g_live[kKinds];

// Objects made outside a run are not recorded, so they cannot show up as live later. An address
// that is already present keeps one entry and takes the new caller.
void Keep(int kind, const void* object, const void* caller = nullptr) {
    if (!object || !g_running) return;
    Held held;
    g_live[kind][object] = caller;
}
// Works outside a run too, so that an object released after Stop leaves the books. Erasing an
// object that was never kept, such as one made before Start, does nothing.
void Forget(int kind, const void* object) {
    if (!object) return;
    Held held;
    g_live[kind].erase(object);
}

// The table stores plain pointers, so the caller has to supply the exact type. KV_REAL takes it
// from the function's own declaration, which also brings the right calling convention; a wrong one
// would upset the stack on 32-bit.
template <class F>
F Real(Id id) {
    return reinterpret_cast<F>(g_calls[id].real);
}

// Whether this call of `id` is the one to fail.
bool Fails(Id id) {
    // Comes before the increment, so calls outside a run do not shift the numbers.
    if (!g_running) return false;
    // Until the starting function is called, other calls are neither counted nor failed. Its own
    // first call switches counting on and is then counted as number 1. After Start("malloc", 2,
    // "LocalAlloc"), five mallocs before the first LocalAlloc are ignored, and the second malloc
    // after it fails.
    if (!g_counting) {
        if (id != g_countFromId) return false;
        ::InterlockedExchange(&g_counting, 1);
    }
    // The increment returns the new value, so threads calling at the same moment get different
    // numbers and only one of them can match g_failAt. It runs for functions that are not to fail
    // as well, because Counts reports them.
    LONG n = ::InterlockedIncrement(&g_calls[id].calls);
    // An exact match, not "from here on": with g_failAt 3, calls 1 and 2 succeed, 3 fails and 4
    // succeeds again, which exercises the module's recovery too.
    if (id != g_failId || n != g_failAt) return false;
    ::InterlockedExchange(&g_failed, 1);
    return true;
}

#define KV_REAL(n) Real<decltype(&::n)>(id_##n)

// A call whose failure is one value and an error code.
#define KV_SIMPLE(ret, conv, n, params, args, failValue, error) \
    ret conv fake_##n params {                                 \
        if (Fails(id_##n)) {                                   \
            error;                                             \
            return failValue;                                  \
        }                                                      \
        return KV_REAL(n) args;                                \
    }
// Win32 calls report through the last error and C runtime calls through errno. Wrappers given
// (void)0 as their error leave both alone.
#define KV_OOM ::SetLastError(ERROR_NOT_ENOUGH_MEMORY)
#define KV_ENOMEM errno = ENOMEM

// A call that makes an object of `kind`, kept when made.
#define KV_MAKER(ret, conv, n, params, args, kind, error) \
    ret conv fake_##n params {                           \
        if (Fails(id_##n)) {                             \
            error;                                       \
            return nullptr;                              \
        }                                                \
        ret made = KV_REAL(n) args;                      \
        Keep(kind, reinterpret_cast<const void*>(made)); \
        return made;                                     \
    }

// ---- allocation
void* __cdecl fake_malloc(size_t size) {
    // Has to be read in the fake itself, where it is the address in the module that the call
    // returns to; inside a helper it would point back into this code. KV_MAKER records no caller,
    // which is why the heap functions are written out.
    const void* caller = __builtin_return_address(0);
    if (Fails(id_malloc)) {
        KV_ENOMEM;
        return nullptr;
    }
    void* p = KV_REAL(malloc)(size);
    Keep(kHeapBlock, p, caller);
    return p;
}
void* __cdecl fake_calloc(size_t n, size_t size) {
    const void* caller = __builtin_return_address(0);
    if (Fails(id_calloc)) {
        KV_ENOMEM;
        return nullptr;
    }
    void* p = KV_REAL(calloc)(n, size);
    Keep(kHeapBlock, p, caller);
    return p;
}
void* __cdecl fake_realloc(void* old, size_t size) {
    const void* caller = __builtin_return_address(0);
    // Returns before the old block is touched: as with a genuine realloc failure it stays valid,
    // stays tracked and is still the caller's to free.
    if (Fails(id_realloc)) {
        KV_ENOMEM;
        return nullptr;
    }
    void* p = KV_REAL(realloc)(old, size);
    // Null with size 0 means the runtime freed the old block, so its entry goes; null with another
    // size means the old block survives and stays tracked. Forget must come before Keep: a block
    // resized in place keeps its address, and the other order would erase the new entry.
    if (p || size == 0) Forget(kHeapBlock, old);
    Keep(kHeapBlock, p, caller);
    return p;
}
char* __cdecl fake__strdup(const char* s) {
    const void* caller = __builtin_return_address(0);
    if (Fails(id__strdup)) {
        KV_ENOMEM;
        return nullptr;
    }
    char* p = KV_REAL(_strdup)(s);
    Keep(kHeapBlock, p, caller);
    return p;
}
void __cdecl fake_free(void* p) {
    // Before the real call, because once the block is freed another thread may be given the same
    // address and keep it; forgetting afterwards would drop that thread's entry.
    Forget(kHeapBlock, p);
    KV_REAL(free)(p);
}
LPVOID WINAPI fake_HeapAlloc(HANDLE heap, DWORD flags, SIZE_T size) {
    const void* caller = __builtin_return_address(0);
    if (Fails(id_HeapAlloc)) {
        KV_OOM;
        return nullptr;
    }
    LPVOID p = KV_REAL(HeapAlloc)(heap, flags, size);
    Keep(kHeapBlock, p, caller);
    return p;
}
LPVOID WINAPI fake_HeapReAlloc(HANDLE heap, DWORD flags, LPVOID old, SIZE_T size) {
    const void* caller = __builtin_return_address(0);
    if (Fails(id_HeapReAlloc)) {
        KV_OOM;
        return nullptr;
    }
    LPVOID p = KV_REAL(HeapReAlloc)(heap, flags, old, size);
    // Null here means that the old block is unchanged, so its entry stays. There is no freeing
    // case for size 0 as in realloc.
    if (p) {
        Forget(kHeapBlock, old);
        Keep(kHeapBlock, p, caller);
    }
    return p;
}
BOOL WINAPI fake_HeapFree(HANDLE heap, DWORD flags, LPVOID p) {
    // Runtime blocks and HeapAlloc blocks share one kind and are matched by address alone; the
    // heap handle is not recorded.
    Forget(kHeapBlock, p);
    return KV_REAL(HeapFree)(heap, flags, p);
}
KV_MAKER(HLOCAL, WINAPI, LocalAlloc, (UINT flags, SIZE_T size), (flags, size), kLocalBlock, KV_OOM)
HLOCAL WINAPI fake_LocalFree(HLOCAL h) {
    Forget(kLocalBlock, h);
    return KV_REAL(LocalFree)(h);
}

// ---- files
KV_MAKER(FILE*, __cdecl, fopen, (const char* path, const char* mode), (path, mode), kFile, KV_ENOMEM)
KV_MAKER(FILE*, __cdecl, _wfopen, (const wchar_t* path, const wchar_t* mode), (path, mode), kFile, KV_ENOMEM)
int __cdecl fake_fclose(FILE* f) {
    // Forgotten whatever fclose returns, since the stream may not be used again even when closing
    // reports an error.
    Forget(kFile, f);
    return KV_REAL(fclose)(f);
}
// A failed read: nothing read, and neither the end of the file nor an error
// flag set on the stream, as an interrupted device read can leave it.
KV_SIMPLE(size_t, __cdecl, fread, (void* buf, size_t size, size_t n, FILE* f), (buf, size, n, f), 0, KV_ENOMEM)
KV_SIMPLE(char*, __cdecl, fgets, (char* buf, int n, FILE* f), (buf, n, f), nullptr, KV_ENOMEM)
KV_SIMPLE(int, __cdecl, fgetc, (FILE * f), (f), EOF, KV_ENOMEM)
KV_SIMPLE(int, __cdecl, _access, (const char* path, int mode), (path, mode), -1, errno = EACCES)
KV_SIMPLE(UINT, WINAPI, GetWindowsDirectoryA, (LPSTR buf, UINT n), (buf, n), 0, KV_OOM)
KV_SIMPLE(UINT, WINAPI, GetWindowsDirectoryW, (LPWSTR buf, UINT n), (buf, n), 0, KV_OOM)

// ---- profile: a failed read gives what a missing key gives
template <class C>
void EmptyText(C* buf, DWORD n, int nuls) {
    // Stops at the end of the buffer: with nuls 2 and n 1 only buf[0] is written, and with n 0
    // nothing is.
    for (int i = 0; i < nuls && static_cast<DWORD>(i) < n; ++i) buf[i] = 0;
}
DWORD WINAPI fake_GetPrivateProfileStringA(LPCSTR app, LPCSTR key, LPCSTR def, LPSTR buf, DWORD n, LPCSTR file) {
    if (Fails(id_GetPrivateProfileStringA)) {
        EmptyText(buf, n, 1);
        return 0;
    }
    return KV_REAL(GetPrivateProfileStringA)(app, key, def, buf, n, file);
}
DWORD WINAPI fake_GetPrivateProfileStringW(LPCWSTR app, LPCWSTR key, LPCWSTR def, LPWSTR buf, DWORD n,
                                           LPCWSTR file) {
    if (Fails(id_GetPrivateProfileStringW)) {
        EmptyText(buf, n, 1);
        return 0;
    }
    return KV_REAL(GetPrivateProfileStringW)(app, key, def, buf, n, file);
}
DWORD WINAPI fake_GetPrivateProfileSectionA(LPCSTR app, LPSTR buf, DWORD n, LPCSTR file) {
    if (Fails(id_GetPrivateProfileSectionA)) {
        // A section is a list of strings closed by one more NUL, so an empty one is two NULs. A
        // caller that walks the list would run past a single one.
        EmptyText(buf, n, 2);
        return 0;
    }
    return KV_REAL(GetPrivateProfileSectionA)(app, buf, n, file);
}
DWORD WINAPI fake_GetPrivateProfileSectionW(LPCWSTR app, LPWSTR buf, DWORD n, LPCWSTR file) {
    if (Fails(id_GetPrivateProfileSectionW)) {
        EmptyText(buf, n, 2);
        return 0;
    }
    return KV_REAL(GetPrivateProfileSectionW)(app, buf, n, file);
}
// The integer forms hand back def itself as the failure value: a def of -1 comes back as
// 0xFFFFFFFF, as the unsigned return type requires.
KV_SIMPLE(UINT, WINAPI, GetPrivateProfileIntA, (LPCSTR app, LPCSTR key, INT def, LPCSTR file), (app, key, def, file),
          static_cast<UINT>(def), (void)0)
KV_SIMPLE(UINT, WINAPI, GetPrivateProfileIntW, (LPCWSTR app, LPCWSTR key, INT def, LPCWSTR file),
          (app, key, def, file), static_cast<UINT>(def), (void)0)

// ---- registry
LSTATUS WINAPI fake_RegOpenKeyExA(HKEY key, LPCSTR sub, DWORD opts, REGSAM sam, PHKEY out) {
    // Registry functions return their error code directly, so the last error is not set. *out is
    // left untouched.
    if (Fails(id_RegOpenKeyExA)) return ERROR_OUTOFMEMORY;
    LSTATUS r = KV_REAL(RegOpenKeyExA)(key, sub, opts, sam, out);
    // *out holds a usable key only after success, so it must not be read before the result is
    // checked.
    if (r == ERROR_SUCCESS) Keep(kRegistryKey, *out);
    return r;
}
LSTATUS WINAPI fake_RegOpenKeyExW(HKEY key, LPCWSTR sub, DWORD opts, REGSAM sam, PHKEY out) {
    if (Fails(id_RegOpenKeyExW)) return ERROR_OUTOFMEMORY;
    LSTATUS r = KV_REAL(RegOpenKeyExW)(key, sub, opts, sam, out);
    if (r == ERROR_SUCCESS) Keep(kRegistryKey, *out);
    return r;
}
LSTATUS WINAPI fake_RegCreateKeyExA(HKEY key, LPCSTR sub, DWORD res, LPSTR cls, DWORD opts, REGSAM sam,
                                    LPSECURITY_ATTRIBUTES sa, PHKEY out, LPDWORD disp) {
    if (Fails(id_RegCreateKeyExA)) return ERROR_OUTOFMEMORY;
    LSTATUS r = KV_REAL(RegCreateKeyExA)(key, sub, res, cls, opts, sam, sa, out, disp);
    // Success covers both a new key and an existing one that was opened; either way the caller
    // owns a handle to close.
    if (r == ERROR_SUCCESS) Keep(kRegistryKey, *out);
    return r;
}
LSTATUS WINAPI fake_RegCreateKeyExW(HKEY key, LPCWSTR sub, DWORD res, LPWSTR cls, DWORD opts, REGSAM sam,
                                    LPSECURITY_ATTRIBUTES sa, PHKEY out, LPDWORD disp) {
    if (Fails(id_RegCreateKeyExW)) return ERROR_OUTOFMEMORY;
    LSTATUS r = KV_REAL(RegCreateKeyExW)(key, sub, res, cls, opts, sam, sa, out, disp);
    if (r == ERROR_SUCCESS) Keep(kRegistryKey, *out);
    return r;
}
LSTATUS WINAPI fake_RegCloseKey(HKEY key) {
    Forget(kRegistryKey, key);
    return KV_REAL(RegCloseKey)(key);
}
// On failure neither the data buffer nor the size is written, so a caller that ignores the result
// sees its own earlier values.
KV_SIMPLE(LSTATUS, WINAPI, RegQueryValueExA, (HKEY k, LPCSTR v, LPDWORD r, LPDWORD t, LPBYTE d, LPDWORD n),
          (k, v, r, t, d, n), ERROR_OUTOFMEMORY, (void)0)
KV_SIMPLE(LSTATUS, WINAPI, RegQueryValueExW, (HKEY k, LPCWSTR v, LPDWORD r, LPDWORD t, LPBYTE d, LPDWORD n),
          (k, v, r, t, d, n), ERROR_OUTOFMEMORY, (void)0)
KV_SIMPLE(LSTATUS, WINAPI, RegSetValueExA, (HKEY k, LPCSTR v, DWORD r, DWORD t, const BYTE* d, DWORD n),
          (k, v, r, t, d, n), ERROR_OUTOFMEMORY, (void)0)
KV_SIMPLE(LSTATUS, WINAPI, RegSetValueExW, (HKEY k, LPCWSTR v, DWORD r, DWORD t, const BYTE* d, DWORD n),
          (k, v, r, t, d, n), ERROR_OUTOFMEMORY, (void)0)
KV_SIMPLE(LSTATUS, WINAPI, RegDeleteKeyA, (HKEY k, LPCSTR s), (k, s), ERROR_OUTOFMEMORY, (void)0)
KV_SIMPLE(LSTATUS, WINAPI, RegDeleteKeyW, (HKEY k, LPCWSTR s), (k, s), ERROR_OUTOFMEMORY, (void)0)
KV_SIMPLE(LSTATUS, WINAPI, RegDeleteValueA, (HKEY k, LPCSTR s), (k, s), ERROR_OUTOFMEMORY, (void)0)
KV_SIMPLE(LSTATUS, WINAPI, RegDeleteValueW, (HKEY k, LPCWSTR s), (k, s), ERROR_OUTOFMEMORY, (void)0)

// ---- resources and strings
// A lookup that fails, not one that finds nothing: the module's resources are all there.
KV_SIMPLE(HRSRC, WINAPI, FindResourceA, (HMODULE m, LPCSTR n, LPCSTR t), (m, n, t), nullptr, KV_OOM)
KV_SIMPLE(HRSRC, WINAPI, FindResourceW, (HMODULE m, LPCWSTR n, LPCWSTR t), (m, n, t), nullptr, KV_OOM)
KV_SIMPLE(HGLOBAL, WINAPI, LoadResource, (HMODULE m, HRSRC r), (m, r), nullptr, KV_OOM)
KV_SIMPLE(LPVOID, WINAPI, LockResource, (HGLOBAL g), (g), nullptr, KV_OOM)
KV_SIMPLE(DWORD, WINAPI, SizeofResource, (HMODULE m, HRSRC r), (m, r), 0, KV_OOM)
int WINAPI fake_LoadStringA(HINSTANCE inst, UINT id, LPSTR buf, int n) {
    if (Fails(id_LoadStringA)) {
        if (buf && n > 0) buf[0] = 0;
        return 0;
    }
    return KV_REAL(LoadStringA)(inst, id, buf, n);
}
int WINAPI fake_LoadStringW(HINSTANCE inst, UINT id, LPWSTR buf, int n) {
    if (Fails(id_LoadStringW)) {
        // A length of 0 asks the wide form for a pointer to the resource text instead of a copy,
        // so buf is then not a text buffer and is left alone.
        if (buf && n > 0) buf[0] = 0;
        return 0;
    }
    return KV_REAL(LoadStringW)(inst, id, buf, n);
}

// ---- windows
KV_MAKER(HWND, WINAPI, CreateWindowExA,
         (DWORD ex, LPCSTR c, LPCSTR t, DWORD s, int x, int y, int w, int h, HWND p, HMENU m, HINSTANCE i, LPVOID l),
         (ex, c, t, s, x, y, w, h, p, m, i, l), kWindow, KV_OOM)
KV_MAKER(HWND, WINAPI, CreateWindowExW,
         (DWORD ex, LPCWSTR c, LPCWSTR t, DWORD s, int x, int y, int w, int h, HWND p, HMENU m, HINSTANCE i,
          LPVOID l),
         (ex, c, t, s, x, y, w, h, p, m, i, l), kWindow, KV_OOM)
KV_MAKER(HWND, WINAPI, CreateDialogIndirectParamA, (HINSTANCE i, LPCDLGTEMPLATEA t, HWND p, DLGPROC f, LPARAM l),
         (i, t, p, f, l), kWindow, KV_OOM)
KV_MAKER(HWND, WINAPI, CreateDialogIndirectParamW, (HINSTANCE i, LPCDLGTEMPLATEW t, HWND p, DLGPROC f, LPARAM l),
         (i, t, p, f, l), kWindow, KV_OOM)
KV_SIMPLE(ATOM, WINAPI, RegisterClassA, (const WNDCLASSA* c), (c), 0, KV_OOM)
KV_SIMPLE(ATOM, WINAPI, RegisterClassW, (const WNDCLASSW* c), (c), 0, KV_OOM)
KV_SIMPLE(ATOM, WINAPI, RegisterClassExA, (const WNDCLASSEXA* c), (c), 0, KV_OOM)
KV_SIMPLE(ATOM, WINAPI, RegisterClassExW, (const WNDCLASSEXW* c), (c), 0, KV_OOM)
KV_SIMPLE(LONG, WINAPI, SetWindowLongA, (HWND h, int i, LONG v), (h, i, v), 0, KV_OOM)
KV_SIMPLE(LONG, WINAPI, SetWindowLongW, (HWND h, int i, LONG v), (h, i, v), 0, KV_OOM)
#ifdef _WIN64
KV_SIMPLE(LONG_PTR, WINAPI, SetWindowLongPtrA, (HWND h, int i, LONG_PTR v), (h, i, v), 0, KV_OOM)
KV_SIMPLE(LONG_PTR, WINAPI, SetWindowLongPtrW, (HWND h, int i, LONG_PTR v), (h, i, v), 0, KV_OOM)
#endif
KV_SIMPLE(BOOL, WINAPI, SetPropA, (HWND h, LPCSTR n, HANDLE v), (h, n, v), FALSE, KV_OOM)
KV_SIMPLE(BOOL, WINAPI, SetPropW, (HWND h, LPCWSTR n, HANDLE v), (h, n, v), FALSE, KV_OOM)
KV_SIMPLE(BOOL, WINAPI, SetWindowTextA, (HWND h, LPCSTR t), (h, t), FALSE, KV_OOM)
KV_SIMPLE(BOOL, WINAPI, SetWindowTextW, (HWND h, LPCWSTR t), (h, t), FALSE, KV_OOM)
KV_SIMPLE(BOOL, WINAPI, PostMessageA, (HWND h, UINT m, WPARAM w, LPARAM l), (h, m, w, l), FALSE,
          ::SetLastError(ERROR_NOT_ENOUGH_QUOTA))
KV_SIMPLE(BOOL, WINAPI, PostMessageW, (HWND h, UINT m, WPARAM w, LPARAM l), (h, m, w, l), FALSE,
          ::SetLastError(ERROR_NOT_ENOUGH_QUOTA))
KV_SIMPLE(BOOL, WINAPI, PostThreadMessageA, (DWORD t, UINT m, WPARAM w, LPARAM l), (t, m, w, l), FALSE,
          ::SetLastError(ERROR_NOT_ENOUGH_QUOTA))
KV_SIMPLE(BOOL, WINAPI, PostThreadMessageW, (DWORD t, UINT m, WPARAM w, LPARAM l), (t, m, w, l), FALSE,
          ::SetLastError(ERROR_NOT_ENOUGH_QUOTA))
KV_SIMPLE(BOOL, WINAPI, InitCommonControlsEx, (const INITCOMMONCONTROLSEX* i), (i), FALSE, (void)0)
// A message box is answered at once and never shown: the run only needs to know that the user was told.
int Answer(UINT type) { return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL; }
int WINAPI fake_MessageBoxA(HWND, LPCSTR, LPCSTR, UINT type) {
    // 0 is what MessageBox returns when it cannot show the box. g_message stays unset on this
    // path, because the user would not have been told.
    if (Fails(id_MessageBoxA)) return 0;
    ::InterlockedExchange(&g_message, 1);
    // The type mask drops the icon and default-button bits: MB_OK | MB_ICONERROR is answered with
    // IDOK, MB_OKCANCEL | MB_ICONERROR with IDCANCEL.
    return Answer(type);
}
int WINAPI fake_MessageBoxW(HWND, LPCWSTR, LPCWSTR, UINT type) {
    if (Fails(id_MessageBoxW)) return 0;
    ::InterlockedExchange(&g_message, 1);
    return Answer(type);
}

// ---- hooks
KV_MAKER(HHOOK, WINAPI, SetWindowsHookExA, (int id, HOOKPROC f, HINSTANCE i, DWORD t), (id, f, i, t), kHook, KV_OOM)
KV_MAKER(HHOOK, WINAPI, SetWindowsHookExW, (int id, HOOKPROC f, HINSTANCE i, DWORD t), (id, f, i, t), kHook, KV_OOM)
BOOL WINAPI fake_UnhookWindowsHookEx(HHOOK h) {
    Forget(kHook, h);
    return KV_REAL(UnhookWindowsHookEx)(h);
}

// ---- GDI
KV_MAKER(HBITMAP, WINAPI, CreateCompatibleBitmap, (HDC dc, int w, int h), (dc, w, h), kGdiObject, (void)0)
KV_MAKER(HDC, WINAPI, CreateCompatibleDC, (HDC dc), (dc), kGdiObject, (void)0)
KV_MAKER(HFONT, WINAPI, CreateFontIndirectA, (const LOGFONTA* f), (f), kGdiObject, (void)0)
KV_MAKER(HFONT, WINAPI, CreateFontIndirectW, (const LOGFONTW* f), (f), kGdiObject, (void)0)
KV_MAKER(HPEN, WINAPI, CreatePen, (int s, int w, COLORREF c), (s, w, c), kGdiObject, (void)0)
KV_MAKER(HRGN, WINAPI, CreateRectRgn, (int l, int t, int r, int b), (l, t, r, b), kGdiObject, (void)0)
KV_MAKER(HBRUSH, WINAPI, CreateSolidBrush, (COLORREF c), (c), kGdiObject, (void)0)
KV_MAKER(HBITMAP, WINAPI, LoadBitmapA, (HINSTANCE i, LPCSTR n), (i, n), kGdiObject, KV_OOM)
KV_MAKER(HBITMAP, WINAPI, LoadBitmapW, (HINSTANCE i, LPCWSTR n), (i, n), kGdiObject, KV_OOM)
HANDLE WINAPI fake_LoadImageA(HINSTANCE i, LPCSTR n, UINT type, int w, int h, UINT load) {
    if (Fails(id_LoadImageA)) return nullptr;
    HANDLE made = KV_REAL(LoadImageA)(i, n, type, w, h, load);
    // Only an unshared bitmap is the caller's to release with DeleteObject. Icons and cursors are
    // destroyed by other calls, and an LR_SHARED image belongs to the system, so keeping those
    // would report leaks that are none.
    if (type == IMAGE_BITMAP && !(load & LR_SHARED)) Keep(kGdiObject, made);
    return made;
}
HANDLE WINAPI fake_LoadImageW(HINSTANCE i, LPCWSTR n, UINT type, int w, int h, UINT load) {
    if (Fails(id_LoadImageW)) return nullptr;
    HANDLE made = KV_REAL(LoadImageW)(i, n, type, w, h, load);
    if (type == IMAGE_BITMAP && !(load & LR_SHARED)) Keep(kGdiObject, made);
    return made;
}
BOOL WINAPI fake_DeleteObject(HGDIOBJ h) {
    BOOL done = KV_REAL(DeleteObject)(h);
    // Forgotten only after success, unlike the memory releases: a refused deletion leaves the
    // object alive, and it has to go on counting.
    if (done) Forget(kGdiObject, h);
    return done;
}
BOOL WINAPI fake_DeleteDC(HDC h) {
    BOOL done = KV_REAL(DeleteDC)(h);
    // Memory DCs from CreateCompatibleDC are kept as GDI objects, so they are removed from that
    // kind and not from kDeviceContext.
    if (done) Forget(kGdiObject, h);
    return done;
}
// Borrowed DCs, given back with ReleaseDC, have a kind of their own. Entries are keyed by handle,
// so if the system returns the same DC twice it counts once and the first release clears it.
KV_MAKER(HDC, WINAPI, GetDC, (HWND h), (h), kDeviceContext, (void)0)
KV_MAKER(HDC, WINAPI, GetWindowDC, (HWND h), (h), kDeviceContext, (void)0)
int WINAPI fake_ReleaseDC(HWND h, HDC dc) {
    Forget(kDeviceContext, dc);
    return KV_REAL(ReleaseDC)(h, dc);
}
HDC WINAPI fake_BeginPaint(HWND h, LPPAINTSTRUCT ps) {
    if (Fails(id_BeginPaint)) {
        // Leaves ps->hdc null, so an EndPaint with this structure passes null to Forget, which
        // ignores it.
        memset(ps, 0, sizeof *ps);
        return nullptr;
    }
    HDC dc = KV_REAL(BeginPaint)(h, ps);
    Keep(kDeviceContext, dc);
    return dc;
}
BOOL WINAPI fake_EndPaint(HWND h, const PAINTSTRUCT* ps) {
    // The handle to forget comes out of the structure, so this wrapper must check for null before
    // reading it.
    if (ps) Forget(kDeviceContext, ps->hdc);
    return KV_REAL(EndPaint)(h, ps);
}
// Selecting an object creates none, so there is nothing to keep, only a result to fail.
KV_SIMPLE(HGDIOBJ, WINAPI, SelectObject, (HDC dc, HGDIOBJ o), (dc, o), nullptr, (void)0)
KV_SIMPLE(BOOL, WINAPI, BitBlt, (HDC d, int x, int y, int w, int h, HDC s, int sx, int sy, DWORD op),
          (d, x, y, w, h, s, sx, sy, op), FALSE, (void)0)
KV_SIMPLE(int, WINAPI, SaveDC, (HDC dc), (dc), 0, (void)0)
KV_SIMPLE(int, WINAPI, GetObjectA, (HANDLE h, int n, LPVOID out), (h, n, out), 0, (void)0)
KV_SIMPLE(int, WINAPI, GetObjectW, (HANDLE h, int n, LPVOID out), (h, n, out), 0, (void)0)
KV_SIMPLE(BOOL, WINAPI, ExtTextOutA, (HDC d, int x, int y, UINT o, const RECT* r, LPCSTR s, UINT n, const INT* dx),
          (d, x, y, o, r, s, n, dx), FALSE, (void)0)
KV_SIMPLE(BOOL, WINAPI, ExtTextOutW,
          (HDC d, int x, int y, UINT o, const RECT* r, LPCWSTR s, UINT n, const INT* dx), (d, x, y, o, r, s, n, dx),
          FALSE, (void)0)
KV_SIMPLE(BOOL, WINAPI, TextOutA, (HDC d, int x, int y, LPCSTR s, int n), (d, x, y, s, n), FALSE, (void)0)
KV_SIMPLE(BOOL, WINAPI, TextOutW, (HDC d, int x, int y, LPCWSTR s, int n), (d, x, y, s, n), FALSE, (void)0)
KV_SIMPLE(BOOL, WINAPI, GetTextExtentPoint32A, (HDC d, LPCSTR s, int n, LPSIZE out), (d, s, n, out), FALSE, (void)0)
KV_SIMPLE(BOOL, WINAPI, GetTextExtentPoint32W, (HDC d, LPCWSTR s, int n, LPSIZE out), (d, s, n, out), FALSE,
          (void)0)

// ---- TLS slots, which a module may take through GetProcAddress
DWORD WINAPI fake_TlsAlloc() {
    if (Fails(id_TlsAlloc)) {
        ::SetLastError(ERROR_NO_MORE_ITEMS);
        // Slot 0 is valid, so failure needs this value and not 0.
        return TLS_OUT_OF_INDEXES;
    }
    DWORD slot = KV_REAL(TlsAlloc)();
    // The module's TLS guard calls this; who called the guard tells whether the
    // slot is the C++ runtime's record (its thread-local variables' key, taken on
    // first use and given back when the module unloads).
    void* frames[2] = {};
    ::RtlCaptureStackBackTrace(1, 2, frames, nullptr);
    // The key is the slot plus one, because slot 0 would otherwise be a null pointer, which Keep
    // ignores: slot 0 is kept as 1, slot 5 as 6. The capture skips this function's own frame, so
    // frames[0] lies in the direct caller and frames[1] in the caller above it. A shorter stack
    // leaves frames[1] null.
    if (slot != TLS_OUT_OF_INDEXES)
        Keep(kTlsSlot, reinterpret_cast<const void*>(static_cast<ULONG_PTR>(slot) + 1), frames[1]);
    return slot;
}
BOOL WINAPI fake_TlsFree(DWORD slot) {
    // Must use the same shift as fake_TlsAlloc, or the slot would stay listed as live.
    Forget(kTlsSlot, reinterpret_cast<const void*>(static_cast<ULONG_PTR>(slot) + 1));
    return KV_REAL(TlsFree)(slot);
}
FARPROC WINAPI fake_GetProcAddress(HMODULE module, LPCSTR name) {
    FARPROC proc = KV_REAL(GetProcAddress)(module, name);
    // An ordinal is passed as a small number in place of a pointer, so it has to be sorted out
    // before strcmp reads it as text.
    if (!proc || IS_INTRESOURCE(name)) return proc;
    if (strcmp(name, "TlsAlloc") == 0 || strcmp(name, "TlsFree") == 0) {
        // After the two comparisons only these names remain, and index 3 tells them apart: 'A' in
        // TlsAlloc, 'F' in TlsFree.
        Id id = name[3] == 'A' ? id_TlsAlloc : id_TlsFree;
        // Stored before the fake is handed out, since the module may call it at once. This happens
        // whether or not a run is going on.
        g_calls[id].real = reinterpret_cast<void*>(proc);
        return reinterpret_cast<FARPROC>(g_calls[id].fake);
    }
    return proc;
}

// Expanded from the same lists in the same order as Id, which makes g_calls[id_x] the row of x.
// Adding a name to a list also requires a fake_ function for it.
Wrapped g_calls[kIdCount] = {
#define KV_ENTRY(n) {#n, reinterpret_cast<void*>(&fake_##n), nullptr, 0},
    KV_FAILABLE(KV_ENTRY) KV_RELEASING(KV_ENTRY)
#undef KV_ENTRY
};

// An exact, case-sensitive comparison. -1 means that the function is not wrapped.
int FindByName(const char* name) {
    for (int i = 0; i < kIdCount; ++i)
        if (strcmp(g_calls[i].name, name) == 0) return i;
    return -1;
}

bool IsRuntimeCaller(const void* caller) { return g_runtimeCaller && g_runtimeCaller(caller); }

}  // namespace

// The names must stay in the order of Kind. The index is not checked, so kind must be from 0 to
// kKinds - 1.
const char* KindName(int kind) {
    static const char* const names[kKinds] = {"heap blocks", "local blocks", "files",         "GDI objects",
                                              "device contexts", "windows",     "hooks",         "registry keys",
                                              "TLS slots"};
    return names[kind];
}

// Walks the import table of a module the loader has already bound. Only this module's table
// changes, so calls from other modules still reach the real functions. Patch a module once: on a
// second pass the slot already holds the fake, which would be stored as its own real function and
// call itself without end.
std::vector<std::string> PatchImports(HMODULE module) {
    std::vector<std::string> patched;
    auto* base = reinterpret_cast<BYTE*>(module);
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // No import directory means nothing to patch, and the returned list is empty.
    if (!dir.VirtualAddress) return patched;
    for (auto* desc = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); desc->Name; ++desc) {
        if (!desc->OriginalFirstThunk) continue;  // names gone: nothing to match
        // Two parallel arrays: the loader has overwritten the slots with addresses, while this one
        // still holds the names. Both advance together, so entry i names the function in slot i.
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            // An import by ordinal carries no name to look up.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            int id = FindByName(reinterpret_cast<const char*>(byName->Name));
            if (id < 0) continue;
            // The loader may have left the table read-only, so the page is opened for the write
            // and then given its former protection back.
            DWORD old = 0;
            ::VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &old);
            // Saved before the slot is switched; a call arriving between the two steps in the
            // other order could find no real function.
            g_calls[id].real = reinterpret_cast<void*>(slots->u1.Function);
            slots->u1.Function = reinterpret_cast<ULONG_PTR>(g_calls[id].fake);
            ::VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, old, &old);
            patched.push_back(g_calls[id].name);
        }
    }
    return patched;
}

// Unlike PatchImports, it must resolve each import itself, wrapped or not, because no slot holds
// an address yet. Call it before the module's entry point runs. On false the slots filled so far
// stay filled, and the module must not be started.
bool BindImports(HMODULE module) {
    auto* base = reinterpret_cast<BYTE*>(module);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress) return true;
    for (auto* desc = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); desc->Name; ++desc) {
        // The reference is not released, so the dependency stays mapped while the table points
        // into it.
        HMODULE dependency = ::LoadLibraryA(reinterpret_cast<const char*>(base + desc->Name));
        if (!dependency) return false;
        // Without a separate name array the slots still hold the names, as the loader has not
        // written them. Both pointers then walk the same memory, which works because an entry is
        // read completely before it is overwritten.
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(
            base + (desc->OriginalFirstThunk ? desc->OriginalFirstThunk : desc->FirstThunk));
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            LPCSTR name = IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)
                              ? MAKEINTRESOURCEA(IMAGE_ORDINAL(names->u1.Ordinal))
                              : reinterpret_cast<LPCSTR>(
                                    reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData)->Name);
            // This is the program's own GetProcAddress, not the fake. A missing function stops the
            // binding, as it would stop the loader.
            FARPROC proc = ::GetProcAddress(dependency, name);
            if (!proc) return false;
            void* target = reinterpret_cast<void*>(proc);
            // An ordinal gives -1 without a lookup, since its "name" is not readable text. When
            // the module imports GetProcAddress by name, it gets the fake here, and through it the
            // TLS wrappers.
            if (int id = IS_INTRESOURCE(name) ? -1 : FindByName(name); id >= 0) {
                g_calls[id].real = target;
                target = g_calls[id].fake;
            }
            DWORD old = 0;
            ::VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &old);
            slots->u1.Function = reinterpret_cast<ULONG_PTR>(target);
            ::VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, old, &old);
        }
    }
    return true;
}

// Call it while no run is going on: most of the state is reset with plain writes, and g_running is
// set last so that the fakes act only on a complete setup. Start("malloc", 3) makes the third
// malloc return null and lets the fourth succeed.
void Start(const char* function, long number, const char* countFrom) {
    {
        // Held only for the maps; objects left from an earlier run are dropped from the books, not
        // released.
        Held held;
        for (auto& kind : g_live) kind.clear();
    }
    for (auto& c : g_calls) c.calls = 0;
    // A name that is not in the table also gives -1, so a misspelt function results in a run
    // without a failure.
    g_failId = function ? FindByName(function) : -1;
    g_failAt = number;
    g_failed = 0;
    g_message = 0;
    g_countFromId = countFrom ? FindByName(countFrom) : -1;
    // An unknown countFrom gives -1 as well and counts from the start, instead of waiting for a
    // call that cannot come.
    g_counting = g_countFromId < 0 ? 1 : 0;
    ::InterlockedExchange(&g_running, 1);
}

// Counts and live objects are kept for reading. Releases made afterwards still remove their
// entries, so Live can shrink after this.
void Stop() { ::InterlockedExchange(&g_running, 0); }

std::vector<CallCount> Counts() {
    std::vector<CallCount> counts;
    // Stops before the releasing calls, which are not counted. A function that was bound but not
    // called is listed with 0; one that was not bound is left out.
    for (int i = 0; i < kFailableCount; ++i)
        if (g_calls[i].real) counts.push_back({g_calls[i].name, g_calls[i].calls});
    return counts;
}

bool FailureHappened() { return g_failed != 0; }
bool MessageShown() { return g_message != 0; }

// The filter is applied when results are read, not when an object is made, so it also covers
// blocks already kept.
void SetRuntimeCallerFilter(CallerFilter filter) { g_runtimeCaller = filter; }

void Live(int (&count)[kKinds], const void* given) {
    Held held;
    for (int kind = 0; kind < kKinds; ++kind) {
        count[kind] = 0;
        for (const auto& entry : g_live[kind]) {
            // Compared by address in each kind. A null given skips nothing, as Keep stores no null
            // object.
            if (entry.first == given) continue;
            // Only these two kinds are kept with a caller; for the others the filter would be
            // asked about null.
            if ((kind == kHeapBlock || kind == kTlsSlot) && IsRuntimeCaller(entry.second)) continue;
            // Destroying a window is not wrapped, so no entry of this kind is removed during a
            // run. The system is asked instead, which also covers children that went with their
            // parent.
            if (kind == kWindow && !::IsWindow(static_cast<HWND>(const_cast<void*>(entry.first)))) continue;
            ++count[kind];
        }
    }
}

// Applies the same two tests as Live does to heap blocks, so for the same given and no change in
// between the list is as long as that count. A caller that made several live blocks appears once
// per block.
std::vector<const void*> LiveHeapCallers(const void* given) {
    Held held;
    std::vector<const void*> callers;
    for (const auto& entry : g_live[kHeapBlock])
        if (entry.first != given && !IsRuntimeCaller(entry.second)) callers.push_back(entry.second);
    return callers;
}

}  // namespace kvfault
