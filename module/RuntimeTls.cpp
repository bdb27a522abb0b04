// The C++ runtime linked into the module (posix threads) takes a TLS slot the
// first time a thread needs its thread data and never gives it back, so every
// load and unload of the module would cost the host process one of its slots.
// The module therefore routes its TlsAlloc/TlsFree imports through this
// record and frees what is still held when the module is unloaded.
#include <windows.h>

#include "module/RuntimeTls.h"

namespace {

typedef DWORD(WINAPI* TlsAllocFn)();
typedef BOOL(WINAPI* TlsFreeFn)(DWORD);

const int kRecorded = 16;  // the runtime takes one or two; more are left untracked
volatile LONG g_slots[kRecorded];
volatile LONG g_used = 0;
const LONG kFree = -1;

template <class F>
F Kernel32(const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), name)));
}

DWORD WINAPI RecordedTlsAlloc() {
    DWORD slot = Kernel32<TlsAllocFn>("TlsAlloc")();
    if (slot != TLS_OUT_OF_INDEXES) {
        LONG i = ::InterlockedIncrement(&g_used) - 1;
        if (i < kRecorded) g_slots[i] = static_cast<LONG>(slot);
    }
    return slot;
}

BOOL WINAPI RecordedTlsFree(DWORD slot) {
    for (LONG i = 0; i < g_used && i < kRecorded; ++i)
        ::InterlockedCompareExchange(&g_slots[i], kFree, static_cast<LONG>(slot));
    return Kernel32<TlsFreeFn>("TlsFree")(slot);
}

}  // namespace

// The import-table entries that every TlsAlloc/TlsFree call of the module goes
// through, under each architecture's names: x86 decorates __stdcall names, x64
// decorates nothing. A name that is not the import's leaves the guard off
// without any error, so the soak's TLS count is what tells.
#if defined(_WIN64)
#define KV_IMPORT_TLS_ALLOC "__imp_TlsAlloc"
#define KV_IMPORT_TLS_FREE "__imp_TlsFree"
#elif defined(_M_IX86) || defined(__i386__)
#define KV_IMPORT_TLS_ALLOC "__imp__TlsAlloc@0"
#define KV_IMPORT_TLS_FREE "__imp__TlsFree@4"
#else
#error "the TLS guard needs this architecture's import names"
#endif
extern "C" {
void* kv_imp_TlsAlloc __asm__(KV_IMPORT_TLS_ALLOC) = reinterpret_cast<void*>(&RecordedTlsAlloc);
void* kv_imp_TlsFree __asm__(KV_IMPORT_TLS_FREE) = reinterpret_cast<void*>(&RecordedTlsFree);
}

// The thread runtime's own TLS callback. A thread that was not started by the
// runtime (the host's threads) gets runtime data the first time it needs it:
// a thread handle, an event and heap blocks (the exception globals live
// there). The runtime frees them when the thread ends, which for the thread
// that unloads the module is after the module is gone; so the module ends
// that thread's runtime data itself, as the thread's end would.
extern "C" PIMAGE_TLS_CALLBACK __xl_f;

namespace __gnu_cxx {
void __freeres() noexcept;  // gives back the runtime's emergency exception memory
}

void kelvora::EndRuntimeThreadData(HINSTANCE hInstance) {
    if (__xl_f) __xl_f(hInstance, DLL_THREAD_DETACH, nullptr);
    __gnu_cxx::__freeres();
}

void kelvora::FreeRemainingTlsSlots() {
    TlsFreeFn tlsFree = Kernel32<TlsFreeFn>("TlsFree");
    for (LONG i = 0; i < g_used && i < kRecorded; ++i) {
        LONG slot = ::InterlockedExchange(&g_slots[i], kFree);
        if (slot != kFree) tlsFree(static_cast<DWORD>(slot));
    }
    g_used = 0;
}
