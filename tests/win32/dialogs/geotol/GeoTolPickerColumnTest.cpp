// The value picker's rows as the user sees them: every value starts under the
// heading of the value column, whatever the width of the size before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "GeoTolTestSupport.h"

using geotest::GeoTolTest;
using kvtest::UiDriver;

namespace {

bool IsDark(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 192; }

bool DarkColumn(const kvtest::Picture& pic, int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
        if (IsDark(pic.At(x, y))) return true;
    return false;
}

// Left edge of the second column drawn in a row: the first dark column after
// a gap wider than any space between the letters of one text. The row's edges
// are left out: the focus rectangle runs there.
int SecondColumnLeft(const kvtest::Picture& pic, const RECT& row) {
    const int kColumnGap = 6, kEdge = 2;
    int top = row.top + kEdge, bottom = row.bottom - kEdge;
    int x = row.left + kEdge, right = row.right - kEdge;
    while (x < right && !DarkColumn(pic, x, top, bottom)) ++x;
    for (int blank = 0; x < right; ++x) {
        if (!DarkColumn(pic, x, top, bottom)) {
            ++blank;
        } else if (blank >= kColumnGap) {
            return x;
        } else {
            blank = 0;
        }
    }
    return -1;
}

int FirstDarkColumn(const kvtest::Picture& pic) {
    for (int x = 0; x < pic.width; ++x)
        if (DarkColumn(pic, x, 0, pic.height)) return x;
    return -1;
}

HWND ChildWithText(HWND parent, const std::string& text) {
    for (HWND c = ::GetWindow(parent, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
        if (UiDriver::Text(c) == text) return c;
    return nullptr;
}

}  // namespace

TEST_F(GeoTolTest, PickerValuesStartUnderTheirHeading) {
    WriteLunetTable("Shapos1.dat", "5 ≤10 0.002\r\n5 >10~16 0.0025\r\n5 a 1\r\n5 >120~250 0.012\r\n");
    int headingLeft = -1;
    std::vector<int> valueLefts;
    kvtest::RunDialog(geotest::CallLunet, [&](UiDriver& ui) {
        HWND dlg = geotest::WaitForShapeDialog(ui);
        ASSERT_TRUE(dlg);
        geotest::PickCharacteristic(ui, dlg, 1);
        HWND picker = geotest::Browse(ui, dlg);
        ASSERT_TRUE(picker);
        HWND heading = ChildWithText(picker, "公差值(mm)");
        ASSERT_TRUE(heading);
        headingLeft = UiDriver::ClientToScreenPt(heading, FirstDarkColumn(UiDriver::CaptureScreen(heading)), 0).x;
        HWND list = ::GetDlgItem(picker, IDC_VALUE_ROWS);
        kvtest::Picture rows = UiDriver::CaptureScreen(list);
        int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            RECT item = {};
            ::SendMessageA(list, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&item));
            valueLefts.push_back(UiDriver::ClientToScreenPt(list, SecondColumnLeft(rows, item), 0).x);
        }
        ui.Key(VK_ESCAPE);
        EXPECT_TRUE(ui.WaitGone(picker, 2000));
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    ASSERT_EQ(4u, valueLefts.size());
    for (size_t i = 0; i < valueLefts.size(); ++i) EXPECT_NEAR(headingLeft, valueLefts[i], 2) << "row " << i;
}
