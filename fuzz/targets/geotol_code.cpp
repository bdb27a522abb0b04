// Any bytes as a geometric tolerance code: read or refused, every index within
// its symbol list; what is read writes a code that reads back to the same code.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "dialogs/geotol/GeoTolCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CString text(reinterpret_cast<const char*>(data), static_cast<int>(size > 4096 ? 4096 : size));
    geotol::GeoTolFields f;
    if (geotol::ReadCode(text, f) != codes::ReadResult::Ok) return 0;
    bool inRange = f.characteristic >= 0 && f.characteristic < geotol::kCharacteristicCount && f.prefix >= 0 &&
                   f.prefix < geotol::kPrefixCount && f.modifier >= 0 && f.modifier < geotol::kModifierCount &&
                   f.material >= 0 && f.material < geotol::kMaterialCount;
    for (const geotol::DatumReference& d : f.datums)
        inRange = inRange && d.material >= 0 && d.material < geotol::kMaterialCount;
    if (!inRange) __builtin_trap();
    if (memchr(data, 0, size)) return 0;  // the writer's texts end at their first NUL
    CString written = geotol::FormatCode(f);
    geotol::GeoTolFields again;
    if (geotol::ReadCode(written, again) != codes::ReadResult::Ok || geotol::FormatCode(again) != written)
        __builtin_trap();
    return 0;
}
