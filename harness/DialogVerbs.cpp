/*
 * Performs dialog steps through UiDriver's mouse and keyboard input; window messages sent directly
 * only measure text and find or scroll list items. The picking steps share one order: click the
 * opener, wait for the popup, locate the target in it, click that, and wait until the popup is
 * gone. A step that fails reports through Fault and returns false at once.
 */
#include "DialogVerbs.h"

#include "Fault.h"
#include "ThreadWindow.h"
#include "controls/SymbolSet.h"

namespace kvtest {

namespace {

POINT CenterOf(HWND hWnd, const RECT& r) {
    return UiDriver::ClientToScreenPt(hWnd, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

}  // namespace

// Searches direct children only; a combo box without an edit child gives back the combo box
// itself.
HWND EditOf(HWND field) {
    HWND inner = ::FindWindowExA(field, nullptr, "Edit", nullptr);
    return inner ? inner : field;
}

void EmptyField(UiDriver& ui, HWND field) {
    HWND edit = EditOf(field);
    ui.Click(edit);
    // The click leaves the caret wherever it landed, and Backspace deletes only what lies before
    // it.
    ui.Key(VK_END);
    // The wide length counts a double-byte character once, so two Chinese characters need two
    // presses, not four. It is read once, before deleting starts.
    for (int n = ::GetWindowTextLengthW(edit); n > 0; --n) ui.Key(VK_BACK);  // one per character
}

void Retype(UiDriver& ui, HWND field, const char* gbk) {
    EmptyField(ui, field);
    ui.Type(gbk);
}

void RetypeUnicode(UiDriver& ui, HWND field, const wchar_t* text) {
    EmptyField(ui, field);
    ui.TypeUnicode(text);
}

bool PickComboItem(UiDriver& ui, HWND combo, int index) {
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    if (!::GetComboBoxInfo(combo, &info)) {
        Fault("PickComboItem: not a combo box");
        return false;
    }
    ui.ClickAt(CenterOf(combo, info.rcButton));
    HWND list = info.hwndList;
    // The list window exists even while closed, so its handle alone proves nothing; visibility
    // does.
    if (!ui.WaitForWindow([list](HWND h) { return h == list && ::IsWindowVisible(h); }, 3000)) {
        Fault("PickComboItem: the list did not drop down");
        return false;
    }
    RECT item = {}, client = {};
    ::GetClientRect(list, &client);
    if (::SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) == LB_ERR) {
        Fault("PickComboItem: no such item");
        return false;
    }
    // A partly hidden item counts too: with a client bottom of 80, an item from 70 to 86 is
    // scrolled. Its rectangle is then read again, because near the list's end it may not reach the
    // top.
    if (item.top < 0 || item.bottom > client.bottom) {
        // The list opens scrolled to the current item; bring the wanted one into view.
        ::SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        ::SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
    ui.ClickAt(CenterOf(list, item));
    if (!ui.WaitGone(list, 3000)) {
        Fault("PickComboItem: the list stayed open");
        return false;
    }
    return true;
}

HWND WaitForPalette(UiDriver& ui, DWORD timeoutMs) {
    return ui.WaitForWindow(
        [](HWND h) {
            // Requiring a child window rules out empty popups such as tooltips.
            return ::IsWindowVisible(h) && !IsDialogWindow(h) && (::GetWindowLongA(h, GWL_STYLE) & WS_POPUP) &&
                   ::GetWindow(h, GW_CHILD);
        },
        timeoutMs);
}

HWND OpenPalette(UiDriver& ui, HWND button) {
    ui.Click(button);
    return WaitForPalette(ui);
}

bool PickSymbol(UiDriver& ui, HWND dialog, const kelvora::SymbolSet& set, int index) {
    // Checked before the palette opens, so a bad index leaves nothing on screen.
    if (index < 0 || static_cast<size_t>(index) >= set.symbols.size()) {
        Fault("PickSymbol: no such symbol in the set");
        return false;
    }
    HWND palette = OpenPalette(ui, UiDriver::Item(dialog, set.buttonId));
    if (!palette) {
        Fault("PickSymbol: the palette did not open");
        return false;
    }
    // A cell's control id is its picture.
    HWND cell = ::GetDlgItem(palette, static_cast<int>(set.symbols[static_cast<size_t>(index)]));
    if (!cell) {
        Fault("PickSymbol: the palette has no cell for the symbol");
        return false;
    }
    ui.Click(cell);
    if (!ui.WaitGone(palette, 5000)) {
        Fault("PickSymbol: the palette stayed open");
        return false;
    }
    return true;
}

}  // namespace kvtest
