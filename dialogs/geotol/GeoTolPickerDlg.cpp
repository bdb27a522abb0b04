#include "dialogs/geotol/GeoTolPickerDlg.h"

#include <cstdio>
#include <string>
#include "dialogs/geotol/GeoTolValueTable.h"
#include "framework/GbkFile.h"
#include "framework/UniqueFile.h"

BEGIN_MESSAGE_MAP(CToleranceValueDlg, CDialog)
    ON_WM_ACTIVATE()
    ON_WM_DESTROY()
    ON_CBN_SELENDOK(IDC_VALUE_GRADE, OnSelEndOkGrade)
    ON_LBN_SELCHANGE(IDC_VALUE_ROWS, OnSelChangeValues)
END_MESSAGE_MAP()

namespace {

const int kLastGrade = 12;
const int kInitialGradeIndex = 4;
// Where the template puts the heading of the value column, in dialog units.
const int kValueHeadingLeft = 48;

geotol::PickerRect ToPickerRect(const RECT& r) { return geotol::PickerRect{r.left, r.top, r.right, r.bottom}; }

// The whole file as text; false if it cannot be opened or read to its end.
bool ReadTextFile(const CString& path, std::string& text) {
    UniqueFile file(AfxOpenGbkFile(path, "r"));
    if (!file) return false;
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, file.get())) > 0) text.append(chunk, n);
    return ReadToEnd(file.get());
}

}  // namespace

void CToleranceValueDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_VALUE_GRADE, m_cbGrade);
    DDX_Control(pDX, IDC_VALUE_ROWS, m_lbValues);
}

BOOL CToleranceValueDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // A row is "size<tab>value": its value starts under the value column's
    // heading. The list box counts tab stops in quarters of its font's average
    // character width from its client edge; the dialog's units are the same
    // quarters, since the list box has the dialog's font.
    CRect heading(kValueHeadingLeft, 0, kValueHeadingLeft, 0), unit(0, 0, 4, 0);
    MapDialogRect(&heading);
    MapDialogRect(&unit);
    POINT listOrigin = {0, 0};
    ::MapWindowPoints(m_lbValues.m_hWnd, m_hWnd, &listOrigin, 1);
    if (unit.right > 0) m_lbValues.SetTabStops(::MulDiv(heading.left - listOrigin.x, 4, unit.right));
    return TRUE;
}

void CToleranceValueDlg::Open(CWnd* pTarget, const CString& strFile, int nFirstGrade) {
    m_pTarget = pTarget;
    m_strFile = strFile;
    m_cbGrade.ResetContent();
    for (int grade = nFirstGrade; grade <= kLastGrade; ++grade) {
        CString text;
        text.Format("%d", grade);
        m_cbGrade.AddString(text);
    }
    m_cbGrade.SetCurSel(kInitialGradeIndex);
    OnSelEndOkGrade();

    CRect target, picker;
    pTarget->GetWindowRect(&target);
    GetWindowRect(&picker);
    geotol::PickerRect place =
        geotol::PlacePicker(ToPickerRect(target), ToPickerRect(picker), ::GetSystemMetrics(SM_CYSCREEN));
    MoveWindow(place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
    ShowWindow(SW_SHOW);
}

void CToleranceValueDlg::OnSelEndOkGrade() {
    CString grade;
    m_cbGrade.GetWindowText(grade);
    std::string text;
    if (!ReadTextFile(m_strFile, text)) {
        CString message;
        message.Format("打不开数据文件：%s...", static_cast<LPCSTR>(m_strFile));
        AfxMessageBox(message, MB_OK, 0);
        return;
    }
    m_lbValues.ResetContent();
    CStringArray rows;
    geotol::ReadValueRows(text.data(), text.size(), grade, rows);
    for (int i = 0; i < rows.GetSize(); ++i) m_lbValues.AddString(rows[i]);
}

void CToleranceValueDlg::OnSelChangeValues() {
    int sel = m_lbValues.GetCurSel();
    if (sel < 0) return;
    CString row;
    m_lbValues.GetText(sel, row);
    // The record's value as the table holds it, also when it is longer than the row's column.
    if (m_pTarget) m_pTarget->SetWindowText(geotol::ValueOfRow(row));
    ShowWindow(SW_HIDE);
}

void CToleranceValueDlg::OnActivate(UINT nState, CWnd*, BOOL) {
    Default();
    if (nState == WA_INACTIVE) ShowWindow(SW_HIDE);
}

void CToleranceValueDlg::OnCancel() { ShowWindow(SW_HIDE); }

void CToleranceValueDlg::OnDestroy() {
    // The list box under Wine keeps its tab stops past its end unless they are
    // reset: one small heap block lost per picker otherwise.
    if (m_lbValues.m_hWnd) m_lbValues.SetTabStops(0, nullptr);
    Default();
}
