// The tolerance dialog through its exports with the generated data set
// installed: its template, grid clicks of every type, codes and sizes typed
// key by key, the size bands and the tooltip over a cell. Deviations are the
// published ISO 286-2 values.
#include <gtest/gtest.h>

#include "ToleranceTestSupport.h"

using namespace toltest;

namespace {

class ToleranceDialogTest : public testing::Test {
protected:
    void SetUp() override { m_install.Point("\\ormisk.txt", DataSetDir()); }
    Installation m_install;
};

struct Deviations {
    std::string code, upper, lower;
};

Deviations Shown(HWND dlg) {
    return {Field(dlg, IDC_TOLERANCE_CODE), Field(dlg, IDC_TOLERANCE_UPPER), Field(dlg, IDC_TOLERANCE_LOWER)};
}

std::string Str(const Deviations& d) { return d.code + " " + d.upper + " / " + d.lower; }

}  // namespace

TEST_F(ToleranceDialogTest, OpensOnItsTemplateWithEmptyFieldsAndStyleZeroFramed) {
    struct Child {
        const char* cls;
        const char* text;  // null: not checked
        RECT dlu;
        bool tabStop;
    } children[] = {
        {"Edit", "", {271, 15, 56, 13}, true},
        {"ComboBox", "轴公差", {271, 34, 56, 63}, true},
        {"Edit", "", {271, 55, 56, 13}, true},
        {"Edit", "-----", {271, 74, 56, 13}, true},
        {"Edit", "-----", {271, 93, 56, 13}, true},
        {"Edit", "", {271, 112, 56, 13}, true},
        {"Edit", "", {271, 132, 56, 13}, true},
        {"Static", nullptr, {7, 13, 215, 117}, false},
        {"Static", nullptr, {12, 143, 37, 23}, false},
        {"Static", nullptr, {54, 143, 37, 23}, false},
        {"Static", nullptr, {96, 143, 37, 23}, false},
        {"Static", nullptr, {138, 143, 37, 23}, false},
        {"Static", nullptr, {180, 143, 37, 23}, false},
        {"Button", "确  定", {227, 157, 48, 14}, true},
        {"Button", "取  消", {284, 157, 48, 14}, true},
        {"Static", "推荐公差或配合:(红色:优选项,蓝色:常用项)", {7, 3, 174, 8}, false},
        {"Button", "标注样式", {7, 133, 215, 37}, false},
        {"Static", "基本尺寸:", {232, 18, 37, 8}, false},
        {"Static", "公差类型:", {232, 38, 37, 8}, false},
        {"Static", "公差代号:", {232, 58, 37, 8}, false},
        {"Static", "上 偏 差:", {232, 77, 37, 8}, false},
        {"Static", "下 偏 差:", {232, 96, 37, 8}, false},
        {"Button", "标注参数设置", {227, 3, 105, 149}, false},
        {"Static", "前缀字符:", {232, 115, 37, 8}, false},
        {"Static", "后缀字符:", {232, 135, 37, 8}, false},
    };
    const int ids[] = {1008, 1029, 1009, 1010, 1011, 1012, 1014, 1131, 1132, 1133, 1134, 1135, 1136, 1, 2};
    std::vector<std::string> types;
    DWORD comboStyle = 0;
    LONG_PTR prefixLimit = 0, suffixLimit = 0;
    int framed[5] = {};
    std::string code = kvtest::RunDialog(CallPlain, [&](UiDriver& ui) {
        HWND dlg = WaitForTolerance(ui);
        ASSERT_TRUE(dlg);
        EXPECT_FALSE(MessageOpen());
        RECT size = {0, 0, 339, 178}, client;
        ::MapDialogRect(dlg, &size);
        ::GetClientRect(dlg, &client);
        EXPECT_EQ(size.right, client.right);
        EXPECT_EQ(size.bottom, client.bottom);
        HWND child = ::GetWindow(dlg, GW_CHILD);
        int i = 0;
        for (const Child& c : children) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(child);
            if (i < static_cast<int>(sizeof ids / sizeof ids[0])) {
                EXPECT_EQ(ids[i], ::GetDlgCtrlID(child));
            }
            char cls[32] = {};
            ::GetClassNameA(child, cls, sizeof cls);
            EXPECT_STREQ(c.cls, cls);
            if (c.text) {
                EXPECT_EQ(kvtest::Utf8(c.text), kvtest::Utf8(UiDriver::Text(child)));
            }
            RECT want = c.dlu, got;
            ::MapDialogRect(dlg, &want);
            ::GetWindowRect(child, &got);
            ::MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&got), 2);
            EXPECT_EQ(want.left, got.left);
            EXPECT_EQ(want.top, got.top);
            EXPECT_EQ(want.left + want.right, got.right);
            if (strcmp(cls, "ComboBox") != 0) {  // a combo box's template height is its list's
                EXPECT_EQ(want.top + want.bottom, got.bottom);
            }
            EXPECT_EQ(c.tabStop, (::GetWindowLongA(child, GWL_STYLE) & WS_TABSTOP) != 0);
            child = ::GetWindow(child, GW_HWNDNEXT);
            ++i;
        }
        EXPECT_FALSE(child) << "more controls than the template has";
        HWND combo = UiDriver::Item(dlg, IDC_TOLERANCE_TYPE);
        comboStyle = static_cast<DWORD>(::GetWindowLongA(combo, GWL_STYLE));
        for (int n = 0; n < ::SendMessageA(combo, CB_GETCOUNT, 0, 0); ++n) types.push_back(UiDriver::ItemText(combo, n));
        prefixLimit = ::SendMessageA(UiDriver::Item(dlg, IDC_TOLERANCE_PREFIX), EM_GETLIMITTEXT, 0, 0);
        suffixLimit = ::SendMessageA(UiDriver::Item(dlg, IDC_TOLERANCE_SUFFIX), EM_GETLIMITTEXT, 0, 0);
        for (int style = 0; style < 5; ++style) {
            HWND picture = UiDriver::Item(dlg, IDC_TOLERANCE_STYLE_FIRST + style);
            HBITMAP image = reinterpret_cast<HBITMAP>(::SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
            BITMAP bm = {};
            EXPECT_TRUE(image && ::GetObjectA(image, sizeof bm, &bm)) << style;
            EXPECT_EQ(56, bm.bmWidth) << style;
            EXPECT_EQ(31, bm.bmHeight) << style;
        }
        kvtest::Picture screen = OnScreen(dlg);
        for (int style = 0; style < 5; ++style) framed[style] = FramePixels(dlg, screen, style);
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    EXPECT_EQ("<null>", code);
    EXPECT_EQ(static_cast<DWORD>(CBS_DROPDOWNLIST), comboStyle & 0x3);
    EXPECT_EQ(0u, comboStyle & CBS_SORT);
    EXPECT_EQ((std::vector<std::string>{"轴公差", "孔公差", "基轴制配合", "基孔制配合"}), types);
    EXPECT_EQ(100, prefixLimit);
    EXPECT_EQ(100, suffixLimit);
    EXPECT_GT(framed[0], 40) << "a dotted red frame around style 0";
    for (int style = 1; style < 5; ++style) EXPECT_EQ(0, framed[style]) << style;
}

TEST_F(ToleranceDialogTest, ClickedCellsShowTheirDeviations) {
    struct Case {
        int type;
        const char* size;
        const char* section;
        const char* cell;
        const char* upper;
        const char* lower;
    } cases[] = {
        {kShaft, "30", "Type1", "h6", "0", "-0.013"},
        {kShaft, "25", "Type1", "js7", "+0.0105", "-0.0105"},  // half of IT7, 21 µm
        {kHole, "50", "Type2", "H7", "+0.025", "0"},
        {kHole, "600", "Type6", "H7", "+0.07", "0"},  // above 500 mm
        {kShaftBasisFit, "30", "Type3", "G7/h6", "+0.041", "+0.007"},
        {kHoleBasisFit, "30", "Type4", "H7/g6", "+0.041", "+0.007"},
        {kHoleBasisFit, "30", "Type4", "H7/s6", "-0.014", "-0.048"},  // interference
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        Deviations shown;
        std::string code = kvtest::RunDialog(CallPlain, [&](UiDriver& ui) {
            HWND dlg = WaitForTolerance(ui);
            ASSERT_TRUE(dlg);
            Retype(ui, dlg, IDC_TOLERANCE_BASESIZE, c.size);
            if (c.type != kShaft) ChooseType(ui, dlg, c.type);
            ASSERT_EQ(c.type, SelectedType(dlg));
            ASSERT_TRUE(ClickCell(ui, dlg, c.section, c.cell));
            ui.Sync();
            shown = Shown(dlg);
            EXPECT_FALSE(MessageOpen());
            ui.Click(UiDriver::Item(dlg, IDOK));
        });
        EXPECT_EQ(Str({c.cell, c.upper, c.lower}), Str(shown));
        int style = c.type >= kShaftBasisFit ? 3 : 0;
        auto blank = [](const std::string& d) { return isdigit(static_cast<unsigned char>(d[0])) ? " " + d : d; };
        EXPECT_EQ("{T" + std::to_string(style) + "*" + c.size + "*" + c.cell + "*" + blank(c.upper) + "*" +
                      blank(c.lower) + "}",
                  code);
    }
}

TEST_F(ToleranceDialogTest, TypedCodesAreLookedUpKeyByKey) {
    struct Case {
        const char* code;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"H7", "+0.021", "0"},
        {"H22", "-----", "-----"},  // admitted, but ISO 286 has no grade 22
        {"JS7", "+0.0105", "-0.0105"},
        {"ZC8", "-0.218", "-0.251"},
        {"js7", "+0.0105", "-0.0105"},
        {"g6/H7", "-0.007", "-0.02"},  // no hole before the slash: the first zone alone
        {"H7/g6", "+0.041", "+0.007"},
        {"H7/j9", "-----", "-----"},  // the shaft zone is not in the table
        {"H23", "-----", "-----"},
        {"ABC7", "-----", "-----"},
        {"H", "-----", "-----"},
    };
    std::vector<Deviations> shown;
    kvtest::RunDialog(CallPlain, [&](UiDriver& ui) {
        HWND dlg = WaitForTolerance(ui);
        ASSERT_TRUE(dlg);
        Retype(ui, dlg, IDC_TOLERANCE_BASESIZE, "Φ25");
        for (const Case& c : cases) {
            Retype(ui, dlg, IDC_TOLERANCE_CODE, c.code);
            shown.push_back(Shown(dlg));
        }
        EXPECT_FALSE(MessageOpen());
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    ASSERT_EQ(sizeof cases / sizeof cases[0], shown.size());
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(Str({cases[i].code, cases[i].upper, cases[i].lower}), Str(shown[i])) << "the field keeps what was typed";
}

TEST_F(ToleranceDialogTest, TypedCodeMovesTheGridHighlightOnlyToACellOfIt) {
    COLORREF atH7 = 0, atH7AfterUnknown = 0, atH8 = 0;
    kvtest::RunDialog(CallPlain, [&](UiDriver& ui) {
        HWND dlg = WaitForTolerance(ui);
        ASSERT_TRUE(dlg);
        HWND grid = UiDriver::Item(dlg, IDC_TOLERANCE_GRID);
        POINT h7, h8;
        ASSERT_TRUE(CellOnScreen(dlg, "Type1", "h7", &h7));
        ASSERT_TRUE(CellOnScreen(dlg, "Type1", "h8", &h8));
        ::ScreenToClient(grid, &h7);
        ::ScreenToClient(grid, &h8);
        // The cell's corner, clear of its text.
        auto back = [&](POINT p) { return OnScreen(grid).At(p.x - 12, p.y - 5); };
        Retype(ui, dlg, IDC_TOLERANCE_CODE, "h7");
        atH7 = back(h7);
        Retype(ui, dlg, IDC_TOLERANCE_CODE, "hh7");
        atH7AfterUnknown = back(h7);
        Retype(ui, dlg, IDC_TOLERANCE_CODE, "h8");
        atH8 = back(h8);
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    const COLORREF kSelBack = RGB(0, 0, 155);
    EXPECT_EQ(kSelBack, atH7);
    EXPECT_EQ(kSelBack, atH7AfterUnknown);
    EXPECT_EQ(kSelBack, atH8);
}

TEST_F(ToleranceDialogTest, SizeBandSwitchesAfter500) {
    Deviations at500, at5005, back500;
    std::string clickedUpper, clickedLower;
    kvtest::RunDialog(CallPlain, [&](UiDriver& ui) {
        HWND dlg = WaitForTolerance(ui);
        ASSERT_TRUE(dlg);
        Retype(ui, dlg, IDC_TOLERANCE_BASESIZE, "500");
        ASSERT_TRUE(ClickCell(ui, dlg, "Type1", "h7"));
        ui.Sync();
        at500 = Shown(dlg);
        ui.Type(".5");  // the upper band's table: h7 is in it and stays the code
        at5005 = Shown(dlg);
        ASSERT_TRUE(ClickCell(ui, dlg, "Type5", "m6"));
        ui.Sync();
        clickedUpper = Shown(dlg).code;
        ui.Key(VK_BACK);
        ui.Key(VK_BACK);  // 500. -> the lower band
        ASSERT_TRUE(ClickCell(ui, dlg, "Type1", "k6"));
        ui.Sync();
        back500 = Shown(dlg);
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    EXPECT_EQ(Str({"h7", "0", "-0.063"}), Str(at500));
    EXPECT_EQ(Str({"h7", "0", "-0.07"}), Str(at5005));
    EXPECT_EQ("m6", clickedUpper);
    EXPECT_EQ(Str({"k6", "+0.045", "+0.005"}), Str(back500));
}

TEST_F(ToleranceDialogTest, TypeChangeKeepsACodeOfTheNewTableAndMovesTheStyle) {
    struct Step {
        int type;
        const char* code;  // shown afterwards
        int framed;        // style framed afterwards
    } steps[] = {
        {kHole, "H7", 1},            // style 1 kept for zones
        {kHoleBasisFit, "", 3},      // fits: style 3; no H7 among the fits
        {kShaftBasisFit, "", 3},     // style 3 kept
        {kShaft, "", 0},             // zones again: style 0
    };
    std::vector<std::pair<std::string, int>> seen;
    kvtest::RunDialog(CallPlain, [&](UiDriver& ui) {
        HWND dlg = WaitForTolerance(ui);
        ASSERT_TRUE(dlg);
        Retype(ui, dlg, IDC_TOLERANCE_BASESIZE, "30");
        Retype(ui, dlg, IDC_TOLERANCE_CODE, "H7");  // not a shaft zone: the highlight stays
        ClickStyle(ui, dlg, 1);
        for (const Step& s : steps) {
            ChooseType(ui, dlg, s.type);
            kvtest::Picture screen = OnScreen(dlg);
            int framed = -1;
            for (int style = 0; style < 5; ++style)
                if (FramePixels(dlg, screen, style) > 40) framed = framed == -1 ? style : 99;
            seen.push_back({Field(dlg, IDC_TOLERANCE_CODE), framed});
        }
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    ASSERT_EQ(4u, seen.size());
    EXPECT_EQ("H7", seen[0].first) << "H7 is a hole zone";
    EXPECT_EQ(1, seen[0].second);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_NE("H7", seen[i].first) << i << ": replaced by the selected cell";
        EXPECT_EQ(steps[i].framed, seen[i].second) << i;
    }
}

TEST_F(ToleranceDialogTest, TooltipOverACellNamesItsMeaningAtTheSize) {
    std::string zoneTip, nextTip, fitTip;
    auto tipText = [](UiDriver& ui) {
        HWND tip = ui.WaitForWindow(
            [](HWND h) {
                char cls[32] = {};
                ::GetClassNameA(h, cls, sizeof cls);
                return strcmp(cls, "tooltips_class32") == 0 && ::IsWindowVisible(h) && !UiDriver::Text(h).empty();
            },
            5000);
        return tip ? UiDriver::Text(tip) : std::string("<no tip>");
    };
    auto tipOf = [&](UiDriver& ui, const char* cell) {
        // The tip of the cell under the mouse, once it has come up for that cell.
        std::string text;
        ui.WaitForWindow(
            [&](HWND h) {
                char cls[32] = {};
                ::GetClassNameA(h, cls, sizeof cls);
                if (strcmp(cls, "tooltips_class32") != 0 || !::IsWindowVisible(h)) return false;
                text = UiDriver::Text(h);
                return text.find(cell) != std::string::npos;
            },
            5000);
        return text;
    };
    kvtest::RunDialog(CallPlain, [&](UiDriver& ui) {
        HWND dlg = WaitForTolerance(ui);
        ASSERT_TRUE(dlg);
        Retype(ui, dlg, IDC_TOLERANCE_BASESIZE, "30");
        POINT p;
        ASSERT_TRUE(CellOnScreen(dlg, "Type1", "h6", &p));
        ui.MoveTo({p.x - 3, p.y});
        ui.MoveTo(p);
        zoneTip = tipText(ui);
        ASSERT_TRUE(CellOnScreen(dlg, "Type1", "k6", &p));  // another cell of the same grid
        ui.MoveTo(p);
        nextTip = tipOf(ui, "k6");
        ChooseType(ui, dlg, kHoleBasisFit);
        ASSERT_TRUE(CellOnScreen(dlg, "Type4", "H7/g6", &p));
        ui.MoveTo({p.x - 3, p.y});
        ui.MoveTo(p);
        fitTip = tipText(ui);
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    EXPECT_NE(std::string::npos, zoneTip.find("h6")) << kvtest::Utf8(zoneTip);
    EXPECT_NE(std::string::npos, zoneTip.find("-0.013")) << kvtest::Utf8(zoneTip);
    EXPECT_NE(std::string::npos, nextTip.find("k6")) << kvtest::Utf8(nextTip);
    EXPECT_NE(std::string::npos, nextTip.find("+0.015")) << kvtest::Utf8(nextTip);
    EXPECT_NE(std::string::npos, fitTip.find("H7/g6")) << kvtest::Utf8(fitTip);
    EXPECT_NE(std::string::npos, fitTip.find("间隙")) << kvtest::Utf8(fitTip);
    EXPECT_NE(std::string::npos, fitTip.find("0.041")) << kvtest::Utf8(fitTip);
}
