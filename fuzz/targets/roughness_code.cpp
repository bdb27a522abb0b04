// Any bytes as a roughness code: read or refused, never out of range; what is
// read writes a code that reads back to the same code.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "dialogs/rough/RoughCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CString text(reinterpret_cast<const char*>(data), static_cast<int>(size > 4096 ? 4096 : size));
    rough::RoughFields f;
    if (rough::ReadCode(text, f) != codes::ReadResult::Ok) return 0;
    if (f.symbol < 0 || f.symbol > 2) __builtin_trap();
    if (memchr(data, 0, size)) return 0;  // the writer's texts end at their first NUL
    CString written = rough::FormatCode(f);
    rough::RoughFields again;
    if (rough::ReadCode(written, again) != codes::ReadResult::Ok || rough::FormatCode(again) != written)
        __builtin_trap();
    return 0;
}
