#include "FitGridTestDialog.h"

#include <gtest/gtest.h>

#include <cstdio>

using kvtest::Picture;
using kvtest::UiDriver;

namespace fitgridtest {

namespace {
const UINT WM_RUN_ON_UI = WM_APP + 7;
}  // namespace

CString Label(int row, int col) {
    char text[16];
    snprintf(text, sizeof text, "%d,%d", row, col);
    return text;
}

void FillGrid(CFitGrid& grid, int rows, int cols, int cellHeight) {
    grid.SetCellWidth(kCellWidth);
    grid.SetGridSize(rows, cols);
    grid.SetCellHeight(cellHeight);
    grid.SetScrollOrigin(0, 0);
    grid.Invalidate();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) grid.SetCell(r, c, Label(r, c), kRed);
}

void FillColours(CFitGrid& grid) {
    grid.SetCellWidth(kCellWidth);
    grid.SetGridSize(3, 4);
    grid.SetCellHeight(30);
    grid.Invalidate();
    grid.SetCell(0, 0, "H7", kRed);
    grid.SetCell(0, 1, "g6", kBlue);
    grid.SetCell(1, 0, "H7/g6", kRed);
    grid.SetCell(1, 1, "k6", kBlue);
    grid.SelectCell(1, 1);
}

// ---------------------------------------------------------------- dialog

BEGIN_MESSAGE_MAP(CGridTestDlg, CDialog)
    ON_MESSAGE(WM_GRIDCLICKED, OnGridClicked)
    ON_MESSAGE(WM_RUN_ON_UI, OnRunOnUi)
END_MESSAGE_MAP()

CGridTestDlg::CGridTestDlg(std::function<void(CFitGrid&)> setup)
    : CDialog(IDD_FIT_GRID_TEST), m_setup(std::move(setup)) {}

void CGridTestDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_FIT_GRID, m_grid); }

BOOL CGridTestDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_setup(m_grid);
    return TRUE;
}

BOOL CGridTestDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_GRIDCLICKED && pMsg->hwnd == m_hWnd) ++m_nClicksQueued;
    if (pMsg->message == WM_LBUTTONDBLCLK && pMsg->hwnd == m_grid.m_hWnd) ++m_nGridDoubleClicks;
    return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CGridTestDlg::OnGridClicked(WPARAM wParam, LPARAM lParam) {
    m_clicks.push_back(m_grid.GetSelectedText());
    m_bClickParamsZero = m_bClickParamsZero && wParam == 0 && lParam == 0;
    return 1;
}

LRESULT CGridTestDlg::OnRunOnUi(WPARAM, LPARAM lParam) {
    (*reinterpret_cast<const std::function<void()>*>(lParam))();
    return 0;
}

void RunGridDialog(CGridTestDlg& dlg, const std::function<void(UiDriver&, HWND, HWND)>& script) {
    kvtest::RunTestDialog(dlg, "网格测试", [&](UiDriver& ui, HWND h) {
        HWND grid = UiDriver::Item(h, IDC_FIT_GRID);
        ::UpdateWindow(h);
        ui.Sync();
        script(ui, h, grid);
        ui.Click(UiDriver::Item(h, IDCANCEL));
    });
}

void OnUi(UiDriver& ui, HWND dlg, const std::function<void()>& f) {
    ::SendMessageA(dlg, WM_RUN_ON_UI, 0, reinterpret_cast<LPARAM>(&f));
    ui.Sync();
}

CString SelectedText(UiDriver& ui, HWND dlg, CGridTestDlg& d) {
    CString text;
    OnUi(ui, dlg, [&] { text = d.m_grid.GetSelectedText(); });
    return text;
}

// ---------------------------------------------------------------- window and pixels

CRect Client(HWND grid) {
    CRect r;
    ::GetClientRect(grid, &r);
    return r;
}

int ScrollMax(HWND grid, int bar) {
    int lo = 0, hi = 0;
    ::GetScrollRange(grid, bar, &lo, &hi);
    return hi;
}

Picture OnScreen(HWND hWnd) { return kvtest::UiDriver::CaptureScreen(hWnd); }

int CountColor(const Picture& pic, const CRect& area, COLORREF color) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) n += pic.At(x, y) == color;
    return n;
}

CRect Interior(int row, int col, int cellHeight) {
    return CRect(col * kCellWidth + 1, row * cellHeight + 1, (col + 1) * kCellWidth, (row + 1) * cellHeight);
}

}  // namespace fitgridtest
