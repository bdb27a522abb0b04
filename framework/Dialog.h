// Dialogs from the module's templates, modal (with the framework's own
// message loop, so every bound window pre-translates its messages) or modeless.
#pragma once
#include "DataExchange.h"
#include "Wnd.h"

// Thrown by OnInitDialog when the template's list data cannot be read.
class CDialogInitError {};

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Runs the dialog: IDOK, IDCANCEL or the EndDialog value; -1 if it could not be created.
    virtual INT_PTR DoModal();
    // Modeless dialog with exactly the parent given here or else to the
    // constructor (neither: a top-level window without owner).
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void MapDialogRect(LPRECT r) const { ::MapDialogRect(m_hWnd, r); }

protected:
    virtual void OnOK();
    virtual void OnCancel();
    // Fills controls from the template's initialisation data (combo and list box items).
    BOOL ExecuteDlgInit(UINT nIDTemplate);

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    bool m_bModeless = false;

    // Moved to a monitor of another dpi (wParam: the new dpi, lParam: the
    // rectangle the system suggests): takes the dpi, scales the controls'
    // places and the dialog's font, moves to the rectangle and tells each
    // control (WM_DPICHANGED_AFTERPARENT), which takes its sizes and pictures
    // for the dpi. In framework/DialogDpi.cpp.
    LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
    HFONT m_hDpiFont = nullptr;  // the dialog's font made for a new dpi, freed with the object
    HWND CreateFromTemplate(HWND hOwner);
    bool m_bInitFailed = false;  // OnInitDialog threw
};

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
