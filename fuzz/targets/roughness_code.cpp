// Any bytes as a roughness code: read or refused, never out of range.
#include <cstddef>
#include <cstdint>

#include "dialogs/rough/RoughCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CString text(reinterpret_cast<const char*>(data), static_cast<int>(size > 4096 ? 4096 : size));
    rough::RoughFields f;
    if (rough::ReadCode(text, f) == codes::ReadResult::Ok && (f.symbol < 0 || f.symbol > 2)) __builtin_trap();
    return 0;
}
