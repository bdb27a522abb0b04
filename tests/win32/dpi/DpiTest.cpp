// The module at the display's dpi: symbol buttons, palettes and their
// pictures, the fit grid, the tolerance style frame and the roughness preview
// scale with dpi / 96, the pictures are the picture tool's set for that
// scale, no control overlaps another, and a dialog sent WM_DPICHANGED lays
// itself out again. The suite runs in prefixes of 96, 144 and 192 dpi.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/datum/DatumSymbols.h"
#include "dialogs/rough/RoughIds.h"
#include "dialogs/welding/WeldingSymbols.h"
#include "framework/Afx.h"
#include "harness/DialogVerbs.h"
#include "harness/Installation.h"
#include "tests/win32/host/TestHost.h"

using kvtest::Picture;
using kvtest::UiDriver;

namespace {

typedef char* (*DialogExport)();

// The display's dpi, as the prefix sets it.
unsigned ScreenDpi() {
    HDC screen = ::GetDC(nullptr);
    int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return static_cast<unsigned>(dpi);
}

int S(int pixels) { return kelvora::ScaleToDpi(pixels, ScreenDpi()); }

CRect WindowRect(HWND h) {
    CRect r;
    ::GetWindowRect(h, &r);
    return r;
}

// The bits of a bitmap as the module's loader gives them (same flags), to compare two.
std::vector<unsigned char> Bits(HBITMAP bitmap, SIZE* size) {
    BITMAP bm = {};
    ::GetObjectA(bitmap, sizeof bm, &bm);
    *size = SIZE{bm.bmWidth, bm.bmHeight};
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bm.bmWidth;
    info.bmiHeader.biHeight = bm.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<unsigned char> bits(static_cast<size_t>(bm.bmWidth) * bm.bmHeight * 4);
    HDC screen = ::GetDC(nullptr);
    ::GetDIBits(screen, bitmap, 0, bm.bmHeight, bits.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    return bits;
}

// The picture tool's output for symbol `id` of `set` at the scale for `dpi`.
HBITMAP PipelinePicture(const char* set, unsigned id, unsigned dpi = ScreenDpi()) {
    int scale = kelvora::PictureScaleForDpi(dpi);
    char path[MAX_PATH];
    if (scale == 100)
        snprintf(path, sizeof path, "%s/%s/%u.bmp", KV_PICTURES_DIR, set, id);
    else
        snprintf(path, sizeof path, "%s/%s/%d/%u.bmp", KV_PICTURES_DIR, set, scale, id);
    return static_cast<HBITMAP>(
        ::LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_LOADMAP3DCOLORS | LR_LOADTRANSPARENT));
}

// No two controls of the dialog overlap (group boxes frame others and are left out).
void ExpectNoOverlap(HWND dlg, const char* name) {
    std::vector<std::pair<HWND, CRect>> controls;
    for (HWND c = ::GetWindow(dlg, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(c)) continue;
        if ((::GetWindowLongA(c, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX) {
            char cls[16] = {};
            ::GetClassNameA(c, cls, sizeof cls);
            if (_stricmp(cls, "Button") == 0) continue;
        }
        controls.emplace_back(c, WindowRect(c));
    }
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            CRect both;
            EXPECT_FALSE(::IntersectRect(&both, &controls[i].second, &controls[j].second))
                << name << ": controls " << ::GetDlgCtrlID(controls[i].first) << " and "
                << ::GetDlgCtrlID(controls[j].first);
        }
}

}  // namespace

TEST(DpiTest, PalettesCellsAndPicturesFollowTheDpi) {
    const kelvora::SymbolSet& set = welding::SymbolButton();
    kvtest::RunDialog(kvtest::ExportAs<DialogExport>("CallWeldingDlg"), [&](UiDriver& ui) {
        HWND dlg = ui.WaitForDialog("焊接符号");
        ASSERT_TRUE(dlg);
        ExpectNoOverlap(dlg, "welding");
        HWND palette = kvtest::OpenPalette(ui, UiDriver::Item(dlg, set.buttonId));
        ASSERT_TRUE(palette);
        kelvora::SymbolGrid grid = set.Grid();
        CRect outer = WindowRect(palette);
        EXPECT_EQ(grid.columns * S(set.cellWidth) + (grid.columns - 1) * S(1) + 2 * ::GetSystemMetrics(SM_CXDLGFRAME),
                  outer.Width());
        EXPECT_EQ(grid.rows * S(set.cellHeight) + (grid.rows - 1) * S(1) + 2 * ::GetSystemMetrics(SM_CYDLGFRAME),
                  outer.Height());
        for (unsigned id : set.symbols) {
            HWND cell = ::GetDlgItem(palette, static_cast<int>(id));
            ASSERT_TRUE(cell) << id;
            CRect r = WindowRect(cell);
            EXPECT_EQ(S(set.cellWidth), r.Width()) << id;
            EXPECT_EQ(S(set.cellHeight), r.Height()) << id;
            auto shown = reinterpret_cast<HBITMAP>(::SendMessageA(cell, BM_GETIMAGE, IMAGE_BITMAP, 0));
            HBITMAP drawn = PipelinePicture("welding", id);
            ASSERT_TRUE(shown && drawn) << id;
            SIZE a, b;
            EXPECT_TRUE(Bits(shown, &a) == Bits(drawn, &b)) << id << ": not the tool's picture for this dpi";
            EXPECT_EQ(a.cx, b.cx) << id;
            ::DeleteObject(drawn);
        }
        ui.Key(VK_ESCAPE);
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
}

TEST(DpiTest, FitGridCellsAndStyleFrameFollowTheDpi) {
    kvtest::Installation install;
    install.Point("\\ormisk.txt", kvtest::DataSetDir());
    kvtest::RunDialog(kvtest::ExportAs<DialogExport>("CallToleranceDlg"), [&](UiDriver& ui) {
        HWND dlg = ui.WaitForDialog("尺寸公差标注");
        ASSERT_TRUE(dlg);
        ExpectNoOverlap(dlg, "tolerance");
        Picture grid = UiDriver::Capture(UiDriver::Item(dlg, 1131));
        const COLORREF black = RGB(0, 0, 0);
        // Zone cells of 30 x 15 at 96 dpi: lines below and right of each.
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(black, grid.At(i * S(30), 2)) << "column line " << i;
            EXPECT_EQ(black, grid.At(2, i * S(15))) << "row line " << i;
        }
        EXPECT_NE(black, grid.At(S(30) - 1, 2));
        // The style frame: as many dotted lines side by side as the dpi makes one pixel.
        Picture face = UiDriver::Capture(dlg);
        CRect picture = WindowRect(UiDriver::Item(dlg, 1132));
        POINT corner = {picture.left, picture.top};
        ::ScreenToClient(dlg, &corner);
        int red = 0;
        for (int d = 1; d <= 4; ++d) red += face.At(corner.x - d, corner.y - d) == RGB(255, 0, 0);
        EXPECT_EQ(S(1), red);
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
}

TEST(DpiTest, RoughPreviewScalesAndItsTextFitsTheBar) {
    kvtest::RunDialog(kvtest::ExportAs<DialogExport>("CallRoughSignDlg"), [&](UiDriver& ui) {
        HWND dlg = ui.WaitForDialog("粗糙度");
        ASSERT_TRUE(dlg);
        ExpectNoOverlap(dlg, "roughness");
        // The sampling length (its field shown or not) goes under the bar
        // with the next change the preview follows.
        ::SetWindowTextA(::GetWindow(UiDriver::Item(dlg, IDC_ROUGH_SAMPLING), GW_CHILD), "12.5(2.5)");
        ::SetWindowTextA(UiDriver::Item(dlg, IDC_ROUGH_SAMPLING), "12.5(2.5)");
        kvtest::Retype(ui, UiDriver::Item(dlg, IDC_ROUGH_VALUE1), "3.2");
        HWND preview = UiDriver::Item(dlg, IDC_ROUGH_PREVIEW);
        Picture pic = UiDriver::Capture(preview);
        int x0 = pic.width / 3, y0 = pic.height - S(3);
        const COLORREF blue = RGB(0, 0, 255);
        // The long leg's top and the bar start where the dpi puts them.
        EXPECT_EQ(blue, pic.At(x0 + S(18), y0 - S(30)));
        int barEnd = x0 + S(18);
        while (barEnd + 1 < pic.width && pic.At(barEnd + 1, y0 - S(30)) == blue) ++barEnd;
        // The text under the bar (above its baseline) ends before the bar does.
        COLORREF face = ::GetSysColor(COLOR_BTNFACE);
        int textEnd = 0;
        for (int y = y0 - S(30) + 2; y <= y0 - S(18); ++y)
            for (int x = x0 + S(20); x < pic.width; ++x)
                if (pic.At(x, y) != face && x > textEnd) textEnd = x;
        EXPECT_GT(textEnd, x0 + S(20)) << "no text under the bar";
        EXPECT_LE(textEnd, barEnd);
        if (::testing::Test::HasFailure()) pic.Save("dpi_rough_preview.bmp");
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
}

TEST(DpiTest, ADialogMovedToAnotherDpiLaysItselfOutAgain) {
    const kelvora::SymbolSet& set = datum::TypeButton();
    kvtest::RunDialog(kvtest::ExportAs<DialogExport>("CallBenchMarkDlg"), [&](UiDriver& ui) {
        HWND dlg = ui.WaitForDialog("基准标注");
        ASSERT_TRUE(dlg);
        HWND button = UiDriver::Item(dlg, set.buttonId);
        // Between 96 dpi and twice that; the factor is 2 or 1/2.
        unsigned from = ScreenDpi(), to = from == 96 ? 192 : 96;
        auto moved = [&](long v) { return v * static_cast<long>(to) / static_cast<long>(from); };
        CRect before = WindowRect(dlg), buttonBefore = WindowRect(button);
        POINT at = {buttonBefore.left, buttonBefore.top};
        ::ScreenToClient(dlg, &at);
        // The system suggests the client area scaled, with the frame of this display.
        CRect client;
        ::GetClientRect(dlg, &client);
        RECT suggested = {before.left, before.top,
                          before.left + before.Width() - client.Width() + moved(client.Width()),
                          before.top + before.Height() - client.Height() + moved(client.Height())};
        ::SendMessageA(dlg, WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));
        ui.Sync();
        CRect placed = WindowRect(dlg);
        EXPECT_TRUE(::EqualRect(&suggested, &placed)) << "the suggested rectangle: " << placed.left << "," << placed.top
                                                      << " " << placed.Width() << "x" << placed.Height();
        CRect buttonAfter = WindowRect(button);
        POINT now = {buttonAfter.left, buttonAfter.top};
        ::ScreenToClient(dlg, &now);
        EXPECT_NEAR(moved(at.x), now.x, 1);
        EXPECT_NEAR(moved(at.y), now.y, 1);
        EXPECT_NEAR(moved(buttonBefore.Width()), buttonAfter.Width(), 2);
        // The palette opens with cells and pictures for the new dpi.
        HWND palette = kvtest::OpenPalette(ui, button);
        ASSERT_TRUE(palette);
        HWND cell = ::GetDlgItem(palette, static_cast<int>(set.symbols[0]));
        ASSERT_TRUE(cell);
        EXPECT_EQ(kelvora::ScaleToDpi(set.cellWidth, to), WindowRect(cell).Width());
        auto shown = reinterpret_cast<HBITMAP>(::SendMessageA(cell, BM_GETIMAGE, IMAGE_BITMAP, 0));
        HBITMAP drawn = PipelinePicture("datum", set.symbols[0], to);
        ASSERT_TRUE(shown && drawn);
        SIZE a, b;
        EXPECT_TRUE(Bits(shown, &a) == Bits(drawn, &b)) << "not the picture set of " << to << " dpi";
        ::DeleteObject(drawn);
        ui.Click(button);  // closes the palette
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
}
