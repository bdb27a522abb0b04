// Any bytes as a tolerance code: read or refused, the style within 0-4 and a basic size present.
#include <cstddef>
#include <cstdint>

#include "dialogs/tolerance/ToleranceCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CString text(reinterpret_cast<const char*>(data), static_cast<int>(size > 4096 ? 4096 : size));
    tolerance::ToleranceFields f;
    if (tolerance::ReadCode(text, f) == codes::ReadResult::Ok && (f.style < 0 || f.style > 4 || f.baseSize.IsEmpty()))
        __builtin_trap();
    return 0;
}
