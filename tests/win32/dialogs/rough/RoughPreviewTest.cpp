// The roughness preview as the control draws it: the legs, bar and circle of
// each basic symbol at the anchor, the value text ending left of the long
// leg on its baseline, and the picture on the screen following each change.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RoughTestSupport.h"
#include "dialogs/rough/RoughSymbols.h"

using kvtest::Picture;
using kvtest::UiDriver;
using namespace roughtest;

namespace {

const COLORREF kBlue = RGB(0, 0, 255);

// Runs the dialog through its export; the script gets the dialog and its
// preview, whose anchor goes to `a`.
std::string RunPreview(Anchor& a, const std::function<void(UiDriver&, HWND dlg, HWND preview)>& script) {
    return kvtest::RunDialog(CallByName, [&](UiDriver& ui) {
        HWND dlg = WaitForRough(ui);
        ASSERT_TRUE(dlg);
        HWND preview = UiDriver::Item(dlg, IDC_ROUGH_PREVIEW);
        a = PreviewAnchor(preview);
        script(ui, dlg, preview);
    });
}

// What the window shows on the screen once it has painted what is pending:
// its update region gone (its paint begun), then a message its thread takes
// only after that paint has returned.
Picture OnScreen(HWND hWnd) {
    DWORD start = ::GetTickCount();
    while (::GetUpdateRect(hWnd, nullptr, FALSE) && ::GetTickCount() - start < 5000) {
        ::RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW);
        ::Sleep(1);
    }
    DWORD_PTR r;
    ::SendMessageTimeoutA(hWnd, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &r);
    return UiDriver::CaptureScreen(hWnd);
}

// Bounding box of the pixels of `pic` in `area` that are not the button face
// (texts may be smoothed); empty when there are none.
RECT InkBox(const Picture& pic, RECT area) {
    COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    RECT box = {0, 0, 0, 0};
    bool any = false;
    for (int y = area.top; y < area.bottom && y < pic.height; ++y)
        for (int x = area.left; x < area.right && x < pic.width; ++x) {
            if (pic.At(x, y) == face) continue;
            if (!any) box = RECT{x, y, x + 1, y + 1};
            any = true;
            box.left = x < box.left ? x : box.left;
            box.top = y < box.top ? y : box.top;
            box.right = x + 1 > box.right ? x + 1 : box.right;
            box.bottom = y + 1 > box.bottom ? y + 1 : box.bottom;
        }
    return box;
}

// The value text's place: left of x0 + 10 and down to the row under its
// baseline y0 - 18, where no line of the symbol passes.
RECT ValueArea(const Anchor& a) { return RECT{0, 0, a.x0 + 10, a.y0 - 16}; }

struct Point {
    int dx, dy;
};

}  // namespace

TEST(RoughPreviewTest, EachSymbolDrawnAtTheAnchor) {
    // Points on both legs, exact on their lattice: the short leg from (x0-9, y0-15)
    // to the vertex, the long leg up to (x0+18, y0-30).
    const Point legs[] = {{-9, -15}, {-6, -10}, {-3, -5}, {0, 0}, {3, -5}, {9, -15}, {15, -25}};
    const Point bar[] = {{-8, -15}, {-6, -15}, {-4, -15}, {4, -15}, {6, -15}, {8, -15}};
    const Point circle[] = {{-5, -10}, {5, -10}, {0, -5}};  // its left, right and bottom
    for (int symbol = 0; symbol < 3; ++symbol) {
        Picture pic;
        Anchor a{0, 0};
        COLORREF face = ::GetSysColor(COLOR_BTNFACE);
        std::string code = RunPreview(a, [&](UiDriver& ui, HWND dlg, HWND preview) {
            if (symbol != 1) kvtest::PickSymbol(ui, dlg, rough::SymbolButton(), symbol);
            pic = UiDriver::Capture(preview);
            ui.Click(UiDriver::Item(dlg, IDOK));
        });
        ASSERT_GT(pic.width, a.x0 + 18) << symbol;
        for (const Point& p : legs) EXPECT_EQ(kBlue, pic.At(a.x0 + p.dx, a.y0 + p.dy)) << symbol << ": " << p.dx << "," << p.dy;
        for (const Point& p : bar)
            EXPECT_EQ(symbol == 1 ? kBlue : face, pic.At(a.x0 + p.dx, a.y0 + p.dy)) << symbol << ": " << p.dx;
        for (const Point& p : circle)
            EXPECT_EQ(symbol == 2 ? kBlue : face, pic.At(a.x0 + p.dx, a.y0 + p.dy)) << symbol << ": " << p.dx << "," << p.dy;
        // Nothing over the long leg: the bar has no text to cover.
        RECT right = {a.x0 + 19, 0, pic.width, pic.height};
        EXPECT_EQ(0, InkBox(pic, right).right) << symbol;
        // Lines are pure blue; only the value text may be smoothed.
        RECT value = ValueArea(a);
        int stray = 0;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x) {
                COLORREF c = pic.At(x, y);
                POINT p = {x, y};
                stray += c != kBlue && c != face && !::PtInRect(&value, p);
            }
        EXPECT_EQ(0, stray) << symbol << ": pixels neither blue nor face outside the value";
        EXPECT_EQ(symbol, code[2] - '0');
    }
}

TEST(RoughPreviewTest, ValueTextEndsLeftOfTheLongLegOnItsBaseline) {
    Picture pic;
    Anchor a{0, 0};
    RunPreview(a, [&](UiDriver& ui, HWND dlg, HWND preview) {
        pic = UiDriver::Capture(preview);
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    RECT text = InkBox(pic, ValueArea(a));
    ASSERT_GT(text.right, 0) << "no value text";
    // Right-aligned at x0 + 9: the last ink column is at most one pixel of spacing short of it.
    EXPECT_LE(text.right, a.x0 + 9);
    EXPECT_GE(text.right, a.x0 + 8);
    // Digits stand on the baseline y0 - 18: their lowest row is just above it.
    EXPECT_EQ(a.y0 - 18, text.bottom);
    EXPECT_GT(text.right - text.left, 8) << "three characters";
}

TEST(RoughPreviewTest, ScreenFollowsTypingAndPicks) {
    RECT initial{}, typed{}, prefixed{}, none{};
    Picture afterPick;
    Anchor a{0, 0};
    std::string code = RunPreview(a, [&](UiDriver& ui, HWND dlg, HWND preview) {
        initial = InkBox(OnScreen(preview), ValueArea(a));
        kvtest::Retype(ui, UiDriver::Item(dlg, IDC_ROUGH_VALUE1), "12.5");
        typed = InkBox(OnScreen(preview), ValueArea(a));
        ASSERT_TRUE(kvtest::PickComboItem(ui, UiDriver::Item(dlg, IDC_ROUGH_PARAM1), 2));
        prefixed = InkBox(OnScreen(preview), ValueArea(a));
        kvtest::Retype(ui, UiDriver::Item(dlg, IDC_ROUGH_VALUE1), "abc");
        none = InkBox(OnScreen(preview), ValueArea(a));
        kvtest::Retype(ui, UiDriver::Item(dlg, IDC_ROUGH_VALUE1), "12.5");
        kvtest::PickSymbol(ui, dlg, rough::SymbolButton(), 0);
        afterPick = OnScreen(preview);
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ("{R0*Rz12.5*}", code);
    ASSERT_GT(initial.right, 0);
    EXPECT_LT(typed.left, initial.left) << "12.5 is wider than 3.2";
    EXPECT_LT(prefixed.left, typed.left) << "Rz12.5 is wider than 12.5";
    // Right-aligned: the last ink columns agree to a pixel (the letters' side
    // bearings differ between the faces systems of other code pages pick).
    EXPECT_NEAR(initial.right, typed.right, 1);
    EXPECT_NEAR(initial.right, prefixed.right, 1);
    EXPECT_GT(none.left, prefixed.left) << "only the prefix Rz is left";
    EXPECT_NEAR(initial.right, none.right, 1);
    ASSERT_GT(afterPick.width, 0);
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), afterPick.At(a.x0, a.y0 - 15)) << "the bar is gone";
}

TEST(RoughPreviewTest, ValuePickedFromTheListWithTheMouseIsShown) {
    RECT before{}, after{};
    std::string shown;
    Anchor a{0, 0};
    std::string code = RunPreview(a, [&](UiDriver& ui, HWND dlg, HWND preview) {
        before = InkBox(OnScreen(preview), ValueArea(a));
        HWND value = UiDriver::Item(dlg, IDC_ROUGH_VALUE1);
        ASSERT_TRUE(kvtest::PickComboItem(ui, value, 10));
        shown = UiDriver::Text(value);
        after = InkBox(OnScreen(preview), ValueArea(a));
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ("12.5", shown);
    EXPECT_EQ("{R1*12.5*}", code);
    EXPECT_LT(after.left, before.left) << "the preview shows 12.5, wider than 3.2";
    EXPECT_EQ(before.right, after.right);
}

TEST(RoughPreviewTest, PickedLayMarkStandsRightOfTheVertex) {
    Picture before, after;
    Anchor a{0, 0};
    std::string code = RunPreview(a, [&](UiDriver& ui, HWND dlg, HWND preview) {
        before = UiDriver::Capture(preview);
        HWND lay = UiDriver::Item(dlg, IDC_ROUGH_LAY);
        ::ShowWindow(lay, SW_SHOWNA);  // hidden in the template
        ASSERT_TRUE(kvtest::PickSymbol(ui, dlg, rough::LayButton(), 2));  // perpendicular
        after = OnScreen(preview);
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ("{R1*3.2*}", code) << "the lay is not part of the code";
    // Right of x0 + 12 below the long leg: the lay mark written from x0 + 12 on the baseline y0 - 4.
    RECT area = {a.x0 + 12, a.y0 - 16, before.width, before.height};
    EXPECT_EQ(0, InkBox(before, area).right);
    RECT mark = InkBox(after, area);
    ASSERT_GT(mark.right, 0) << "no lay mark";
    EXPECT_LE(mark.left, a.x0 + 14);
    EXPECT_LE(mark.bottom, a.y0 - 3);
}
