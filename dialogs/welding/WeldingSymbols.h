// The welding dialog's symbol button, as the dialog fills it.
#pragma once
#include <iterator>
#include <vector>

#include "controls/SymbolSet.h"

namespace welding {

// The 51 welding pictures in symbol order (symbol n at index n-1), 26 × 26,
// the button's default three columns.
const kelvora::SymbolSet& SymbolButton();
// Every symbol button of the dialog.
std::vector<kelvora::SymbolSet> SymbolButtons();  // a copy, for the bench, soak and demo

}  // namespace welding
