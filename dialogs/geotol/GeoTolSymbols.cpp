#include "dialogs/geotol/GeoTolSymbols.h"

#include "dialogs/geotol/GeoTolCode.h"
#include "dialogs/geotol/GeoTolIds.h"

namespace geotol {

namespace {

template <int N>
kelvora::SymbolSet Button(int id, const unsigned (&symbols)[N], bool oneColumn) {
    kelvora::SymbolSet set;
    set.buttonId = id;
    set.symbols.assign(symbols, symbols + N);
    if (oneColumn) set.arrangement.columns = 1;
    set.flat = true;
    set.dropMarker = false;
    return set;
}

}  // namespace

const std::vector<kelvora::SymbolSet>& SymbolButtons() {
    static const std::vector<kelvora::SymbolSet> buttons = {
        Button(IDC_SHAPE_SYMBOL, kCharacteristicSymbols, false),
        Button(IDC_SHAPE_PREFIX, kPrefixSymbols, false),
        Button(IDC_SHAPE_MODIFIER, kModifierSymbols, true),
        Button(IDC_SHAPE_MATERIAL, kMaterialSymbols, true),
        Button(IDC_SHAPE_DATUM_MAT1, kMaterialSymbols, true),
        Button(IDC_SHAPE_DATUM_MAT2, kMaterialSymbols, true),
        Button(IDC_SHAPE_DATUM_MAT3, kMaterialSymbols, true),
    };
    return buttons;
}

const kelvora::SymbolSet& CharacteristicButton() { return SymbolButtons()[0]; }

}  // namespace geotol
