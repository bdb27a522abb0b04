#include "dialogs/welding/WeldingSymbols.h"

#include "dialogs/welding/WeldingIds.h"

namespace welding {

namespace {

std::vector<unsigned> WeldingPictures() {
    std::vector<unsigned> ids = kelvora::SymbolRange(IDB_WELDING_FIRST_RUN, IDB_WELDING_LAST_RUN);
    ids.insert(ids.begin(), IDB_WELDING_REFERENCE);
    return ids;
}

}  // namespace

const std::vector<kelvora::SymbolSet>& SymbolButtons() {
    static const std::vector<kelvora::SymbolSet> buttons = {
        {IDC_WELDING_SYMBOL, WeldingPictures(), 26, 26, kelvora::SymbolArrangement{}}};
    return buttons;
}

const kelvora::SymbolSet& SymbolButton() { return SymbolButtons()[0]; }

}  // namespace welding
