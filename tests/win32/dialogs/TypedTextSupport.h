// Typing into a dialog's field: the field emptied with keys, then the text as
// keyboard input (GBK characters, or Unicode as with an input method).
#pragma once
#include <windows.h>

#include "tests/win32/host/TestHost.h"

namespace typedtext {

// The field itself, or the edit inside an editable combo box.
inline HWND EditOf(HWND field) {
    HWND inner = ::FindWindowExA(field, nullptr, "Edit", nullptr);
    return inner ? inner : field;
}

// Clicks into the field and deletes its text key by key.
inline void Empty(kvtest::UiDriver& ui, HWND field) {
    HWND edit = EditOf(field);
    ui.Click(edit);
    ui.Key(VK_END);
    for (int n = ::GetWindowTextLengthA(edit); n > 0; --n) ui.Key(VK_BACK);
}

inline void Retype(kvtest::UiDriver& ui, HWND field, const char* gbk) {
    Empty(ui, field);
    ui.Type(gbk);
}

inline void RetypeUnicode(kvtest::UiDriver& ui, HWND field, const wchar_t* text) {
    Empty(ui, field);
    ui.TypeUnicode(text);
}

}  // namespace typedtext
