// Tooltips of a dialog's controls: the text is asked for with the control's
// own identifier, also over a combo box's inner edit and over a disabled control.
#include <gtest/gtest.h>

#include <vector>

#include "TestDialogs.h"
#include "framework/Afx.h"
#include "tests/win32/host/TestHost.h"

using kvtest::UiDriver;

namespace {

class CTipsDlg : public CDialog {
public:
    CTipsDlg() : CDialog(IDD_TEST_TIPS) {}
    std::vector<UINT> m_asked;  // identifiers the tooltip asked texts for

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        EnableToolTips(TRUE);
        return TRUE;
    }
    BOOL OnNeedText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult) {
        m_asked.push_back(nID);
        wsprintfA(m_szText, "tip %u", nID);
        reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->lpszText = m_szText;
        *pResult = 0;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()

private:
    char m_szText[32] = {};
};

BEGIN_MESSAGE_MAP(CTipsDlg, CDialog)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, OnNeedText)
END_MESSAGE_MAP()

// The tip over the window; then the mouse goes away, so the tip goes.
std::string TipOver(UiDriver& ui, HWND hWnd) {
    std::string text = ui.TipOver(hWnd);
    POINT p = UiDriver::Center(hWnd);
    ui.MoveTo(POINT{p.x, p.y + 200});
    return text;
}

}  // namespace

TEST(ToolTipTest, TextIsAskedForWithTheControlsOwnIdentifier) {
    CTipsDlg dlg;
    std::string overEdit, overDisabled;
    kvtest::RunTestDialog(dlg, "测试提示", [&](UiDriver& ui, HWND h) {
        HWND combo = UiDriver::Item(h, IDC_TEST_COMBO);
        HWND inner = ::GetWindow(combo, GW_CHILD);
        ASSERT_TRUE(inner);
        overEdit = TipOver(ui, inner);
        overDisabled = TipOver(ui, UiDriver::Item(h, IDC_TEST_DISABLED));
        ui.Click(UiDriver::Item(h, IDCANCEL));
    });
    EXPECT_EQ("tip 1020", overEdit) << "the combo box's text, not its inner edit's";
    EXPECT_EQ("tip 1021", overDisabled);
    for (UINT id : dlg.m_asked) EXPECT_TRUE(id == IDC_TEST_COMBO || id == IDC_TEST_DISABLED) << id;
}
