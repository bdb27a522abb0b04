#include "DataExchange.h"

#include <new>

#include "Gbk.h"

// A missing control is remembered as null, which makes Fail and DDV_MaxChars leave it alone.
HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND h = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    m_hWndLastControl = h;
    m_bEditLastControl = false;
    return h;
}

// The flag is set after PrepareCtrl because that call clears it.
HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND h = PrepareCtrl(nIDC);
    m_bEditLastControl = true;
    return h;
}

// Never returns. Focus moves only on a save with an existing control, and an edit field also gets
// its whole text selected so that typing replaces it.
void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_hWndLastControl) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl) ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    throw CUserException();
}

namespace {

CString TextOf(HWND h) { return h ? AfxGetWindowText(h) : CString(); }

// A field that already shows the text is left alone: the caret and selection
// stay where the user put them while a handler refreshes the fields.
void SetTextIfChanged(HWND h, const CString& text) {
    if (!h || TextOf(h) == text) return;
    // A field that cannot show its member's value would make the dialog show
    // (and later confirm) something else: the handler fails instead.
    if (!AfxSetWindowText(h, text)) throw std::bad_alloc();
}

// The message comes before Fail so that the focus is set after the box has closed, not while it
// still holds the activation.
[[noreturn]] void FailWith(CDataExchange* pDX, LPCSTR message) {
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

}  // namespace

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd) return;
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!h || !rControl.SubclassWindow(h)) throw CControlBindError();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = TextOf(h);
    else
        SetTextIfChanged(h, value);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = TextOf(h);
    } else if (::SendMessageW(h, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(AfxGbkToWide(value).c_str())) == CB_ERR) {
        SetTextIfChanged(h, value);
    }
}

// On load the control is told the limit so that the user cannot type past it; on save the length
// is checked again, as text set by code escapes that limit.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > nChars) {
            CString msg;
            msg.Format("输入的内容不能超过 %d 个字符。", nChars);
            FailWith(pDX, msg);
        }
    } else if (pDX->m_hWndLastControl) {
        char cls[16] = {};
        ::GetClassNameA(pDX->m_hWndLastControl, cls, sizeof cls);
        // A combo box takes its limit through a message of its own; other classes are treated as
        // edit fields.
        UINT msg = lstrcmpiA(cls, "ComboBox") == 0 ? CB_LIMITTEXT : EM_LIMITTEXT;
        ::SendMessageA(pDX->m_hWndLastControl, msg, static_cast<WPARAM>(nChars), 0);
    }
}
