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
    void OnChange() { ++m_nChanges; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingEdit, CEdit)
    ON_CONTROL_REFLECT(EN_CHANGE, OnChange)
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

namespace {

class CRadioDlg : public CDialog {
public:
    CRadioDlg() : CDialog(IDD_TEST_RADIO) {}
    int m_nChoice = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Radio(pDX, IDC_TEST_RADIO1, m_nChoice); }
};

class CNumberDlg : public CDialog {
public:
    CNumberDlg() : CDialog(IDD_TEST_NUMBER) {}
    double m_dValue = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_TEST_EDIT, m_dValue);
        DDV_MinMaxDouble(pDX, m_dValue, 0, 10);
    }
};

}  // namespace

TEST(DataExchangeTest, RadioIndexCountsTheGroupsRadioButtonsOnly) {
    // The group: radio 甲 with its value field, radio 乙, radio 丙; the OK button starts the next group.
    CRadioDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_RADIO));
    HWND h = dlg.m_hWnd;
    for (int choice : {0, 1, 2}) {
        dlg.m_nChoice = choice;
        dlg.UpdateData(FALSE);
        EXPECT_EQ(choice == 0, ::IsDlgButtonChecked(h, IDC_TEST_RADIO1) == BST_CHECKED) << choice;
        EXPECT_EQ(choice == 1, ::IsDlgButtonChecked(h, IDC_TEST_RADIO2) == BST_CHECKED) << choice;
        EXPECT_EQ(choice == 2, ::IsDlgButtonChecked(h, IDC_TEST_RADIO3) == BST_CHECKED) << choice;
    }
    const int buttons[] = {IDC_TEST_RADIO1, IDC_TEST_RADIO2, IDC_TEST_RADIO3};
    for (int i = 0; i < 3; ++i) {
        ::CheckRadioButton(h, IDC_TEST_RADIO1, IDC_TEST_RADIO3, buttons[i]);
        dlg.m_nChoice = -5;
        ASSERT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_EQ(i, dlg.m_nChoice);
    }
    dlg.DestroyWindow();
    kvtest::ActivateHost();
}

TEST(DataExchangeTest, NumberFieldRefusesWhatIsNoNumber) {
    // A refused entry keeps the dialog open with a message; a number then closes it.
    CNumberDlg dlg;
    std::vector<std::string> refused;
    kvtest::RunTestDialog(dlg, "测试数字", [&](UiDriver& ui, HWND h) {
        HWND edit = UiDriver::Item(h, IDC_TEST_EDIT);
        for (const char* text : {"nan", "inf", "0x5", "5 5"}) {
            ::SetWindowTextA(edit, text);
            ui.Click(UiDriver::Item(h, IDOK));
            HWND box = ui.WaitForDialog("工程标注", 3000);
            if (box) {
                refused.push_back(text);
                ui.Key(VK_RETURN);
                ui.WaitGone(box);
            }
        }
        ::SetWindowTextA(edit, " 2.5 ");
        ui.Click(UiDriver::Item(h, IDOK));
    });
    EXPECT_EQ((std::vector<std::string>{"nan", "inf", "0x5", "5 5"}), refused);
    EXPECT_EQ(2.5, dlg.m_dValue);
}
