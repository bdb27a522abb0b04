// Typing into a dialog's field as a user with an input method does: the
// field emptied with keys, then every character as Unicode keyboard input.
#pragma once
#include <windows.h>

#include "tests/win32/host/TestHost.h"

namespace typedtext {

// The field itself, or the edit inside an editable combo box.
inline HWND EditOf(HWND field) {
    HWND inner = ::FindWindowExA(field, nullptr, "Edit", nullptr);
    return inner ? inner : field;
}

inline void RetypeUnicode(kvtest::UiDriver& ui, HWND field, const wchar_t* text) {
    HWND edit = EditOf(field);
    ui.Click(edit);
    ui.Key(VK_END);
    for (int n = ::GetWindowTextLengthA(edit); n > 0; --n) ui.Key(VK_BACK);
    ui.TypeUnicode(text);
}

}  // namespace typedtext
