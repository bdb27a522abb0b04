// Dialog data exchange: moving member values into controls (load) and back
// (save, with validation). A failed validation tells the user, puts the focus
// on the control and ends the exchange with CUserException.
#pragma once
#include "Wnd.h"

class CUserException {};
// A template control that could not be bound: not something the user can
// correct, so it passes UpdateData and the dialog does not open.
class CControlBindError {};

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    HWND PrepareCtrl(int nIDC);      // the control's window; remembered for Fail()
    HWND PrepareEditCtrl(int nIDC);
    [[noreturn]] void Fail();

    HWND m_hWndLastControl = nullptr;
    bool m_bEditLastControl = false;
};

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Combo box text: on save the text of its edit field (a typed text counts),
// on load the first item that begins with the value is selected, or the edit
// field shows the value when none does.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
