// Data exchange holds back the notifications of the dialog's own controls, so
// change handlers run for the user's edits only.
#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "framework/Afx.h"
#include "tests/win32/host/TestHost.h"

using kvtest::UiDriver;

namespace {

const UINT WM_TEST_EXCHANGE = WM_APP + 1;

class CNotifyDlg : public CDialog {
public:
    CNotifyDlg() : CDialog(IDD_TEST_NOTIFY) {}
    CString m_strText;
    int m_nChanges = 0;
    int m_nChangesDuringExchange = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_TEST_EDIT, m_strText); }
    void OnChangeText() { ++m_nChanges; }
    LRESULT OnTestExchange(WPARAM, LPARAM) {
        int before = m_nChanges;
        m_strText = "xyz";
        UpdateData(FALSE);
        UpdateData(TRUE);
        m_nChangesDuringExchange = m_nChanges - before;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNotifyDlg, CDialog)
    ON_EN_CHANGE(IDC_TEST_EDIT, OnChangeText)
    ON_MESSAGE(WM_TEST_EXCHANGE, OnTestExchange)
END_MESSAGE_MAP()

// An edit field whose own object handles its change notification (reflected from the dialog).
class CCountingEdit : public CEdit {
public:
    int m_nChanges = 0;

protected:
    BOOL OnChange() {
        ++m_nChanges;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingEdit, CEdit)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, OnChange)
END_MESSAGE_MAP()

class CReflectDlg : public CDialog {
public:
    CReflectDlg() : CDialog(IDD_TEST_NOTIFY) {}
    CCountingEdit m_edit;
    CString m_strText;
    int m_nChangesDuringExchange = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_TEST_EDIT, m_edit);
        DDX_Text(pDX, IDC_TEST_EDIT, m_strText);
    }
    LRESULT OnTestExchange(WPARAM, LPARAM) {
        int before = m_edit.m_nChanges;
        m_strText = "xyz";
        UpdateData(FALSE);
        m_nChangesDuringExchange = m_edit.m_nChanges - before;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectDlg, CDialog)
    ON_MESSAGE(WM_TEST_EXCHANGE, OnTestExchange)
END_MESSAGE_MAP()

}  // namespace

TEST(DataExchangeTest, ChangeHandlerRunsForTypingOnly) {
    CNotifyDlg dlg;
    int changesAfterExchange = -1;
    kvtest::RunTestDialog(dlg, "测试通知", [&](UiDriver& ui, HWND h) {
        ::SendMessageA(h, WM_TEST_EXCHANGE, 0, 0);
        changesAfterExchange = dlg.m_nChanges;
        ui.Click(UiDriver::Item(h, IDC_TEST_EDIT));
        ui.Type("a");
        ui.Click(UiDriver::Item(h, IDOK));
    });
    EXPECT_EQ(0, dlg.m_nChangesDuringExchange);
    EXPECT_EQ(0, changesAfterExchange);  // nor when the dialog first filled its controls
    EXPECT_EQ(1, dlg.m_nChanges);
    EXPECT_EQ(4, dlg.m_strText.GetLength());
}

TEST(DataExchangeTest, ReflectedChangeHandlerRunsForTypingOnly) {
    CReflectDlg dlg;
    kvtest::RunTestDialog(dlg, "测试通知", [&](UiDriver& ui, HWND h) {
        ::SendMessageA(h, WM_TEST_EXCHANGE, 0, 0);
        ui.Click(UiDriver::Item(h, IDC_TEST_EDIT));
        ui.Type("a");
        ui.Click(UiDriver::Item(h, IDOK));
    });
    EXPECT_EQ(0, dlg.m_nChangesDuringExchange);
    EXPECT_EQ(1, dlg.m_edit.m_nChanges);
}
