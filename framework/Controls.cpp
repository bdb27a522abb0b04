#include "Controls.h"

#include "Gbk.h"

int CComboBox::AddString(LPCSTR s) { return (int)SendMessage(CB_ADDSTRING, 0, (LPARAM)AfxGbkToWide(s).c_str()); }

int CListBox::AddString(LPCSTR s) { return (int)SendMessage(LB_ADDSTRING, 0, (LPARAM)AfxGbkToWide(s).c_str()); }

void CListBox::GetText(int i, CString& s) const {
    int n = (int)SendMessage(LB_GETTEXTLEN, (WPARAM)i);
    if (n < 0) {
        s.Empty();
        return;
    }
    std::wstring text(static_cast<size_t>(n) + 1, L'\0');
    int got = (int)SendMessage(LB_GETTEXT, (WPARAM)i, (LPARAM)&text[0]);
    s = AfxWideToGbk(text.c_str(), got > 0 ? got : 0);
}
