// Roughness dialog: the basic symbol, the roughness parameter and its value,
// with a preview of the annotation drawn from the controls on every change.
// The template also carries a fuller annotation (second value, lay,
// allowance, treatment, sampling length, additional parameter) whose
// controls stay hidden but are loaded, read and previewed like the others.
#pragma once
#include <vector>
#include "controls/SymbolButton.h"
#include "dialogs/rough/RoughCode.h"
#include "dialogs/rough/RoughIds.h"
#include "framework/Afx.h"

class CRoughSignDlg : public CDialog {
public:
    explicit CRoughSignDlg(CWnd* pParent = nullptr);
    ~CRoughSignDlg() override;

    // Opens with these fields (before the run); the values are split into
    // parameter and number as the dialog loads them.
    void SetFields(const rough::RoughFields& fields) { m_fields = fields; }

    CString m_strCode;  // set by a re-edit before the run, replaced on OK

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnSelEndOkParam1();
    void OnSelEndOkParam2();
    void OnSelEndOkExtraKind();
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDIS);
    LRESULT OnSymbolPicked(WPARAM wParam, LPARAM lParam);

    void FillComboFromIni(CComboBox& combo, const char* section, const char* first, int nSel);
    void LoadValues();
    void CollectValues();
    void RefreshPreview();
    void DrawPreview(LPDRAWITEMSTRUCT lpDIS);

    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_cbLevel;
    CComboBox m_cbValue2;
    CComboBox m_cbParam2;
    CComboBox m_cbValue1;
    CComboBox m_cbParam1;
    CComboBox m_cbExtraValue;
    CComboBox m_cbExtraKind;
    CSymbolButton m_btnLay;
    CSymbolButton m_btnSymbol;
    CString m_strIniFile;        // the list file; none by default
    rough::RoughFields m_fields;  // loaded into the controls once, collected back for every preview and OK
};
