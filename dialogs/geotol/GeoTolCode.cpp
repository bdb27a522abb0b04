#include "GeoTolCode.h"

#include "dialogs/geotol/GeoTolIds.h"

namespace geotol {

const unsigned kCharacteristicSymbols[15] = {
    IDB_SHAPE_NONE,           IDB_SHAPE_STRAIGHTNESS,    IDB_SHAPE_CYLINDRICITY, IDB_SHAPE_FLATNESS,
    IDB_SHAPE_LINE_PROFILE,   IDB_SHAPE_ROUNDNESS,       IDB_SHAPE_SURFACE_PROFILE,
    IDB_SHAPE_PARALLELISM,    IDB_SHAPE_POSITION,        IDB_SHAPE_TOTAL_RUNOUT, IDB_SHAPE_PERPENDICULARITY,
    IDB_SHAPE_CONCENTRICITY,  IDB_SHAPE_SYMMETRY,        IDB_SHAPE_ANGULARITY,   IDB_SHAPE_CIRCULAR_RUNOUT,
};
const unsigned kPrefixSymbols[3] = {IDB_SHAPE_NONE, IDB_PREFIX_DIAMETER, IDB_PREFIX_SPHERE};
const unsigned kModifierSymbols[5] = {IDB_SHAPE_NONE, IDB_MODIFIER_CONVEX, IDB_MODIFIER_CONCAVE,
                                      IDB_MODIFIER_RIGHT_TO_LEFT, IDB_MODIFIER_LEFT_TO_RIGHT};
const unsigned kMaterialSymbols[7] = {IDB_SHAPE_NONE,          IDB_MATERIAL_MAXIMUM, IDB_MATERIAL_PROJECTED,
                                      IDB_MATERIAL_ENVELOPE,   IDB_MATERIAL_LEAST,   IDB_MATERIAL_RECIPROCITY,
                                      IDB_MATERIAL_FREE_STATE};

namespace {

CString Number(const char* letter, int n) {
    CString s;
    s.Format("%s%d", letter, n);
    return s;
}

}  // namespace

CString BuildCode(const FrameChoice& c) {
    // The fields after the characteristic, left to right; the code ends with
    // "}" as soon as nothing from a field on is set.
    const bool set[10] = {c.prefix != 0,           !c.value.IsEmpty(),       c.modifier != 0,
                          c.material != 0,         !c.datum[0].IsEmpty(),    c.datumMaterial[0] != 0,
                          !c.datum[1].IsEmpty(),   c.datumMaterial[1] != 0,  !c.datum[2].IsEmpty(),
                          c.datumMaterial[2] != 0};
    auto anySetFrom = [&set](int first) {
        for (int i = first; i < 10; ++i)
            if (set[i]) return true;
        return false;
    };
    auto optional = [](int n, const char* letter) { return n ? Number(letter, n) : CString(); };

    CString code = "{S" + (c.symbol <= 6 ? Number("F", c.symbol) : Number("L", c.symbol - 6));
    if (!anySetFrom(0)) return code + "*}";
    code += "*#*";
    code += optional(c.prefix, "P") + "*";
    if (!anySetFrom(1)) return code + "}";
    code += c.value + "*";
    if (!anySetFrom(2)) return code + "}";
    code += optional(c.modifier, "A") + "*";
    if (!anySetFrom(3)) return code + "}";
    code += optional(c.material, "M") + "*";
    // Each datum compartment; a datum letter keeps the material field after it.
    for (int d = 0; d < 3; ++d) {
        if (!anySetFrom(4 + 2 * d)) return code + "}";
        code += "#*" + c.datum[d] + "*";
        code += optional(c.datumMaterial[d], "M");
        if (d < 2) code += "*";
    }
    return code + "}";
}

ValueTable ValueTableFor(int symbol) {
    if (symbol < 0 || symbol >= CountOf(kCharacteristicSymbols)) return ValueTable{};
    switch (kCharacteristicSymbols[symbol]) {
    case IDB_SHAPE_STRAIGHTNESS:
    case IDB_SHAPE_FLATNESS:
        return ValueTable{1, 1};
    case IDB_SHAPE_ROUNDNESS:
    case IDB_SHAPE_CYLINDRICITY:
        return ValueTable{2, 0};
    case IDB_SHAPE_PARALLELISM:
    case IDB_SHAPE_PERPENDICULARITY:
    case IDB_SHAPE_ANGULARITY:
        return ValueTable{3, 1};
    case IDB_SHAPE_CONCENTRICITY:
    case IDB_SHAPE_SYMMETRY:
    case IDB_SHAPE_CIRCULAR_RUNOUT:
    case IDB_SHAPE_TOTAL_RUNOUT:
        return ValueTable{4, 1};
    default:  // none, the two profiles and position take no tabulated value
        return ValueTable{};
    }
}

CString ValueTablePath(const CString& dataDir, const ValueTable& table) {
    CString path;
    path.Format("%sShapos%d.dat", static_cast<LPCSTR>(dataDir), table.number);
    return path;
}

}  // namespace geotol
