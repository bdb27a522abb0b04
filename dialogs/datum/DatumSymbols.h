// The datum dialog's symbol button, as the dialog fills it.
#pragma once
#include <iterator>
#include <vector>

#include "controls/SymbolSet.h"

namespace datum {

// The type button: the six datum pictures in type order, 65 × 50, two columns.
const kelvora::SymbolSet& TypeButton();
// Every symbol button of the dialog.
std::vector<kelvora::SymbolSet> SymbolButtons();  // a copy, for the bench, soak and demo

}  // namespace datum
