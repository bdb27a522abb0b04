// Any bytes as a datum code: read or refused, never out of range.
#include <cstddef>
#include <cstdint>

#include "dialogs/datum/DatumCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CString text(reinterpret_cast<const char*>(data), static_cast<int>(size > 4096 ? 4096 : size));
    datum::DatumFields f;
    if (datum::ReadCode(text, f) == codes::ReadResult::Ok &&
        (f.type < 0 || f.type > 5 || f.letter.IsEmpty() || f.letter[0] < 'A' || f.letter[0] > 'Z'))
        __builtin_trap();
    return 0;
}
