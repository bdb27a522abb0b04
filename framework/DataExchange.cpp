/*
 * Moves values between dialog controls and variables in the direction given by m_bSaveAndValidate.
 * Each DDX function first looks up its control through the CDataExchange, which remembers it, and
 * then either reads the control or writes to it. The DDV functions check a value already
 * transferred and rely on that remembered control, so each must directly follow the DDX call for
 * the same field. Bad input shows a message and ends in Fail, whose exception skips the rest of
 * the exchange; variables stored before that keep their new values.
 */
#include "DataExchange.h"

#include "NumberText.h"

#include <cerrno>
#include <cfloat>
#include <cstdlib>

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

CString TextOf(HWND h) {
    if (!h) return CString();
    // One request for the common short text; a text that fills the buffer may be longer.
    char buffer[256];
    int n = ::GetWindowTextA(h, buffer, sizeof buffer);
    // A double-byte character that does not fit can leave a cut text one byte short, at 254
    // instead of 255. Only lengths up to 253 therefore count as complete; longer texts are read
    // again through CWnd.
    if (n >= 0 && n < static_cast<int>(sizeof buffer) - 2) return CString(buffer, n);
    CString s;
    CWnd::FromHandle(h)->GetWindowText(s);
    return s;
}

// A field that already shows the text is left alone: the caret and selection
// stay where the user put them while a handler refreshes the fields.
void SetTextIfChanged(HWND h, const CString& text) {
    // A missing control is skipped silently. Leaving equal text alone also spares the parent an
    // EN_CHANGE notification.
    if (!h || TextOf(h) == text) return;
    ::SetWindowTextA(h, text);
}

// The message comes before Fail so that the focus is set after the box has closed, not while it
// still holds the activation.
[[noreturn]] void FailWith(CDataExchange* pDX, LPCSTR message) {
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

// Parses a whole field as a number; blanks around it are allowed.
bool ParseLong(const CString& text, long& out) {
    const char* s = text;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    long v = strtol(s, &end, 10);
    // No digits at all, as in an empty field, leaves end at s; a value such as 99999999999
    // overflows long and sets ERANGE.
    if (end == s || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t') ++end;
    // Anything left after the blanks rejects the field: "12 " gives 12, "12a" fails and leaves out
    // untouched.
    if (*end) return false;
    out = v;
    return true;
}

bool ParseDouble(const CString& text, double& out) { return AfxParseDecimal(text, &out); }

const char kNeedInteger[] = "请输入一个整数。";
const char kNeedNumber[] = "请输入一个数字。";

// Shared by the integer overloads of DDX_Text; isUnsigned refuses negative input on save and picks
// the format on load. The variable is written only after the text has passed, so a failure keeps
// its old value.
template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, bool isUnsigned) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long v = 0;
        if (!ParseLong(TextOf(h), v) || (isUnsigned && v < 0)) FailWith(pDX, kNeedInteger);
        value = static_cast<T>(v);
    } else {
        CString s;
        if (isUnsigned)
            s.Format("%lu", static_cast<unsigned long>(value));
        else
            s.Format("%ld", static_cast<long>(value));
        SetTextIfChanged(h, s);
    }
}

// Numbers written with as many significant digits as the type holds.
template <class T>
void ExchangeFloating(CDataExchange* pDX, int nIDC, T& value, int digits) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double v = 0;
        if (!ParseDouble(TextOf(h), v)) FailWith(pDX, kNeedNumber);
        value = static_cast<T>(v);
    } else {
        CString s;
        // DBL_DIG is 15 and FLT_DIG is 6, which hides the binary rounding: a float 0.1 appears as
        // 0.1 and not as 0.100000001.
        s.Format("%.*g", digits, static_cast<double>(value));
        SetTextIfChanged(h, s);
    }
}

// A control state read with one message and set with another (selection, check).
void ExchangeByMessage(CDataExchange* pDX, int nIDC, int& value, UINT getMessage, UINT setMessage) {
    // Uses PrepareCtrl rather than PrepareEditCtrl, as these controls have no text for Fail to
    // select.
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(h, getMessage, 0, 0));
    else
        ::SendMessageA(h, setMessage, static_cast<WPARAM>(value), 0);
}

}  // namespace

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // The exchange runs again for each load and save, but a control is bound only the first time.
    if (rControl.m_hWnd) return;
    HWND h = pDX->PrepareCtrl(nIDC);
    // Throws directly instead of through Fail, since this is no input error that the user could
    // correct.
    if (!h || !rControl.SubclassWindow(h)) throw CUserException();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = TextOf(h);
    else
        SetTextIfChanged(h, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { ExchangeInteger(pDX, nIDC, value, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { ExchangeInteger(pDX, nIDC, value, true); }
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) { ExchangeInteger(pDX, nIDC, value, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value) { ExchangeInteger(pDX, nIDC, value, true); }

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { ExchangeFloating(pDX, nIDC, value, DBL_DIG); }
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { ExchangeFloating(pDX, nIDC, value, FLT_DIG); }

// CB_SELECTSTRING searches and selects in one step, and starting at -1 covers the list from its
// first item. Its CB_ERR is the sign that the text has to be written to the field instead.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = TextOf(h);
    } else if (::SendMessageA(h, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(
                                  static_cast<LPCSTR>(value))) == CB_ERR) {
        SetTextIfChanged(h, value);
    }
}

// An index of -1 stands for no selection in both directions, as CB_ERR is -1.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    ExchangeByMessage(pDX, nIDC, index, CB_GETCURSEL, CB_SETCURSEL);
}
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    ExchangeByMessage(pDX, nIDC, index, LB_GETCURSEL, LB_SETCURSEL);
}
// The value is the BST_ state itself: 0 unchecked, 1 checked, 2 indeterminate for a three-state
// box.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value) { ExchangeByMessage(pDX, nIDC, value, BM_GETCHECK, BM_SETCHECK); }

namespace {
bool IsRadioButton(HWND h) {
    char cls[16] = {};
    ::GetClassNameA(h, cls, sizeof cls);
    // The class is tested first because the low style bits mean something else in other window
    // classes.
    if (lstrcmpiA(cls, "Button") != 0) return false;
    // Button types are numbers, not flags, so they are masked and compared whole. Testing the bit
    // of BS_RADIOBUTTON, 4, would also accept a group box, which is 7.
    DWORD type = static_cast<DWORD>(::GetWindowLongA(h, GWL_STYLE)) & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}
}  // namespace

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    // Stays -1 when the loop finds no checked button.
    if (pDX->m_bSaveAndValidate) value = -1;
    int index = 0;
    // The group runs from nIDC to the next control with WS_GROUP; only its
    // radio buttons count (labels and the like may stand between them).
    for (HWND b = h; b; b = ::GetWindow(b, GW_HWNDNEXT)) {
        // The first control normally carries WS_GROUP itself, so the test applies only from the
        // second one on.
        if (b != h && (::GetWindowLongA(b, GWL_STYLE) & WS_GROUP)) break;
        if (!IsRadioButton(b)) continue;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessageA(b, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
        } else {
            ::SendMessageA(b, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        // Reached only for radio buttons. With radio, label, radio, radio and the last one
        // checked, the stored value is 2.
        ++index;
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

// Both bounds are allowed values, and a load checks nothing.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        CString msg;
        msg.Format("请输入 %d 到 %d 之间的整数。", minVal, maxVal);
        FailWith(pDX, msg);
    }
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal) {
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        CString msg;
        msg.Format("请输入 %g 到 %g 之间的数字。", minVal, maxVal);
        FailWith(pDX, msg);
    }
}
