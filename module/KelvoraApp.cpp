#include "KelvoraApp.h"

#include "framework/ThreadState.h"
#include "module/RuntimeTls.h"
#include "framework/Wnd.h"

static CKelvoraApp theApp;

namespace {
bool g_initialised = false;  // AfxWinInit succeeded: the unload undoes it
}  // namespace

// Entry point of the DLL, called by the C runtime after static construction.
// A load that cannot complete fails (the runtime then calls the detach,
// which undoes only what was done); no exception leaves it.
extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID) {
    switch (dwReason) {
    case DLL_PROCESS_ATTACH: {
        // Refuse to load when even a little local memory is not available.
        HLOCAL probe = ::LocalAlloc(LMEM_FIXED, 8192);
        if (!probe) return FALSE;
        ::LocalFree(probe);
        try {
            // Inside: the state switch makes the thread's state and may take the TLS slot.
            AFX_MANAGE_STATE(AfxGetStaticModuleState());
            g_initialised = AfxWinInit(hInstance) != FALSE;
        } catch (...) {
            g_initialised = false;
        }
        return g_initialised;
    }
    case DLL_THREAD_DETACH:
        AfxTermThreadState();
        return TRUE;
    case DLL_PROCESS_DETACH: {
        try {
            AFX_MANAGE_STATE(AfxGetStaticModuleState());
            if (g_initialised) {
                if (CWinApp* app = AfxGetApp()) app->ExitInstance();
                AfxWinTerm();
            }
        } catch (...) {
        }
        g_initialised = false;
        AfxUnregisterWndClasses();
        AfxTermThreadStates();
        kelvora::EndRuntimeThreadData(hInstance);
        kelvora::FreeRemainingTlsSlots();
        return TRUE;
    }
    default:
        return TRUE;
    }
}
