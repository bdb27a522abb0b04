// The test driver goes on only after the UI thread has handled the input, even
// when that thread is busy as the input arrives (a loaded machine).
#include <gtest/gtest.h>

#include "tests/win32/framework/TestDialogs.h"
#include "framework/Afx.h"
#include "tests/win32/host/TestHost.h"

using kvtest::UiDriver;

namespace {

const UINT WM_TEST_BUSY = WM_APP + 7;

class CBusyDlg : public CDialog {
public:
    CBusyDlg() : CDialog(IDD_TEST_NOTIFY) {}

protected:
    LRESULT OnBusy(WPARAM, LPARAM) {
        ::Sleep(300);  // stands for a slow handler or a loaded machine
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBusyDlg, CDialog)
    ON_MESSAGE(WM_TEST_BUSY, OnBusy)
END_MESSAGE_MAP()

}  // namespace

TEST(UiDriverTest, InputIsHandledWhenTheDriverGoesOn) {
    CBusyDlg dlg;
    std::vector<std::string> seen;
    kvtest::RunTestDialog(dlg, "测试通知", [&](UiDriver& ui, HWND h) {
        HWND edit = UiDriver::Item(h, IDC_TEST_EDIT);
        ui.Click(edit);
        for (const char* keys : {"a", "bc", "d"}) {
            ::PostMessageA(h, WM_TEST_BUSY, 0, 0);
            ui.Type(keys);
            seen.push_back(UiDriver::Text(edit));
        }
        ::PostMessageA(h, WM_TEST_BUSY, 0, 0);
        ui.Click(UiDriver::Item(h, IDCANCEL));
        seen.push_back(::IsWindowVisible(h) ? "open" : "closed");
    });
    EXPECT_EQ((std::vector<std::string>{"a", "abc", "abcd", "closed"}), seen);
}
