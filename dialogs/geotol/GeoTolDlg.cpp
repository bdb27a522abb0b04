/*
 * Edits one tolerance frame held in m_fields. OnInitDialog puts it into the controls, and OnOK
 * reads it back and formats it into m_strResult. Texts travel through DoDataExchange, while the
 * symbol buttons' selections are set and read by hand in those two methods, so a new button needs
 * both. The picker writes straight into the value edit, and its text reaches m_fields only with
 * the UpdateData in OnOK.
 */
#include "dialogs/geotol/GeoTolDlg.h"

#include "dialogs/geotol/GeoTolCode.h"
#include "dialogs/geotol/GeoTolPickerDlg.h"
#include "dialogs/geotol/GeoTolSymbols.h"

BEGIN_MESSAGE_MAP(CShapePositionDlg, CDialog)
    ON_BN_CLICKED(IDC_SHAPE_BROWSE, OnBrowseValue)
    ON_MESSAGE(WM_SYMBOLPICKED, OnSymbolPicked)
END_MESSAGE_MAP()

CShapePositionDlg::CShapePositionDlg(CWnd* pParent)
    : CDialog(IDD_SHAPE_POSITION, pParent), m_strResult("{S0*}") {}

CShapePositionDlg::~CShapePositionDlg() {
    // Normally gone with the window already; a dialog whose window never existed may still hold it.
    delete m_pValueDlg;
}

void CShapePositionDlg::SetDataDir(const CString& strDataDir) {
    // With "C:\App\" this gives "C:\App\Dat\"; an empty directory gives the relative "Dat\".
    m_strDatDir = strDataDir + "Dat\\";
}

void CShapePositionDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_SHAPE_VALUE, m_editValue);
    DDX_Control(pDX, IDC_SHAPE_BROWSE, m_btnBrowse);
    DDX_Control(pDX, IDC_SHAPE_SYMBOL, m_btnSymbol);
    DDX_Control(pDX, IDC_SHAPE_PREFIX, m_btnPrefix);
    DDX_Control(pDX, IDC_SHAPE_MODIFIER, m_btnModifier);
    DDX_Control(pDX, IDC_SHAPE_MATERIAL, m_btnMaterial);
    DDX_Control(pDX, IDC_SHAPE_DATUM_MAT3, m_btnDatumMat3);
    DDX_Control(pDX, IDC_SHAPE_DATUM_MAT2, m_btnDatumMat2);
    DDX_Control(pDX, IDC_SHAPE_DATUM_MAT1, m_btnDatumMat1);
    DDX_Text(pDX, IDC_SHAPE_DATUM1, m_fields.datums[0].letter);
    DDX_Text(pDX, IDC_SHAPE_DATUM2, m_fields.datums[1].letter);
    DDX_Text(pDX, IDC_SHAPE_DATUM3, m_fields.datums[2].letter);
    DDX_Text(pDX, IDC_SHAPE_VALUE, m_fields.value);
    DDX_CBString(pDX, IDC_SHAPE_EXPLAIN, m_fields.explain);
}

BOOL CShapePositionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Each button takes the set whose id matches its own, so the order of the table does not
    // matter here. The sets go in before the SetCurSel calls below, whose indices are places in
    // them.
    for (CSymbolButton* button : {&m_btnSymbol, &m_btnPrefix, &m_btnModifier, &m_btnMaterial, &m_btnDatumMat1,
                                  &m_btnDatumMat2, &m_btnDatumMat3})
        for (const kelvora::SymbolSet* set = geotol::ButtonsBegin(); set != geotol::ButtonsEnd(); ++set)
            if (set->buttonId == button->GetDlgCtrlID()) button->Fill(*set);

    UpdateData(FALSE);
    m_btnDatumMat1.SetCurSel(m_fields.datums[0].material);
    m_btnDatumMat2.SetCurSel(m_fields.datums[1].material);
    m_btnDatumMat3.SetCurSel(m_fields.datums[2].material);
    m_btnMaterial.SetCurSel(m_fields.material);
    m_btnModifier.SetCurSel(m_fields.modifier);
    m_btnSymbol.SetCurSel(m_fields.characteristic);
    m_btnPrefix.SetCurSel(m_fields.prefix);
    LayoutValueField(m_fields.characteristic);
    return TRUE;
}

// The button never moves and only the edit's right edge changes, so switching back and forth gives
// the same two widths. With the edit starting at 10 and the button from 60 to 80, the edit ends at
// 60 with a table and at 80 without.
void CShapePositionDlg::LayoutValueField(int nSymbol) {
    CRect button, edit;
    m_btnBrowse.GetWindowRect(&button);
    m_editValue.GetWindowRect(&edit);
    ScreenToClient(&button);
    ScreenToClient(&edit);
    bool hasTable = geotol::ValueTableFor(nSymbol).Exists();
    m_btnBrowse.ShowWindow(hasTable ? SW_SHOW : SW_HIDE);
    edit.right = hasTable ? button.left : button.right;
    m_editValue.MoveWindow(&edit, TRUE);
}

LRESULT CShapePositionDlg::OnSymbolPicked(WPARAM wParam, LPARAM) {
    if (wParam == IDC_SHAPE_SYMBOL) LayoutValueField(m_btnSymbol.GetCurSel());
    return 0;
}

void CShapePositionDlg::OnBrowseValue() {
    int symbol = m_btnSymbol.GetCurSel();
    if (symbol >= 0) ShowValuePicker(symbol, &m_editValue);
}

void CShapePositionDlg::ShowValuePicker(int nSymbol, CWnd* pTarget) {
    geotol::ValueTable table = geotol::ValueTableFor(nSymbol);
    if (!table.Exists()) return;  // "..." is hidden for these
    if (!m_pValueDlg) {
        m_pValueDlg = new CToleranceValueDlg(this);
        // A failed creation leaves the pointer null, so the next click tries again.
        if (!m_pValueDlg->Create(IDD_TOLERANCE_VALUE)) {
            delete m_pValueDlg;
            m_pValueDlg = nullptr;
            return;
        }
    }
    m_pValueDlg->Open(pTarget, geotol::ValueTablePath(m_strDatDir, table), table.firstGrade);
}

void CShapePositionDlg::PostNcDestroy() {
    if (m_pValueDlg) {
        // A window that still exists goes before its object, so that the picker's OnDestroy runs
        // on a live one. The null pointer then makes the destructor's delete do nothing.
        m_pValueDlg->DestroyWindow();
        delete m_pValueDlg;
        m_pValueDlg = nullptr;
    }
    CDialog::PostNcDestroy();
}

void CShapePositionDlg::OnOK() {
    // A failed exchange keeps the dialog open and m_strResult unchanged.
    if (!UpdateData(TRUE)) return;
    m_fields.characteristic = m_btnSymbol.GetCurSel();
    m_fields.prefix = m_btnPrefix.GetCurSel();
    m_fields.modifier = m_btnModifier.GetCurSel();
    m_fields.material = m_btnMaterial.GetCurSel();
    m_fields.datums[0].material = m_btnDatumMat1.GetCurSel();
    m_fields.datums[1].material = m_btnDatumMat2.GetCurSel();
    m_fields.datums[2].material = m_btnDatumMat3.GetCurSel();
    m_strResult = geotol::FormatCode(m_fields);
    CDialog::OnOK();
}
