#include "dialogs/welding/WeldingSymbols.h"

#include "dialogs/welding/WeldingIds.h"

namespace welding {

namespace {
// The reference line's picture, then the runs.
struct WeldingPictures {
    unsigned ids[1 + IDB_WELDING_LAST_RUN - IDB_WELDING_FIRST_RUN + 1] = {};
    constexpr WeldingPictures() {
        ids[0] = IDB_WELDING_REFERENCE;
        for (unsigned i = 0; i <= IDB_WELDING_LAST_RUN - IDB_WELDING_FIRST_RUN; ++i) ids[1 + i] = IDB_WELDING_FIRST_RUN + i;
    }
};
constexpr WeldingPictures kPictures;
constexpr kelvora::SymbolSet kButtons[] = {{IDC_WELDING_SYMBOL, kPictures.ids, 26, 26, kelvora::SymbolArrangement{}}};
}  // namespace

std::vector<kelvora::SymbolSet> SymbolButtons() { return {std::begin(kButtons), std::end(kButtons)}; }

const kelvora::SymbolSet& SymbolButton() { return kButtons[0]; }

}  // namespace welding
