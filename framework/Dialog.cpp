#include "Dialog.h"

#include "Dpi.h"
#include "Gbk.h"
#include "ModuleState.h"
#include "ThreadState.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_MESSAGE(WM_DPICHANGED, OnDpiChanged)  // framework/DialogDpi.cpp
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    // Everything but the initialisation goes through the message maps
    // (the dialog window is subclassed); this only starts OnInitDialog.
    if (message == WM_NCDESTROY) AfxForgetWindowDpi(hWnd);
    if (message != WM_INITDIALOG) return FALSE;
    try {
        auto* pDlg = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
        if (!pDlg) return TRUE;
        try {
            return pDlg->OnInitDialog();
        } catch (...) {
            // A dialog that could not initialise does not run (DoModal answers -1).
            pDlg->m_bInitFailed = true;
            return TRUE;
        }
    } catch (...) {
        return TRUE;
    }
}

HWND CDialog::CreateFromTemplate(HWND hOwner) {
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRes = ::FindResourceA(hInst, MAKEINTRESOURCEA(m_nIDTemplate), reinterpret_cast<LPCSTR>(RT_DIALOG));
    if (!hRes) return nullptr;
    HGLOBAL hTemplate = ::LoadResource(hInst, hRes);
    auto* pTemplate = static_cast<LPCDLGTEMPLATEW>(::LockResource(hTemplate));
    if (!pTemplate) return nullptr;
    m_bInitFailed = false;
    AFX_THREAD_STATE* ts = AfxGetThreadState();
    bool outerFailed = ts->m_bHandlerFailed;
    ts->m_bHandlerFailed = false;
    // The module's templates name no class of their own: dialogs are "#32770".
    AfxHookWindowCreate(this, "#32770", hOwner);
    // A Unicode dialog: the template's UTF-16 texts reach the controls as they are.
    HWND h = ::CreateDialogIndirectParamW(hInst, pTemplate, hOwner, AfxDlgProc, 0);
    AfxUnhookWindowCreate();
    // A handler that failed while the dialog was made leaves it half-made.
    if (ts->m_bHandlerFailed) m_bInitFailed = true;
    ts->m_bHandlerFailed = outerFailed;
    if (m_hWnd != h) Detach();  // bound to a window that is not the one created
    if (h && (!m_hWnd || m_bInitFailed)) {
        ::DestroyWindow(h);  // not bound: its buttons could never end the run
        return nullptr;
    }
    return h;
}

INT_PTR CDialog::DoModal() {
    HWND hTop = nullptr;
    HWND hOwner = CWnd::GetSafeOwner(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, &hTop);
    // The owner and its top-level window take no input while the dialog runs
    // (a host's tool window owns the dialog; the main window owning it is the top).
    bool reenableTop = hTop && ::IsWindowEnabled(hTop);
    if (reenableTop) ::EnableWindow(hTop, FALSE);
    bool reenableOwner = hOwner && hOwner != hTop && ::IsWindowEnabled(hOwner);
    if (reenableOwner) ::EnableWindow(hOwner, FALSE);

    AFX_THREAD_STATE* ts = AfxGetThreadState();
    ++ts->m_nModalDepth;
    m_bModeless = false;
    m_bModalEnded = false;
    m_nModalResult = -1;
    HWND h = CreateFromTemplate(hOwner);
    if (h && !m_bModalEnded) {
        // The run's own failures end it; an outer run's stay for that run.
        bool outerFailed = ts->m_bHandlerFailed;
        ts->m_bHandlerFailed = false;
        if (!::IsWindowVisible(h)) ::ShowWindow(h, SW_SHOWNORMAL);
        RunModalLoop();
        ts->m_bHandlerFailed = outerFailed;
    }
    if (m_hWnd)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    if (reenableOwner) ::EnableWindow(hOwner, TRUE);
    if (reenableTop) ::EnableWindow(hTop, TRUE);
    if (hOwner && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(hOwner);
    DestroyWindow();
    if (--ts->m_nModalDepth == 0) CWnd::DeleteTempMap();
    return m_nModalResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDTemplate = nIDTemplate;
    if (pParentWnd) m_pParentWnd = pParentWnd;
    m_bModeless = true;
    // The parent given, as it is: a child-style template becomes its child.
    return CreateFromTemplate(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr) != nullptr;
}

void CDialog::EndDialog(int nResult) {
    if (m_bModeless) {
        m_nModalResult = nResult;
        ShowWindow(SW_HIDE);
    } else {
        EndModalLoop(nResult);
    }
}

BOOL CDialog::OnInitDialog() {
    // Lists the template fills that could not be filled: the dialog does not open.
    if (!ExecuteDlgInit(m_nIDTemplate)) throw CDialogInitError();
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
    bool input = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
                 (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    if (!input || !m_hWnd) return FALSE;
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)) return FALSE;
    return ::IsDialogMessageW(m_hWnd, pMsg);  // the message as the Unicode loop took it
}

BOOL CDialog::ExecuteDlgInit(UINT nIDTemplate) {
    // Resource type 240: records of control id, message, byte count and data,
    // ended by a zero id. The messages are the 16-bit list/combo "add string" codes.
    const WORD kListAddString16 = 0x0401, kComboAddString16 = 0x0403;
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRes = ::FindResourceA(hInst, MAKEINTRESOURCEA(nIDTemplate), MAKEINTRESOURCEA(240));
    if (!hRes) {
        // A template without list data is whole; a lookup that failed otherwise is not.
        DWORD error = ::GetLastError();
        return error == ERROR_RESOURCE_TYPE_NOT_FOUND || error == ERROR_RESOURCE_NAME_NOT_FOUND ||
               error == ERROR_RESOURCE_LANG_NOT_FOUND;
    }
    DWORD size = ::SizeofResource(hInst, hRes);
    auto* p = static_cast<const BYTE*>(::LockResource(::LoadResource(hInst, hRes)));
    if (!p || size == 0) return FALSE;  // found but not read (even an empty list holds its end mark)
    const BYTE* end = p + size;
    while (p + 2 <= end) {
        WORD id = *reinterpret_cast<const WORD*>(p);
        if (id == 0) break;
        if (p + 8 > end) return FALSE;
        WORD msg = *reinterpret_cast<const WORD*>(p + 2);
        DWORD len = *reinterpret_cast<const DWORD*>(p + 4);
        p += 8;
        if (len > static_cast<DWORD>(end - p)) return FALSE;
        // GBK text, up to the NUL the data carries.
        const char* bytes = reinterpret_cast<LPCSTR>(p);
        int length = 0;
        while (length < static_cast<int>(len) && bytes[length]) ++length;
        std::wstring text = AfxGbkToWide(bytes, length);
        HWND h = ::GetDlgItem(m_hWnd, id);
        LRESULT added = 0;  // CB_ERR / LB_ERR and the out-of-space answers are negative
        if (msg == kComboAddString16)
            added = ::SendMessageW(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        else if (msg == kListAddString16)
            added = ::SendMessageW(h, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        if (added < 0) return FALSE;
        p += len;
    }
    return TRUE;
}
