// Welding dialog: one picture button with a palette of 51 welding symbols;
// the code carries the number of the chosen symbol.
#pragma once
#include "controls/SymbolButton.h"
#include "dialogs/welding/WeldingCode.h"
#include "dialogs/welding/WeldingIds.h"
#include "framework/Afx.h"

class CWeldingDlg : public CDialog {
public:
    CWeldingDlg() : CDialog(IDD_WELDING) { m_fields.symbol = 1; }  // opens on the first symbol

    // Opens with this symbol chosen (before the run).
    void SetFields(const welding::WeldingFields& fields) { m_fields = fields; }

    CString m_strCode;  // written on OK

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void UpdateControls();

    DECLARE_MESSAGE_MAP()

private:
    CSymbolButton m_btnSymbol;
    welding::WeldingFields m_fields;  // the symbol shown; OK writes the one chosen
};
