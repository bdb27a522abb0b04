// The datum dialog's symbol button, as the dialog fills it.
#pragma once
#include "controls/SymbolSet.h"

namespace datum {

// The type button: the six datum pictures in type order, 65 × 50, two columns.
const kelvora::SymbolSet& TypeButton();
// Every symbol button of the dialog.
const std::vector<kelvora::SymbolSet>& SymbolButtons();

}  // namespace datum
