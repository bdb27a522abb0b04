// Rows of the demo host. Each dialog adds its row here; its tour function
// shows the dialog's main feature and takes the screenshots worth keeping.
#include "DemoDialogs.h"

#include "dialogs/datum/DatumSymbols.h"
#include "dialogs/geotol/GeoTolCode.h"
#include "dialogs/geotol/GeoTolIds.h"
#include "dialogs/geotol/GeoTolSymbols.h"
#include "dialogs/rough/RoughIds.h"
#include "dialogs/rough/RoughSymbols.h"
#include "dialogs/tolerance/ToleranceIds.h"
#include "dialogs/welding/WeldingSymbols.h"
#include "harness/DialogVerbs.h"

namespace demo {

namespace {

// The default tour: one picture of the dialog as it opens.
void ShowDialog(kvtest::UiDriver&, HWND, const Shot& shot) { shot("dialog"); }

// Opens the palette of the symbol button `buttonId` and takes a picture of it.
void ShowPalette(kvtest::UiDriver& ui, HWND dialog, int buttonId, const Shot& shot) {
    if (!kvtest::OpenPalette(ui, ::GetDlgItem(dialog, buttonId))) return;
    ::Sleep(300);  // painted by now; the screen shows a large palette's cells a moment later
    shot("palette");
    ui.Key(VK_ESCAPE);
}

// Datum: the dialog, then the palette of the six datum pictures.
void ShowDatum(kvtest::UiDriver& ui, HWND dialog, const Shot& shot) {
    shot("dialog");
    ShowPalette(ui, dialog, datum::TypeButton().buttonId, shot);
}

// Welding: the dialog, then the palette with all 51 welding pictures.
void ShowWelding(kvtest::UiDriver& ui, HWND dialog, const Shot& shot) {
    shot("dialog");
    ShowPalette(ui, dialog, welding::SymbolButton().buttonId, shot);
}

// Geometric tolerance: the dialog, then flatness with the value picker open beside "...".
void ShowGeoTol(kvtest::UiDriver& ui, HWND dialog, const Shot& shot) {
    shot("dialog");
    if (!kvtest::PickSymbol(ui, dialog, geotol::CharacteristicButton(), geotol::kFlatness)) return;
    ui.Click(::GetDlgItem(dialog, IDC_SHAPE_BROWSE));
    ::Sleep(300);
    shot("picker");
    ui.Key(VK_ESCAPE);
}

// Roughness: the palette of basic symbols, then Rz chosen and a value typed,
// the preview showing both.
void ShowRoughness(kvtest::UiDriver& ui, HWND dialog, const Shot& shot) {
    shot("dialog");
    ShowPalette(ui, dialog, rough::SymbolButton().buttonId, shot);
    HWND param = ::GetDlgItem(dialog, IDC_ROUGH_PARAM1);
    ui.Click(param);
    ui.Key(VK_END);  // the last parameter, Rz
    ui.Key(VK_RETURN);
    kvtest::Retype(ui, ::GetDlgItem(dialog, IDC_ROUGH_VALUE1), "12.5");
    shot("typed-value");
}

// Tolerance dialog: replaces a field's text by typing it.
void Retype(kvtest::UiDriver& ui, HWND dialog, int id, const char* text) {
    kvtest::Retype(ui, ::GetDlgItem(dialog, id), text);
}

// Tolerance dialog: picks a tolerance type from the drop-down list with the mouse.
void ChooseToleranceType(kvtest::UiDriver& ui, HWND dialog, int type) {
    kvtest::PickComboItem(ui, ::GetDlgItem(dialog, IDC_TOLERANCE_TYPE), type);
}

// A picture of the tolerance dialog once its fields have painted their new texts.
void ShotPainted(HWND dialog, const Shot& shot, const char* name) {
    ::RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    shot(name);
}

// Tolerance: the shaft zones' grid with h7 at 30 mm, then the hole-basis fits
// with H7/g6 and its clearances.
void ShowTolerance(kvtest::UiDriver& ui, HWND dialog, const Shot& shot) {
    shot("dialog");
    Retype(ui, dialog, IDC_TOLERANCE_BASESIZE, "30");
    Retype(ui, dialog, IDC_TOLERANCE_CODE, "h7");
    ShotPainted(dialog, shot, "zone-grid");
    ChooseToleranceType(ui, dialog, 3);
    ShotPainted(dialog, shot, "fit-grid");
    Retype(ui, dialog, IDC_TOLERANCE_CODE, "H7/g6");
    ShotPainted(dialog, shot, "fit-deviations");
}

// Tolerance with the host's basic size: a shaft-basis fit at that size, shown as a fraction.
void ShowToleranceWithSize(kvtest::UiDriver& ui, HWND dialog, const Shot& shot) {
    ChooseToleranceType(ui, dialog, 2);
    Retype(ui, dialog, IDC_TOLERANCE_CODE, "G7/h6");
    ui.ClickAt(kvtest::UiDriver::Center(::GetDlgItem(dialog, IDC_TOLERANCE_STYLE_FIRST + 4)));
    ShotPainted(dialog, shot, "fit-with-size");
}

// A dialog re-edited with a code's values: one picture of what it shows.
void ShowReEdited(kvtest::UiDriver&, HWND dialog, const Shot& shot) { ShotPainted(dialog, shot, "values"); }

}  // namespace

const DemoDialog kDemoDialogs[] = {
    {"基准符号", "CallBenchMarkDlg", nullptr, ShowDatum},
    {"表面粗糙度", "CallRoughSignDlg", nullptr, ShowRoughness},
    {"形位公差", "CallShapePositionDlg", nullptr, ShowGeoTol},
    {"尺寸公差", "CallToleranceDlg", nullptr, ShowTolerance},
    {"焊接符号", "CallWeldingDlg", nullptr, ShowWelding},
    {"尺寸公差 (基本尺寸 50)", "CallToleranceDlgWithBaseDim", "50", ShowToleranceWithSize},
    {"重新编辑 {B0*A*}", "EditDimensionCode", "{B0*A*}", ShowDialog},
    {"含数值重新编辑 {T3*30*H7/g6*+0.041*+0.007}", "EditDimensionCodeWithValues", "{T3*30*H7/g6*+0.041*+0.007}",
     ShowReEdited},
    {"含数值重新编辑 {SL2*#*P1*0.1**M1*#*A**#*B**}", "EditDimensionCodeWithValues", "{SL2*#*P1*0.1**M1*#*A**#*B**}",
     ShowReEdited},
};
const int kDemoDialogCount = sizeof kDemoDialogs / sizeof kDemoDialogs[0];

}  // namespace demo
