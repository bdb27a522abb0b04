#include "dialogs/rough/RoughSymbols.h"

#include "dialogs/rough/RoughIds.h"

namespace rough {

namespace {
constexpr kelvora::SymbolIdRange<IDB_ROUGH_SYMBOL_FIRST, IDB_ROUGH_LAY_FIRST - 1> kSymbolPictures;
constexpr kelvora::SymbolIdRange<IDB_ROUGH_LAY_FIRST, IDB_ROUGH_LAY_LAST> kLayPictures;
constexpr kelvora::SymbolSet kButtons[] = {
    {IDC_ROUGH_SYMBOL, kSymbolPictures.ids, 30, 30, {kelvora::kArrangeFixedColumns, 3, 1}},
    {IDC_ROUGH_LAY, kLayPictures.ids, 30, 30, {kelvora::kArrangeFixedColumns, 3, 2}},
};
}  // namespace

std::vector<kelvora::SymbolSet> SymbolButtons() { return {std::begin(kButtons), std::end(kButtons)}; }

const kelvora::SymbolSet& SymbolButton() { return kButtons[0]; }
const kelvora::SymbolSet& LayButton() { return kButtons[1]; }

}  // namespace rough
