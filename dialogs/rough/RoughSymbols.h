// The roughness dialog's symbol buttons, as the dialog fills them.
#pragma once
#include <iterator>
#include <vector>

#include "controls/SymbolSet.h"

namespace rough {

// The three basic symbols in index order, one column.
const kelvora::SymbolSet& SymbolButton();
// The eight lay pictures in index order, two columns.
const kelvora::SymbolSet& LayButton();
// Every symbol button of the dialog.
std::vector<kelvora::SymbolSet> SymbolButtons();  // a copy, for the bench, soak and demo

}  // namespace rough
