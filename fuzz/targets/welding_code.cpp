// Any bytes as a welding code: read or refused, never out of range.
#include <cstddef>
#include <cstdint>

#include "dialogs/welding/WeldingCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CString text(reinterpret_cast<const char*>(data), static_cast<int>(size > 4096 ? 4096 : size));
    welding::WeldingFields f;
    if (welding::ReadCode(text, f) == codes::ReadResult::Ok && (f.symbol < 0 || f.symbol > 51)) __builtin_trap();
    return 0;
}
