// The geometric tolerance dialog through its exports, driven with real input:
// codes built by clicks and typing, the value field beside "...", the
// templates, and the pictures and tips in the module's resources.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "GeoTolTestSupport.h"
#include "tests/win32/controls/SymbolTestSupport.h"

using geotest::GeoTolTest;
using kvtest::UiDriver;

namespace {

// One frame as the user fills it: palette indices and typed texts.
struct Frame {
    int symbol, prefix;
    const char* value;
    int modifier, material;
    const char* datum[3];
    int datumMat[3];
    const char* code;
};

void Fill(UiDriver& ui, HWND dlg, const Frame& f) {
    const int datumEdits[3] = {IDC_SHAPE_DATUM1, IDC_SHAPE_DATUM2, IDC_SHAPE_DATUM3};
    const int datumButtons[3] = {IDC_SHAPE_DATUM_MAT1, IDC_SHAPE_DATUM_MAT2, IDC_SHAPE_DATUM_MAT3};
    if (f.symbol) geotest::PickCharacteristic(ui, dlg, f.symbol);
    if (f.prefix) geotest::Pick(ui, dlg, IDC_SHAPE_PREFIX, f.prefix);
    if (*f.value) kvtest::Retype(ui, UiDriver::Item(dlg, IDC_SHAPE_VALUE), f.value);
    if (f.modifier) geotest::Pick(ui, dlg, IDC_SHAPE_MODIFIER, f.modifier);
    if (f.material) geotest::Pick(ui, dlg, IDC_SHAPE_MATERIAL, f.material);
    for (int d = 0; d < 3; ++d) {
        if (*f.datum[d]) kvtest::Retype(ui, UiDriver::Item(dlg, datumEdits[d]), f.datum[d]);
        if (f.datumMat[d]) geotest::Pick(ui, dlg, datumButtons[d], f.datumMat[d]);
    }
}

// Left and right edge of the value edit and whether "..." shows, in dialog client coordinates.
struct ValueField {
    int left, right;
    bool browse;
};

ValueField ReadValueField(HWND dlg) {
    RECT r = geotest::ScreenRect(UiDriver::Item(dlg, IDC_SHAPE_VALUE));
    ::MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
    return ValueField{r.left, r.right, ::IsWindowVisible(UiDriver::Item(dlg, IDC_SHAPE_BROWSE)) != FALSE};
}

}  // namespace

TEST_F(GeoTolTest, FramesBuiltByClicksAndTyping) {
    const Frame frames[] = {
        {0, 0, "", 0, 0, {"", "", ""}, {0, 0, 0}, "{SF0*}"},
        {3, 0, "0.05", 0, 0, {"", "", ""}, {0, 0, 0}, "{SF3*#**0.05*}"},
        {8, 1, "0.1", 0, 1, {"A", "B", ""}, {0, 0, 0}, "{SL2*#*P1*0.1**M1*#*A**#*B**}"},
        {10, 0, "0.02", 0, 0, {"A", "", ""}, {0, 0, 0}, "{SL4*#**0.02***#*A**}"},
        {7, 0, "0.01", 0, 0, {"C", "", ""}, {1, 0, 0}, "{SL1*#**0.01***#*C*M1*}"},
        {0, 0, "", 0, 0, {"A", "", ""}, {0, 0, 0}, "{SF0*#*****#*A**}"},
        {0, 0, "", 0, 0, {"", "", ""}, {0, 0, 6}, "{SF0*#*****#***#***#**M6}"},
        {14, 2, "a*#}", 0, 0, {"", "乙", ""}, {0, 0, 0}, "{SL8*#*P2*a*#}***#***#*乙**}"},
        // Every field: each button's choice lands in its own place.
        {9, 2, "0.1", 4, 2, {"A", "B", "C"}, {3, 4, 5}, "{SL3*#*P2*0.1*A4*M2*#*A*M3*#*B*M4*#*C*M5}"},
    };
    for (const Frame& f : frames) {
        std::string code = kvtest::RunDialog(geotest::CallDefault, [&](UiDriver& ui) {
            HWND dlg = geotest::WaitForShapeDialog(ui);
            ASSERT_TRUE(dlg);
            Fill(ui, dlg, f);
            ui.Click(UiDriver::Item(dlg, IDOK));
        });
        EXPECT_EQ(kvtest::Utf8(f.code), kvtest::Utf8(code));
    }
}

TEST_F(GeoTolTest, CancelCloseBoxAndEscapeGiveNullThroughBothExports) {
    for (geotest::DialogExport call : {geotest::CallDefault, geotest::CallLunet})
        for (kvtest::Dismissal close : kvtest::kDismissals) {
            std::string code = kvtest::RunDialog(call, [&](UiDriver& ui) {
                HWND dlg = geotest::WaitForShapeDialog(ui);
                ASSERT_TRUE(dlg);
                geotest::PickCharacteristic(ui, dlg, 1);
                close(ui, dlg);
            });
            EXPECT_EQ("<null>", code);
            EXPECT_TRUE(::IsWindowEnabled(kvtest::HostWindow()));
        }
    EXPECT_EQ(kvtest::ExportByName("CallShapePositionDlg"), kvtest::ExportByOrdinal(3));
    EXPECT_EQ(kvtest::ExportByName("CallShapePositionDlgForLunet"), kvtest::ExportByOrdinal(10));
}

TEST_F(GeoTolTest, BrowseButtonFollowsTheCharacteristicShown) {
    // Palette index -> whether a value table exists for the characteristic shown there.
    const bool kHasTable[15] = {false, true, true,  true, false, true, false, true,
                                false, true, true,  true, true,  true, true};
    std::vector<ValueField> fields;
    ValueField initial{}, button{};
    kvtest::RunDialog(geotest::CallDefault, [&](UiDriver& ui) {
        HWND dlg = geotest::WaitForShapeDialog(ui);
        ASSERT_TRUE(dlg);
        initial = ReadValueField(dlg);
        RECT b = geotest::ScreenRect(UiDriver::Item(dlg, IDC_SHAPE_BROWSE));
        ::MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&b), 2);
        button = ValueField{b.left, b.right, false};
        for (int i : {1, 0, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 6}) {
            geotest::PickCharacteristic(ui, dlg, i);
            fields.push_back(ReadValueField(dlg));
        }
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    EXPECT_FALSE(initial.browse);
    EXPECT_EQ(button.right, initial.right) << "the edit covers the hidden button";
    EXPECT_LT(button.left, button.right);
    const int order[] = {1, 0, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 6};
    ASSERT_EQ(16u, fields.size());
    for (size_t n = 0; n < fields.size(); ++n) {
        int i = order[n];
        EXPECT_EQ(kHasTable[i], fields[n].browse) << i;
        EXPECT_EQ(kHasTable[i] ? button.left : button.right, fields[n].right) << i;
        EXPECT_EQ(initial.left, fields[n].left) << i;
    }
}

TEST_F(GeoTolTest, TemplatesAsDesigned) {
    const std::vector<kvtest::TemplateControl> dialog = {
        {IDC_SHAPE_SYMBOL, "Button", "Syb", {8, 8, 14, 15}, false},
        {IDC_SHAPE_PREFIX, "Button", "Spe", {27, 8, 14, 15}, false},
        {IDC_SHAPE_BROWSE, "Button", "...", {85, 8, 10, 15}, true},
        {IDC_SHAPE_MODIFIER, "Button", "Prc", {101, 8, 14, 15}, false},
        {IDC_SHAPE_MATERIAL, "Button", "Mat", {120, 8, 14, 15}, false},
        {IDC_SHAPE_DATUM1, "Edit", "", {8, 35, 15, 15}, true},
        {IDC_SHAPE_DATUM_MAT1, "Button", "Mat", {27, 35, 14, 15}, false},
        {IDC_SHAPE_DATUM2, "Edit", "", {54, 35, 15, 15}, true},
        {IDC_SHAPE_DATUM_MAT2, "Button", "Mat", {73, 35, 14, 15}, false},
        {IDC_SHAPE_DATUM3, "Edit", "", {100, 35, 15, 15}, true},
        {IDC_SHAPE_DATUM_MAT3, "Button", "Mat", {120, 35, 14, 15}, false},
        {IDOK, "Button", "确定", {24, 61, 38, 15}, true},
        {IDCANCEL, "Button", "退出", {80, 61, 38, 15}, true},
    };
    // The grade box's template height is that of its drop-down list, so only the list is placed here.
    const std::vector<kvtest::TemplateControl> picker = {
        {IDC_VALUE_ROWS, "ListBox", nullptr, {2, 11, 97, 81}, true},
    };
    std::vector<std::string> explain;
    DWORD explainStyle = 0, rowsStyle = 0, gradeStyle = 0, pickerStyle = 0;
    bool explainVisible = true;
    std::vector<std::string> shownStatics, pickerStatics;
    kvtest::RunDialog(geotest::CallDefault, [&](UiDriver& ui) {
        HWND dlg = geotest::WaitForShapeDialog(ui);
        ASSERT_TRUE(dlg);
        kvtest::ExpectTemplate(dlg, 141, 84, dialog);
        for (int id : {IDC_SHAPE_SYMBOL, IDC_SHAPE_PREFIX, IDC_SHAPE_MODIFIER, IDC_SHAPE_MATERIAL})
            EXPECT_EQ(BS_OWNERDRAW, ::GetWindowLongA(UiDriver::Item(dlg, id), GWL_STYLE) & 0x0F) << id;
        HWND combo = UiDriver::Item(dlg, IDC_SHAPE_EXPLAIN);
        explainStyle = static_cast<DWORD>(::GetWindowLongA(combo, GWL_STYLE));
        explainVisible = ::IsWindowVisible(combo) != FALSE;
        int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) explain.push_back(UiDriver::ItemText(combo, i));
        for (HWND c = ::GetWindow(dlg, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
            if (::GetDlgCtrlID(c) == 0xFFFF && ::IsWindowVisible(c)) shownStatics.push_back(UiDriver::Text(c));

        geotest::PickCharacteristic(ui, dlg, 1);
        HWND p = geotest::Browse(ui, dlg);
        ASSERT_TRUE(p);
        pickerStyle = static_cast<DWORD>(::GetWindowLongA(p, GWL_STYLE));
        kvtest::ExpectTemplate(p, 101, 112, picker);
        rowsStyle = static_cast<DWORD>(::GetWindowLongA(::GetDlgItem(p, IDC_VALUE_ROWS), GWL_STYLE));
        gradeStyle = static_cast<DWORD>(::GetWindowLongA(::GetDlgItem(p, IDC_VALUE_GRADE), GWL_STYLE));
        EXPECT_EQ("", UiDriver::Text(p));
        for (HWND c = ::GetWindow(p, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
            if (::GetDlgCtrlID(c) == 0xFFFF) pickerStatics.push_back(UiDriver::Text(c));
        ui.Key(VK_ESCAPE);
        EXPECT_TRUE(ui.WaitGone(p, 2000));
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    EXPECT_FALSE(explainVisible);
    EXPECT_EQ(static_cast<DWORD>(CBS_DROPDOWN), explainStyle & 0x3);
    EXPECT_TRUE(explainStyle & CBS_SORT);
    EXPECT_EQ((std::vector<std::string>{"LD", "MD", "PD"}), explain);
    EXPECT_EQ((std::vector<std::string>{"", ""}), shownStatics) << "only the two separators show";
    EXPECT_FALSE(pickerStyle & WS_CAPTION);
    EXPECT_TRUE(rowsStyle & LBS_NOTIFY);
    EXPECT_TRUE(rowsStyle & LBS_NOINTEGRALHEIGHT);
    EXPECT_FALSE(rowsStyle & LBS_SORT);
    EXPECT_TRUE(rowsStyle & LBS_USETABSTOPS);  // the values in their column
    EXPECT_EQ(static_cast<DWORD>(CBS_DROPDOWNLIST), gradeStyle & 0x3);
    EXPECT_FALSE(gradeStyle & CBS_SORT);
    EXPECT_EQ((std::vector<std::string>{"零件尺寸", "公差值(mm)", "公差等级:"}), pickerStatics);
}

TEST(GeoTolPicturesTest, SymbolPicturesAreTealWithBlueStrokesAndCarryTheirNames) {
    struct {
        UINT id;
        int width, height;
        const char* tip;
    } pictures[] = {
        {6801, 19, 19, "无"},       {6802, 19, 19, "直线度"},   {6803, 19, 19, "平面度"},
        {6804, 19, 19, "圆度"},     {6805, 19, 19, "圆柱度"},   {6806, 19, 19, "线轮廓度"},
        {6807, 19, 19, "面轮廓度"}, {6808, 19, 19, "平行度"},   {6809, 19, 19, "垂直度"},
        {6810, 19, 19, "倾斜度"},   {6811, 19, 19, "位置度"},   {6812, 19, 19, "同轴度"},
        {6813, 19, 19, "对称度"},   {6814, 19, 19, "圆跳动"},   {6815, 19, 19, "全跳动"},
        {6816, 19, 19, "自由状态"}, {6817, 19, 19, "延伸公差带"}, {6818, 19, 19, "包容要求"},
        {6819, 19, 19, "最小实体要求"}, {6820, 19, 19, "可逆要求"}, {6821, 19, 19, "最大实体要求"},
        {6822, 19, 19, "只许从右至左减小"}, {6823, 19, 19, "只许中间向材料内凹下"},
        {6824, 19, 19, "只许从左至右减小"}, {6825, 19, 19, "只许中间向材料外凸起"},
        {130, 18, 18, "直径"},      {131, 18, 19, "球直径"},
    };
    HMODULE module = kvtest::Module();
    ASSERT_TRUE(module);
    for (auto& p : pictures) {
        HRSRC res = ::FindResourceA(module, MAKEINTRESOURCEA(p.id), reinterpret_cast<LPCSTR>(RT_BITMAP));
        ASSERT_TRUE(res) << p.id;
        auto* info = static_cast<const BITMAPINFOHEADER*>(::LockResource(::LoadResource(module, res)));
        EXPECT_EQ(p.width, info->biWidth) << p.id;
        EXPECT_EQ(p.height, info->biHeight) << p.id;
        EXPECT_EQ(4, info->biBitCount) << p.id;
        auto* colours = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(info) + info->biSize);
        auto* bits = reinterpret_cast<const BYTE*>(colours + 16);
        int stride = ((info->biWidth * 4 + 31) / 32) * 4, teal = 0, blue = 0, other = 0;
        for (int y = 0; y < info->biHeight; ++y)
            for (int x = 0; x < info->biWidth; ++x) {
                BYTE b = bits[y * stride + x / 2];
                const RGBQUAD& c = colours[(x % 2 ? b : b >> 4) & 0x0F];
                COLORREF rgb = RGB(c.rgbRed, c.rgbGreen, c.rgbBlue);
                (rgb == RGB(0, 128, 128) ? teal : rgb == RGB(0, 0, 255) ? blue : other)++;
            }
        EXPECT_EQ(0, other) << p.id;
        EXPECT_EQ(p.id == 6801, blue == 0) << p.id << ": " << blue << " blue pixels";
        EXPECT_EQ(kvtest::Utf8(p.tip), kvtest::Utf8(UiDriver::ResourceString(module, p.id))) << p.id;
    }
}

TEST_F(GeoTolTest, PalettesHoldTheirListsInTheirArrangements) {
    struct {
        int button;
        int count, columns;
        std::vector<UINT> bitmaps;
    } palettes[] = {
        {IDC_SHAPE_SYMBOL, 15, 3, {6801, 6802, 6805, 6803, 6806, 6804, 6807, 6808, 6811, 6815, 6809, 6812, 6813, 6810, 6814}},
        {IDC_SHAPE_PREFIX, 3, 3, {6801, 130, 131}},
        {IDC_SHAPE_MODIFIER, 5, 1, {6801, 6825, 6823, 6822, 6824}},
        {IDC_SHAPE_MATERIAL, 7, 1, {6801, 6821, 6817, 6818, 6819, 6820, 6816}},
        {IDC_SHAPE_DATUM_MAT1, 7, 1, {6801, 6821, 6817, 6818, 6819, 6820, 6816}},
        {IDC_SHAPE_DATUM_MAT2, 7, 1, {6801, 6821, 6817, 6818, 6819, 6820, 6816}},
        {IDC_SHAPE_DATUM_MAT3, 7, 1, {6801, 6821, 6817, 6818, 6819, 6820, 6816}},
    };
    std::string tip;
    kvtest::RunDialog(geotest::CallDefault, [&](UiDriver& ui) {
        HWND dlg = geotest::WaitForShapeDialog(ui);
        ASSERT_TRUE(dlg);
        for (auto& p : palettes) {
            HWND palette = kvtest::OpenPalette(ui, UiDriver::Item(dlg, p.button));
            ASSERT_TRUE(palette) << p.button;
            int cells = 0;
            for (HWND c = ::GetWindow(palette, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) ++cells;
            EXPECT_EQ(p.count, cells) << p.button;
            RECT first = geotest::ScreenRect(::GetDlgItem(palette, static_cast<int>(p.bitmaps[0])));
            for (int i = 0; i < p.count; ++i) {
                HWND cell = ::GetDlgItem(palette, static_cast<int>(p.bitmaps[i]));
                ASSERT_TRUE(cell) << p.button << " " << i;
                RECT r = geotest::ScreenRect(cell);
                int w = r.right - r.left + 1, h = r.bottom - r.top + 1;  // cell and gap
                EXPECT_EQ(first.left + i % p.columns * w, r.left) << p.button << " " << i;
                EXPECT_EQ(first.top + i / p.columns * h, r.top) << p.button << " " << i;
            }
            // A cell names its symbol when the mouse rests on it.
            if (p.button == IDC_SHAPE_MATERIAL) tip = symtest::TipOfCell(ui, ::GetDlgItem(palette, 6821));
            ui.Key(VK_ESCAPE);
            EXPECT_TRUE(ui.WaitGone(palette, 2000)) << p.button;
        }
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    EXPECT_EQ(kvtest::Utf8("最大实体要求"), kvtest::Utf8(tip));
}
