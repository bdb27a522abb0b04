// Datum dialog: one of six datum pictures, a datum letter and, for the datum
// targets, the size of the target area.
#pragma once
#include "controls/SymbolButton.h"
#include "dialogs/datum/DatumCode.h"
#include "dialogs/datum/DatumIds.h"
#include "framework/Afx.h"

class CBenchMarkDlg : public CDialog {
public:
    CBenchMarkDlg();

    // Opens with these fields instead of the defaults (before the run).
    void SetFields(const datum::DatumFields& fields) { m_fields = fields; }

    CString m_strCode;  // set by a re-edit before the run, written on OK

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    LRESULT OnSymbolPicked(WPARAM wParam, LPARAM lParam);
    void UpdateControls();
    BOOL ValidateInput();

    DECLARE_MESSAGE_MAP()

private:
    CEdit m_editSize;
    CStatic m_stcSizeLabel;
    CSymbolButton m_btnType;
    datum::DatumFields m_fields;  // what the dialog shows; OK writes them as the code
};
