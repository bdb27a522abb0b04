// Any bytes as a tolerance label text: read or refused; a call always has text before it.
#include <cstddef>
#include <cstdint>

#include "module/CodeReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CString text(reinterpret_cast<const char*>(data), static_cast<int>(size > 4096 ? 4096 : size));
    codes::ToleranceLabelFields f;
    if (codes::ReadToleranceLabel(text, f) == codes::ReadResult::Ok && f.text.IsEmpty()) __builtin_trap();
    return 0;
}
