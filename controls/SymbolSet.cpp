#include "controls/SymbolSet.h"

namespace kelvora {

std::vector<unsigned> SymbolRange(unsigned first, unsigned last) {
    std::vector<unsigned> ids;
    for (unsigned id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

}  // namespace kelvora
