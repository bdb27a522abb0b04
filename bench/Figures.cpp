// The figures, a few lines per dialog. What each raw side does:
// - datum, welding, geometric tolerance: the template with its list data
//   filled, each symbol button showing a picture, and per symbol button a
//   hidden popup of as many picture buttons (Bench.h RawDialog); geometric
//   tolerance also reads the data directory from its pointer file first;
// - roughness: that, plus its lists filled as the dialog fills them and the
//   same live preview (RoughBaseline.h);
// - tolerance: type list, layout read, style pictures, lookups, and the same
//   grid cells drawn with plain GDI (ToleranceBaseline.h).
#include "Bench.h"

#include "RoughBaseline.h"
#include "ToleranceBaseline.h"
#include "harness/Clock.h"
#include "harness/DialogVerbs.h"
#include "harness/HostString.h"
#include "harness/UiDriver.h"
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
        kvtest::UiDriver ui(::GetWindowThreadProcessId(dialog, nullptr));
        ui.Click(kvtest::EditOf(kvtest::UiDriver::Item(dialog, comboId)));
        LONGLONG start = kvtest::Now(), idle = 0;
        ui.SendKey('5');
        if (!ui.Sync(&idle)) return -1;
        return kvtest::Milliseconds(idle - start);
    };
    return Figure{name, target, [open, type] { return TimeInDialog(open, type); },
                  [raw, type] { return TimeInDialog(raw, type); }};
}

// An export taking the host's string object, called with `text` in it.
OpenCall ExportWithText(const char* name, const char* text) {
    return [name, text]() -> char* { return kvtest::CallWithHostString(::GetProcAddress(Module(), name), text); };
}

// Re-editing a code with its values against ordinal 5 opening the same dialog with its defaults.
Figure ReEditOpen(const std::string& name, const char* code, double target) {
    return DialogOpen(name, ExportWithText("EditDimensionCodeWithValues", code),
                      ExportWithText("EditDimensionCode", code), target);
}

// A UTF-16 export called with `text`; the block is freed as any other.
OpenCall WideExportWithText(const char* name, const wchar_t* text) {
    return [name, text]() -> char* {
        using Call = wchar_t*(__stdcall*)(const wchar_t*);
        FARPROC proc = ::GetProcAddress(Module(), name);
        return proc ? reinterpret_cast<char*>(reinterpret_cast<Call>(reinterpret_cast<void (*)()>(proc))(text))
                    : nullptr;
    };
}

// Open, close and one palette of a dialog, against the same raw side.
void AddDialog(std::vector<Figure>& figures, const std::string& name, const char* exportName, OpenCall raw,
               const Palette* palette, const std::string& paletteName) {
    OpenCall open = Export(exportName);
    figures.push_back(DialogOpen(name + ": open", open, raw));
    figures.push_back(DialogClose(name + ": close", open, raw));
    if (palette) figures.push_back(PaletteOpen(name + ": " + paletteName, open, raw, *palette));
}

}  // namespace

std::vector<Figure> Figures() {
    std::vector<Figure> figures;
    AddDialog(figures, "datum", "CallBenchMarkDlg", RawDialog(IDD_BENCHMARK, datum::SymbolButtons()),
              &datum::TypeButton(), "type palette");
    AddDialog(figures, "welding", "CallWeldingDlg", RawDialog(IDD_WELDING, welding::SymbolButtons()),
              &welding::SymbolButton(), "symbol palette");
    AddDialog(figures, "geometric tolerance", "CallShapePositionDlg",
              RawDialog(IDD_SHAPE_POSITION, geotol::SymbolButtons(), true), &geotol::CharacteristicButton(),
              "characteristic palette");
    AddDialog(figures, "roughness", "CallRoughSignDlg", RunRawRoughDialog, &rough::SymbolButton(), "symbol palette");
    figures.push_back(TypeInCombo("roughness: typed key, preview redrawn", Export("CallRoughSignDlg"),
                                  RunRawRoughDialog, IDC_ROUGH_VALUE1, 1.1));
    AddDialog(figures, "tolerance", "CallToleranceDlg", RunRawToleranceDialog, nullptr, "");
    figures.push_back(
        ReEditOpen("tolerance: re-edit with values against defaults", "{T3*30*H7/g6*+0.041*+0.007}", 1.2));
    // The UTF-16 twin converts at the boundary: it should cost no more than the narrow one.
    figures.push_back(DialogOpen("tolerance: re-edit UTF-16 against narrow",
                                 WideExportWithText("EditDimensionCodeWithValuesW", L"{T3*30*H7/g6*+0.041*+0.007}"),
                                 ExportWithText("EditDimensionCodeWithValues", "{T3*30*H7/g6*+0.041*+0.007}"), 1.05));
    for (const Figure& f : ToleranceFigures()) figures.push_back(f);
    return figures;
}

}  // namespace kvbench
