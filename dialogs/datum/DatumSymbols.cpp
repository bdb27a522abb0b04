#include "dialogs/datum/DatumSymbols.h"

#include "dialogs/datum/DatumCode.h"
#include "dialogs/datum/DatumIds.h"

namespace datum {

const std::vector<kelvora::SymbolSet>& SymbolButtons() {
    static const std::vector<kelvora::SymbolSet> buttons = {
        {IDC_BENCHMARK_TYPE, kelvora::SymbolRange(IDB_DATUM_FIRST, IDB_DATUM_FIRST + kTypeCount - 1), 65, 50,
         {kelvora::kArrangeFixedColumns, 3, 2}},
    };
    return buttons;
}

const kelvora::SymbolSet& TypeButton() { return SymbolButtons()[0]; }

}  // namespace datum
