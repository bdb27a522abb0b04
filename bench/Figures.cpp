// The figures, a line or two per dialog.
#include "Bench.h"

#include "dialogs/BenchMarkIds.h"
#include "dialogs/GeoTolIds.h"
#include "dialogs/RoughSignIds.h"
#include "dialogs/ShapePositionCode.h"
#include "dialogs/ToleranceIds.h"
#include "dialogs/WeldingIds.h"

namespace kvbench {

namespace {
template <int N>
std::vector<UINT> Symbols(const unsigned (&ids)[N]) {
    return std::vector<UINT>(ids, ids + N);
}
}  // namespace

std::vector<Figure> Figures() {
    const Palette datumTypes{IDC_BENCHMARK_TYPE, BitmapRange(IDB_DATUM_FIRST, IDB_DATUM_FIRST + 5), 65, 50, 2};
    std::vector<UINT> weldingSymbols = BitmapRange(IDB_WELDING_FIRST_RUN, IDB_WELDING_LAST_RUN);
    weldingSymbols.insert(weldingSymbols.begin(), IDB_WELDING_REFERENCE);
    const Palette welding{IDC_WELDING_SYMBOL, weldingSymbols, 26, 26, 3};
    const Palette roughSymbols{IDC_ROUGH_SYMBOL, BitmapRange(IDB_ROUGH_SYMBOL_FIRST, IDB_ROUGH_LAY_FIRST - 1), 30, 30, 1};
    const Palette roughLay{IDC_ROUGH_LAY, BitmapRange(IDB_ROUGH_LAY_FIRST, IDB_ROUGH_LAY_LAST), 30, 30, 2};
    std::vector<UINT> material = Symbols(geotol::kMaterialSymbols);
    const Palette shape{IDC_SHAPE_SYMBOL, Symbols(geotol::kCharacteristicSymbols), 30, 30, 3};
    const std::vector<Palette> geotolButtons = {
        {IDC_SHAPE_DATUM_MAT1, material, 30, 30, 1}, {IDC_SHAPE_DATUM_MAT2, material, 30, 30, 1},
        {IDC_SHAPE_DATUM_MAT3, material, 30, 30, 1}, {IDC_SHAPE_MATERIAL, material, 30, 30, 1},
        {IDC_SHAPE_MODIFIER, Symbols(geotol::kModifierSymbols), 30, 30, 1}, shape,
        {IDC_SHAPE_PREFIX, Symbols(geotol::kPrefixSymbols), 30, 30, 3}};
    return {
        DialogOpen("datum: open", Export("CallBenchMarkDlg"), IDD_BENCHMARK, {datumTypes}),
        PaletteOpen("datum: type palette", Export("CallBenchMarkDlg"), IDD_BENCHMARK, datumTypes),
        DialogOpen("welding: open", Export("CallWeldingDlg"), IDD_WELDING, {welding}),
        PaletteOpen("welding: symbol palette", Export("CallWeldingDlg"), IDD_WELDING, welding),
        DialogOpen("roughness: open", Export("CallRoughSignDlg"), IDD_ROUGHSIGN, {roughSymbols, roughLay}),
        PaletteOpen("roughness: symbol palette", Export("CallRoughSignDlg"), IDD_ROUGHSIGN, roughSymbols),
        DialogOpen("geometric tolerance: open", Export("CallShapePositionDlg"), IDD_SHAPE_POSITION, geotolButtons),
        PaletteOpen("geometric tolerance: palette", Export("CallShapePositionDlg"), IDD_SHAPE_POSITION, shape),
        DialogOpen("tolerance: open", Export("CallToleranceDlg"), IDD_TOLERANCE, {}),
    };
}

}  // namespace kvbench
