// The UTF-16 exports' boundary: a Unicode host's texts into the module's GBK
// and its codes back, always through code page 936 (never the system's) and
// never by best fit, so a character that GBK cannot hold is known as such.
#pragma once
#include <cwchar>
#include "framework/Afx.h"

namespace kelvora {

struct GbkText {
    CString text;  // each UTF-16 unit GBK cannot hold is "?"
    bool exact;    // false when there was such a character
};

// A host's NUL-terminated UTF-16 argument in GBK; NULL is the empty text.
GbkText ToGbk(const wchar_t* text);

// A GBK code (a block from the process heap, which is freed) as UTF-16 in a
// new process-heap block, NUL included; null for null, when there is no
// memory, or when the bytes are no GBK.
wchar_t* ToUtf16Block(char* code);

// A copy of a UTF-16 text in a process-heap block (NULL: the empty text); null if there is no memory.
wchar_t* CopyToProcessHeap(const wchar_t* text);

}  // namespace kelvora
