// Wrappers of the standard controls. An owner-drawn control's object draws
// in DrawItem / MeasureItem (see CWnd); left alone, its parent draws.
#pragma once
#include "Wnd.h"

// Push buttons, check boxes and radio buttons are all this one class, because the system control
// BUTTON tells them apart only by the style given to Create.
class CButton : public CWnd {
public:
    BOOL Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
        return CWnd::Create("BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
    }
    int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
    void SetCheck(int nCheck) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck)); }
    UINT GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
    void SetState(BOOL bHighlight) { SendMessage(BM_SETSTATE, static_cast<WPARAM>(bHighlight)); }
    // The button type is a number in the low byte of the window style, so the mask drops the WS_
    // bits and the higher BS_ bits. A style of 0x50010009 gives 9, BS_AUTORADIOBUTTON.
    UINT GetButtonStyle() const { return GetStyle() & 0xFF; }
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE) { SendMessage(BM_SETSTYLE, nStyle, bRedraw); }
    // Returns the bitmap shown before, or null. The button does not take ownership, so the caller
    // must keep the new bitmap alive while it is shown and delete it afterwards.
    HBITMAP SetBitmap(HBITMAP h) { return (HBITMAP)SendMessage(BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)h); }
    HBITMAP GetBitmap() const { return (HBITMAP)SendMessage(BM_GETIMAGE, IMAGE_BITMAP); }
};

class CStatic : public CWnd {
public:
    // The default id is IDC_STATIC cut to 16 bits, which many labels may share. A label that has
    // to be found by its id needs one of its own.
    BOOL Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF) {
        return CWnd::Create("STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
    }
    HBITMAP SetBitmap(HBITMAP h) { return (HBITMAP)SendMessage(STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)h); }
    HBITMAP GetBitmap() const { return (HBITMAP)SendMessage(STM_GETIMAGE, IMAGE_BITMAP); }
};

class CEdit : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
        return CWnd::Create("EDIT", "", dwStyle, rect, pParentWnd, nID);
    }
    // The range 0 to -1 selects the whole text, and a start of -1 removes the selection. EM_SETSEL
    // does not scroll, so a second message brings the caret into view unless bNoScroll is set.
    void SetSel(int nStart, int nEnd, BOOL bNoScroll = FALSE) {
        SendMessage(EM_SETSEL, static_cast<WPARAM>(nStart), nEnd);
        if (!bNoScroll) SendMessage(EM_SCROLLCARET);
    }
    // Positions come back through the pointers because the message's own result packs both into
    // 16-bit halves and cannot express larger ones. nEnd is the position after the last selected
    // character, so equal values mean a bare caret.
    void GetSel(int& nStart, int& nEnd) const {
        DWORD s = 0, e = 0;
        SendMessage(EM_GETSEL, (WPARAM)&s, (LPARAM)&e);
        nStart = static_cast<int>(s);
        nEnd = static_cast<int>(e);
    }
    // Limits what the user can enter; text already present or set by code is not cut.
    void LimitText(int nChars) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars)); }
    void ReplaceSel(LPCSTR psz, BOOL bCanUndo = FALSE) { SendMessage(EM_REPLACESEL, bCanUndo, (LPARAM)psz); }
    BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return (BOOL)SendMessage(EM_SETREADONLY, bReadOnly); }
};

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
        return CWnd::Create("COMBOBOX", "", dwStyle, rect, pParentWnd, nID);
    }
    // Returns the index of the new item, which in a sorted combo box need not be the last, or a
    // negative error code.
    int AddString(LPCSTR s) { return (int)SendMessage(CB_ADDSTRING, 0, (LPARAM)s); }
    // An index of -1 appends. The item goes exactly where asked, even in a sorted combo box.
    int InsertString(int i, LPCSTR s) { return (int)SendMessage(CB_INSERTSTRING, (WPARAM)i, (LPARAM)s); }
    int DeleteString(int i) { return (int)SendMessage(CB_DELETESTRING, (WPARAM)i); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return (int)SendMessage(CB_GETCOUNT); }
    int GetCurSel() const { return (int)SendMessage(CB_GETCURSEL); }
    // An index of -1 clears the selection and makes the message return CB_ERR, so that result is
    // no failure in this case. The parent gets no CBN_SELCHANGE for a change made here.
    int SetCurSel(int i) { return (int)SendMessage(CB_SETCURSEL, (WPARAM)i); }
    // Counts without the terminating NUL, which is why GetLBText asks for one more; a bad index
    // gives CB_ERR.
    int GetLBTextLen(int i) const { return (int)SendMessage(CB_GETLBTEXTLEN, (WPARAM)i); }
    void GetLBText(int i, CString& s) const;
    // Matches items that begin with s, ignoring case, whereas FindStringExact needs the whole
    // text. The search starts after iStart and wraps round, so -1 covers the list from its first
    // item.
    int FindString(int iStart, LPCSTR s) const { return (int)SendMessage(CB_FINDSTRING, (WPARAM)iStart, (LPARAM)s); }
    int FindStringExact(int iStart, LPCSTR s) const {
        return (int)SendMessage(CB_FINDSTRINGEXACT, (WPARAM)iStart, (LPARAM)s);
    }
    int SelectString(int iStart, LPCSTR s) { return (int)SendMessage(CB_SELECTSTRING, (WPARAM)iStart, (LPARAM)s); }
    int SetItemData(int i, DWORD_PTR d) { return (int)SendMessage(CB_SETITEMDATA, (WPARAM)i, (LPARAM)d); }
    // A bad index also yields CB_ERR, so a stored value of -1 cannot be told from an error.
    DWORD_PTR GetItemData(int i) const { return (DWORD_PTR)SendMessage(CB_GETITEMDATA, (WPARAM)i); }
    void ShowDropDown(BOOL bShow = TRUE) { SendMessage(CB_SHOWDROPDOWN, bShow); }
    BOOL GetDroppedState() const { return (BOOL)SendMessage(CB_GETDROPPEDSTATE); }
    BOOL LimitText(int n) { return (BOOL)SendMessage(CB_LIMITTEXT, (WPARAM)n); }
    // Both positions travel in one LPARAM, 16 bits each.
    BOOL SetEditSel(int s, int e) { return (BOOL)SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(s, e)); }
};

class CListBox : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
        return CWnd::Create("LISTBOX", "", dwStyle, rect, pParentWnd, nID);
    }
    int AddString(LPCSTR s) { return (int)SendMessage(LB_ADDSTRING, 0, (LPARAM)s); }
    int InsertString(int i, LPCSTR s) { return (int)SendMessage(LB_INSERTSTRING, (WPARAM)i, (LPARAM)s); }
    int DeleteString(int i) { return (int)SendMessage(LB_DELETESTRING, (WPARAM)i); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int GetCount() const { return (int)SendMessage(LB_GETCOUNT); }
    int GetCurSel() const { return (int)SendMessage(LB_GETCURSEL); }
    int SetCurSel(int i) { return (int)SendMessage(LB_SETCURSEL, (WPARAM)i); }
    int GetTextLen(int i) const { return (int)SendMessage(LB_GETTEXTLEN, (WPARAM)i); }
    void GetText(int i, CString& s) const;
    int FindStringExact(int iStart, LPCSTR s) const {
        return (int)SendMessage(LB_FINDSTRINGEXACT, (WPARAM)iStart, (LPARAM)s);
    }
    int SelectString(int iStart, LPCSTR s) { return (int)SendMessage(LB_SELECTSTRING, (WPARAM)iStart, (LPARAM)s); }
    int SetItemData(int i, DWORD_PTR d) { return (int)SendMessage(LB_SETITEMDATA, (WPARAM)i, (LPARAM)d); }
    DWORD_PTR GetItemData(int i) const { return (DWORD_PTR)SendMessage(LB_GETITEMDATA, (WPARAM)i); }
    int GetTopIndex() const { return (int)SendMessage(LB_GETTOPINDEX); }
    int SetTopIndex(int i) { return (int)SendMessage(LB_SETTOPINDEX, (WPARAM)i); }
    // The index counts only for a list box with items of variable height; otherwise it must be 0
    // and the height applies to all items.
    int SetItemHeight(int i, UINT h) { return (int)SendMessage(LB_SETITEMHEIGHT, (WPARAM)i, MAKELPARAM(h, 0)); }
    int GetItemHeight(int i) const { return (int)SendMessage(LB_GETITEMHEIGHT, (WPARAM)i); }
    int GetItemRect(int i, LPRECT r) const { return (int)SendMessage(LB_GETITEMRECT, (WPARAM)i, (LPARAM)r); }
    // Tab stops in dialog units of the list box's font (LBS_USETABSTOPS); one stop repeats.
    BOOL SetTabStops(int nTabStops, const int* rgTabStops) {
        return (BOOL)SendMessage(LB_SETTABSTOPS, (WPARAM)nTabStops, (LPARAM)rgTabStops);
    }
    // The address of the parameter is enough, since the message is handled before the call
    // returns. A value of 40 puts stops at 40, 80, 120 and so on.
    BOOL SetTabStops(int cxEachStop) { return SetTabStops(1, &cxEachStop); }
};
