// Tolerance dialog: a basic size, a tolerance type, a zone or fit code picked
// from the recommendation grid or typed, the limit deviations looked up for
// it, prefix and suffix, and one of five annotation styles chosen by clicking
// its picture. The data files are read anew on every update: a host may
// replace them while the dialog runs.
#pragma once
#include "controls/FitGrid.h"
#include "dialogs/tolerance/ToleranceCode.h"
#include "dialogs/tolerance/ToleranceIds.h"
#include "framework/Afx.h"

class CToleranceDlg : public CDialog {
    tolerance::ToleranceFields m_fields;  // what the dialog shows; OK checks them and writes the result

public:
    explicit CToleranceDlg(CWnd* pParent = nullptr);
    ~CToleranceDlg() override;

    // Both data paths below the data directory the opener found; no file is
    // read before one is set.
    void SetDataDir(const CString& strDataDir);
    // Opens with a tolerance code's fields (before the run): its style, size,
    // code and deviations, in the type its code's shape gives, the grid on its
    // cell. Its own deviations are shown, not looked up.
    void SetFields(const tolerance::ToleranceFields& fields) { m_fields = fields; }

    // The two fields the openers set.
    int& m_nMode = m_fields.mode;  // 0: tolerance code, 1: label text with the basic size
    CString& m_strBaseSize = m_fields.baseSize;
    CString m_strResult;  // written on OK

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void OnSelEndOkType();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnChangeCode();
    void OnChangeDeviation();
    void OnPaint();
    void OnChangeBaseSize();
    LRESULT OnGridClicked(WPARAM wParam, LPARAM lParam);
    BOOL OnToolTipNeedText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);

    // The frame around the selected style's picture: marked for repainting
    // (before a style change), and shown at once (after it).
    void InvalidateStyleFrame();
    void ShowStyleFrame();
    void UpdateDeviations();

    DECLARE_MESSAGE_MAP()

private:
    // Which fields DoDataExchange moves: a keystroke in one field exchanges
    // only what it reads and what it changes.
    enum class Fields { All, Code, Deviations, CodeAndDeviations };
    BOOL ExchangeFields(Fields fields, BOOL bSaveAndValidate);
    Fields m_exchanged = Fields::All;

    // Loads the layout section of a type at the current size band into the
    // grid and selects the code's cell there; false (after message A or B) if
    // it has none. The code itself is left as it is.
    BOOL LoadLayoutSection(int nType);
    // Whether the layout of a type at the current size band has a cell `code`.
    bool LayoutHolds(int nType, const CString& code);

    CComboBox m_cbType;
    CFitGrid m_grid;
    char m_szTablePath[256];
    int m_nStyleIds[TOLERANCE_STYLE_COUNT];
    int m_nTolType;
    char m_szIniPath[260];
    double m_dBaseSize;
    CBitmap m_bmpStyle[TOLERANCE_STYLE_COUNT];
    int m_nTipRow = -1;  // the grid cell whose tooltip is shown
    int m_nTipCol = -1;
    CString m_strTip;
};
