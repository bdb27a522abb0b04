#include "dialogs/geotol/GeoTolSymbols.h"

#include "dialogs/geotol/GeoTolCode.h"
#include "dialogs/geotol/GeoTolIds.h"

namespace geotol {

namespace {

// Pictures of each button in palette order (the places of GeoTolCode.h's
// lists); index 0 is the empty picture.
const unsigned kCharacteristicSymbols[kCharacteristicCount] = {
    IDB_SHAPE_NONE,           IDB_SHAPE_STRAIGHTNESS,    IDB_SHAPE_CYLINDRICITY, IDB_SHAPE_FLATNESS,
    IDB_SHAPE_LINE_PROFILE,   IDB_SHAPE_ROUNDNESS,       IDB_SHAPE_SURFACE_PROFILE,
    IDB_SHAPE_PARALLELISM,    IDB_SHAPE_POSITION,        IDB_SHAPE_TOTAL_RUNOUT, IDB_SHAPE_PERPENDICULARITY,
    IDB_SHAPE_CONCENTRICITY,  IDB_SHAPE_SYMMETRY,        IDB_SHAPE_ANGULARITY,   IDB_SHAPE_CIRCULAR_RUNOUT,
};
const unsigned kPrefixSymbols[kPrefixCount] = {IDB_SHAPE_NONE, IDB_PREFIX_DIAMETER, IDB_PREFIX_SPHERE};
const unsigned kModifierSymbols[kModifierCount] = {IDB_SHAPE_NONE, IDB_MODIFIER_CONVEX, IDB_MODIFIER_CONCAVE,
                                                   IDB_MODIFIER_RIGHT_TO_LEFT, IDB_MODIFIER_LEFT_TO_RIGHT};
const unsigned kMaterialSymbols[kMaterialCount] = {
    IDB_SHAPE_NONE,     IDB_MATERIAL_MAXIMUM,     IDB_MATERIAL_PROJECTED, IDB_MATERIAL_ENVELOPE,
    IDB_MATERIAL_LEAST, IDB_MATERIAL_RECIPROCITY, IDB_MATERIAL_FREE_STATE,
};

template <int N>
constexpr kelvora::SymbolSet Button(int id, const unsigned (&symbols)[N], bool oneColumn) {
    kelvora::SymbolSet set;
    set.buttonId = id;
    set.symbols = kelvora::SymbolIds(symbols);
    if (oneColumn) set.arrangement.columns = 1;
    set.flat = true;
    set.dropMarker = false;
    return set;
}

constexpr kelvora::SymbolSet kButtons[] = {
    Button(IDC_SHAPE_SYMBOL, kCharacteristicSymbols, false),
    Button(IDC_SHAPE_PREFIX, kPrefixSymbols, false),
    Button(IDC_SHAPE_MODIFIER, kModifierSymbols, true),
    Button(IDC_SHAPE_MATERIAL, kMaterialSymbols, true),
    Button(IDC_SHAPE_DATUM_MAT1, kMaterialSymbols, true),
    Button(IDC_SHAPE_DATUM_MAT2, kMaterialSymbols, true),
    Button(IDC_SHAPE_DATUM_MAT3, kMaterialSymbols, true),
};

}  // namespace

std::vector<kelvora::SymbolSet> SymbolButtons() { return {std::begin(kButtons), std::end(kButtons)}; }

const kelvora::SymbolSet* ButtonsBegin() { return std::begin(kButtons); }
const kelvora::SymbolSet* ButtonsEnd() { return std::end(kButtons); }

const kelvora::SymbolSet& CharacteristicButton() { return kButtons[0]; }

}  // namespace geotol
