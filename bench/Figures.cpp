// The figures, a line or two per dialog.
#include "Bench.h"

#include "Driver.h"
#include "Idle.h"
#include "RoughBaseline.h"
#include "dialogs/datum/DatumIds.h"
#include "dialogs/datum/DatumSymbols.h"
#include "dialogs/geotol/GeoTolIds.h"
#include "dialogs/geotol/GeoTolSymbols.h"
#include "dialogs/rough/RoughIds.h"
#include "dialogs/rough/RoughSymbols.h"
#include "dialogs/tolerance/ToleranceIds.h"
#include "dialogs/welding/WeldingIds.h"
#include "dialogs/welding/WeldingSymbols.h"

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

// An export taking the host's string object, called with `text` in it.
OpenCall ExportWithText(const char* name, const char* text) {
    return [name, text]() -> char* {
        struct {
            LONG refs;
            int length, alloc;
            char text[256];
        } data = {1, lstrlenA(text), lstrlenA(text), {}};
        lstrcpynA(data.text, text, sizeof data.text);
        const char* object = data.text;
        FARPROC proc = ::GetProcAddress(Module(), name);
        using Call = char*(__stdcall*)(const char* const*);
        return proc ? reinterpret_cast<Call>(reinterpret_cast<void (*)()>(proc))(&object) : nullptr;
    };
}

// Re-editing a code with its values against ordinal 5 opening the same dialog with its defaults.
Figure ReEditOpen(const std::string& name, const char* code, UINT templateId, double target) {
    Figure figure = DialogOpen(name, ExportWithText("EditDimensionCodeWithValues", code), templateId, {}, target);
    figure.baseline = DialogOpen(name, ExportWithText("EditDimensionCode", code), templateId, {}).subject;
    return figure;
}

}  // namespace

std::vector<Figure> Figures() {
    std::vector<Figure> figures = {
        DialogOpen("datum: open", Export("CallBenchMarkDlg"), IDD_BENCHMARK, datum::SymbolButtons()),
        PaletteOpen("datum: type palette", Export("CallBenchMarkDlg"), IDD_BENCHMARK, datum::TypeButton()),
        DialogOpen("welding: open", Export("CallWeldingDlg"), IDD_WELDING, welding::SymbolButtons()),
        PaletteOpen("welding: symbol palette", Export("CallWeldingDlg"), IDD_WELDING, welding::SymbolButton()),
        DialogOpen("geometric tolerance: open", Export("CallShapePositionDlg"), IDD_SHAPE_POSITION, geotol::SymbolButtons()),
        PaletteOpen("geometric tolerance: characteristic palette", Export("CallShapePositionDlg"), IDD_SHAPE_POSITION,
                    geotol::CharacteristicButton()),
        DialogOpen("roughness: open", Export("CallRoughSignDlg"), IDD_ROUGHSIGN, rough::SymbolButtons()),
        PaletteOpen("roughness: symbol palette", Export("CallRoughSignDlg"), IDD_ROUGHSIGN, rough::SymbolButton()),
        TypeInCombo("roughness: typed key, preview redrawn", Export("CallRoughSignDlg"), RunRawRoughDialog,
                    IDC_ROUGH_VALUE1, 1.5),
        DialogOpen("tolerance: open", Export("CallToleranceDlg"), IDD_TOLERANCE, {}),
        ReEditOpen("tolerance: re-edit with values against defaults", "{T3*30*H7/g6*+0.041*+0.007}", IDD_TOLERANCE,
                   1.2),
    };
    for (const Figure& f : ToleranceFigures()) figures.push_back(f);
    return figures;
}

}  // namespace kvbench
