// The fit grid's drawing: lines, coloured texts, fractions and the selected
// look, when it draws at once and when it waits for the owner's invalidation.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "FitGridTestDialog.h"

using kvtest::Picture;
using kvtest::UiDriver;
using namespace fitgridtest;

TEST(FitGridTest, DrawsLinesTextsFractionsAndTheSelection) {
    CGridTestDlg dlg(FillColours);
    RunGridDialog(dlg, [&](UiDriver&, HWND, HWND grid) {
        Picture pic = UiDriver::Capture(grid);
        ASSERT_GT(pic.width, 130);
        // Grid lines in black below and right of each cell, none along the top and left edges,
        // none beyond the last column and row.
        EXPECT_EQ(kBlack, pic.At(30, 5));
        EXPECT_EQ(kBlack, pic.At(120, 5));
        EXPECT_EQ(kBlack, pic.At(5, 30));
        EXPECT_EQ(kBlack, pic.At(5, 90));
        EXPECT_EQ(kWhite, pic.At(0, 5));
        EXPECT_EQ(kWhite, pic.At(5, 0));
        EXPECT_EQ(kWhite, pic.At(125, 30));
        EXPECT_EQ(kWhite, pic.At(5, 95));

        CRect red = Interior(0, 0, 30), blue = Interior(0, 1, 30);
        EXPECT_GT(CountColor(pic, red, kRed), 5);
        EXPECT_EQ(0, CountColor(pic, red, kBlue));
        EXPECT_GT(CountColor(pic, blue, kBlue), 5);
        EXPECT_EQ(0, CountColor(pic, blue, kRed));
        // A text without the separator is centred on the cell's middle (15) for the 14-pixel font.
        for (int y = red.top; y < red.bottom; ++y)
            for (int x = red.left; x < red.right; ++x)
                if (pic.At(x, y) == kRed) {
                    EXPECT_TRUE(y >= 15 - 7 && y < 15 + 7) << x << "," << y;
                }

        // H7/g6: H7 above the middle (45), g6 below, and a bar of 2 x (30 / 3) pixels between.
        CRect fit = Interior(1, 0, 30);
        EXPECT_GT(CountColor(pic, CRect(fit.left, fit.top, fit.right, 45), kRed), 5);
        EXPECT_GT(CountColor(pic, CRect(fit.left, 46, fit.right, fit.bottom), kRed), 5);
        EXPECT_EQ(20, CountColor(pic, CRect(fit.left, 45, fit.right, 46), kRed));
        for (int x = 5; x < 25; ++x) EXPECT_EQ(kRed, pic.At(x, 45)) << x;

        // The selected cell: dark blue fill, white text, its top and left lines kept.
        CRect sel = Interior(1, 1, 30);
        EXPECT_GT(CountColor(pic, sel, kSelBack), sel.Width() * sel.Height() / 2);
        EXPECT_GT(CountColor(pic, sel, kWhite), 5);
        EXPECT_EQ(0, CountColor(pic, sel, kBlue));
        EXPECT_EQ(kBlack, pic.At(45, 30));
        EXPECT_EQ(kBlack, pic.At(30, 45));
        if (::testing::Test::HasFailure()) pic.Save("fit_grid_colours.bmp");
    });
}

TEST(FitGridTest, SetCellOnTheSelectedCellDrawsItUnselected) {
    CGridTestDlg dlg(FillColours);
    RunGridDialog(dlg, [&](UiDriver& ui, HWND h, HWND grid) {
        CRect sel = Interior(1, 1, 30);
        ASSERT_GT(CountColor(OnScreen(grid), sel, kSelBack), 100) << "selection shown";
        OnUi(ui, h, [&] { dlg.m_grid.SetCell(1, 1, "m6", kBlue); });
        Picture now = OnScreen(grid);
        EXPECT_EQ(0, CountColor(now, sel, kSelBack));
        EXPECT_GT(CountColor(now, sel, kBlue), 5);
        EXPECT_STREQ("m6", SelectedText(ui, h, dlg)) << "still the selection";
        // The next paint shows the highlight again.
        OnUi(ui, h, [&] {
            dlg.m_grid.Invalidate();
            ::UpdateWindow(dlg.m_grid.m_hWnd);
        });
        EXPECT_GT(CountColor(OnScreen(grid), sel, kSelBack), 100);
    });
}

TEST(FitGridTest, SetGridSizeWaitsForTheInvalidation) {
    CGridTestDlg dlg(FillColours);
    RunGridDialog(dlg, [&](UiDriver& ui, HWND h, HWND grid) {
        CRect red = Interior(0, 0, 30);
        ASSERT_GT(CountColor(OnScreen(grid), red, kRed), 5);
        bool pending = true;
        OnUi(ui, h, [&] {
            dlg.m_grid.SetGridSize(2, 2);
            pending = ::GetUpdateRect(grid, nullptr, FALSE) != FALSE;
        });
        EXPECT_FALSE(pending) << "SetGridSize invalidated the grid";
        EXPECT_GT(CountColor(OnScreen(grid), red, kRed), 5) << "the old texts stay until the owner invalidates";
        EXPECT_STREQ("", SelectedText(ui, h, dlg)) << "texts emptied, (1, 1) still selected";
        OnUi(ui, h, [&] {
            dlg.m_grid.Invalidate();
            ::UpdateWindow(dlg.m_grid.m_hWnd);
        });
        Picture after = OnScreen(grid);
        EXPECT_EQ(0, CountColor(after, red, kRed));
        EXPECT_EQ(kBlack, after.At(60, 5)) << "last line of 2 columns";
        EXPECT_EQ(kWhite, after.At(90, 5)) << "no third column";
    });
}

TEST(FitGridTest, FreshGridDrawsAlmostNothing) {
    CGridTestDlg dlg([](CFitGrid&) {});  // 1 x 1 cell of 1 x 1 pixel, empty, selected
    RunGridDialog(dlg, [&](UiDriver&, HWND, HWND grid) {
        Picture pic = UiDriver::Capture(grid);
        CRect all(0, 0, pic.width, pic.height);
        EXPECT_GE(CountColor(pic, all, kWhite), pic.width * pic.height - 3);
        EXPECT_FALSE(::GetWindowLongA(grid, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL));
    });
}

TEST(FitGridTest, SizesBelowOneAreIgnored) {
    CGridTestDlg dlg([](CFitGrid& g) {
        FillColours(g);
        g.SetCellWidth(0);
        g.SetCellHeight(-1);
        g.SetGridSize(0, 2);
        g.SetGridSize(2, -1);
    });
    RunGridDialog(dlg, [&](UiDriver&, HWND, HWND grid) {
        Picture pic = UiDriver::Capture(grid);
        EXPECT_EQ(kBlack, pic.At(30, 5));
        EXPECT_EQ(kBlack, pic.At(5, 30));
        EXPECT_EQ(kBlack, pic.At(120, 5)) << "still 4 columns";
        EXPECT_GT(CountColor(pic, Interior(0, 0, 30), kRed), 5) << "texts kept";
    });
}

TEST(FitGridTest, ALaterLayoutMeasuresWithoutTheEarlierBars) {
    CGridTestDlg dlg([](CFitGrid& g) { FillGrid(g, 18, 28, 15); });
    RunGridDialog(dlg, [&](UiDriver& ui, HWND h, HWND grid) {
        ASSERT_TRUE(::GetWindowLongA(grid, GWL_STYLE) & WS_VSCROLL);
        ASSERT_TRUE(::GetWindowLongA(grid, GWL_STYLE) & WS_HSCROLL);
        CRect barred = Client(grid);
        int fullWidth = barred.Width() + ::GetSystemMetrics(SM_CXVSCROLL);
        int fullHeight = barred.Height() + ::GetSystemMetrics(SM_CYHSCROLL);
        // As many rows and columns as fit the window without bars, more than fit beside them.
        int rows = fullHeight / 15, cols = fullWidth / kCellWidth;
        ASSERT_GT(rows * 15, barred.Height());
        OnUi(ui, h, [&] {
            FillGrid(dlg.m_grid, rows, cols, 15);
            ::UpdateWindow(dlg.m_grid.m_hWnd);
        });
        EXPECT_FALSE(::GetWindowLongA(grid, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL));
    });
}

TEST(FitGridTest, CellsSetInABatchAreDrawnWhenItEnds) {
    CGridTestDlg dlg(FillColours);
    RunGridDialog(dlg, [&](UiDriver& ui, HWND h, HWND grid) {
        CRect first = Interior(0, 0, 30), second = Interior(1, 0, 30);
        Picture during, after;
        OnUi(ui, h, [&] {
            {
                CFitGrid::CellBatch outer(dlg.m_grid);
                CFitGrid::CellBatch inner(dlg.m_grid);  // batches nest
                dlg.m_grid.SetCell(0, 0, "k6", kBlue);
                dlg.m_grid.SetCell(1, 0, "m6", kBlue);
                during = OnScreen(grid);
            }
            after = OnScreen(grid);
        });
        EXPECT_EQ(0, CountColor(during, first, kBlue)) << "nothing drawn inside the batch";
        EXPECT_EQ(0, CountColor(during, second, kBlue));
        EXPECT_GT(CountColor(after, first, kBlue), 5);
        EXPECT_GT(CountColor(after, second, kBlue), 5);
        EXPECT_EQ(0, CountColor(after, first, kRed));
    });
}

namespace {
// The update rectangle of each WM_PAINT the grid gets, recorded on top of its procedure.
std::vector<CRect> g_paints;
WNDPROC g_gridProc = nullptr;

LRESULT CALLBACK RecordPaint(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_PAINT) {
        CRect r;
        ::GetUpdateRect(h, &r, FALSE);
        g_paints.push_back(r);
    }
    return ::CallWindowProcA(g_gridProc, h, m, w, l);
}

std::string Rects(const std::vector<CRect>& rects) {
    std::string text;
    char one[64];
    for (const CRect& r : rects) {
        snprintf(one, sizeof one, "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
        text += one;
    }
    return text;
}
}  // namespace

// A change is painted by the paint handler, at once, and only where it is:
// one cell for a text, the two cells of a selection move, and a batch after
// the owner's invalidation in one paint of the whole grid.
TEST(FitGridTest, ChangesArePaintedAtOnceWhereTheyAre) {
    CGridTestDlg dlg(FillColours);
    RunGridDialog(dlg, [&](UiDriver& ui, HWND h, HWND grid) {
        CRect client = Client(grid);
        struct Step {
            const char* name;
            std::function<void()> act;
            std::vector<CRect> paints;
        } steps[] = {
            {"a text", [&] { dlg.m_grid.SetCell(0, 0, "k6", kBlue); }, {CRect(0, 0, 30, 30)}},
            {"a selection move from (1, 1) to (0, 1)", [&] { dlg.m_grid.SelectCell(0, 1); }, {CRect(30, 0, 60, 60)}},
            {"an invalidation and a batch",
             [&] {
                 dlg.m_grid.Invalidate();
                 CFitGrid::CellBatch batch(dlg.m_grid);
                 for (int c = 0; c < 4; ++c) dlg.m_grid.SetCell(2, c, "m6", kRed);
             },
             {client}},
        };
        OnUi(ui, h, [&] {
            g_gridProc = reinterpret_cast<WNDPROC>(
                ::SetWindowLongPtrA(grid, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordPaint)));
        });
        for (Step& step : steps) {
            g_paints.clear();
            OnUi(ui, h, step.act);
            EXPECT_EQ(Rects(step.paints), Rects(g_paints)) << step.name;
        }
        OnUi(ui, h, [&] { ::SetWindowLongPtrA(grid, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_gridProc)); });
        EXPECT_GT(CountColor(OnScreen(grid), Interior(2, 3, 30), kRed), 5);
    });
}
