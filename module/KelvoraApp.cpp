#include "KelvoraApp.h"

#include "framework/ThreadState.h"
#include "module/RuntimeTls.h"
#include "framework/Wnd.h"

static CKelvoraApp theApp;

// Entry point of the DLL, called by the C runtime after static construction.
extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID) {
    switch (dwReason) {
    case DLL_PROCESS_ATTACH: {
        // Refuse to load when even a little local memory is not available.
        HLOCAL probe = ::LocalAlloc(LMEM_FIXED, 8192);
        if (!probe) return FALSE;
        ::LocalFree(probe);
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        try {
            return AfxWinInit(hInstance);
        } catch (...) {
            return FALSE;
        }
    }
    case DLL_THREAD_DETACH:
        AfxTermThreadState();
        return TRUE;
    case DLL_PROCESS_DETACH: {
        {
            AFX_MANAGE_STATE(AfxGetStaticModuleState());
            if (CWinApp* app = AfxGetApp()) app->ExitInstance();
            AfxWinTerm();
            AfxUnregisterWndClasses();
        }
        AfxTermThreadStates();
        kelvora::EndRuntimeThreadData(hInstance);
        kelvora::FreeRemainingTlsSlots();
        return TRUE;
    }
    default:
        return TRUE;
    }
}
