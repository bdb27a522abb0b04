#include "dialogs/rough/RoughSymbols.h"

#include "dialogs/rough/RoughIds.h"

namespace rough {

const std::vector<kelvora::SymbolSet>& SymbolButtons() {
    static const std::vector<kelvora::SymbolSet> buttons = {
        {IDC_ROUGH_SYMBOL, kelvora::SymbolRange(IDB_ROUGH_SYMBOL_FIRST, IDB_ROUGH_LAY_FIRST - 1), 30, 30,
         {kelvora::kArrangeFixedColumns, 3, 1}},
        {IDC_ROUGH_LAY, kelvora::SymbolRange(IDB_ROUGH_LAY_FIRST, IDB_ROUGH_LAY_LAST), 30, 30,
         {kelvora::kArrangeFixedColumns, 3, 2}},
    };
    return buttons;
}

const kelvora::SymbolSet& SymbolButton() { return SymbolButtons()[0]; }
const kelvora::SymbolSet& LayButton() { return SymbolButtons()[1]; }

}  // namespace rough
