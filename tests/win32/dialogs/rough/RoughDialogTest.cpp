// The roughness dialog through its export, driven with real input: codes,
// template, the lists from the template's data and the symbol palettes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoughTestSupport.h"
#include "dialogs/rough/RoughSymbols.h"
#include "tests/win32/controls/SymbolTestSupport.h"

using kvtest::UiDriver;
using namespace roughtest;

namespace {

std::vector<std::string> Items(HWND combo) {
    std::vector<std::string> items;
    int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) items.push_back(UiDriver::ItemText(combo, i));
    return items;
}

// The controls of a dialog template in the module, as the template states them.
struct TemplateItem {
    int id;
    DWORD style;
    short x, y, cx, cy;
};

const TemplateItem* FindItem(const std::vector<TemplateItem>& items, int id) {
    for (const TemplateItem& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

const WORD* SkipSzOrOrd(const WORD* p) {
    if (*p == 0xFFFF) return p + 2;
    while (*p) ++p;
    return p + 1;
}

std::vector<TemplateItem> ReadTemplate(UINT id) {
    std::vector<TemplateItem> items;
    HRSRC res = ::FindResourceA(kvtest::Module(), MAKEINTRESOURCEA(id), reinterpret_cast<LPCSTR>(RT_DIALOG));
    if (!res) return items;
    auto* dlg = static_cast<const DLGTEMPLATE*>(::LockResource(::LoadResource(kvtest::Module(), res)));
    const WORD* p = reinterpret_cast<const WORD*>(dlg + 1);
    p = SkipSzOrOrd(SkipSzOrOrd(SkipSzOrOrd(p)));  // menu, class, caption
    if (dlg->style & DS_SETFONT) p = SkipSzOrOrd(p + 1);  // point size, face name
    for (int i = 0; i < dlg->cdit; ++i) {
        p = reinterpret_cast<const WORD*>((reinterpret_cast<UINT_PTR>(p) + 3) & ~static_cast<UINT_PTR>(3));
        auto* item = reinterpret_cast<const DLGITEMTEMPLATE*>(p);
        items.push_back(TemplateItem{static_cast<short>(item->id), item->style, item->x, item->y, item->cx, item->cy});
        p = SkipSzOrOrd(SkipSzOrOrd(reinterpret_cast<const WORD*>(item + 1)));  // class, text
        p = reinterpret_cast<const WORD*>(reinterpret_cast<const BYTE*>(p + 1) + *p);  // creation data
    }
    return items;
}

}  // namespace

TEST(RoughDialogTest, ConfirmingUnchangedGivesTheDefaultCode) {
    ASSERT_TRUE(kvtest::ExportByName("CallRoughSignDlg"));
    EXPECT_EQ(kvtest::ExportByName("CallRoughSignDlg"), kvtest::ExportByOrdinal(2));
    std::string code = kvtest::RunDialog(CallByOrdinal, [](UiDriver& ui) {
        HWND dlg = WaitForRough(ui);
        ASSERT_TRUE(dlg);
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ("{R1*3.2*}", code);
}

TEST(RoughDialogTest, TypedValuesWithTheirParameter) {
    struct Case {
        int param;  // -1: left at Ra
        const char* typed;
        const char* code;
    } cases[] = {
        {1, "6.3", "{R1*Ry6.3*}"}, {0, "6.3", "{R1*6.3*}"},  {2, "12.5", "{R1*Rz12.5*}"},
        {-1, "3.2*5", "{R1*3.2*}"}, {-1, "*3.2", "{R1**}"}, {-1, "0", "{R1**}"},
        {-1, "-1", "{R1**}"},       {1, "abc", "{R1*Ry*}"},
    };
    for (const Case& c : cases) {
        std::string code = kvtest::RunDialog(CallByName, [&](UiDriver& ui) {
            HWND dlg = WaitForRough(ui);
            ASSERT_TRUE(dlg);
            if (c.param >= 0) {
                if (c.param == 0) {  // away from Ra first, so that choosing it is a change
                    ASSERT_TRUE(kvtest::PickComboItem(ui, UiDriver::Item(dlg, IDC_ROUGH_PARAM1), 2));
                }
                ASSERT_TRUE(kvtest::PickComboItem(ui, UiDriver::Item(dlg, IDC_ROUGH_PARAM1), c.param));
            }
            kvtest::Retype(ui, UiDriver::Item(dlg, IDC_ROUGH_VALUE1), c.typed);
            ui.Click(UiDriver::Item(dlg, IDOK));
        });
        EXPECT_EQ(c.code, code) << c.typed;
    }
}

TEST(RoughDialogTest, PickedSymbolIsTheCodesFirstField) {
    struct Case {
        int symbol;
        const char* code;
    } cases[] = {{2, "{R2*3.2*}"}, {0, "{R0*3.2*}"}, {1, "{R1*3.2*}"}};
    for (const Case& c : cases) {
        std::string code = kvtest::RunDialog(CallByName, [&](UiDriver& ui) {
            HWND dlg = WaitForRough(ui);
            ASSERT_TRUE(dlg);
            kvtest::PickSymbol(ui, dlg, rough::SymbolButton(), c.symbol);
            ui.Click(UiDriver::Item(dlg, IDOK));
        });
        EXPECT_EQ(c.code, code) << c.symbol;
    }
}

TEST(RoughDialogTest, CancelCloseBoxAndEscapeGiveNull) {
    for (kvtest::Dismissal close : kvtest::kDismissals) {
        bool hostDisabled = false;
        std::string code = kvtest::RunDialog(CallByName, [&](UiDriver& ui) {
            HWND dlg = WaitForRough(ui);
            ASSERT_TRUE(dlg);
            hostDisabled = !::IsWindowEnabled(kvtest::HostWindow());
            kvtest::Retype(ui, UiDriver::Item(dlg, IDC_ROUGH_VALUE1), "6.3");
            close(ui, dlg);
        });
        EXPECT_EQ("<null>", code);
        EXPECT_TRUE(hostDisabled);
        EXPECT_TRUE(::IsWindowEnabled(kvtest::HostWindow()));
    }
}

TEST(RoughDialogTest, TemplateAsDesigned) {
    const std::vector<kvtest::TemplateControl> controls = {
        {IDC_ROUGH_SYMBOL, "Button", "基本符号", {12, 19, 38, 28}, false},
        {IDC_ROUGH_LAY, "Button", "加工纹理", {80, 3, 38, 24}, false},
        {IDC_ROUGH_ALLOWANCE, "Edit", "", {75, 3, 41, 13}, true},
        {IDC_ROUGH_TREATMENT, "Edit", "", {78, 3, 41, 13}, true},
        {IDCANCEL, "Button", "退出", {69, 89, 38, 16}, true},
        {IDC_ROUGH_PREVIEW, "Button", "预览框", {35, 57, 63, 26}, false},
        {IDOK, "Button", "确定", {24, 89, 38, 16}, true},
    };
    struct Combo {
        int id;
        RECT dlu;  // x, y, width and the height with the list dropped
        DWORD kind;
        bool shown;
    } combos[] = {
        {IDC_ROUGH_PARAM1, {70, 17, 39, 89}, CBS_DROPDOWNLIST, true},
        {IDC_ROUGH_VALUE1, {70, 33, 39, 91}, CBS_DROPDOWN, true},
        {IDC_ROUGH_PARAM2, {96, 3, 23, 82}, CBS_DROPDOWNLIST, false},
        {IDC_ROUGH_VALUE2, {80, 3, 39, 84}, CBS_DROPDOWN, false},
        {IDC_ROUGH_SAMPLING, {78, 3, 41, 92}, CBS_DROPDOWN, false},
        {IDC_ROUGH_EXTRA_KIND, {94, 3, 25, 66}, CBS_DROPDOWNLIST, false},
        {IDC_ROUGH_EXTRA_VALUE, {77, 3, 42, 89}, CBS_DROPDOWN, false},
        {IDC_ROUGH_LEVEL, {93, 3, 26, 91}, CBS_DROPDOWN, false},
    };
    const int shownIds[] = {IDC_ROUGH_SYMBOL, IDC_ROUGH_PREVIEW, IDOK, IDCANCEL};
    const int hiddenIds[] = {IDC_ROUGH_LAY, IDC_ROUGH_ALLOWANCE, IDC_ROUGH_TREATMENT};
    std::vector<std::string> params1, values1, params2, kinds, sampling, values2, extraValues;
    std::string value2Text;
    std::vector<int> tabOrder;
    const std::vector<TemplateItem> items = ReadTemplate(IDD_ROUGHSIGN);
    ASSERT_EQ(29u, items.size());  // 15 controls, 10 labels, 4 lines
    kvtest::RunDialog(CallByName, [&](UiDriver& ui) {
        HWND dlg = WaitForRough(ui);
        ASSERT_TRUE(dlg);
        kvtest::ExpectTemplate(dlg, 123, 113, controls);
        for (int id : shownIds) EXPECT_TRUE(::IsWindowVisible(UiDriver::Item(dlg, id))) << id;
        for (int id : hiddenIds) EXPECT_FALSE(::IsWindowVisible(UiDriver::Item(dlg, id))) << id;
        for (const Combo& c : combos) {
            HWND h = UiDriver::Item(dlg, c.id);
            ASSERT_TRUE(h) << c.id;
            RECT want = {c.dlu.left, c.dlu.top, c.dlu.right, 0}, got;
            ::MapDialogRect(dlg, &want);
            ::GetWindowRect(h, &got);
            ::MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&got), 2);
            EXPECT_EQ(want.left, got.left) << c.id;
            EXPECT_EQ(want.top, got.top) << c.id;
            EXPECT_EQ(want.right, got.right - got.left) << c.id;
            DWORD style = static_cast<DWORD>(::GetWindowLongA(h, GWL_STYLE));
            EXPECT_EQ(c.kind, style & 0x3) << c.id;
            EXPECT_EQ(0u, style & CBS_SORT) << c.id;
            EXPECT_TRUE(style & WS_TABSTOP) << c.id;
            EXPECT_EQ(c.shown, ::IsWindowVisible(h) != FALSE) << c.id;
            // The combo box drops its scroll-bar style and full height at creation: read the template.
            const TemplateItem* item = FindItem(items, c.id);
            ASSERT_TRUE(item) << c.id;
            EXPECT_TRUE(item->style & WS_VSCROLL) << c.id;
            EXPECT_EQ(c.dlu.bottom, item->cy) << c.id;
        }
        EXPECT_EQ(BS_OWNERDRAW, ::GetWindowLongA(UiDriver::Item(dlg, IDC_ROUGH_PREVIEW), GWL_STYLE) & 0x0F);
        EXPECT_NE(BS_DEFPUSHBUTTON, ::GetWindowLongA(UiDriver::Item(dlg, IDOK), GWL_STYLE) & 0x0F);
        EXPECT_TRUE(::GetWindowLongA(UiDriver::Item(dlg, IDC_ROUGH_TREATMENT), GWL_STYLE) & ES_AUTOHSCROLL);
        for (HWND c = ::GetWindow(dlg, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
            if (::GetDlgCtrlID(c) != -1 && ::GetDlgCtrlID(c) != 0xFFFF) tabOrder.push_back(::GetDlgCtrlID(c));
        params1 = Items(UiDriver::Item(dlg, IDC_ROUGH_PARAM1));
        values1 = Items(UiDriver::Item(dlg, IDC_ROUGH_VALUE1));
        params2 = Items(UiDriver::Item(dlg, IDC_ROUGH_PARAM2));
        kinds = Items(UiDriver::Item(dlg, IDC_ROUGH_EXTRA_KIND));
        sampling = Items(UiDriver::Item(dlg, IDC_ROUGH_SAMPLING));
        values2 = Items(UiDriver::Item(dlg, IDC_ROUGH_VALUE2));
        extraValues = Items(UiDriver::Item(dlg, IDC_ROUGH_EXTRA_VALUE));
        value2Text = UiDriver::Text(UiDriver::Item(dlg, IDC_ROUGH_VALUE2));
        EXPECT_EQ("3.2", UiDriver::Text(UiDriver::Item(dlg, IDC_ROUGH_VALUE1)));
        EXPECT_EQ(0, ::SendMessageA(UiDriver::Item(dlg, IDC_ROUGH_PARAM1), CB_GETCURSEL, 0, 0));
        EXPECT_EQ(0, ::SendMessageA(UiDriver::Item(dlg, IDC_ROUGH_EXTRA_KIND), CB_GETCURSEL, 0, 0));
        EXPECT_FALSE(::IsWindowEnabled(UiDriver::Item(dlg, IDC_ROUGH_EXTRA_VALUE)));
        EXPECT_FALSE(::IsWindowEnabled(UiDriver::Item(dlg, IDC_ROUGH_LEVEL)));
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    EXPECT_EQ((std::vector<int>{IDC_ROUGH_SYMBOL, IDC_ROUGH_LAY, IDC_ROUGH_PARAM1, IDC_ROUGH_VALUE1, IDC_ROUGH_PARAM2,
                                IDC_ROUGH_VALUE2, IDC_ROUGH_ALLOWANCE, IDC_ROUGH_TREATMENT, IDC_ROUGH_SAMPLING,
                                IDC_ROUGH_EXTRA_KIND, IDC_ROUGH_EXTRA_VALUE, IDC_ROUGH_LEVEL, IDCANCEL,
                                IDC_ROUGH_PREVIEW, IDOK}),
              tabOrder);
    const std::vector<std::string> params = {"Ra", "Ry", "Rz"};
    EXPECT_EQ(params, params1);
    EXPECT_EQ(params, params2);
    EXPECT_EQ((std::vector<std::string>{"0.012", "0.025", "0.05", "0.1", "0.2", "0.4", "0.8", "1.6", "3.2", "6.3",
                                        "12.5", "25", "50", "100", "200", "400"}),
              values1);
    EXPECT_EQ((std::vector<std::string>{"[无]", "不平度平均间距Sm", "单峰平均间距S", "支承长度率tp"}), kinds);
    // Without a list file the lists filled at run time hold nothing from a file.
    EXPECT_TRUE(sampling.empty());
    EXPECT_TRUE(extraValues.empty());
    EXPECT_EQ((std::vector<std::string>{"[无]", "0.8", "1.6", "3.2", "6.3", "12.5", "25", "50", "100", "200", "400"}),
              values2);
    EXPECT_EQ("[无]", value2Text);
}

TEST(RoughDialogTest, PalettesArrangedAndTheirCellsShowTips) {
    struct Button {
        int id;
        UINT first, last;
        int columns;
        UINT tipCell;
        const char* tip;
    } buttons[] = {
        {IDC_ROUGH_SYMBOL, 6701, 6703, 1, 6703, "不去除材料"},
        {IDC_ROUGH_LAY, 6704, 6711, 2, 6705, "纹理平行于视图所在的投影面"},
    };
    for (const Button& b : buttons) {
        std::string tip;
        kvtest::RunDialog(CallByName, [&](UiDriver& ui) {
            HWND dlg = WaitForRough(ui);
            ASSERT_TRUE(dlg);
            HWND button = UiDriver::Item(dlg, b.id);
            ::ShowWindow(button, SW_SHOWNA);  // the lay button is hidden in the template
            HWND palette = kvtest::OpenPalette(ui, button);
            ASSERT_TRUE(palette);
            for (UINT id = b.first; id <= b.last; ++id) {
                HWND cell = ::GetDlgItem(palette, static_cast<int>(id));
                ASSERT_TRUE(cell) << id;
                RECT r;
                ::GetWindowRect(cell, &r);
                ::MapWindowPoints(nullptr, palette, reinterpret_cast<POINT*>(&r), 2);
                int i = static_cast<int>(id - b.first);
                EXPECT_EQ(i % b.columns * 31, r.left) << id;
                EXPECT_EQ(i / b.columns * 31, r.top) << id;
                EXPECT_EQ(30, r.right - r.left) << id;
            }
            tip = symtest::TipOfCell(ui, ::GetDlgItem(palette, static_cast<int>(b.tipCell)));
            ui.Key(VK_ESCAPE);
            ui.Click(UiDriver::Item(dlg, IDCANCEL));
        });
        EXPECT_EQ(kvtest::Utf8(b.tip), kvtest::Utf8(tip)) << b.id;
    }
}

TEST(RoughDialogTest, PicturesAndTipsInTheModule) {
    const char* tips[] = {"基本符号", "去除材料", "不去除材料", "无加工纹理要求", "纹理平行于视图所在的投影面",
                          "纹理垂直于视图所在的投影面", "纹理呈两斜向交叉且与视图所在的投影面相交", "纹理呈多方向",
                          "纹理呈近似同心圆且圆心与表面中心相关", "纹理呈近似放射状且与表面圆心相关",
                          "纹理呈微粒、凸起，无方向"};
    HMODULE module = kvtest::Module();
    ASSERT_TRUE(module);
    for (UINT id = 6701; id <= 6711; ++id) {
        HRSRC res = ::FindResourceA(module, MAKEINTRESOURCEA(id), reinterpret_cast<LPCSTR>(RT_BITMAP));
        ASSERT_TRUE(res) << id;
        auto* info = static_cast<const BITMAPINFOHEADER*>(::LockResource(::LoadResource(module, res)));
        EXPECT_EQ(24, info->biWidth) << id;
        EXPECT_EQ(26, info->biHeight) << id;
        EXPECT_EQ(4, info->biBitCount) << id;
        // Teal ground (palette index 6) with blue strokes (index 12), nothing else.
        auto* bits = reinterpret_cast<const BYTE*>(info) + info->biSize + 16 * sizeof(RGBQUAD);
        int stride = ((info->biWidth * 4 + 31) / 32) * 4, blue = 0, other = 0;
        for (int y = 0; y < info->biHeight; ++y)
            for (int x = 0; x < info->biWidth; ++x) {
                BYTE b = bits[y * stride + x / 2];
                int index = (x % 2 ? b : b >> 4) & 0x0F;
                blue += index == 12;
                other += index != 12 && index != 6;
            }
        EXPECT_GT(blue, 10) << id;
        EXPECT_EQ(0, other) << id;
        EXPECT_EQ(kvtest::Utf8(tips[id - 6701]), kvtest::Utf8(UiDriver::ResourceString(module, id))) << id;
    }
}
