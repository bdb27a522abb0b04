#include "ModuleState.h"

#include "WinApp.h"
#include "Wnd.h"

#include "ThreadState.h"

namespace {
CString g_strAppTitle;  // backing store of the title loaded from the resources
}  // namespace

AFX_MODULE_STATE* AfxGetStaticModuleState() {
    static AFX_MODULE_STATE s_state;
    return &s_state;
}

AFX_MODULE_STATE* AfxGetModuleState() {
    AFX_MODULE_STATE* current = AfxGetThreadState()->m_pModuleState;
    return current ? current : AfxGetStaticModuleState();
}

AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* pNew) {
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    AFX_MODULE_STATE* prev = thread->m_pModuleState;
    thread->m_pModuleState = pNew;
    return prev;
}

HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }
HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }
CWinApp* AfxGetApp() { return AfxGetModuleState()->m_pCurrentWinApp; }

LPCSTR AfxGetAppName() {
    LPCSTR name = AfxGetModuleState()->m_lpszCurrentAppName;
    return name ? name : "";
}

BOOL AfxWinInit(HINSTANCE hInstance) {
    AFX_MODULE_STATE* state = AfxGetModuleState();
    state->m_hCurrentInstanceHandle = hInstance;
    state->m_hCurrentResourceHandle = hInstance;
    CWinApp* app = state->m_pCurrentWinApp;
    if (app && app->m_pszAppName) {
        state->m_lpszCurrentAppName = app->m_pszAppName;
    } else {
        // The caption of every message box: a module that cannot read it does not load.
        if (!g_strAppTitle.LoadString(AFX_IDS_APP_TITLE)) return FALSE;
        state->m_lpszCurrentAppName = g_strAppTitle;
    }
    if (app) {
        app->m_hInstance = hInstance;
        if (!app->InitInstance()) {
            app->ExitInstance();
            AfxWinTerm();
            return FALSE;
        }
    }
    return TRUE;
}

void AfxWinTerm() {
    AfxReleaseTempObjects();
    AFX_MODULE_STATE* state = AfxGetModuleState();
    state->m_lpszCurrentAppName = nullptr;
    g_strAppTitle.Empty();
}

void AfxReleaseTempObjects() { CWnd::DeleteTempMap(); }
