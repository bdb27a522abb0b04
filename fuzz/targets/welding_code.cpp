// Any bytes as a welding code: read or refused, never out of range; what is read
// writes a code that reads back to the same code.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "dialogs/welding/WeldingCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CString text(reinterpret_cast<const char*>(data), static_cast<int>(size > 4096 ? 4096 : size));
    welding::WeldingFields f;
    if (welding::ReadCode(text, f) != codes::ReadResult::Ok) return 0;
    if (f.symbol < 0 || f.symbol > 51) __builtin_trap();
    if (memchr(data, 0, size)) return 0;  // the writer's texts end at their first NUL
    CString written = welding::FormatCode(f);
    welding::WeldingFields again;
    if (welding::ReadCode(written, again) != codes::ReadResult::Ok || welding::FormatCode(again) != written)
        __builtin_trap();
    return 0;
}
