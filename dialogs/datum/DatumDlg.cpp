#include "DatumDlg.h"

#include "dialogs/datum/DatumCode.h"
#include "dialogs/datum/DatumSymbols.h"

BEGIN_MESSAGE_MAP(CBenchMarkDlg, CDialog)
    ON_MESSAGE(WM_SYMBOLPICKED, OnSymbolPicked)
END_MESSAGE_MAP()

CBenchMarkDlg::CBenchMarkDlg() : CDialog(IDD_BENCHMARK), m_strCode("{B0*A*}") { m_fields.letter = "A"; }

void CBenchMarkDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_BENCHMARK_SIZE, m_editSize);
    DDX_Control(pDX, IDC_BENCHMARK_SIZE_LABEL, m_stcSizeLabel);
    DDX_Control(pDX, IDC_BENCHMARK_TYPE, m_btnType);
    DDX_CBString(pDX, IDC_BENCHMARK_LETTER, m_fields.letter);
}

BOOL CBenchMarkDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_btnType.Fill(datum::TypeButton());
    UpdateControls();
    return TRUE;
}

void CBenchMarkDlg::UpdateControls() {
    UpdateData(FALSE);
    m_btnType.SetCurSel(m_fields.type);
    m_editSize.SetWindowText(m_fields.size);
    OnSymbolPicked(0, 0);
}

LRESULT CBenchMarkDlg::OnSymbolPicked(WPARAM, LPARAM) {
    int type = m_btnType.GetCurSel();
    if (type < 0) return 0;
    m_editSize.EnableWindow(datum::TakesSize(type));
    if (const char* label = datum::SizeLabel(type)) m_stcSizeLabel.SetWindowText(label);
    return 0;
}

BOOL CBenchMarkDlg::ValidateInput() {
    if (!UpdateData(TRUE)) return FALSE;
    m_fields.type = m_btnType.GetCurSel();
    switch (datum::CheckLetter(m_fields.letter)) {
    case datum::LetterCheck::Empty:
        AfxMessageBox("请输入基准代号!", MB_OK);
        return FALSE;
    case datum::LetterCheck::NotUppercaseStart:
        AfxMessageBox("基准代号必须是大写字母开头!", MB_OK);
        return FALSE;
    case datum::LetterCheck::Ok:
        break;
    }
    m_editSize.GetWindowText(m_fields.size);
    return TRUE;
}

void CBenchMarkDlg::OnOK() {
    if (!UpdateData(TRUE) || !ValidateInput()) return;
    m_strCode = datum::FormatCode(m_fields);
    EndDialog(IDOK);
}
