// The roughness dialog's symbol buttons, as the dialog fills them.
#pragma once
#include "controls/SymbolSet.h"

namespace rough {

// The three basic symbols in index order, one column.
const kelvora::SymbolSet& SymbolButton();
// The eight lay pictures in index order, two columns.
const kelvora::SymbolSet& LayButton();
// Every symbol button of the dialog.
const std::vector<kelvora::SymbolSet>& SymbolButtons();

}  // namespace rough
