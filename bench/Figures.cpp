// The figures, a line or two per dialog.
#include "Bench.h"

#include "Driver.h"
#include "Idle.h"
#include "RoughBaseline.h"
#include "dialogs/datum/DatumIds.h"
#include "dialogs/geotol/GeoTolIds.h"
#include "dialogs/rough/RoughIds.h"
#include "dialogs/tolerance/ToleranceIds.h"
#include "dialogs/welding/WeldingIds.h"

namespace kvbench {

std::vector<Figure> ToleranceFigures();  // ToleranceFigures.cpp: keystrokes in the tolerance dialog

namespace {

// One key typed into a combo box's edit field, to the UI thread idle again;
// the baseline is `raw` (a plain Win32 run of the same template).
Figure TypeInCombo(const std::string& name, OpenCall open, OpenCall raw, int comboId, double target) {
    auto type = [comboId](HWND dialog, LONGLONG) -> double {
        kvmeasure::Driver ui(::GetWindowThreadProcessId(dialog, nullptr));
        HWND edit = ::FindWindowExA(kvmeasure::Driver::Item(dialog, comboId), nullptr, "Edit", nullptr);
        if (!edit) return -1;
        ui.Click(edit);
        LONGLONG start = kvmeasure::Now(), idle = 0;
        ui.SendKey('5');
        if (!kvmeasure::WaitIdle(&idle)) return -1;
        return kvmeasure::Milliseconds(idle - start);
    };
    return Figure{name, target, [open, type] { return TimeInDialog(open, type); },
                  [raw, type] { return TimeInDialog(raw, type); }};
}

}  // namespace

std::vector<Figure> Figures() {
    const Palette datumTypes{IDC_BENCHMARK_TYPE, BitmapRange(IDB_DATUM_FIRST, IDB_DATUM_FIRST + 5), 65, 50, 2};
    std::vector<UINT> weldingSymbols = BitmapRange(IDB_WELDING_FIRST_RUN, IDB_WELDING_LAST_RUN);
    weldingSymbols.insert(weldingSymbols.begin(), IDB_WELDING_REFERENCE);
    const Palette welding{IDC_WELDING_SYMBOL, weldingSymbols, 26, 26, 3};
    // The baseline needs each palette's pictures, not their order.
    const Palette characteristics{IDC_SHAPE_SYMBOL, BitmapRange(IDB_SHAPE_NONE, IDB_SHAPE_TOTAL_RUNOUT), 30, 30, 3};
    std::vector<UINT> materials = BitmapRange(IDB_MATERIAL_FREE_STATE, IDB_MATERIAL_MAXIMUM);
    materials.insert(materials.begin(), IDB_SHAPE_NONE);
    std::vector<UINT> modifiers = BitmapRange(IDB_MODIFIER_RIGHT_TO_LEFT, IDB_MODIFIER_CONVEX);
    modifiers.insert(modifiers.begin(), IDB_SHAPE_NONE);
    const std::vector<Palette> shapePalettes = {
        characteristics,
        {IDC_SHAPE_PREFIX, {IDB_SHAPE_NONE, IDB_PREFIX_DIAMETER, IDB_PREFIX_SPHERE}, 30, 30, 3},
        {IDC_SHAPE_MODIFIER, modifiers, 30, 30, 1},
        {IDC_SHAPE_MATERIAL, materials, 30, 30, 1},
        {IDC_SHAPE_DATUM_MAT1, materials, 30, 30, 1},
        {IDC_SHAPE_DATUM_MAT2, materials, 30, 30, 1},
        {IDC_SHAPE_DATUM_MAT3, materials, 30, 30, 1},
    };
    const Palette roughSymbols{IDC_ROUGH_SYMBOL, BitmapRange(IDB_ROUGH_SYMBOL_FIRST, IDB_ROUGH_LAY_FIRST - 1), 30, 30, 1};
    const Palette roughLays{IDC_ROUGH_LAY, BitmapRange(IDB_ROUGH_LAY_FIRST, IDB_ROUGH_LAY_LAST), 30, 30, 2};
    std::vector<Figure> figures = {
        DialogOpen("datum: open", Export("CallBenchMarkDlg"), IDD_BENCHMARK, {datumTypes}),
        PaletteOpen("datum: type palette", Export("CallBenchMarkDlg"), IDD_BENCHMARK, datumTypes),
        DialogOpen("welding: open", Export("CallWeldingDlg"), IDD_WELDING, {welding}),
        PaletteOpen("welding: symbol palette", Export("CallWeldingDlg"), IDD_WELDING, welding),
        DialogOpen("geometric tolerance: open", Export("CallShapePositionDlg"), IDD_SHAPE_POSITION, shapePalettes),
        PaletteOpen("geometric tolerance: characteristic palette", Export("CallShapePositionDlg"), IDD_SHAPE_POSITION,
                    characteristics),
        DialogOpen("roughness: open", Export("CallRoughSignDlg"), IDD_ROUGHSIGN, {roughSymbols, roughLays}),
        PaletteOpen("roughness: symbol palette", Export("CallRoughSignDlg"), IDD_ROUGHSIGN, roughSymbols),
        TypeInCombo("roughness: typed key, preview redrawn", Export("CallRoughSignDlg"), RunRawRoughDialog,
                    IDC_ROUGH_VALUE1, 1.5),
        DialogOpen("tolerance: open", Export("CallToleranceDlg"), IDD_TOLERANCE, {}),
    };
    for (const Figure& f : ToleranceFigures()) figures.push_back(f);
    return figures;
}

}  // namespace kvbench
