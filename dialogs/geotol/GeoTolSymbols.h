// The geometric tolerance dialog's symbol buttons, as the dialog fills them:
// flat buttons without a drop marker, 30 × 30 cells.
#pragma once
#include <iterator>
#include <vector>

#include "controls/SymbolSet.h"

namespace geotol {

// The characteristics, three columns.
const kelvora::SymbolSet& CharacteristicButton();
// Every symbol button of the dialog: the characteristic, the diameter prefix
// (three columns), the modifier, the tolerance's material condition and each
// datum's material condition (one column each).
std::vector<kelvora::SymbolSet> SymbolButtons();  // a copy, for the bench, soak and demo
// The same buttons as the constant table the dialog fills them from.
const kelvora::SymbolSet* ButtonsBegin();
const kelvora::SymbolSet* ButtonsEnd();

}  // namespace geotol
