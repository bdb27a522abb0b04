// Helpers of the roughness tests: the export, finding the dialog and where
// the preview draws.
#pragma once
#include <windows.h>

#include "dialogs/rough/RoughIds.h"
#include "tests/win32/host/TestHost.h"

namespace roughtest {

typedef char* (*DialogExport)();

inline char* CallByName() { return kvtest::ExportAs<DialogExport>("CallRoughSignDlg")(); }
inline char* CallByOrdinal() { return kvtest::ExportAs<DialogExport>(static_cast<WORD>(2))(); }

inline HWND WaitForRough(kvtest::UiDriver& ui) { return ui.WaitForDialog("粗糙度"); }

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
