// Any bytes as a tolerance code: read or refused, the style within 0-4 and a
// basic size present; what is read writes a code that reads back to the same code.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "dialogs/tolerance/ToleranceCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CString text(reinterpret_cast<const char*>(data), static_cast<int>(size > 4096 ? 4096 : size));
    tolerance::ToleranceFields f;
    if (tolerance::ReadCode(text, f) != codes::ReadResult::Ok) return 0;
    if (f.style < 0 || f.style > 4 || f.baseSize.IsEmpty()) __builtin_trap();
    if (memchr(data, 0, size)) return 0;  // the writer's texts end at their first NUL
    CString written = tolerance::BuildResult(f);
    tolerance::ToleranceFields again;
    if (tolerance::ReadCode(written, again) != codes::ReadResult::Ok || tolerance::BuildResult(again) != written)
        __builtin_trap();
    return 0;
}
