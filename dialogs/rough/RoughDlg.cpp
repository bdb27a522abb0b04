#include "dialogs/rough/RoughDlg.h"

#include <string>

#include "dialogs/rough/RoughCode.h"
#include "dialogs/rough/RoughListFile.h"
#include "dialogs/rough/RoughPreview.h"
#include "dialogs/rough/RoughSymbols.h"

BEGIN_MESSAGE_MAP(CRoughSignDlg, CDialog)
    ON_CBN_SELENDOK(IDC_ROUGH_PARAM1, OnSelEndOkParam1)
    ON_CBN_SELENDOK(IDC_ROUGH_PARAM2, OnSelEndOkParam2)
    ON_CBN_SELENDOK(IDC_ROUGH_EXTRA_KIND, OnSelEndOkExtraKind)
    ON_WM_DRAWITEM()
    ON_CBN_EDITCHANGE(IDC_ROUGH_VALUE1, RefreshPreview)
    ON_CBN_SELENDOK(IDC_ROUGH_VALUE1, RefreshPreview)
    ON_CBN_EDITCHANGE(IDC_ROUGH_VALUE2, RefreshPreview)
    ON_CBN_SELENDOK(IDC_ROUGH_VALUE2, RefreshPreview)
    ON_CBN_EDITCHANGE(IDC_ROUGH_SAMPLING, RefreshPreview)
    ON_CBN_SELENDOK(IDC_ROUGH_SAMPLING, RefreshPreview)
    ON_CBN_EDITCHANGE(IDC_ROUGH_EXTRA_VALUE, RefreshPreview)
    ON_CBN_SELENDOK(IDC_ROUGH_EXTRA_VALUE, RefreshPreview)
    ON_CBN_EDITCHANGE(IDC_ROUGH_LEVEL, RefreshPreview)
    ON_CBN_SELENDOK(IDC_ROUGH_LEVEL, RefreshPreview)
    ON_EN_CHANGE(IDC_ROUGH_ALLOWANCE, RefreshPreview)
    ON_EN_CHANGE(IDC_ROUGH_TREATMENT, RefreshPreview)
    ON_MESSAGE(WM_SYMBOLPICKED, OnSymbolPicked)
END_MESSAGE_MAP()

namespace {
const COLORREF kPreviewBlue = RGB(0, 0, 255);
// The second value list when the list file offers none for its parameter.
const char* const kStandardValues2[] = {"0.8", "1.6", "3.2", "6.3", "12.5", "25", "50", "100", "200", "400"};
}  // namespace

CRoughSignDlg::CRoughSignDlg(CWnd* pParent)
    : CDialog(IDD_ROUGHSIGN, pParent), m_strCode("{R0*}") {
    m_fields.symbol = 1;
    m_fields.value1 = "Ra3.2";
}

CRoughSignDlg::~CRoughSignDlg() = default;

void CRoughSignDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_ROUGH_LEVEL, m_cbLevel);
    DDX_Control(pDX, IDC_ROUGH_VALUE2, m_cbValue2);
    DDX_Control(pDX, IDC_ROUGH_PARAM2, m_cbParam2);
    DDX_Control(pDX, IDC_ROUGH_VALUE1, m_cbValue1);
    DDX_Control(pDX, IDC_ROUGH_PARAM1, m_cbParam1);
    DDX_Control(pDX, IDC_ROUGH_EXTRA_VALUE, m_cbExtraValue);
    DDX_Control(pDX, IDC_ROUGH_EXTRA_KIND, m_cbExtraKind);
    DDX_Control(pDX, IDC_ROUGH_LAY, m_btnLay);
    DDX_Control(pDX, IDC_ROUGH_SYMBOL, m_btnSymbol);
    DDX_Text(pDX, IDC_ROUGH_ALLOWANCE, m_fields.allowance);
    DDX_Text(pDX, IDC_ROUGH_TREATMENT, m_fields.treatment);
    DDX_CBString(pDX, IDC_ROUGH_SAMPLING, m_fields.sampling);
}

BOOL CRoughSignDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_btnSymbol.Fill(rough::SymbolButton());
    m_btnLay.Fill(rough::LayButton());
    LoadValues();
    return TRUE;
}

void CRoughSignDlg::LoadValues() {
    // The sampling list has no member of its own; its text is exchanged.
    CComboBox sampling;
    if (sampling.Attach(::GetDlgItem(m_hWnd, IDC_ROUGH_SAMPLING))) {
        FillComboFromIni(sampling, "TestLength", nullptr, -1);
        sampling.Detach();
    }
    UpdateData(FALSE);
    m_btnSymbol.SetCurSel(m_fields.symbol);
    m_btnLay.SetCurSel(m_fields.lay);

    rough::SplitValue first = rough::SplitStoredValue(m_fields.value1, "无");
    m_cbParam1.SetCurSel(first.param);
    m_fields.value1 = first.value;
    OnSelEndOkParam1();
    m_cbValue1.SetWindowText(m_fields.value1);

    rough::SplitValue second = rough::SplitStoredValue(m_fields.value2, "[无]");
    m_cbParam2.SetCurSel(second.param);
    m_fields.value2 = second.value;
    OnSelEndOkParam2();
    m_cbValue2.SetWindowText(m_fields.value2);

    rough::SplitExtra extra = rough::SplitStoredExtra(m_fields.extra);
    m_cbExtraKind.SetCurSel(extra.kind);
    OnSelEndOkExtraKind();  // refills the value lists before their texts go in
    if (extra.hasValue) m_cbExtraValue.SetWindowText(extra.value);
    if (extra.hasLevel) m_cbLevel.SetWindowText(extra.level);
}

void CRoughSignDlg::CollectValues() {
    UpdateData(TRUE);
    m_fields.symbol = m_btnSymbol.GetCurSel();
    m_fields.lay = m_btnLay.GetCurSel();
    CString text, level;
    m_cbValue1.GetWindowText(text);
    m_fields.value1 = rough::CollectValue(text, m_cbParam1.GetCurSel(), m_fields.value1);
    m_cbValue2.GetWindowText(text);
    m_fields.value2 = rough::CollectValue(text, m_cbParam2.GetCurSel(), m_fields.value2);
    m_cbExtraValue.GetWindowText(text);
    m_cbLevel.GetWindowText(level);
    m_fields.extra = rough::CollectExtra(text, m_cbExtraKind.GetCurSel(), level, m_fields.extra);
}

void CRoughSignDlg::FillComboFromIni(CComboBox& combo, const char* section, const char* first, int nSel) {
    combo.ResetContent();
    if (first) combo.AddString(first);
    for (const CString& entry : rough::ReadListFile(m_strIniFile, section)) combo.AddString(entry);
    if (nSel >= 0) combo.SetCurSel(nSel);
}

void CRoughSignDlg::RefreshPreview() {
    if (CWnd* preview = GetDlgItem(IDC_ROUGH_PREVIEW)) preview->Invalidate(TRUE);
}

void CRoughSignDlg::OnSelEndOkParam1() { RefreshPreview(); }

void CRoughSignDlg::OnSelEndOkParam2() {
    FillComboFromIni(m_cbValue2, rough::ParamSection(m_cbParam2.GetCurSel()), "[无]", 0);
    if (m_cbValue2.GetCount() == 1)
        for (const char* value : kStandardValues2) m_cbValue2.AddString(value);
    RefreshPreview();
}

void CRoughSignDlg::OnSelEndOkExtraKind() {
    int kind = m_cbExtraKind.GetCurSel();
    switch (kind) {
    case rough::kExtraNone:
        m_cbExtraValue.EnableWindow(FALSE);
        m_cbLevel.EnableWindow(FALSE);
        m_cbLevel.ResetContent();
        FillComboFromIni(m_cbExtraValue, "", nullptr, -1);
        break;
    case rough::kExtraSm:
    case rough::kExtraS:
        m_cbExtraValue.EnableWindow(TRUE);
        m_cbLevel.EnableWindow(FALSE);
        m_cbLevel.ResetContent();
        FillComboFromIni(m_cbExtraValue, rough::ExtraSection(kind), nullptr, 0);
        break;
    case rough::kExtraTp:
        m_cbExtraValue.EnableWindow(TRUE);
        m_cbLevel.EnableWindow(TRUE);
        FillComboFromIni(m_cbLevel, "C", nullptr, 0);
        FillComboFromIni(m_cbExtraValue, rough::ExtraSection(kind), nullptr, 0);
        break;
    default:
        break;
    }
    RefreshPreview();
}

LRESULT CRoughSignDlg::OnSymbolPicked(WPARAM, LPARAM) {
    RefreshPreview();
    return 0;
}

void CRoughSignDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDIS) {
    if (nIDCtl == IDC_ROUGH_PREVIEW) DrawPreview(lpDIS);
    CDialog::OnDrawItem(nIDCtl, lpDIS);  // the symbol buttons draw themselves
}

// The drawing runs after every change has reached the controls, so the
// fields are collected here and the preview is built from them.
void CRoughSignDlg::DrawPreview(LPDRAWITEMSTRUCT lpDIS) {
    CollectValues();

    CDC dc;
    dc.Attach(lpDIS->hDC);
    CRect item(lpDIS->rcItem);
    dc.FillSolidRect(&item, ::GetSysColor(COLOR_BTNFACE));
    rough::PreviewMetrics metrics;
    metrics.dpi = AfxGetWindowDpi(lpDIS->hwndItem);
    metrics.textWidth = [&dc](const CString& text) {  // in the font selected below
        SIZE size = {0, 0};
        std::wstring wide = AfxGbkToWide(text, text.GetLength());  // measured as the framework draws it
        ::GetTextExtentPoint32W(dc.m_hDC, wide.c_str(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
    };
    CPen pen(PS_SOLID, kelvora::ScaleToDpi(1, metrics.dpi), kPreviewBlue);
    HGDIOBJ oldPen = dc.SelectObject(&pen);
    HGDIOBJ oldBrush = dc.SelectStockObject(HOLLOW_BRUSH);
    // The control's font is the dialog's; chosen here so the picture does not
    // depend on what the button left in its context.
    HFONT font = reinterpret_cast<HFONT>(::SendMessageA(lpDIS->hwndItem, WM_GETFONT, 0, 0));
    HGDIOBJ oldFont = font ? dc.SelectObject(font) : nullptr;
    COLORREF oldColour = dc.SetTextColor(kPreviewBlue);
    int oldMode = dc.SetBkMode(TRANSPARENT);  // the face is filled already
    UINT oldAlign = dc.SetTextAlign(TA_RIGHT | TA_BASELINE);

    const int ox = item.left, oy = item.top;
    for (const rough::DrawOp& op : rough::BuildPreview(item.Width(), item.Height(), m_fields, metrics)) {
        switch (op.op) {
        case rough::Op::MoveTo:
            dc.MoveTo(ox + op.x, oy + op.y);
            break;
        case rough::Op::LineTo:
            dc.LineTo(ox + op.x, oy + op.y);
            break;
        case rough::Op::Ellipse:
            dc.Ellipse(ox + op.x, oy + op.y, ox + op.x2, oy + op.y2);
            break;
        case rough::Op::TextRight:
        case rough::Op::TextLeft:
            dc.SetTextAlign((op.op == rough::Op::TextRight ? TA_RIGHT : TA_LEFT) | TA_BASELINE);
            dc.TextOut(ox + op.x, oy + op.y, op.text);
            break;
        }
    }

    dc.SetTextAlign(oldAlign);
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldColour);
    if (oldFont) dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    dc.Detach();
}

void CRoughSignDlg::OnOK() {
    CollectValues();
    m_strCode = rough::FormatCode(m_fields);
    EndDialog(IDOK);
}
