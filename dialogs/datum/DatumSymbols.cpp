#include "dialogs/datum/DatumSymbols.h"

#include "dialogs/datum/DatumCode.h"
#include "dialogs/datum/DatumIds.h"

namespace datum {

namespace {
constexpr kelvora::SymbolIdRange<IDB_DATUM_FIRST, IDB_DATUM_FIRST + kTypeCount - 1> kTypePictures;
constexpr kelvora::SymbolSet kButtons[] = {
    {IDC_BENCHMARK_TYPE, kTypePictures.ids, 65, 50, {kelvora::kArrangeFixedColumns, 3, 2}},
};
}  // namespace

std::vector<kelvora::SymbolSet> SymbolButtons() { return {std::begin(kButtons), std::end(kButtons)}; }

const kelvora::SymbolSet& TypeButton() { return kButtons[0]; }

}  // namespace datum
