// The demo host draws what it receives: each dimension code read back with
// the module's code readers and drawn with GDI as a drawing would show it.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace demo {

// Draws the annotation of `code` (GBK) centred in `area`; a text no reader
// accepts is shown as it is with a note. Returns whether a reader accepted it.
bool DrawCode(HDC dc, const RECT& area, const char* code);

// A child window that draws the code held in its window text.
HWND CreateCodeView(HWND parent, int x, int y, int width, int height);

// Pictures of every family drawn from example codes, saved as
// <folder>\drawing-<family>.png; the paths written are appended to `saved`.
void SaveCodeDrawings(const std::string& folder, std::vector<std::string>& saved);

}  // namespace demo
