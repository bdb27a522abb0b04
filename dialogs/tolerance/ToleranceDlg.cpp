#include "dialogs/tolerance/ToleranceDlg.h"

#include <cstring>
#include <vector>
#include "dialogs/tolerance/ToleranceCode.h"
#include "dialogs/tolerance/ToleranceFit.h"
#include "dialogs/tolerance/ToleranceLayout.h"
#include "dialogs/tolerance/ToleranceSize.h"

namespace {

const char kIniName[] = "Dat\\QzTolDim.ini";
const char kTableName[] = "Dat\\Shtable.dat";

const char kNoTableMessage[] = "对于当前数据参数,该类型没有公差可选!\n请查看数据文件是否丢失和文件位置.";
const char kDamagedMessage[] = "读入数据不正确,数据文件可能被损坏!";
const char kCannotOpenFormat[] = "打不开数据文件：%s...";
const char kBadSizeMessage[] = "输入的基本尺寸不能没有数值或小于等于0!";
const char kStyleMismatchMessage[] = "此种标注样式与公差类型不匹配!";
const char kEmptySizeMessage[] = "基本尺寸输入为空!";
const char kEmptyCodeMessage[] = "公差代号输入为空!";
const char kNotANumberMessage[] = "上下偏差应为实数值!";

const int kZoneCellHeight = 15;
const int kFitCellHeight = 30;
const int kCellWidth = 30;
// The grid opens on a window of this many columns and rows, centred on the table.
const int kViewCols = 10;
const int kViewRows = 11;
const int kMaxAffixChars = 100;

// dir + name into a path buffer. A path that does not fit is refused (the
// buffer is left empty, which no file read opens) rather than cut, since a
// cut path could name another file.
void ComposePath(char* buffer, size_t size, const CString& dir, const char* name) {
    size_t dirLength = static_cast<size_t>(dir.GetLength()), nameLength = strlen(name);
    buffer[0] = '\0';
    if (dirLength + nameLength >= size) return;
    memcpy(buffer, static_cast<LPCSTR>(dir), dirLength);
    memcpy(buffer + dirLength, name, nameLength + 1);
}

// Key values of the layout file, read one key at a time. An empty path opens
// no file: the service would look in the Windows directory instead.
class ProfileLayout final : public tolerance::LayoutSource {
public:
    explicit ProfileLayout(const char* path)
        : m_keys([path](const char* section, const char* key, char* buffer, DWORD size) -> DWORD {
              return *path ? AfxGetProfileString(section, key, buffer, size, path) : 0;
          }) {}
    CString Value(const char* section, const char* key) override { return m_keys.Value(section, key); }

private:
    tolerance::ProfileLayoutSource m_keys;
};

// A type change reads every key of one section: one read of the whole section
// instead of one file access per key. Empty when it cannot be read whole.
std::vector<char> ReadProfileSection(const char* section, const char* path) {
    return tolerance::ReadLayoutSectionText(
        [path](const char* sec, char* buffer, DWORD size) -> DWORD {
            return *path ? AfxGetProfileSection(sec, buffer, size, path) : 0;
        },
        section);
}

bool IsFitType(int type) { return type >= 2; }
bool IsFitStyle(int style) { return style >= 3; }

}  // namespace

BEGIN_MESSAGE_MAP(CToleranceDlg, CDialog)
    ON_CBN_SELENDOK(IDC_TOLERANCE_TYPE, OnSelEndOkType)
    ON_WM_LBUTTONDOWN()
    ON_EN_CHANGE(IDC_TOLERANCE_CODE, OnChangeCode)
    ON_EN_CHANGE(IDC_TOLERANCE_UPPER, OnChangeDeviation)
    ON_WM_PAINT()
    ON_EN_CHANGE(IDC_TOLERANCE_BASESIZE, OnChangeBaseSize)
    ON_EN_CHANGE(IDC_TOLERANCE_LOWER, OnChangeDeviation)
    ON_MESSAGE(WM_GRIDCLICKED, OnGridClicked)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, IDC_TOLERANCE_GRID, IDC_TOLERANCE_GRID, OnToolTipNeedText)
END_MESSAGE_MAP()

CToleranceDlg::CToleranceDlg(CWnd* pParent)
    : CDialog(IDD_TOLERANCE, pParent), m_nTolType(0), m_dBaseSize(0.0) {
    for (int i = 0; i < TOLERANCE_STYLE_COUNT; ++i) m_nStyleIds[i] = IDC_TOLERANCE_STYLE_FIRST + i;
    m_szIniPath[0] = m_szTablePath[0] = '\0';
}

CToleranceDlg::~CToleranceDlg() = default;

void CToleranceDlg::SetDataDir(const CString& strDataDir) {
    ComposePath(m_szIniPath, sizeof m_szIniPath, strDataDir, kIniName);
    ComposePath(m_szTablePath, sizeof m_szTablePath, strDataDir, kTableName);
}

void CToleranceDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_TOLERANCE_TYPE, m_cbType);
    DDX_Control(pDX, IDC_TOLERANCE_GRID, m_grid);
    bool all = m_exchanged == Fields::All;
    bool deviations = all || m_exchanged == Fields::Deviations || m_exchanged == Fields::CodeAndDeviations;
    if (all || m_exchanged == Fields::Code || m_exchanged == Fields::CodeAndDeviations)
        DDX_Text(pDX, IDC_TOLERANCE_CODE, m_fields.tolCode);
    if (all) DDX_Text(pDX, IDC_TOLERANCE_BASESIZE, m_fields.baseSize);
    if (deviations) DDX_Text(pDX, IDC_TOLERANCE_LOWER, m_fields.lower);
    if (all) {
        DDX_Text(pDX, IDC_TOLERANCE_SUFFIX, m_fields.suffix);
        DDV_MaxChars(pDX, m_fields.suffix, kMaxAffixChars);
        DDX_Text(pDX, IDC_TOLERANCE_PREFIX, m_fields.prefix);
        DDV_MaxChars(pDX, m_fields.prefix, kMaxAffixChars);
    }
    if (deviations) DDX_Text(pDX, IDC_TOLERANCE_UPPER, m_fields.upper);
}

// The members of the fields left out keep what they had; every full write
// of the fields follows a full read, so none is written back stale.
BOOL CToleranceDlg::ExchangeFields(Fields fields, BOOL bSaveAndValidate) {
    m_exchanged = fields;
    BOOL ok = UpdateData(bSaveAndValidate);
    m_exchanged = Fields::All;
    return ok;
}

BOOL CToleranceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The fields of a code read back open as they are: the layout of their
    // size band, in the type their code's shape gives, and nothing is looked
    // up. The defaults open on the lower band, and the size then goes in as
    // if typed, which looks the deviations up or loads the other band.
    const bool readBack = !m_fields.tolCode.IsEmpty() || !m_fields.upper.IsEmpty() || !m_fields.lower.IsEmpty();
    if (readBack) {
        m_dBaseSize = tolerance::ReadBaseSize(m_fields.baseSize);
        m_nTolType = tolerance::TypeForCode(m_fields.style, m_fields.tolCode,
                                            [this](int type) { return LayoutHolds(type, m_fields.tolCode); });
    }
    m_cbType.SetCurSel(m_nTolType);
    m_grid.SetCellWidth(kCellWidth);
    LoadLayoutSection(m_nTolType);
    if (!readBack) OnChangeBaseSize();
    UINT dpi = AfxGetWindowDpi(m_hWnd);
    for (int i = 0; i < TOLERANCE_STYLE_COUNT; ++i) {
        HBITMAP image = AfxLoadPicture(IDB_TOLERANCE_STYLE_FIRST + i, dpi);
        m_bmpStyle[i].Attach(image);
        if (CWnd* picture = GetDlgItem(m_nStyleIds[i]))
            picture->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(image));
    }
    EnableToolTips(TRUE);
    return TRUE;
}

// ---------------------------------------------------------------- layout

void CToleranceDlg::OnSelEndOkType() {
    UpdateData(TRUE);
    int nType = m_cbType.GetCurSel();
    if (nType < 0 || !LoadLayoutSection(nType)) {
        m_cbType.SetCurSel(m_nTolType);
        return;
    }
    // The code follows the grid: its own cell in the new table, else the cell selected there.
    m_fields.tolCode = m_grid.GetSelectedText();
    UpdateData(FALSE);
    UpdateDeviations();
}

BOOL CToleranceDlg::LoadLayoutSection(int nType) {
    CString section = tolerance::LayoutSectionName(nType, m_dBaseSize);
    ProfileLayout keys(m_szIniPath);
    std::vector<char> text = ReadProfileSection(section, m_szIniPath);
    tolerance::SectionLayoutSource source(section, text.data(), static_cast<int>(text.size()), keys);
    tolerance::LayoutShape shape;
    switch (tolerance::ReadLayoutShape(source, section, &shape)) {
    case tolerance::LayoutStatus::NoTable:
        MessageBox(kNoTableMessage);
        return FALSE;
    case tolerance::LayoutStatus::Damaged:
        MessageBox(kDamagedMessage);
        return FALSE;
    case tolerance::LayoutStatus::Ok:
        break;
    }
    m_nTolType = nType;
    // The style follows the type into its group: zone styles 0-2, fit styles 3-4.
    InvalidateStyleFrame();
    if (IsFitType(m_nTolType) && !IsFitStyle(m_fields.style))
        m_fields.style = 3;
    else if (!IsFitType(m_nTolType) && IsFitStyle(m_fields.style))
        m_fields.style = 0;
    ShowStyleFrame();

    m_grid.SetGridSize(shape.rows, shape.cols);
    m_grid.SetCellHeight(IsFitType(m_nTolType) ? kFitCellHeight : kZoneCellHeight);
    m_grid.SetScrollOrigin((shape.cols - kViewCols) / 2, (shape.rows - kViewRows) / 2);
    m_grid.Invalidate(TRUE);
    {
        CFitGrid::CellBatch batch(m_grid);  // hundreds of cells: drawn together, not one by one
        tolerance::ForEachLayoutCell(source, section, shape, [this](const tolerance::LayoutCell& cell) {
            m_grid.SetCell(cell.row, cell.col, cell.text, cell.color);
        });
    }
    int nRow = 0, nCol = 0;
    if (m_grid.FindCell(nRow, nCol, m_fields.tolCode)) m_grid.SelectCell(nRow, nCol);
    return TRUE;
}

bool CToleranceDlg::LayoutHolds(int nType, const CString& code) {
    CString section = tolerance::LayoutSectionName(nType, m_dBaseSize);
    ProfileLayout keys(m_szIniPath);
    std::vector<char> text = ReadProfileSection(section, m_szIniPath);
    tolerance::SectionLayoutSource source(section, text.data(), static_cast<int>(text.size()), keys);
    tolerance::LayoutShape shape;
    if (tolerance::ReadLayoutShape(source, section, &shape) != tolerance::LayoutStatus::Ok) return false;
    bool holds = false;
    tolerance::ForEachLayoutCell(source, section, shape,
                                 [&](const tolerance::LayoutCell& cell) { holds = holds || code == cell.text; });
    return holds;
}

// ---------------------------------------------------------------- deviations

// Every caller has just taken the code from its field, so only the two
// deviation fields are written: a keystroke reads one field and writes
// those that changed.
void CToleranceDlg::UpdateDeviations() {
    tolerance::Lookup result =
        tolerance::DeviationTexts(m_szTablePath, m_fields.tolCode, m_dBaseSize, &m_fields.upper, &m_fields.lower);
    if (result == tolerance::Lookup::CannotOpen) {
        CString message;
        message.Format(kCannotOpenFormat, m_szTablePath);
        AfxMessageBox(message, MB_OK);
    }
    ExchangeFields(Fields::Deviations, FALSE);
}

// ---------------------------------------------------------------- change handlers

void CToleranceDlg::OnChangeCode() {
    ExchangeFields(Fields::Code, TRUE);
    // An emptied field names no cell; the empty cells of the grid are no zones.
    if (m_fields.tolCode.IsEmpty()) return;
    int nRow = 0, nCol = 0;
    if (m_grid.FindCell(nRow, nCol, m_fields.tolCode)) m_grid.SelectCell(nRow, nCol);
    UpdateDeviations();
}

void CToleranceDlg::OnChangeDeviation() {
    // A deviation typed by hand no longer follows from the code.
    ExchangeFields(Fields::Deviations, TRUE);
    m_fields.tolCode.Empty();
    ExchangeFields(Fields::Code, FALSE);
}

LRESULT CToleranceDlg::OnGridClicked(WPARAM, LPARAM) {
    m_fields.tolCode = m_grid.GetSelectedText();
    ExchangeFields(Fields::Code, FALSE);
    UpdateDeviations();
    return 1;
}

void CToleranceDlg::OnChangeBaseSize() {
    CString strPrevious = m_fields.baseSize;
    UpdateData(TRUE);
    double dSize = tolerance::ReadBaseSize(m_fields.baseSize);
    if (dSize <= 0 && m_fields.mode == 1) {
        MessageBox(kBadSizeMessage);
        m_fields.baseSize = strPrevious;
        UpdateData(FALSE);
        return;
    }
    bool sameBand = tolerance::SameBand(dSize, m_dBaseSize);
    m_dBaseSize = dSize;
    if (sameBand)
        UpdateDeviations();
    else
        OnSelEndOkType();
}

// ---------------------------------------------------------------- styles

void CToleranceDlg::OnLButtonDown(UINT, CPoint point) {
    m_nTolType = m_cbType.GetCurSel();
    ClientToScreen(&point);
    for (int i = 0; i < TOLERANCE_STYLE_COUNT; ++i) {
        CWnd* picture = GetDlgItem(m_nStyleIds[i]);
        if (!picture) continue;
        CRect rect;
        picture->GetWindowRect(&rect);
        if (!rect.PtInRect(point)) continue;
        if (IsFitType(m_nTolType) == IsFitStyle(i)) {
            InvalidateStyleFrame();
            m_fields.style = i;
            ShowStyleFrame();
        } else {
            MessageBox(kStyleMismatchMessage);
        }
        break;
    }
    Default();
}

namespace {
// The width of the frame's line: one pixel at 96 dpi.
int FrameLine(CWnd& dialog) { return AfxScaleForWindow(1, dialog.m_hWnd); }

// The ring of the frame's width just outside a style picture, in the dialog's client coordinates.
bool StyleFrameRect(CWnd& dialog, int nPictureId, CRect* rect) {
    CWnd* picture = dialog.GetDlgItem(nPictureId);
    if (!picture) return false;
    picture->GetWindowRect(rect);
    dialog.ScreenToClient(rect);
    ::InflateRect(rect, FrameLine(dialog), FrameLine(dialog));
    return true;
}
}  // namespace

void CToleranceDlg::InvalidateStyleFrame() {
    CRect outer;
    if (!m_hWnd || !StyleFrameRect(*this, m_nStyleIds[m_fields.style], &outer)) return;
    // Only the ring: the dialog does not clip its children, so erasing the
    // picture's own place would wipe it.
    int line = FrameLine(*this);
    CRgn ring, inner;
    ring.CreateRectRgn(outer.left, outer.top, outer.right, outer.bottom);
    inner.CreateRectRgn(outer.left + line, outer.top + line, outer.right - line, outer.bottom - line);
    ::CombineRgn(ring, ring, inner, RGN_DIFF);
    ::InvalidateRgn(m_hWnd, ring, TRUE);  // the erase gives the face colour back
}

void CToleranceDlg::ShowStyleFrame() {
    InvalidateStyleFrame();
    if (m_hWnd) ::UpdateWindow(m_hWnd);
}

void CToleranceDlg::OnPaint() {
    CPaintDC dc(this);
    // The dotted red frame around the selected style's picture.
    CRect rect;
    if (!StyleFrameRect(*this, m_nStyleIds[m_fields.style], &rect)) return;
    CPen pen(PS_DOT, 1, RGB(255, 0, 0));
    HGDIOBJ old = dc.SelectObject(&pen);
    // As wide as the dpi makes one pixel: dotted outlines side by side.
    for (int i = 0, line = FrameLine(*this); i < line; ++i) {
        dc.MoveTo(rect.left + i, rect.top + i);
        dc.LineTo(rect.right - 1 - i, rect.top + i);
        dc.LineTo(rect.right - 1 - i, rect.bottom - 1 - i);
        dc.LineTo(rect.left + i, rect.bottom - 1 - i);
        dc.LineTo(rect.left + i, rect.top + i);
    }
    dc.SelectObject(old);
}

// ---------------------------------------------------------------- OK

void CToleranceDlg::OnOK() {
    UpdateData(TRUE);
    switch (tolerance::CheckFields(m_fields)) {
    case tolerance::FieldProblem::EmptyBaseSize:
        MessageBox(kEmptySizeMessage);
        return;
    case tolerance::FieldProblem::EmptyCode:
        MessageBox(kEmptyCodeMessage);
        return;
    case tolerance::FieldProblem::NotANumber:
        MessageBox(kNotANumberMessage);
        return;
    case tolerance::FieldProblem::None:
        break;
    }
    m_strResult = tolerance::BuildResult(m_fields);
    CDialog::OnOK();
}

// ---------------------------------------------------------------- tooltip of a grid cell

BOOL CToleranceDlg::PreTranslateMessage(MSG* pMsg) {
    // The grid is one tool; moving to another cell hides the tip, so that it
    // comes back asking for that cell's text.
    if (pMsg->message == WM_MOUSEMOVE && m_grid.m_hWnd && pMsg->hwnd == m_grid.m_hWnd) {
        int nRow = -1, nCol = -1;
        if (!m_grid.CellFromPoint(CPoint(pMsg->lParam), nRow, nCol)) nRow = nCol = -1;
        if (nRow != m_nTipRow || nCol != m_nTipCol) PopToolTip();
        m_nTipRow = nRow;
        m_nTipCol = nCol;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CToleranceDlg::OnToolTipNeedText(UINT, NMHDR* pNMHDR, LRESULT* pResult) {
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    m_strTip.Empty();
    CString strCell = m_grid.GetCellText(m_nTipRow, m_nTipCol);
    if (!strCell.IsEmpty()) {
        // Looked up like the deviation fields, but quietly: a tip shows no message.
        tolerance::CellMeaning meaning;
        if (tolerance::DescribeCell(m_szTablePath, strCell, m_dBaseSize, &meaning) == tolerance::Lookup::Found)
            m_strTip = tolerance::CellMeaningText(strCell, meaning);
        else
            m_strTip = strCell;
    }
    info->lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(m_strTip));
    info->hinst = nullptr;
    *pResult = 0;
    return TRUE;
}
