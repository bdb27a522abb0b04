// One reflection rule for every message about a control: its object first;
// the parent sees what the control leaves, or what an _EX handler passes on.
#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "framework/Afx.h"
#include "tests/win32/host/TestHost.h"

namespace {

class CTakingEdit : public CEdit {
public:
    int m_nChanges = 0;

protected:
    BOOL OnChange() {
        ++m_nChanges;
        return TRUE;  // the dialog's handler does not run
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTakingEdit, CEdit)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, OnChange)
END_MESSAGE_MAP()

class CSharingEdit : public CEdit {
public:
    int m_nChanges = 0;

protected:
    BOOL OnChange() {
        ++m_nChanges;
        return FALSE;  // the dialog's handler runs too
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSharingEdit, CEdit)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, OnChange)
END_MESSAGE_MAP()

class CDrawingButton : public CButton {
public:
    int m_nDrawn = 0;
    void DrawItem(LPDRAWITEMSTRUCT) override { ++m_nDrawn; }
};

// Binds the edit and the OK button (made owner-drawn) to the objects given.
class CReflectionDlg : public CDialog {
public:
    CReflectionDlg(CEdit& edit, CButton& button) : CDialog(IDD_TEST_NOTIFY), m_edit(edit), m_button(button) {}
    int m_nChanges = 0;
    int m_nDrawn = 0;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_edit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_TEST_EDIT));
        m_button.SubclassWindow(::GetDlgItem(m_hWnd, IDOK));
        m_button.SendMessage(BM_SETSTYLE, BS_OWNERDRAW, TRUE);
        return TRUE;
    }
    void OnChange() { ++m_nChanges; }
    void OnDrawItem(int, LPDRAWITEMSTRUCT) { ++m_nDrawn; }
    DECLARE_MESSAGE_MAP()

private:
    CEdit& m_edit;
    CButton& m_button;
};

BEGIN_MESSAGE_MAP(CReflectionDlg, CDialog)
    ON_EN_CHANGE(IDC_TEST_EDIT, OnChange)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

class CDrawingList : public CListBox {
public:
    int m_nDrawn = 0;
    int m_nMeasured = 0;
    void DrawItem(LPDRAWITEMSTRUCT) override { ++m_nDrawn; }
    void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override {
        ++m_nMeasured;
        lpMIS->itemHeight = 16;
    }
};

// Makes an owner-drawn list of items of their own heights on the object
// given, and fills it: every item is measured as it comes, drawn when shown.
class COwnerListDlg : public CDialog {
public:
    explicit COwnerListDlg(CListBox& list) : CDialog(IDD_TEST_NOTIFY), m_list(list) {}
    int m_nDrawn = 0;
    int m_nMeasured = 0;
    static const UINT kListId = 1030;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_list.CreateThenBind(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS,
                              CRect(5, 30, 150, 90), m_hWnd, reinterpret_cast<HMENU>(kListId), TRUE);
        m_list.AddString("1");
        m_list.AddString("2");
        return TRUE;
    }
    void OnDrawItem(int, LPDRAWITEMSTRUCT) { ++m_nDrawn; }
    LRESULT OnMeasureItem(WPARAM, LPARAM lParam) {
        ++m_nMeasured;
        reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)->itemHeight = 16;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()

private:
    CListBox& m_list;
};

BEGIN_MESSAGE_MAP(COwnerListDlg, CDialog)
    ON_WM_DRAWITEM()
    ON_MESSAGE(WM_MEASUREITEM, OnMeasureItem)
END_MESSAGE_MAP()

}  // namespace

TEST(ReflectionTest, ControlFirstAndTheParentForWhatItLeaves) {
    CTakingEdit taking;
    CSharingEdit sharing;
    CEdit plainEdit;
    CDrawingButton drawing;
    CButton plainButton;
    struct Case {
        const char* name;
        CEdit* edit;
        const int* editCount;
        CButton* button;
        const int* buttonCount;
        bool parentChange, parentDraw;
    } cases[] = {
        {"control takes both", &taking, &taking.m_nChanges, &drawing, &drawing.m_nDrawn, false, false},
        {"control shares the change", &sharing, &sharing.m_nChanges, &drawing, &drawing.m_nDrawn, true, false},
        {"plain controls leave both", &plainEdit, nullptr, &plainButton, nullptr, true, true},
    };
    for (const Case& c : cases) {
        CReflectionDlg dlg(*c.edit, *c.button);
        ASSERT_TRUE(dlg.Create(IDD_TEST_NOTIFY)) << c.name;
        int editBefore = c.editCount ? *c.editCount : 0, buttonBefore = c.buttonCount ? *c.buttonCount : 0;
        dlg.ShowWindow(SW_SHOW);
        ::SetWindowTextA(c.edit->m_hWnd, "1");
        ::RedrawWindow(c.button->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        if (c.editCount) {
            EXPECT_EQ(1, *c.editCount - editBefore) << c.name;
        }
        if (c.buttonCount) {
            EXPECT_LE(1, *c.buttonCount - buttonBefore) << c.name;
        }
        EXPECT_EQ(c.parentChange ? 1 : 0, dlg.m_nChanges) << c.name;
        EXPECT_EQ(c.parentDraw, dlg.m_nDrawn > 0) << c.name;
        dlg.DestroyWindow();
    }
    kvtest::ActivateHost();
}

TEST(ReflectionTest, OwnerDrawnListMeasuresAndDrawsInItsObjectOrLeavesBothToTheParent) {
    CDrawingList drawing;
    CListBox plain;
    struct Case {
        const char* name;
        CListBox* list;
        const CDrawingList* counts;  // the control's own, when it draws
    } cases[] = {{"control draws", &drawing, &drawing}, {"plain list", &plain, nullptr}};
    for (const Case& c : cases) {
        COwnerListDlg dlg(*c.list);
        ASSERT_TRUE(dlg.Create(IDD_TEST_NOTIFY)) << c.name;
        dlg.ShowWindow(SW_SHOW);
        ::RedrawWindow(c.list->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        if (c.counts) {
            EXPECT_EQ(2, c.counts->m_nMeasured) << c.name;
            EXPECT_LE(2, c.counts->m_nDrawn) << c.name;
        }
        EXPECT_EQ(c.counts ? 0 : 2, dlg.m_nMeasured) << c.name;
        EXPECT_EQ(!c.counts, dlg.m_nDrawn >= 2) << c.name;
        dlg.DestroyWindow();
    }
    kvtest::ActivateHost();
}
