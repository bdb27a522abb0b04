#include "dialogs/welding/WeldingDlg.h"

#include "dialogs/welding/WeldingCode.h"
#include "dialogs/welding/WeldingSymbols.h"

// The dialog handles nothing of its own, not even WM_SYMBOLPICKED: it reads the choice on OK.
BEGIN_MESSAGE_MAP(CWeldingDlg, CDialog)
END_MESSAGE_MAP()

void CWeldingDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_WELDING_SYMBOL, m_btnSymbol); }

BOOL CWeldingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_btnSymbol.Fill(welding::SymbolButton());
    UpdateControls();
    return TRUE;
}

void CWeldingDlg::UpdateControls() {
    UpdateData(FALSE);
    m_btnSymbol.SetCurSel(m_fields.symbol - 1);
}

void CWeldingDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_fields.symbol = m_btnSymbol.GetCurSel() + 1;  // 0 when nothing is chosen
    m_strCode = welding::FormatCode(m_fields);
    EndDialog(IDOK);
}
