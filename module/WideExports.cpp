// The UTF-16 twins of ordinals 1-10 and 48 for Unicode hosts: each converts
// its argument to GBK, does what its narrow twin does, and gives the code
// back as UTF-16 in a process-heap block (or null, as the twin does).
#define KELVORA_API
#include "module/Kelvora.h"

#include "module/EditCode.h"
#include "module/WideText.h"

namespace {

// The narrow twins that take a host string get the converted text as the
// module's own string object, whose header is the old library's (the 64-bit
// module, which knows only the newer one, reads it as the text to its NUL).
const KelvoraHostString* AsHostString(const CString& text) {
    return reinterpret_cast<const KelvoraHostString*>(&text);
}

// A size GBK cannot hold is no number: one "?" for each of its characters.
CString SizeArgument(const wchar_t* size) {
    kelvora::GbkText gbk = kelvora::ToGbk(size);
    if (gbk.exact) return gbk.text;
    int characters = 0;
    for (const wchar_t* p = size; *p; ++p) characters += *p < 0xDC00 || *p > 0xDFFF;  // a low surrogate ends a pair
    return CString('?', characters);
}

template <class Call>
wchar_t* WithSize(const wchar_t* size, Call call) {
    try {
        CString text = SizeArgument(size);
        return kelvora::ToUtf16Block(call(AsHostString(text)));
    } catch (...) {
        return nullptr;
    }
}

// A code with a character GBK cannot hold is none its family can read; a
// text of no family comes back as it was given.
wchar_t* EditW(const wchar_t* stored, bool withValues) {
    try {
        kelvora::GbkText code = kelvora::ToGbk(stored);
        bool copied = false;
        char* block = kelvora::EditStoredCode(code.text, withValues, code.exact, &copied);
        if (!copied || !block) return kelvora::ToUtf16Block(block);
        ::HeapFree(::GetProcessHeap(), 0, block);
        return kelvora::CopyToProcessHeap(stored);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

extern "C" {

wchar_t* __stdcall CallBenchMarkDlgW() { return kelvora::ToUtf16Block(CallBenchMarkDlg()); }
wchar_t* __stdcall CallRoughSignDlgW() { return kelvora::ToUtf16Block(CallRoughSignDlg()); }
wchar_t* __stdcall CallShapePositionDlgW() { return kelvora::ToUtf16Block(CallShapePositionDlg()); }
wchar_t* __stdcall CallToleranceDlgW() { return kelvora::ToUtf16Block(CallToleranceDlg()); }
wchar_t* __stdcall EditDimensionCodeW(const wchar_t* code) { return EditW(code, false); }
wchar_t* __stdcall CallWeldingDlgW() { return kelvora::ToUtf16Block(CallWeldingDlg()); }
wchar_t* __stdcall CallToleranceDlgWithBaseDimW(const wchar_t* size) {
    return WithSize(size, CallToleranceDlgWithBaseDim);
}
wchar_t* __stdcall CallToleranceDlgWithBaseDimForPravikW(const wchar_t* size) {
    return WithSize(size, CallToleranceDlgWithBaseDimForPravik);
}
wchar_t* __stdcall CallToleranceDlgForLunetW() { return kelvora::ToUtf16Block(CallToleranceDlgForLunet()); }
wchar_t* __stdcall CallShapePositionDlgForLunetW() { return kelvora::ToUtf16Block(CallShapePositionDlgForLunet()); }
wchar_t* __stdcall EditDimensionCodeWithValuesW(const wchar_t* code) { return EditW(code, true); }

}  // extern "C"
