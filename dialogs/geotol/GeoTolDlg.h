// Geometric tolerance dialog: one tolerance frame composed from left to right
// (characteristic, diameter prefix, value, supplementary requirement, material
// condition; up to three datum letters with their material conditions). The
// "..." beside the value opens the value picker for characteristics that
// have a value table. OK writes the "{S..." code into m_strResult.
#pragma once
#include "controls/SymbolButton.h"
#include "dialogs/geotol/GeoTolCode.h"
#include "dialogs/geotol/GeoTolIds.h"
#include "framework/Afx.h"

class CToleranceValueDlg;

class CShapePositionDlg : public CDialog {
public:
    explicit CShapePositionDlg(CWnd* pParent = nullptr);
    ~CShapePositionDlg() override;

    // The value tables are read from "Dat\" below this data directory, as
    // the data directory discovery gives it (ends in a backslash, or empty).
    void SetDataDir(const CString& strDataDir);
    // Opens with the frame of a code instead of an empty one (before the run).
    void SetFields(const geotol::GeoTolFields& fields) { m_fields = fields; }

    CString m_strResult;  // set by a re-edit before the run, rebuilt on OK

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PostNcDestroy() override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnBrowseValue();
    LRESULT OnSymbolPicked(WPARAM wParam, LPARAM lParam);
    // "..." shown for a characteristic with a value table, the edit beside
    // it; otherwise the edit covers the button's place.
    void LayoutValueField(int nSymbol);
    void ShowValuePicker(int nSymbol, CWnd* pTarget);

    DECLARE_MESSAGE_MAP()

private:
    CEdit m_editValue;
    CButton m_btnBrowse;
    CSymbolButton m_btnSymbol;
    CSymbolButton m_btnPrefix;
    CSymbolButton m_btnModifier;
    CSymbolButton m_btnMaterial;
    CSymbolButton m_btnDatumMat3;
    CSymbolButton m_btnDatumMat2;
    CSymbolButton m_btnDatumMat1;
    geotol::GeoTolFields m_fields;  // the frame shown; OK writes it as the code
    CString m_strDatDir;            // directory of the value tables, ends in a backslash
    CToleranceValueDlg* m_pValueDlg = nullptr;  // created on the first "...", owned
};
