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
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    try {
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

// The host's string object: read through its character pointer and copied,
// at most the length its header gives (and never beyond its allocation), so a
// damaged string cannot make the module read past the host's block. Up to a
// NUL within that length, as a plain C string read would stop.
inline CString CopyHostString(const CString& hostString) {
    LPCSTR text = hostString;
    if (!text) return CString();
    const CStringData* header = reinterpret_cast<const CStringData*>(text) - 1;
    int limit = header->nDataLength < header->nAllocLength ? header->nDataLength : header->nAllocLength;
    if (limit <= 0) return CString();
    const void* nul = memchr(text, '\0', static_cast<size_t>(limit));
    int length = nul ? static_cast<int>(static_cast<LPCSTR>(nul) - text) : limit;
    return CString(text, length);
}

}  // namespace kelvora
