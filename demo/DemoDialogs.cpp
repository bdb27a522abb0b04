// Rows of the demo host. Each dialog adds its row here; its tour function
// shows the dialog's main feature and takes the screenshots worth keeping.
#include "DemoDialogs.h"

#include <cstring>

namespace demo {

namespace {

// The default tour: one picture of the dialog as it opens.
void ShowDialog(kvtest::UiDriver&, HWND, const Shot& shot) { shot("dialog"); }

// Opens the palette of the symbol button `buttonId` and takes a picture of it.
void ShowPalette(kvtest::UiDriver& ui, HWND dialog, int buttonId, const Shot& shot) {
    ui.Click(::GetDlgItem(dialog, buttonId));
    ::Sleep(300);
    shot("palette");
    ui.Key(VK_ESCAPE);
}

// Datum: the dialog, then the palette of the six datum pictures.
void ShowDatum(kvtest::UiDriver& ui, HWND dialog, const Shot& shot) {
    shot("dialog");
    ShowPalette(ui, dialog, 6201, shot);
}

// Welding: the dialog, then the palette with all 51 welding pictures.
void ShowWelding(kvtest::UiDriver& ui, HWND dialog, const Shot& shot) {
    shot("dialog");
    ShowPalette(ui, dialog, 6201, shot);
}

// Geometric tolerance: the dialog, then flatness with the value picker open beside "...".
void ShowShapePosition(kvtest::UiDriver& ui, HWND dialog, const Shot& shot) {
    shot("dialog");
    ui.Click(::GetDlgItem(dialog, 6404));
    HWND palette = ui.WaitForWindow(
        [](HWND h) {
            char cls[64] = {};
            ::GetClassNameA(h, cls, sizeof cls);
            return strncmp(cls, "Kv:", 3) == 0 && ::IsWindowVisible(h) && ::GetWindow(h, GW_CHILD);
        },
        3000);
    if (!palette) return;
    ui.Click(::GetDlgItem(palette, 6803));
    ui.WaitGone(palette, 2000);
    ui.Click(::GetDlgItem(dialog, 6406));
    ::Sleep(300);
    shot("picker");
    ui.Key(VK_ESCAPE);
}

// Roughness: the palette of basic symbols, then Rz chosen and a value typed,
// the preview showing both.
void ShowRoughness(kvtest::UiDriver& ui, HWND dialog, const Shot& shot) {
    shot("dialog");
    ShowPalette(ui, dialog, 6302, shot);
    HWND param = ::GetDlgItem(dialog, 6305);
    ui.Click(param);
    ui.Key(VK_END);  // the last parameter, Rz
    ui.Key(VK_RETURN);
    HWND value = ::FindWindowExA(::GetDlgItem(dialog, 6306), nullptr, "Edit", nullptr);
    ui.Click(value);
    ui.Key(VK_END);
    for (int i = 0; i < 4; ++i) ui.Key(VK_BACK);
    ui.Type("12.5");
    shot("typed-value");
}

}  // namespace

const DemoDialog kDemoDialogs[] = {
    {"基准符号", "CallBenchMarkDlg", nullptr, ShowDatum},
    {"表面粗糙度", "CallRoughSignDlg", nullptr, ShowRoughness},
    {"形位公差", "CallShapePositionDlg", nullptr, ShowShapePosition},
    {"尺寸公差", "CallToleranceDlg", nullptr, ShowDialog},
    {"焊接符号", "CallWeldingDlg", nullptr, ShowWelding},
    {"尺寸公差 (基本尺寸 50)", "CallToleranceDlgWithBaseDim", "50", ShowDialog},
    {"重新编辑 {B0*A*}", "EditDimensionCode", "{B0*A*}", ShowDialog},
};
const int kDemoDialogCount = sizeof kDemoDialogs / sizeof kDemoDialogs[0];

}  // namespace demo
