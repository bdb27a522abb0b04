#include "Controls.h"

void CListBox::GetText(int i, CString& s) const {
    int n = (int)SendMessage(LB_GETTEXTLEN, (WPARAM)i);
    if (n < 0) {
        s.Empty();
        return;
    }
    char* buf = s.GetBuffer(n + 1);
    int got = (int)SendMessage(LB_GETTEXT, (WPARAM)i, (LPARAM)buf);
    s.ReleaseBuffer(got > 0 ? got : 0);
}
