// Per-thread framework data, kept in a Win32 TLS slot (not compiler thread
// locals) so that the module can be loaded and unloaded repeatedly.
#pragma once
#include <unordered_map>
#include <vector>
#include "Win.h"

class CWnd;
struct AFX_MODULE_STATE;

struct AFX_THREAD_STATE {
    AFX_MODULE_STATE* m_pModuleState = nullptr;   // current state; null = the module's own
    std::unordered_map<HWND, CWnd*> m_permanentMap; // objects bound to windows
    std::unordered_map<HWND, CWnd*> m_tempMap;      // wrappers for windows nobody bound
    CWnd* m_pWndInit = nullptr;                   // object waiting for its window to be created
    LPCSTR m_lpszInitClass = nullptr;             // ... its class (name or atom; null: any)
    HWND m_hWndInitParent = nullptr;              // ... and its parent or owner
    std::vector<HWND> m_dyingWindows;             // windows their objects' destructors are destroying
    HHOOK m_hHookCbt = nullptr;
    HWND m_hLockoutNotifyWindow = nullptr;        // window exchanging data with its controls
    MSG m_lastSentMsg = {};                       // message being handled, for Default()
    BOOL* m_pMsgHandled = nullptr;                // handled flag of the map entry running, for SetMsgHandled
    int m_nModalDepth = 0;
    bool m_bHandlerFailed = false;                // a handler threw during the current modal run or creation
};

AFX_THREAD_STATE* AfxGetThreadState();
// Frees the calling thread's state (thread detach); the slot itself stays.
void AfxTermThreadState();
// Frees the calling thread's state and the TLS slot (process detach).
void AfxTermThreadStates();
