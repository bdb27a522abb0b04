/*
 * Copies the text of one list item into a CString sized by a length query beforehand, and leaves
 * the string empty when either message reports an error.
 */
#include "Controls.h"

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
