// A fit's hole and shaft from one read of the table file (the dialog's lookup
// of a code like H7/g6) against the two lookups in turn over the same text:
// the same status and, when found, the same four deviations. The first byte
// picks hole and shaft, the second the size, the next two where the file
// reader's first block ends in the text; the rest is the table text.
#include <cstdint>

#include "dialogs/tolerance/ToleranceTable.h"
#include "fuzz/support/StraddlingTable.h"

namespace {

const char* const kCodes[] = {"H7", "g6", "js7", "K4", "h6", "ZC8", "Js", "H"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzzsupport::StraddlingTable table;
    if (size < 4) return 0;
    const char* hole = kCodes[data[0] & 7];
    const char* shaft = kCodes[data[0] >> 3 & 7];
    double at = fuzzsupport::kSizes[data[1] & 7];
    const char* text = reinterpret_cast<const char*>(data + 4);
    size_t length = size - 4;
    if (!table.Write(text, length, fuzzsupport::TwoBytes(data + 2))) return 0;

    double got[4] = {777, 777, 777, 777}, expected[4] = {777, 777, 777, 777};
    tolerance::Lookup pair =
        tolerance::LookupDeviationPair(table.Path(), hole, shaft, at, &got[0], &got[1], &got[2], &got[3]);
    tolerance::Lookup inTurn = tolerance::LookupDeviationInText(text, length, hole, at, &expected[0], &expected[1]);
    if (inTurn == tolerance::Lookup::Found)
        inTurn = tolerance::LookupDeviationInText(text, length, shaft, at, &expected[2], &expected[3]);
    if (pair != inTurn) __builtin_trap();
    if (pair == tolerance::Lookup::Found)
        for (int i = 0; i < 4; ++i)
            if (!fuzzsupport::Same(got[i], expected[i])) __builtin_trap();
    return 0;
}
