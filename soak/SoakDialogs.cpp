// One line per dialog: its name, how it opens, and how its main control is used.
#include "Soak.h"

#include "dialogs/BenchMarkIds.h"
#include "dialogs/GeoTolIds.h"
#include "dialogs/RoughSignIds.h"
#include "dialogs/ToleranceIds.h"
#include "dialogs/WeldingIds.h"

namespace kvsoak {

const std::vector<SoakDialog>& SoakDialogs() {
    static const std::vector<SoakDialog> dialogs = {
        {"datum", Export("CallBenchMarkDlg"),
         [](Driver& ui, HWND dlg, int cycle) { PickSymbol(ui, dlg, IDC_BENCHMARK_TYPE, cycle); }},
        {"welding", Export("CallWeldingDlg"),
         [](Driver& ui, HWND dlg, int cycle) { PickSymbol(ui, dlg, IDC_WELDING_SYMBOL, cycle); }},
        {"roughness", Export("CallRoughSignDlg"),
         [](Driver& ui, HWND dlg, int cycle) { PickSymbol(ui, dlg, IDC_ROUGH_SYMBOL, cycle); }},
        {"geometric tolerance", Export("CallShapePositionDlg"),
         [](Driver& ui, HWND dlg, int cycle) { PickSymbol(ui, dlg, IDC_SHAPE_SYMBOL, cycle); }},
        {"tolerance", Export("CallToleranceDlg"),
         [](Driver& ui, HWND dlg, int cycle) {
             ui.Click(Driver::Item(dlg, IDC_TOLERANCE_BASESIZE));  // OK needs a basic size
             ui.Type("30");
             // Cells near the middle of the view until one holds a zone (the code field fills).
             for (int i = 0; i < 25 && Driver::Text(Driver::Item(dlg, IDC_TOLERANCE_CODE)).empty(); ++i)
                 ClickCell(ui, dlg, IDC_TOLERANCE_GRID, (cycle + i) % 5 - 2, i / 5 - 2, 30, 20);
         }},
        {"re-edit", ExportWithCode("EditDimensionCode", "{B0*A*}"),
         [](Driver& ui, HWND dlg, int cycle) { PickSymbol(ui, dlg, IDC_BENCHMARK_TYPE, cycle); }},
    };
    return dialogs;
}

}  // namespace kvsoak
