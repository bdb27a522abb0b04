// Any bytes as a tolerance label text: read or refused; a call always has text before it.
#include <cstddef>
#include <cstdint>

#include "dialogs/tolerance/ToleranceCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CString text(reinterpret_cast<const char*>(data), static_cast<int>(size > 4096 ? 4096 : size));
    tolerance::ToleranceLabelFields f;
    if (tolerance::ReadLabel(text, f) == codes::ReadResult::Ok && f.text.IsEmpty()) __builtin_trap();
    return 0;
}
