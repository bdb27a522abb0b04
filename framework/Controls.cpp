#include "Controls.h"

BEGIN_MESSAGE_MAP(CButton, CWnd)
    ON_WM_DRAWITEM_REFLECT()
END_MESSAGE_MAP()

void CButton::DrawItem(LPDRAWITEMSTRUCT) { m_bDrawDeclined = true; }

BOOL CButton::ReflectedDrawItem(LPDRAWITEMSTRUCT lpDIS) {
    m_bDrawDeclined = false;
    DrawItem(lpDIS);
    return !m_bDrawDeclined;
}

// Owner-drawn lists: draw and measure requests go to the control's object.
#define KV_OWNER_DRAW_LIST(Control)                                         \
    BEGIN_MESSAGE_MAP(Control, CWnd)                                        \
        ON_WM_DRAWITEM_REFLECT()                                            \
        ON_WM_MEASUREITEM_REFLECT()                                         \
    END_MESSAGE_MAP()                                                       \
    BOOL Control::ReflectedDrawItem(LPDRAWITEMSTRUCT lpDIS) {               \
        m_bDrawDeclined = false;                                            \
        DrawItem(lpDIS);                                                    \
        return !m_bDrawDeclined;                                            \
    }                                                                       \
    BOOL Control::ReflectedMeasureItem(LPMEASUREITEMSTRUCT lpMIS) {         \
        m_bDrawDeclined = false;                                            \
        MeasureItem(lpMIS);                                                 \
        return !m_bDrawDeclined;                                            \
    }
KV_OWNER_DRAW_LIST(CComboBox)
KV_OWNER_DRAW_LIST(CListBox)

void CComboBox::GetLBText(int i, CString& s) const {
    int n = GetLBTextLen(i);
    if (n < 0) {
        s.Empty();
        return;
    }
    char* buf = s.GetBuffer(n + 1);
    int got = (int)SendMessage(CB_GETLBTEXT, (WPARAM)i, (LPARAM)buf);
    s.ReleaseBuffer(got > 0 ? got : 0);
}

void CListBox::GetText(int i, CString& s) const {
    int n = GetTextLen(i);
    if (n < 0) {
        s.Empty();
        return;
    }
    char* buf = s.GetBuffer(n + 1);
    int got = (int)SendMessage(LB_GETTEXT, (WPARAM)i, (LPARAM)buf);
    s.ReleaseBuffer(got > 0 ? got : 0);
}
