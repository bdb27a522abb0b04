// Helpers of the roughness tests: the export, finding the dialog, typing into
// and picking from its combo boxes, and where the preview draws.
#pragma once
#include <windows.h>

#include <string>
#include "dialogs/rough/RoughIds.h"
#include "tests/win32/host/TestHost.h"

namespace roughtest {

typedef char* (*DialogExport)();

inline char* CallByName() { return kvtest::ExportAs<DialogExport>("CallRoughSignDlg")(); }
inline char* CallByOrdinal() { return kvtest::ExportAs<DialogExport>(static_cast<WORD>(2))(); }

inline HWND WaitForRough(kvtest::UiDriver& ui) { return ui.WaitForDialog("粗糙度"); }

// Replaces the text of a combo box's edit field by typing.
inline void Retype(kvtest::UiDriver& ui, HWND combo, const char* text) {
    HWND edit = ::FindWindowExA(combo, nullptr, "Edit", nullptr);
    ui.Click(edit ? edit : combo);
    ui.Key(VK_END);
    for (int i = 0; i < 8; ++i) ui.Key(VK_BACK);
    ui.Type(text);
}

// Opens the drop-down list of `combo` with a click on its arrow and clicks item `index`.
inline bool PickItem(kvtest::UiDriver& ui, HWND combo, int index) {
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    if (!::GetComboBoxInfo(combo, &info)) return false;
    POINT arrow = kvtest::UiDriver::ClientToScreenPt(combo, (info.rcButton.left + info.rcButton.right) / 2,
                                                     (info.rcButton.top + info.rcButton.bottom) / 2);
    ui.ClickAt(arrow);
    HWND list = info.hwndList;
    if (!ui.WaitForWindow([list](HWND h) { return h == list && ::IsWindowVisible(h); }, 3000)) return false;
    RECT item, client;
    ::GetClientRect(list, &client);
    ::SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    if (item.top < 0 || item.bottom > client.bottom) {
        // The list opens scrolled to the text's item; bring the wanted one into view.
        ::SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        ::SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
    ui.ClickAt(kvtest::UiDriver::ClientToScreenPt(list, (item.left + item.right) / 2, (item.top + item.bottom) / 2));
    return ui.WaitGone(list, 3000);
}

// The symbol's vertex in the preview: a third across, three pixels above the bottom.
struct Anchor {
    int x0, y0;
};
inline Anchor PreviewAnchor(HWND preview) {
    RECT r;
    ::GetClientRect(preview, &r);
    return Anchor{r.right / 3, r.bottom - 3};
}

}  // namespace roughtest
