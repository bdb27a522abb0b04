// One line per dialog: its name, how it opens, and how its main control is used.
#include "Soak.h"

#include <cstring>

#include "dialogs/datum/DatumSymbols.h"
#include "dialogs/geotol/GeoTolIds.h"
#include "dialogs/geotol/GeoTolSymbols.h"
#include "dialogs/rough/RoughIds.h"
#include "dialogs/rough/RoughSymbols.h"
#include "dialogs/tolerance/ToleranceIds.h"
#include "dialogs/welding/WeldingSymbols.h"

namespace kvsoak {

namespace {

// Geometric tolerance: a characteristic with a value table, "...", then a row
// of the picker (or Esc when it has none; a missing table's message is confirmed).
void OpenValuePicker(Driver& ui, HWND dlg, int cycle) {
    const int withTable[] = {1, 2, 3, 5, 7, 9, 10, 11, 12, 13, 14};
    PickSymbol(ui, dlg, geotol::CharacteristicButton().buttonId, withTable[cycle % 11]);
    ui.Click(Driver::Item(dlg, IDC_SHAPE_BROWSE));
    auto shown = [](HWND h) {  // the picker or the message box
        char cls[16] = {}, caption[16] = {};
        ::GetClassNameA(h, cls, sizeof cls);
        ::GetWindowTextA(h, caption, sizeof caption);
        return strcmp(cls, "#32770") == 0 && ::IsWindowVisible(h) &&
               (::GetDlgItem(h, IDC_VALUE_ROWS) || strcmp(caption, "工程标注") == 0);
    };
    HWND w = ui.WaitForWindow(shown, 5000);
    if (w && !::GetDlgItem(w, IDC_VALUE_ROWS)) {
        ui.Key(VK_RETURN);
        ui.WaitGone(w, 5000);
        w = ui.WaitForWindow(shown, 5000);
    }
    HWND rows = w ? ::GetDlgItem(w, IDC_VALUE_ROWS) : nullptr;
    if (!rows) return;
    RECT r = {};
    if (::SendMessageA(rows, LB_GETITEMRECT, cycle % 5, reinterpret_cast<LPARAM>(&r)) == LB_ERR) {
        ui.Key(VK_ESCAPE);
        return;
    }
    POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(rows, &p);
    ui.ClickAt(p);
}

}  // namespace

const std::vector<SoakDialog>& SoakDialogs() {
    static const std::vector<SoakDialog> dialogs = {
        {"datum", Export("CallBenchMarkDlg"),
         [](Driver& ui, HWND dlg, int cycle) { PickSymbol(ui, dlg, datum::TypeButton().buttonId, cycle); }},
        {"roughness", Export("CallRoughSignDlg"),
         [](Driver& ui, HWND dlg, int cycle) {
             PickSymbol(ui, dlg, rough::SymbolButton().buttonId, cycle);
             ui.Click(::FindWindowExA(Driver::Item(dlg, IDC_ROUGH_VALUE1), nullptr, "Edit", nullptr));
             ui.Key('5');  // the preview redrawn with the longer value
         }},
        {"welding", Export("CallWeldingDlg"),
         [](Driver& ui, HWND dlg, int cycle) { PickSymbol(ui, dlg, welding::SymbolButton().buttonId, cycle); }},
        {"geometric tolerance", Export("CallShapePositionDlg"), OpenValuePicker},
        {"tolerance", Export("CallToleranceDlg"),
         [](Driver& ui, HWND dlg, int cycle) {
             // A size and a shaft zone typed key by key: a lookup per key, and an OK that succeeds.
             ui.Click(Driver::Item(dlg, IDC_TOLERANCE_BASESIZE));
             ui.Key('3');
             ui.Key('0');
             ui.Click(Driver::Item(dlg, IDC_TOLERANCE_CODE));
             ui.Key('H');
             ui.Key(cycle % 2 ? '6' : '7');
         }},
        {"re-edit", ExportWithCode("EditDimensionCode", "{B0*A*}"),
         [](Driver& ui, HWND dlg, int cycle) { PickSymbol(ui, dlg, datum::TypeButton().buttonId, cycle); }},
        {"re-edit with values", ExportWithCode("EditDimensionCodeWithValues", "{T3*30*H7/g6*+0.041*+0.007}"),
         [](Driver& ui, HWND dlg, int cycle) {
             // The other fit style: OK gives the code with only its style changed.
             ui.Click(Driver::Item(dlg, IDC_TOLERANCE_STYLE_FIRST + 3 + cycle % 2));
         }},
    };
    return dialogs;
}

}  // namespace kvsoak
