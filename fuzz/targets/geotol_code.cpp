// Any bytes as a geometric tolerance code: read or refused, every index within its symbol list.
#include <cstddef>
#include <cstdint>

#include "module/CodeReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CString text(reinterpret_cast<const char*>(data), static_cast<int>(size > 4096 ? 4096 : size));
    codes::GeometricToleranceFields f;
    if (codes::ReadGeometricTolerance(text, f) != codes::ReadResult::Ok) return 0;
    bool inRange = f.characteristic >= 0 && f.characteristic < codes::kCharacteristicCount && f.prefix >= 0 &&
                   f.prefix < codes::kPrefixCount && f.modifier >= 0 && f.modifier < codes::kModifierCount &&
                   f.material >= 0 && f.material < codes::kMaterialCount;
    for (const codes::DatumReference& d : f.datums)
        inRange = inRange && d.material >= 0 && d.material < codes::kMaterialCount;
    if (!inRange) __builtin_trap();
    return 0;
}
