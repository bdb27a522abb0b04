// One line per dialog: its name, how it opens, and how its main control is used.
#include "Soak.h"

#include <cstring>

#include "dialogs/datum/DatumSymbols.h"
#include "dialogs/geotol/GeoTolCode.h"
#include "dialogs/geotol/GeoTolIds.h"
#include "dialogs/geotol/GeoTolSymbols.h"
#include "dialogs/rough/RoughIds.h"
#include "dialogs/rough/RoughSymbols.h"
#include "dialogs/tolerance/ToleranceIds.h"
#include "dialogs/welding/WeldingSymbols.h"

namespace kvsoak {

namespace {

// The palette index of the cycle's characteristic with a value table (each
// cycle the next one), from the family's table map.
int CharacteristicWithTable(int cycle) {
    const int count = static_cast<int>(geotol::CharacteristicButton().symbols.size());
    int withTable = 0;
    for (int i = 0; i < count; ++i) withTable += geotol::ValueTableFor(i).Exists();
    for (int i = 0, wanted = withTable ? cycle % withTable : 0; i < count; ++i)
        if (geotol::ValueTableFor(i).Exists() && wanted-- == 0) return i;
    return 0;
}

// Geometric tolerance: a characteristic with a value table, "...", then a row
// of the picker (or Esc when it has none; a missing table's message is confirmed).
void OpenValuePicker(Driver& ui, HWND dlg, int cycle) {
    kvtest::PickSymbol(ui, dlg, geotol::CharacteristicButton(), CharacteristicWithTable(cycle));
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

void PickDatumType(Driver& ui, HWND dlg, int cycle) { PickCycleSymbol(ui, dlg, datum::TypeButton(), cycle); }

void PickRoughnessAndType(Driver& ui, HWND dlg, int cycle) {
    PickCycleSymbol(ui, dlg, rough::SymbolButton(), cycle);
    ui.Click(kvtest::EditOf(Driver::Item(dlg, IDC_ROUGH_VALUE1)));
    ui.Key('5');  // the preview redrawn with the longer value
}

void PickWeldingSymbol(Driver& ui, HWND dlg, int cycle) { PickCycleSymbol(ui, dlg, welding::SymbolButton(), cycle); }

// A shaft zone typed key by key: a lookup per key.
void TypeZone(Driver& ui, HWND dlg, int cycle) {
    ui.Click(Driver::Item(dlg, IDC_TOLERANCE_CODE));
    ui.Key('H');
    ui.Key(cycle % 2 ? '6' : '7');
}

// A size and a zone typed key by key, and an OK that succeeds.
void TypeSizeAndZone(Driver& ui, HWND dlg, int cycle) {
    ui.Click(Driver::Item(dlg, IDC_TOLERANCE_BASESIZE));
    ui.Key('3');
    ui.Key('0');
    TypeZone(ui, dlg, cycle);
}

// The other fit style: OK gives the code with only its style changed.
void ChangeFitStyle(Driver& ui, HWND dlg, int cycle) {
    ui.Click(Driver::Item(dlg, IDC_TOLERANCE_STYLE_FIRST + 3 + cycle % 2));
}

// The stored codes re-edited, as narrow and as UTF-16 hosts keep them.
const char kDatumCode[] = "{B0*A*}";
const wchar_t kDatumCodeW[] = L"{B0*A*}";
const char kFitCode[] = "{T3*30*H7/g6*+0.041*+0.007}";
const wchar_t kFitCodeW[] = L"{T3*30*H7/g6*+0.041*+0.007}";

}  // namespace

const std::vector<SoakDialog>& SoakDialogs() {
    static const std::vector<SoakDialog> dialogs = {
        {"datum", Export("CallBenchMarkDlg"), PickDatumType},
        {"roughness", Export("CallRoughSignDlg"), PickRoughnessAndType},
        {"welding", Export("CallWeldingDlg"), PickWeldingSymbol},
        {"geometric tolerance", Export("CallShapePositionDlg"), OpenValuePicker},
        {"tolerance", Export("CallToleranceDlg"), TypeSizeAndZone},
        {"re-edit", ExportWithCode("EditDimensionCode", kDatumCode), PickDatumType},
        {"re-edit with values", ExportWithCode("EditDimensionCodeWithValues", kFitCode), ChangeFitStyle},
        // The UTF-16 entry points (a size given leaves only the zone to type).
        {"W datum", ExportW("CallBenchMarkDlgW"), PickDatumType},
        {"W roughness", ExportW("CallRoughSignDlgW"), PickRoughnessAndType},
        {"W geometric tolerance", ExportW("CallShapePositionDlgW"), OpenValuePicker},
        {"W tolerance", ExportW("CallToleranceDlgW"), TypeSizeAndZone},
        {"W re-edit", ExportWithWideText("EditDimensionCodeW", kDatumCodeW), PickDatumType},
        {"W welding", ExportW("CallWeldingDlgW"), PickWeldingSymbol},
        {"W tolerance, size", ExportWithWideText("CallToleranceDlgWithBaseDimW", L"30"), TypeZone},
        {"W tolerance, Pravik size", ExportWithWideText("CallToleranceDlgWithBaseDimForPravikW", L"30"), TypeZone},
        {"W tolerance, lunet", ExportW("CallToleranceDlgForLunetW"), TypeSizeAndZone},
        {"W geometric tol., lunet", ExportW("CallShapePositionDlgForLunetW"), OpenValuePicker},
        {"W re-edit with values", ExportWithWideText("EditDimensionCodeWithValuesW", kFitCodeW), ChangeFitStyle},
    };
    return dialogs;
}

}  // namespace kvsoak
