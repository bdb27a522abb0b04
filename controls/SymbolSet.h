// What one symbol button of a dialog shows: its control, its pictures in
// palette order (index = selection index), the cell size and how the cells
// are arranged. Each dialog family keeps one per button; the dialog fills its
// button from it and the bench, the soak and the demo find the button and its
// palette through it. Portable: no Win32 header.
#pragma once
#include <vector>

#include "controls/SymbolLayout.h"

namespace kelvora {

struct SymbolSet {
    int buttonId = 0;
    std::vector<unsigned> symbols;
    int cellWidth = 30;
    int cellHeight = 30;
    SymbolArrangement arrangement;  // the button's default: 3 columns
    bool flat = false;
    bool dropMarker = true;

    SymbolGrid Grid() const { return ComputeSymbolGrid(static_cast<int>(symbols.size()), arrangement); }
};

// `first` to `last`, both included.
std::vector<unsigned> SymbolRange(unsigned first, unsigned last);

}  // namespace kelvora
