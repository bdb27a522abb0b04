// Wrappers of the standard controls. An owner-drawn control's object draws
// in DrawItem / MeasureItem (see CWnd); left alone, its parent draws. Item
// texts are GBK here and UTF-16 in the control.
#pragma once
#include "Wnd.h"

class CButton : public CWnd {
public:
    HBITMAP SetBitmap(HBITMAP h) { return (HBITMAP)SendMessage(BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)h); }
};

class CStatic : public CWnd {};

class CEdit : public CWnd {};

class CComboBox : public CWnd {
public:
    int AddString(LPCSTR s);
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return (int)SendMessage(CB_GETCOUNT); }
    int GetCurSel() const { return (int)SendMessage(CB_GETCURSEL); }
    int SetCurSel(int i) { return (int)SendMessage(CB_SETCURSEL, (WPARAM)i); }
};

class CListBox : public CWnd {
public:
    int AddString(LPCSTR s);
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int GetCurSel() const { return (int)SendMessage(LB_GETCURSEL); }
    void GetText(int i, CString& s) const;
    // Tab stops in dialog units of the list box's font (LBS_USETABSTOPS); one stop repeats.
    BOOL SetTabStops(int nTabStops, const int* rgTabStops) {
        return (BOOL)SendMessage(LB_SETTABSTOPS, (WPARAM)nTabStops, (LPARAM)rgTabStops);
    }
    BOOL SetTabStops(int cxEachStop) { return SetTabStops(1, &cxEachStop); }
};
