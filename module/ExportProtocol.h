// What every exported dialog function does: switch to the module's state,
// build the dialog as a local object without parent, apply the export's
// settings, run it modally and hand a confirmed code to the caller in a
// process-heap block (byte length + 1, NUL included). Cancel, a dialog that
// cannot be created, a failed allocation and any exception give null.
#pragma once
#include <cstring>
#include "framework/Afx.h"

namespace kelvora {

// Copies a code into a new block of the process heap; null if there is no memory.
inline char* CopyToProcessHeap(const CString& code) {
    SIZE_T size = static_cast<SIZE_T>(code.GetLength()) + 1;
    char* block = static_cast<char*>(::HeapAlloc(::GetProcessHeap(), 0, size));
    if (block) memcpy(block, static_cast<LPCSTR>(code), size);
    return block;
}

// Runs Dialog modally after setup(dialog); on IDOK returns the heap copy of dialog.*code.
template <class Dialog, class Setup>
char* RunDialogForCode(CString Dialog::*code, Setup setup) {
    try {
        // Inside: switching the state may need the thread's state made first.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        Dialog dialog;
        setup(dialog);
        if (dialog.DoModal() != IDOK) return nullptr;
        return CopyToProcessHeap(dialog.*code);
    } catch (...) {
        return nullptr;
    }
}

template <class Dialog>
char* RunDialogForCode(CString Dialog::*code) {
    return RunDialogForCode(code, [](Dialog&) {});
}

// The host's string object, copied: read through its character pointer by
// whichever library's header precedes the characters (module/HostStringLayout.h),
// at most the length that header gives and up to an earlier NUL; a pointer of
// no known header is read as plain C text. Nothing outside the memory the
// process may read is looked at, and the host's object is left as it is.
CString CopyHostString(const CString& hostString);

}  // namespace kelvora
