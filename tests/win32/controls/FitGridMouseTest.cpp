// The fit grid under real mouse input: selection and the click
// notification, its own scroll-bar handling and thumb drags.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <algorithm>
#include "FitGridTestDialog.h"

using kvtest::UiDriver;
using namespace fitgridtest;

TEST(FitGridTest, ClicksInTheClientAreaSelectAndNotifyAfterwards) {
    CGridTestDlg dlg([](CFitGrid& g) { FillGrid(g, 4, 5, 15); });  // 150 x 60 pixels: no bars
    RunGridDialog(dlg, [&](UiDriver& ui, HWND h, HWND grid) {
        struct Step {
            const char* name;
            int x, y;
            bool doubleClick;
            const char* selected;
            int notifications;  // in total so far
        } steps[] = {
            {"cell", 3 * kCellWidth + 15, 2 * 15 + 7, false, "2,3", 1},
            {"below the last row", 20, 4 * 15 + 10, false, "2,3", 2},
            {"right of the last column", 5 * kCellWidth + 10, 5, false, "2,3", 3},
            {"double click", kCellWidth + 15, 15 + 7, true, "1,1", 5},
        };
        for (const Step& s : steps) {
            POINT p = UiDriver::ClientToScreenPt(grid, s.x, s.y);
            if (s.doubleClick)
                ui.DoubleClickAt(p);
            else
                ui.ClickAt(p);
            EXPECT_STREQ(s.selected, SelectedText(ui, h, dlg)) << s.name;
            ASSERT_EQ(static_cast<size_t>(s.notifications), dlg.m_clicks.size()) << s.name;
            // Handled after the click: the selection had already moved.
            EXPECT_STREQ(s.selected, dlg.m_clicks.back()) << s.name;
        }
    });
    EXPECT_EQ(static_cast<int>(dlg.m_clicks.size()), dlg.m_nClicksQueued) << "posted, not sent";
    EXPECT_TRUE(dlg.m_bClickParamsZero);
    EXPECT_EQ(1, dlg.m_nGridDoubleClicks) << "the second press of the double click";
}

TEST(FitGridTest, ScrollBarArrowsStepOneAndTracksThree) {
    CGridTestDlg dlg([](CFitGrid& g) { FillGrid(g, 18, 28, 15); });
    RunGridDialog(dlg, [&](UiDriver& ui, HWND h, HWND grid) {
        CRect k = Client(grid);
        int vBar = ::GetSystemMetrics(SM_CXVSCROLL), vArrow = ::GetSystemMetrics(SM_CYVSCROLL);
        int hBar = ::GetSystemMetrics(SM_CYHSCROLL), hArrow = ::GetSystemMetrics(SM_CXHSCROLL);
        ASSERT_TRUE(::GetWindowLongA(grid, GWL_STYLE) & WS_VSCROLL);
        ASSERT_TRUE(::GetWindowLongA(grid, GWL_STYLE) & WS_HSCROLL);
        int vMax = ScrollMax(grid, SB_VERT), hMax = ScrollMax(grid, SB_HORZ);
        // Points along a bar: its arrows, the track just inside each arrow.
        enum Zone { kFirstArrow, kTrackStart, kTrackEnd, kLastArrow };
        auto along = [](Zone z, int length, int arrow) {
            switch (z) {
            case kFirstArrow: return arrow / 2;
            case kTrackStart: return arrow + 2;
            case kTrackEnd: return length - arrow - 2;
            default: return length - arrow / 2;
            }
        };
        struct Step {
            int bar;
            Zone zone;
            int step;
        } steps[] = {
            {SB_VERT, kFirstArrow, -1},  // stays at 0
            {SB_VERT, kLastArrow, 1},   {SB_VERT, kTrackEnd, 3},   {SB_VERT, kTrackEnd, 3},
            {SB_VERT, kTrackStart, -3}, {SB_VERT, kFirstArrow, -1}, {SB_VERT, kTrackStart, -3},
            {SB_VERT, kTrackEnd, 3},    {SB_VERT, kTrackEnd, 3},   {SB_VERT, kTrackEnd, 3},
            {SB_VERT, kLastArrow, 1},   {SB_VERT, kLastArrow, 1},   // stops at the maximum
            {SB_HORZ, kFirstArrow, -1}, {SB_HORZ, kLastArrow, 1},   {SB_HORZ, kTrackEnd, 3},
            {SB_HORZ, kTrackStart, -3}, {SB_HORZ, kTrackEnd, 3},   {SB_HORZ, kTrackEnd, 3},
        };
        int pos[2] = {0, 0};  // SB_HORZ, SB_VERT
        for (const Step& s : steps) {
            POINT p = s.bar == SB_VERT
                          ? UiDriver::ClientToScreenPt(grid, k.right + vBar / 2, along(s.zone, k.Height(), vArrow))
                          : UiDriver::ClientToScreenPt(grid, along(s.zone, k.Width(), hArrow), k.bottom + hBar / 2);
            int max = s.bar == SB_VERT ? vMax : hMax;
            int expected = std::min(max, std::max(0, pos[s.bar] + s.step));
            ui.ClickAt(p);
            ui.Sync();
            EXPECT_EQ(expected, ::GetScrollPos(grid, s.bar))
                << (s.bar == SB_VERT ? "vertical" : "horizontal") << " zone " << s.zone << " from " << pos[s.bar]
                << " of 0..." << max << " client " << k.Width() << "x" << k.Height();
            pos[s.bar] = ::GetScrollPos(grid, s.bar);
        }
        EXPECT_EQ(vMax, pos[SB_VERT]);
        EXPECT_TRUE(dlg.m_clicks.empty()) << "clicks on the bars post nothing";
        // The view moved with the bars: the client's corner shows the cell at the positions.
        ui.ClickAt(UiDriver::ClientToScreenPt(grid, 5, 5));
        EXPECT_STREQ(Label(pos[SB_VERT], pos[SB_HORZ]), SelectedText(ui, h, dlg));
    });
}

namespace {
// Where the system draws the thumb of the grid's bar, along the bar in client
// coordinates (the bars run along the client edges): first pixel and length.
std::pair<int, int> DrawnThumb(HWND grid, int bar) {
    SCROLLBARINFO info = {};
    info.cbSize = sizeof info;
    ::GetScrollBarInfo(grid, bar == SB_VERT ? OBJID_VSCROLL : OBJID_HSCROLL, &info);
    return {info.xyThumbTop, info.xyThumbBottom - info.xyThumbTop};
}
}  // namespace

TEST(FitGridTest, ThumbDragsWhereItIsDrawnOneRowOrColumnPerMove) {
    // Long ranges, so that the drawn thumb and one of equal shares part at the far end.
    for (bool fromEnd : {false, true}) {
        CGridTestDlg dlg([&](CFitGrid& g) {
            FillGrid(g, 60, 80, 15);
            if (fromEnd) g.SetScrollOrigin(1000, 1000);  // limited to the ranges
        });
        RunGridDialog(dlg, [&](UiDriver& ui, HWND, HWND grid) {
            CRect k = Client(grid);
            int across[2] = {k.bottom + ::GetSystemMetrics(SM_CYHSCROLL) / 2,
                             k.right + ::GetSystemMetrics(SM_CXVSCROLL) / 2};
            for (int bar : {SB_VERT, SB_HORZ}) {
                SCOPED_TRACE(std::string(bar == SB_VERT ? "vertical" : "horizontal") + (fromEnd ? " from the end" : ""));
                auto point = [&](int along) {
                    return bar == SB_VERT ? UiDriver::ClientToScreenPt(grid, across[bar], along)
                                          : UiDriver::ClientToScreenPt(grid, along, across[bar]);
                };
                int max = ScrollMax(grid, bar), pos = fromEnd ? max : 0;
                ASSERT_EQ(pos, ::GetScrollPos(grid, bar));
                std::pair<int, int> thumb = DrawnThumb(grid, bar);
                int start = thumb.first + thumb.second / 2;  // the middle of the thumb as drawn
                ui.MoveTo(point(start));
                ui.LeftDown();
                int dir = fromEnd ? -1 : 1, pulled = start;
                for (int step = 1; step <= 2; ++step) {
                    ui.MoveTo(point(pulled + dir * 40));
                    EXPECT_EQ(pos + dir * step, ::GetScrollPos(grid, bar)) << "move " << step;
                    // The cursor is put back as far as the drawn thumb moved.
                    int moved = DrawnThumb(grid, bar).first - thumb.first;
                    POINT cursor, want = point(start + moved);
                    ::GetCursorPos(&cursor);
                    EXPECT_EQ(want.x, cursor.x) << "move " << step;
                    EXPECT_EQ(want.y, cursor.y) << "move " << step;
                    pulled = start + moved;
                }
                ui.LeftUp();
                ui.MoveTo(point(pulled + dir * 80));  // the drag has ended
                EXPECT_EQ(pos + dir * 2, ::GetScrollPos(grid, bar));
            }
            EXPECT_TRUE(dlg.m_clicks.empty());
        });
    }
}

TEST(FitGridTest, LosingTheCaptureEndsTheDrag) {
    CGridTestDlg dlg([](CFitGrid& g) { FillGrid(g, 18, 28, 15); });
    RunGridDialog(dlg, [&](UiDriver& ui, HWND h, HWND grid) {
        CRect k = Client(grid);
        int x = k.right + ::GetSystemMetrics(SM_CXVSCROLL) / 2, y = ::GetSystemMetrics(SM_CYVSCROLL) + 2;
        ui.MoveTo(UiDriver::ClientToScreenPt(grid, x, y));
        ui.LeftDown();
        OnUi(ui, h, [] { ::ReleaseCapture(); });
        ui.MoveTo(UiDriver::ClientToScreenPt(grid, x, y + 60));
        EXPECT_EQ(0, ::GetScrollPos(grid, SB_VERT));
        ui.LeftUp();
        ui.MoveTo(UiDriver::ClientToScreenPt(grid, x, y + 100));
        EXPECT_EQ(0, ::GetScrollPos(grid, SB_VERT));
    });
}

TEST(FitGridTest, TheViewStartsAtTheScrollOrigin) {
    // As the tolerance dialog centres a view of 10 x 11 cells on an 18 x 28 table.
    CGridTestDlg dlg([](CFitGrid& g) {
        FillGrid(g, 18, 28, 15);
        g.SetScrollOrigin((28 - 10) / 2, (18 - 11) / 2);
        g.SetCell(3, 9, "H7", kBlue);
    });
    RunGridDialog(dlg, [&](UiDriver& ui, HWND h, HWND grid) {
        EXPECT_EQ(9, ::GetScrollPos(grid, SB_HORZ));
        EXPECT_EQ(3, ::GetScrollPos(grid, SB_VERT));
        kvtest::Picture pic = UiDriver::Capture(grid);
        EXPECT_GT(CountColor(pic, Interior(0, 0, 15), kBlue), 5) << "cell (3, 9) drawn in the corner";
        ui.ClickAt(UiDriver::ClientToScreenPt(grid, kCellWidth + 5, 15 + 5));
        EXPECT_STREQ("4,10", SelectedText(ui, h, dlg));
    });
}
