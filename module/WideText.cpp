/*
 * Converts text at the UTF-16 boundary, unit by unit on the way in and as whole strings on the way
 * out. The narrow block handed in for conversion is freed whether or not the conversion succeeds.
 */
#include "module/WideText.h"

#include "framework/Gbk.h"

namespace kelvora {

GbkText ToGbk(const wchar_t* text) {
    GbkText gbk{CString(), true};
    if (!text) return gbk;
    // Unit by unit, so that no character is taken for a look-alike that GBK holds.
    for (const wchar_t* p = text; *p; ++p) {
        char bytes[2] = {'?'};
        int n = AfxGbkBytesOf(*p, bytes);
        if (!n) gbk.exact = false;
        gbk.text += CString(bytes, n ? n : 1);
    }
    return gbk;
}

wchar_t* ToUtf16Block(char* code) {
    if (!code) return nullptr;
    HANDLE heap = ::GetProcessHeap();
    wchar_t* block = nullptr;
    // The length -1 counts the NUL too: an empty code gives 1 unit, and 0 means failure.
    int units = ::MultiByteToWideChar(kGbkCodePage, MB_ERR_INVALID_CHARS, code, -1, nullptr, 0);
    if (units > 0) block = static_cast<wchar_t*>(::HeapAlloc(heap, 0, units * sizeof(wchar_t)));
    if (block && ::MultiByteToWideChar(kGbkCodePage, MB_ERR_INVALID_CHARS, code, -1, block, units) != units) {
        ::HeapFree(heap, 0, block);
        block = nullptr;
    }
    ::HeapFree(heap, 0, code);
    return block;
}

wchar_t* CopyToProcessHeap(const wchar_t* text) {
    if (!text) text = L"";
    SIZE_T size = (wcslen(text) + 1) * sizeof(wchar_t);
    wchar_t* block = static_cast<wchar_t*>(::HeapAlloc(::GetProcessHeap(), 0, size));
    if (block) memcpy(block, text, size);
    return block;
}

}  // namespace kelvora
