// Helpers of the symbol tests: tips of cells and reading black pixels.
#pragma once
#include <windows.h>

#include <string>
#include "tests/win32/host/TestHost.h"

namespace symtest {

// Finding and opening a palette are the harness's (harness/DialogVerbs.h).
using kvtest::OpenPalette;
using kvtest::WaitForPalette;

// Rests the mouse on a palette cell and returns the text of the tooltip that shows ("" if none).
inline std::string TipOfCell(kvtest::UiDriver& ui, HWND cell) { return ui.TipOver(cell); }

// Bounding box of the black pixels of `pic` inside `area`; empty when there are none.
inline RECT BlackBox(const kvtest::Picture& pic, const RECT& area) {
    RECT box = {0, 0, 0, 0};
    bool any = false;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if (pic.At(x, y) != RGB(0, 0, 0)) continue;
            if (!any) box = RECT{x, y, x + 1, y + 1};
            any = true;
            if (x < box.left) box.left = x;
            if (y < box.top) box.top = y;
            if (x + 1 > box.right) box.right = x + 1;
            if (y + 1 > box.bottom) box.bottom = y + 1;
        }
    return box;
}

inline int CountBlack(const kvtest::Picture& pic, const RECT& area) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) n += pic.At(x, y) == RGB(0, 0, 0);
    return n;
}

}  // namespace symtest
