// Any bytes as a geometric tolerance code: read or refused, every index within its symbol list.
#include <cstddef>
#include <cstdint>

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
    return 0;
}
