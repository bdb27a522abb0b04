#include "Gbk.h"
#include "ModuleState.h"

CString AfxLoadString(UINT nID) {
    // With no buffer the call answers the string in the resource itself (not NUL-terminated).
    const wchar_t* text = nullptr;
    int n = ::LoadStringW(AfxGetResourceHandle(), nID, reinterpret_cast<LPWSTR>(&text), 0);
    return n > 0 && text ? AfxWideToGbk(text, n) : CString();
}

BOOL CString::LoadString(UINT nID) {
    *this = AfxLoadString(nID);
    return !IsEmpty();
}
