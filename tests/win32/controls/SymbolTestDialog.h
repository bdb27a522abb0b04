// Test-only dialog with one symbol button, and its resource numbers.
#pragma once
#define IDD_SYMBOL_TEST 200
#define IDC_SYMBOL_TEST 1201
#define IDB_SYMBOL_WIDE 101  // 20 x 12, black
#define IDB_SYMBOL_SQUARE 102  // 16 x 16, black
// Manifest of an activation context with the common controls' own buttons
// (version 6), as a host with visual styles gives them to the module.
#define IDR_STYLED_CONTROLS 3

#ifndef RC_INVOKED
#include <functional>
#include "controls/SymbolButton.h"

// Runs setup(button) in OnInitDialog and records the WM_SYMBOLPICKED it gets.
class CSymbolTestDlg : public CDialog {
public:
    explicit CSymbolTestDlg(std::function<void(CSymbolButton&)> setup)
        : CDialog(IDD_SYMBOL_TEST), m_setup(std::move(setup)) {}

    CSymbolButton m_btnSymbol;
    int m_nPicked = 0;
    WPARAM m_pickedId = 0;
    LPARAM m_pickedWindow = 0;
    int m_nSelWhenPicked = -2;
    int m_nClicks = 0;  // clicks on the button that reached the dialog

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_btnSymbol.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SYMBOL_TEST));
        m_setup(m_btnSymbol);
        return TRUE;
    }
    LRESULT OnSymbolPicked(WPARAM wParam, LPARAM lParam) {
        ++m_nPicked;
        m_pickedId = wParam;
        m_pickedWindow = lParam;
        m_nSelWhenPicked = m_btnSymbol.GetCurSel();
        return 0;
    }
    void OnSymbolClicked() { ++m_nClicks; }
    DECLARE_MESSAGE_MAP()

private:
    std::function<void(CSymbolButton&)> m_setup;
};
#endif
