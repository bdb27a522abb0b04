// The test dialog of the fit grid tests and what the tests share: filling
// the grid, running code on the dialog's thread, reading pixels.
#pragma once
#include <functional>
#include <vector>
#include "FitGridTestIds.h"
#include "controls/FitGrid.h"
#include "framework/Afx.h"
#include "tests/win32/host/TestHost.h"

namespace fitgridtest {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kSelBack = RGB(0, 0, 155);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const int kCellWidth = 30;

// "row,col", the text FillGrid gives each cell.
CString Label(int row, int col);
// rows x cols cells labelled in red, the way the tolerance dialog fills the grid.
void FillGrid(CFitGrid& grid, int rows, int cols, int cellHeight);
// 3 x 4 cells of 30 x 30: zones and fits in both colours, (1, 1) selected.
void FillColours(CFitGrid& grid);

class CGridTestDlg : public CDialog {
public:
    explicit CGridTestDlg(std::function<void(CFitGrid&)> setup);

    CFitGrid m_grid;
    // The selected text when each WM_GRIDCLICKED was handled.
    std::vector<CString> m_clicks;
    int m_nClicksQueued = 0;  // ... of which came through the message queue
    bool m_bClickParamsZero = true;
    int m_nGridDoubleClicks = 0;  // WM_LBUTTONDBLCLK that reached the grid

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT OnGridClicked(WPARAM wParam, LPARAM lParam);
    LRESULT OnRunOnUi(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    std::function<void(CFitGrid&)> m_setup;
};

// Runs the dialog; the script gets the driver, the dialog and the grid window.
void RunGridDialog(CGridTestDlg& dlg, const std::function<void(kvtest::UiDriver&, HWND, HWND)>& script);
// Runs f on the dialog's thread, between two messages.
void OnUi(kvtest::UiDriver& ui, HWND dlg, const std::function<void()>& f);
CString SelectedText(kvtest::UiDriver& ui, HWND dlg, CGridTestDlg& d);

CRect Client(HWND grid);
int ScrollMax(HWND grid, int bar);
// What the window shows on screen now, drawing outside a paint included
// (UiDriver::Capture has the window paint itself afresh).
kvtest::Picture OnScreen(HWND hWnd);
int CountColor(const kvtest::Picture& pic, const CRect& area, COLORREF color);
// The pixels of a cell inside its top and left grid lines.
CRect Interior(int row, int col, int cellHeight);

}  // namespace fitgridtest
