// Any bytes as a datum code: read or refused, never out of range; what is read
// writes a code that reads back to the same code.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "dialogs/datum/DatumCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CString text(reinterpret_cast<const char*>(data), static_cast<int>(size > 4096 ? 4096 : size));
    datum::DatumFields f;
    if (datum::ReadCode(text, f) != codes::ReadResult::Ok) return 0;
    if (f.type < 0 || f.type > 5 || f.letter.IsEmpty() || f.letter[0] < 'A' || f.letter[0] > 'Z') __builtin_trap();
    if (memchr(data, 0, size)) return 0;  // the writer's texts end at their first NUL
    CString written = datum::FormatCode(f);
    datum::DatumFields again;
    if (datum::ReadCode(written, again) != codes::ReadResult::Ok || datum::FormatCode(again) != written)
        __builtin_trap();
    return 0;
}
