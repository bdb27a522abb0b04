// Welding dialog: one picture button with a palette of 51 welding symbols;
// the code carries the number of the chosen symbol.
#pragma once
#include "controls/SymbolButton.h"
#include "dialogs/welding/WeldingIds.h"
#include "framework/Afx.h"

class CWeldingDlg : public CDialog {
public:
    CWeldingDlg() : CDialog(IDD_WELDING) {}

    CSymbolButton m_btnSymbol;
    CString m_strCode;  // written on OK
    int m_nSymbol = 0;  // index shown when the dialog opens

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void UpdateControls();

    DECLARE_MESSAGE_MAP()
};
