// Tolerance value picker: a modeless popup beside the value edit of the
// geometric tolerance dialog. It lists the rows of one value table for the
// grade chosen in its drop-down list; a click on a row writes the row's value
// into the edit. A pick, Esc and the loss of activation hide it; its owner
// keeps it for the next use and destroys it with its own window.
#pragma once
#include "dialogs/geotol/GeoTolIds.h"
#include "framework/Afx.h"

class CToleranceValueDlg : public CDialog {
public:
    explicit CToleranceValueDlg(CWnd* pParent) : CDialog(IDD_TOLERANCE_VALUE, pParent) {}
    ~CToleranceValueDlg() override = default;

    // Fills the grades nFirstGrade...12 and the rows of the fifth one from
    // strFile, then shows the picker beside pTarget.
    void Open(CWnd* pTarget, const CString& strFile, int nFirstGrade);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnDestroy();
    void OnSelEndOkGrade();
    void OnSelChangeValues();

    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_cbGrade;
    CListBox m_lbValues;
    CWnd* m_pTarget = nullptr;  // not owned
    CString m_strFile;
};
