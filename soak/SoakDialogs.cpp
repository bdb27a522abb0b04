// One line per dialog: its name, how it opens, and how its main control is used.
#include "Soak.h"

#include "dialogs/BenchMarkIds.h"
#include "dialogs/RoughSignIds.h"
#include "dialogs/WeldingIds.h"

namespace kvsoak {

const std::vector<SoakDialog>& SoakDialogs() {
    static const std::vector<SoakDialog> dialogs = {
        {"datum", Export("CallBenchMarkDlg"),
         [](Driver& ui, HWND dlg, int cycle) { PickSymbol(ui, dlg, IDC_BENCHMARK_TYPE, cycle); }},
        {"roughness", Export("CallRoughSignDlg"),
         [](Driver& ui, HWND dlg, int cycle) {
             PickSymbol(ui, dlg, IDC_ROUGH_SYMBOL, cycle);
             ui.Click(::FindWindowExA(Driver::Item(dlg, IDC_ROUGH_VALUE1), nullptr, "Edit", nullptr));
             ui.Key('5');  // the preview redrawn with the longer value
         }},
        {"welding", Export("CallWeldingDlg"),
         [](Driver& ui, HWND dlg, int cycle) { PickSymbol(ui, dlg, IDC_WELDING_SYMBOL, cycle); }},
    };
    return dialogs;
}

}  // namespace kvsoak
