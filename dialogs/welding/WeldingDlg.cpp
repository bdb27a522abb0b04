#include "dialogs/welding/WeldingDlg.h"

#include "dialogs/welding/WeldingCode.h"

// The dialog handles nothing of its own, not even WM_SYMBOLPICKED: it reads the choice on OK.
BEGIN_MESSAGE_MAP(CWeldingDlg, CDialog)
END_MESSAGE_MAP()

void CWeldingDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_WELDING_SYMBOL, m_btnSymbol); }

BOOL CWeldingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_btnSymbol.SetCellSize(26, 26);
    // The button's default arrangement, 3 columns, gives 17 rows.
    m_btnSymbol.AddSymbol(IDB_WELDING_REFERENCE);
    for (UINT id = IDB_WELDING_FIRST_RUN; id <= IDB_WELDING_LAST_RUN; ++id) m_btnSymbol.AddSymbol(id);
    UpdateControls();
    return TRUE;
}

void CWeldingDlg::UpdateControls() {
    UpdateData(FALSE);
    m_btnSymbol.SetCurSel(m_nSymbol);
}

void CWeldingDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_strCode = welding::FormatCode(m_btnSymbol.GetCurSel() + 1);  // 0 when nothing is chosen
    EndDialog(IDOK);
}
