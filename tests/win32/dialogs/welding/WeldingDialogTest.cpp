// The welding dialog through its export: codes, the palette of 51 symbols,
// the template, and the pictures and tips in the module's resources.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "dialogs/welding/WeldingSymbols.h"
#include "tests/win32/controls/SymbolTestSupport.h"
#include "tests/win32/host/TestHost.h"

using kvtest::UiDriver;

namespace {

typedef char* (*CallWeldingDlgFn)();
const int kSymbolButton = 6201;

CallWeldingDlgFn ByName() { return reinterpret_cast<CallWeldingDlgFn>(reinterpret_cast<void*>(kvtest::ExportByName("CallWeldingDlg"))); }
CallWeldingDlgFn ByOrdinal() { return reinterpret_cast<CallWeldingDlgFn>(reinterpret_cast<void*>(kvtest::ExportByOrdinal(6))); }

// Bitmap of each symbol, in table order: 309, then 353-402 (what the palette must show).
UINT SymbolBitmap(int index) { return index == 0 ? 309 : 352 + static_cast<UINT>(index); }

// Opens the palette, clicks the cell of `index` and confirms with the OK button or the Enter key.
std::string PickAndConfirm(int index, bool byEnter = false) {
    return kvtest::RunDialog(ByName(), [&](UiDriver& ui) {
        HWND dlg = ui.WaitForDialog("焊接符号");
        ASSERT_TRUE(dlg);
        ASSERT_TRUE(kvtest::PickSymbol(ui, dlg, welding::SymbolButton(), index));
        if (byEnter)
            ui.Key(VK_RETURN);  // the dialog has the keyboard again once the palette is gone
        else
            ui.Click(UiDriver::Item(dlg, IDOK));
    });
}

}  // namespace

TEST(WeldingTest, ExportResolvesByNameAndOrdinal) {
    ASSERT_TRUE(ByName());
    EXPECT_EQ(ByName(), ByOrdinal());
}

TEST(WeldingTest, OkAtOnceGivesTheReferenceLine) {
    std::string code = kvtest::RunDialog(ByName(), [](UiDriver& ui) {
        HWND dlg = ui.WaitForDialog("焊接符号");
        ASSERT_TRUE(dlg);
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ("{WH1*}", code);
}

TEST(WeldingTest, PickedCellGivesItsNumber) {
    struct Case {
        int index;
        const char* code;
        bool byEnter;
    } cases[] = {{50, "{WH51*}", false}, {38, "{WH39*}", false}, {10, "{WH11*}", true}, {8, "{WH9*}", false}};
    for (const Case& c : cases) {
        std::string code = PickAndConfirm(c.index, c.byEnter);
        EXPECT_EQ(c.code, code) << c.index;
        EXPECT_TRUE(code.size() == 6 || code.size() == 7) << code;
    }
}

TEST(WeldingTest, CancelAndEscapeThroughTheOrdinalGiveNull) {
    EXPECT_EQ("<null>", kvtest::RunDialog(ByOrdinal(), [](UiDriver& ui) {
        HWND dlg = ui.WaitForDialog("焊接符号");
        ASSERT_TRUE(dlg);
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    }));
    EXPECT_EQ("<null>", kvtest::RunDialog(ByOrdinal(), [](UiDriver& ui) {
        ASSERT_TRUE(ui.WaitForDialog("焊接符号"));
        ui.Key(VK_ESCAPE);
    }));
}

TEST(WeldingTest, PaletteHoldsThreeColumnsOfSeventeenRowsInTableOrder) {
    std::string code = kvtest::RunDialog(ByName(), [](UiDriver& ui) {
        HWND dlg = ui.WaitForDialog("焊接符号");
        ASSERT_TRUE(dlg);
        HWND button = UiDriver::Item(dlg, kSymbolButton);
        HWND palette = kvtest::OpenPalette(ui, button);
        ASSERT_TRUE(palette);
        RECT client;
        ::GetClientRect(palette, &client);
        EXPECT_EQ(3 * 26 + 2, client.right);
        EXPECT_EQ(17 * 26 + 16, client.bottom);
        int children = 0;
        for (HWND c = ::GetWindow(palette, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) ++children;
        EXPECT_EQ(51, children);
        for (int i = 0; i < 51; ++i) {
            HWND cell = ::GetDlgItem(palette, static_cast<int>(SymbolBitmap(i)));
            ASSERT_TRUE(cell) << i;
            RECT r;
            ::GetWindowRect(cell, &r);
            ::MapWindowPoints(nullptr, palette, reinterpret_cast<POINT*>(&r), 2);
            EXPECT_EQ(i % 3 * 27, r.left) << i;
            EXPECT_EQ(i / 3 * 27, r.top) << i;
            EXPECT_EQ(26, r.right - r.left) << i;
            EXPECT_EQ(26, r.bottom - r.top) << i;
        }
        // A click on the button while the palette is open closes it and keeps the choice.
        ui.Click(button);
        EXPECT_FALSE(::IsWindowVisible(palette));
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ("{WH1*}", code);
}

TEST(WeldingTest, CellBitmapsAreFreedWithTheDialog) {
    std::vector<HGDIOBJ> bitmaps;
    kvtest::RunDialog(ByName(), [&](UiDriver& ui) {
        HWND dlg = ui.WaitForDialog("焊接符号");
        ASSERT_TRUE(dlg);
        HWND palette = kvtest::OpenPalette(ui, UiDriver::Item(dlg, kSymbolButton));
        ASSERT_TRUE(palette);
        for (int i = 0; i < 51; ++i)
            bitmaps.push_back(reinterpret_cast<HGDIOBJ>(::SendMessageA(
                ::GetDlgItem(palette, static_cast<int>(SymbolBitmap(i))), BM_GETIMAGE, IMAGE_BITMAP, 0)));
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    ASSERT_EQ(51u, bitmaps.size());
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        ASSERT_TRUE(bitmaps[i]) << i;
        EXPECT_EQ(0u, ::GetObjectType(bitmaps[i])) << "bitmap of cell " << i << " still exists";
    }
}

TEST(WeldingTest, CellShowsItsTipWhenTheMouseRests) {
    std::string tip;
    kvtest::RunDialog(ByName(), [&](UiDriver& ui) {
        HWND dlg = ui.WaitForDialog("焊接符号");
        ASSERT_TRUE(dlg);
        HWND palette = kvtest::OpenPalette(ui, UiDriver::Item(dlg, kSymbolButton));
        ASSERT_TRUE(palette);
        tip = symtest::TipOfCell(ui, ::GetDlgItem(palette, 362));
        ui.Key(VK_ESCAPE);
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    EXPECT_EQ(kvtest::Utf8("角焊缝"), kvtest::Utf8(tip));
}

TEST(WeldingTest, TemplateControlsAsDesigned) {
    const std::vector<kvtest::TemplateControl> controls = {
        {kSymbolButton, "Button", "焊接符号选择", {20, 8, 60, 39}, false},
        {IDCANCEL, "Button", "退出", {48, 59, 38, 14}, true},
        {IDOK, "Button", "确定", {7, 59, 38, 14}, true},
    };
    kvtest::RunDialog(ByName(), [&](UiDriver& ui) {
        HWND dlg = ui.WaitForDialog("焊接符号");
        ASSERT_TRUE(dlg);
        kvtest::ExpectTemplate(dlg, 93, 80, controls);
        for (const kvtest::TemplateControl& c : controls)  // ordinary push buttons, none the default
            EXPECT_NE(BS_DEFPUSHBUTTON, ::GetWindowLongA(UiDriver::Item(dlg, c.id), GWL_STYLE) & 0x0F) << c.id;
        LONG style = ::GetWindowLongA(UiDriver::Item(dlg, kSymbolButton), GWL_STYLE);
        EXPECT_EQ(BS_OWNERDRAW, style & 0x0F);
        EXPECT_TRUE(style & BS_NOTIFY);
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
}

TEST(WeldingTest, PicturesAreSixteenColourBitmapsOfTheirSizesWithTips) {
    // Sizes of the 51 pictures in table order (square).
    const int kSizes[51] = {32, 28, 16, 16, 16, 16, 16, 16, 16, 24, 16, 18, 20, 16, 20, 24, 16,
                            18, 16, 20, 28, 32, 16, 18, 32, 24, 20, 18, 18, 22, 20, 24, 24, 20,
                            24, 24, 20, 24, 32, 24, 18, 24, 24, 20, 20, 20, 20, 24, 20, 20, 20};
    HMODULE module = kvtest::Module();
    ASSERT_TRUE(module);
    for (int i = 0; i < 51; ++i) {
        UINT id = SymbolBitmap(i);
        HRSRC res = ::FindResourceA(module, MAKEINTRESOURCEA(id), reinterpret_cast<LPCSTR>(RT_BITMAP));
        ASSERT_TRUE(res) << id;
        auto* info = static_cast<const BITMAPINFOHEADER*>(::LockResource(::LoadResource(module, res)));
        EXPECT_EQ(kSizes[i], info->biWidth) << id;
        EXPECT_EQ(kSizes[i], info->biHeight) << id;
        EXPECT_EQ(4, info->biBitCount) << id;
        // Black pixels (palette index 0) are the drawing; only the blank picture has none.
        auto* bits = reinterpret_cast<const BYTE*>(info) + info->biSize + 16 * sizeof(RGBQUAD);
        int stride = ((info->biWidth * 4 + 31) / 32) * 4, black = 0;
        for (int y = 0; y < info->biHeight; ++y)
            for (int x = 0; x < info->biWidth; ++x) {
                BYTE b = bits[y * stride + x / 2];
                black += ((x % 2 ? b : b >> 4) & 0x0F) == 0;
            }
        EXPECT_EQ(id == 390, black == 0) << id << ": " << black << " black pixels";
        char tip[256] = {};
        EXPECT_GT(::LoadStringA(module, id, tip, sizeof tip), 0) << id;
    }
}

TEST(WeldingTest, EscapeClosesTheOpenPaletteAndKeepsTheDialog) {
    bool paletteGone = false, dialogOpen = false;
    std::string code = kvtest::RunDialog(ByName(), [&](UiDriver& ui) {
        HWND dlg = ui.WaitForDialog("焊接符号");
        ASSERT_TRUE(dlg);
        HWND palette = kvtest::OpenPalette(ui, UiDriver::Item(dlg, kSymbolButton));
        ASSERT_TRUE(palette);
        ui.Key(VK_ESCAPE);
        paletteGone = ui.WaitGone(palette, 2000);
        dialogOpen = ::IsWindowVisible(dlg) != FALSE;
        ui.Key(VK_RETURN);  // the dialog has the keyboard again
    });
    EXPECT_TRUE(paletteGone);
    EXPECT_TRUE(dialogOpen);
    EXPECT_EQ("{WH1*}", code);
}
