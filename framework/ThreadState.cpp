#include "ThreadState.h"

#include <new>
#include "Wnd.h"

namespace {
DWORD g_tlsIndex = TLS_OUT_OF_INDEXES;
}

AFX_THREAD_STATE* AfxGetThreadState() {
    if (g_tlsIndex == TLS_OUT_OF_INDEXES) {
        // First use happens on the thread that loads the module; no race in practice.
        g_tlsIndex = ::TlsAlloc();
        if (g_tlsIndex == TLS_OUT_OF_INDEXES) throw std::bad_alloc();
    }
    auto* state = static_cast<AFX_THREAD_STATE*>(::TlsGetValue(g_tlsIndex));
    if (!state) {
        state = new AFX_THREAD_STATE;
        if (!::TlsSetValue(g_tlsIndex, state)) {
            delete state;  // not kept: the next call would make another
            throw std::bad_alloc();
        }
    }
    return state;
}

void AfxTermThreadState() {
    if (g_tlsIndex == TLS_OUT_OF_INDEXES) return;
    auto* state = static_cast<AFX_THREAD_STATE*>(::TlsGetValue(g_tlsIndex));
    if (!state) return;
    CWnd::DeleteTempMap();
    if (state->m_hHookCbt) ::UnhookWindowsHookEx(state->m_hHookCbt);
    ::TlsSetValue(g_tlsIndex, nullptr);
    delete state;
}

void AfxTermThreadStates() {
    AfxTermThreadState();
    if (g_tlsIndex != TLS_OUT_OF_INDEXES) {
        ::TlsFree(g_tlsIndex);
        g_tlsIndex = TLS_OUT_OF_INDEXES;
    }
}
